#pragma once

#include "control/game/game_engine.h"

#include <optional>

namespace tolvar {

// The cells a move left and reached (indices 1..64).
struct MoveCells {
    int from = 0;
    int to = 0;

    friend bool operator==(const MoveCells &, const MoveCells &) = default;
};

// The move that led to the ply on the board, read from the positions the game record
// keeps before and after it; none at ply 0 or when the two positions do not show one
// move. Castling gives the king's two squares.
std::optional<MoveCells> lastMoveCells(const GameEngine &engine);

} // namespace tolvar
