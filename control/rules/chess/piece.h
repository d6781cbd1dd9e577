/*
 * Colours and piece types whose values index arrays: White 0, Black 1, and the six real types 0 to
 * 5 with None after them.
 */
#pragma once

#include <cstdint>

namespace tolvar::chess {

enum class Color : std::uint8_t { White, Black };
enum class PieceType : std::uint8_t { Pawn, Knight, Bishop, Rook, Queen, King, None };

constexpr Color opposite(Color color) { return color == Color::White ? Color::Black : Color::White; }
constexpr int index(Color color) { return static_cast<int>(color); }
constexpr int index(PieceType type) { return static_cast<int>(type); }

// A piece, or no piece (type None).
struct Piece {
    Color color = Color::White;
    PieceType type = PieceType::None;

    // The colour plays no part in this test.
    constexpr bool isNone() const { return type == PieceType::None; }
    friend constexpr bool operator==(Piece, Piece) = default;
};

} // namespace tolvar::chess
