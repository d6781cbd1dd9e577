#pragma once

#include "piece_code.h"

#include "control/rules/chess/position.h"

#include <string>
#include <string_view>

namespace tolvar {

// Between the cells' numbering (index 1..64 from a8 to h1, piece codes "WK", "Bp", "E")
// and the rules core's (squares 0..63 from a1, typed pieces).
constexpr chess::Square squareOfIndex(int index)
{
    return chess::makeSquare(fileOfIndex(index) - 1, rankOfIndex(index) - 1);
}
constexpr int indexOfSquare(chess::Square square)
{
    return squareIndex(chess::fileOf(square) + 1, chess::rankOf(square) + 1);
}

PieceCode codeOfPiece(chess::Piece piece);
chess::Piece pieceOfCode(PieceCode code);

// "e3", or "-" for NoSquare; and back (NoSquare for anything that is not a square name).
std::string squareText(chess::Square square);
chess::Square squareOfText(std::string_view text);

// "Q", "R", "B" or "N": the pieces a pawn can become.
bool isPromotionLetter(std::string_view letter);

} // namespace tolvar
