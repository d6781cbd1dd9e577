#pragma once

#include "position.h"

#include <string>
#include <string_view>

namespace tolvar::chess {

// Why a written move was not made.
enum class SanError {
    None,
    Syntax,           // the token is no move
    NullMove,         // "--" or "Z0": a pass, which is not a move
    NoPiece,          // no piece of the kind named can go to that square
    Illegal,          // a piece can go there but the move is not legal (pin, check, own piece, no right)
    Ambiguous,        // more than one piece of the kind named can make the move
    MissingPromotion, // a pawn reaches the last rank without saying what it becomes
    BadPromotion,     // a promotion to no piece of Q, R, B, N, or away from the last rank
};

struct SanReading {
    Move move;
    SanError error = SanError::None;
};

// Resolves a written move against the position: standard SAN and the forms found in
// real files (full origin "Nc3b5", long algebraic "d2-d4", pawn captures without "x",
// "e.p." or "ep" after an en-passant capture, "++", "!" and "?" marks, promotions with
// or without "=", castling with "0" or "o"). The move returned is legal.
SanReading readSan(const Position &position, std::string_view token);

// The SAN of a legal move, with "+" or "#" after a check or mate; disambiguation is
// decided among the legal moves of the position before the move: the origin's file when
// it tells the pieces apart, else its rank, else the whole square.
std::string writeSan(const Position &position, Move move);

} // namespace tolvar::chess
