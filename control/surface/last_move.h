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

// The cells of the move that led to the ply on the board; none at ply 0. Castling gives
// the king's two squares.
std::optional<MoveCells> lastMoveCells(const GameEngine &engine);

} // namespace tolvar
