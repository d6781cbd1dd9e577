#pragma once

#include "position.h"

#include <array>
#include <cstddef>

namespace tolvar::chess {

// A list of moves with room for every legal move of any position.
class MoveList {
public:
    void push(Move move) { m_moves[m_size++] = move; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Move *begin() const { return m_moves.data(); }
    const Move *end() const { return m_moves.data() + m_size; }
    const Move &operator[](std::size_t i) const { return m_moves[i]; }

private:
    std::array<Move, 256> m_moves;
    std::size_t m_size = 0;
};

// Every legal move of the side to move.
MoveList legalMoves(const Position &position);
// True when the side to move has at least one legal move.
bool hasLegalMove(const Position &position);

enum class GameState { Ongoing, Checkmate, Stalemate };
GameState gameState(const Position &position);

// The number of move paths of `depth` plies from the position (a check of the generator).
std::uint64_t perft(const Position &position, int depth);

} // namespace tolvar::chess
