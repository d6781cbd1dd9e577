#pragma once

#include "bitboard.h"
#include "piece.h"

#include <cstdint>

namespace tolvar::chess {

// A move as its two squares and, for a promotion, the piece the pawn becomes. Castling
// is written as the king's two-square step, en passant as the pawn's diagonal step.
struct Move {
    Square from = NoSquare;
    Square to = NoSquare;
    PieceType promotion = PieceType::None; // the piece a pawn becomes

    friend constexpr bool operator==(Move, Move) = default;
};

} // namespace tolvar::chess
