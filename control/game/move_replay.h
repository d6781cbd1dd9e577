#pragma once

#include "control/rules/chess/san.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

// Why a game could not be replayed to its end: the kind of the fault, the ply it stopped
// at (1 for the first move) and the token written there.
struct ReplayError {
    chess::SanError kind = chess::SanError::None;
    int ply = 0;
    std::string token;
};

// The positions of a replayed game: [0] the start, [n] the position after ply n.
struct ReplayedMoves {
    std::vector<chess::Position> positions;
    std::vector<chess::Move> moves; // [n - 1] the move of ply n
    ReplayError error;              // kind None when every token was made

    int plies() const { return static_cast<int>(moves.size()); }
};

// Plays the written moves from `start`, each resolved against the position it is played
// in, and stops at the first token that is not a legal move there. `out` is reused.
void replayMoves(const chess::Position &start, std::span<const std::string_view> tokens, ReplayedMoves &out);

// A short English name of an error kind, for reports ("illegal move", "ambiguous move").
std::string_view errorName(chess::SanError kind);

} // namespace tolvar
