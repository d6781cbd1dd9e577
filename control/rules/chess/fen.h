#pragma once

#include "position.h"

#include <string>
#include <string_view>

namespace tolvar::chess {

inline constexpr std::string_view StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Why a FEN text was not read.
enum class FenError {
    None,
    Placement, // not eight ranks of eight squares, or a letter that is no piece
    Side,      // the side to move is neither "w" nor "b"
    Castling,  // a castling field other than "-" or letters of "KQkq"
    EnPassant, // an en-passant field that is not "-" or a square name
    Clock,     // a halfmove clock or move number that is not a number
};

struct FenReading {
    Position position;
    FenError error = FenError::None;
};

// Reads a FEN text. The fields after the placement may be missing (White to move, no
// castling, no en-passant square, clock 0, move 1); a move number below 1 is read as 1;
// castling rights whose king or rook is not on its square and an en-passant square no
// pawn can have passed are dropped.
FenReading readFen(std::string_view text);

// The six-field FEN text of a position; the second form reuses the text's buffer.
std::string writeFen(const Position &position);
void writeFen(const Position &position, std::string &text);

} // namespace tolvar::chess
