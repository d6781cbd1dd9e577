/*
 * Converts between text and the chess types for tests: FEN text into a Position while flagging any
 * read error, and coordinate moves such as "e7e8q" into a Move and back.
 */
#pragma once

#include "control/rules/chess/fen.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace chess_support {

using namespace tolvar::chess;

inline Position positionOf(std::string_view fen)
{
    // A read error is a non-fatal failure, so the position read so far is still returned.
    const FenReading reading = readFen(fen);
    EXPECT_EQ(reading.error, FenError::None) << fen;
    return reading.position;
}

// "e2e4", "e7e8q": a move in coordinate form.
inline Move moveOf(std::string_view text)
{
    // Files count from 0 at "a" and ranks from 0 at "1", so "e2" is file 4, rank 1; the text needs
    // at least four characters.
    Move move{makeSquare(text[0] - 'a', text[1] - '1'), makeSquare(text[2] - 'a', text[3] - '1')};
    // A fifth letter is looked up in "pnbrqk" and its place becomes the piece type; any other
    // letter gives None.
    if (text.size() == 5)
        move.promotion = std::string_view("pnbrqk").find(text[4]) == std::string_view::npos
                             ? PieceType::None
                             : static_cast<PieceType>(std::string_view("pnbrqk").find(text[4]));
    return move;
}

inline std::string textOf(Move move)
{
    std::string text{static_cast<char>('a' + fileOf(move.from)), static_cast<char>('1' + rankOf(move.from)),
                     static_cast<char>('a' + fileOf(move.to)), static_cast<char>('1' + rankOf(move.to))};
    // The promotion letter is written in lower case.
    if (move.promotion != PieceType::None)
        text += "pnbrqk"[index(move.promotion)];
    return text;
}

} // namespace chess_support
