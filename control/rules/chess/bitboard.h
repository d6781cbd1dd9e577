#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace tolvar::chess {

// Squares 0..63 from a1 (0) along the ranks to h8 (63); NoSquare stands for none.
using Square = std::int8_t;
inline constexpr Square NoSquare = -1;
using Bitboard = std::uint64_t;

constexpr Square makeSquare(int file, int rank) { return static_cast<Square>(rank * 8 + file); } // both 0..7
constexpr int fileOf(Square square) { return square & 7; }
constexpr int rankOf(Square square) { return square >> 3; }
constexpr Bitboard bit(Square square) { return Bitboard{1} << square; }

inline constexpr Bitboard FileA = 0x0101010101010101ULL;
inline constexpr Bitboard Rank1 = 0xFFULL;
constexpr Bitboard fileMask(int file) { return FileA << file; }
constexpr Bitboard rankMask(int rank) { return Rank1 << (8 * rank); }

// The lowest square of a non-empty set, and the set without it.
inline Square lowestSquare(Bitboard set) { return static_cast<Square>(std::countr_zero(set)); }
inline Square popLowest(Bitboard &set)
{
    const Square square = lowestSquare(set);
    set &= set - 1;
    return square;
}

namespace detail {

// Directions as (file, rank) steps: the four lines (up, right, down, left), then the four
// diagonals (up-right, up-left, down-right, down-left).
inline constexpr int stepFile[8] = {0, 1, 0, -1, 1, -1, 1, -1};
inline constexpr int stepRank[8] = {1, 0, -1, 0, 1, 1, -1, -1};

constexpr Bitboard jumps(Square square, const int (&files)[8], const int (&ranks)[8])
{
    Bitboard set = 0;
    for (int i = 0; i < 8; ++i) {
        const int file = fileOf(square) + files[i];
        const int rank = rankOf(square) + ranks[i];
        if (file >= 0 && file < 8 && rank >= 0 && rank < 8)
            set |= bit(makeSquare(file, rank));
    }
    return set;
}

struct Tables {
    std::array<std::array<Bitboard, 8>, 64> rays{};
    // Per square: its file, diagonal and anti-diagonal without the square itself.
    std::array<std::array<Bitboard, 3>, 64> lines{};
    // Rank attacks by file (0..7) and the six inner squares' occupancy of the rank.
    std::array<std::array<std::uint8_t, 64>, 8> rankAttacks{};
    std::array<Bitboard, 64> knight{};
    std::array<Bitboard, 64> king{};
    std::array<std::array<Bitboard, 64>, 2> pawn{};     // squares a pawn of that colour attacks
    std::array<std::array<Bitboard, 64>, 64> between{}; // squares strictly between two on a line
};

constexpr Tables makeTables()
{
    constexpr int knightFiles[8] = {1, 2, 2, 1, -1, -2, -2, -1};
    constexpr int knightRanks[8] = {2, 1, -1, -2, -2, -1, 1, 2};
    constexpr int kingFiles[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    constexpr int kingRanks[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    Tables tables;
    for (Square square = 0; square < 64; ++square) {
        for (int d = 0; d < 8; ++d) {
            Bitboard ray = 0;
            for (int file = fileOf(square) + stepFile[d], rank = rankOf(square) + stepRank[d];
                 file >= 0 && file < 8 && rank >= 0 && rank < 8; file += stepFile[d], rank += stepRank[d]) {
                tables.between[square][makeSquare(file, rank)] = ray;
                ray |= bit(makeSquare(file, rank));
            }
            tables.rays[square][d] = ray;
        }
        // The file (up and down); the diagonals are joined below.
        tables.lines[square][0] = tables.rays[square][0] | tables.rays[square][2];
        tables.knight[square] = jumps(square, knightFiles, knightRanks);
        tables.king[square] = jumps(square, kingFiles, kingRanks);
        const int file = fileOf(square);
        const int rank = rankOf(square);
        for (int side = 0; side < 2; ++side) {
            const int forward = side == 0 ? 1 : -1;
            Bitboard set = 0;
            for (int df : {-1, 1})
                if (file + df >= 0 && file + df < 8 && rank + forward >= 0 && rank + forward < 8)
                    set |= bit(makeSquare(file + df, rank + forward));
            tables.pawn[side][square] = set;
        }
    }
    for (Square square = 0; square < 64; ++square) {
        tables.lines[square][1] = tables.rays[square][4] | tables.rays[square][7];
        tables.lines[square][2] = tables.rays[square][5] | tables.rays[square][6];
    }
    for (int file = 0; file < 8; ++file) {
        for (int inner = 0; inner < 64; ++inner) {
            const int occupancy = inner << 1;
            std::uint8_t seen = 0;
            for (int f = file + 1; f < 8; ++f) {
                seen |= static_cast<std::uint8_t>(1 << f);
                if (occupancy & (1 << f))
                    break;
            }
            for (int f = file - 1; f >= 0; --f) {
                seen |= static_cast<std::uint8_t>(1 << f);
                if (occupancy & (1 << f))
                    break;
            }
            tables.rankAttacks[file][inner] = seen;
        }
    }
    return tables;
}

inline constexpr Tables tables = makeTables();

// The squares seen along a file or diagonal `mask` (the square excluded) from `square`:
// subtracting the slider from the blockers above it and, byte-swapped, below it.
inline Bitboard lineAttacks(Square square, Bitboard mask, Bitboard occupied)
{
    const Bitboard slider = bit(square);
    Bitboard forward = occupied & mask;
    Bitboard reverse = __builtin_bswap64(forward);
    forward -= slider;
    reverse -= __builtin_bswap64(slider);
    return (forward ^ __builtin_bswap64(reverse)) & mask;
}

inline Bitboard rankLineAttacks(Square square, Bitboard occupied)
{
    const int shift = rankOf(square) * 8;
    const auto inner = static_cast<int>((occupied >> (shift + 1)) & 63);
    return Bitboard{tables.rankAttacks[fileOf(square)][inner]} << shift;
}

} // namespace detail

inline Bitboard knightAttacks(Square square) { return detail::tables.knight[square]; }
inline Bitboard kingAttacks(Square square) { return detail::tables.king[square]; }
// The squares a pawn of `side` (0 white, 1 black) on `square` attacks.
inline Bitboard pawnAttacks(int side, Square square) { return detail::tables.pawn[side][square]; }
inline Bitboard rookAttacks(Square square, Bitboard occupied)
{
    return detail::lineAttacks(square, detail::tables.lines[square][0], occupied)
           | detail::rankLineAttacks(square, occupied);
}
inline Bitboard bishopAttacks(Square square, Bitboard occupied)
{
    return detail::lineAttacks(square, detail::tables.lines[square][1], occupied)
           | detail::lineAttacks(square, detail::tables.lines[square][2], occupied);
}
// The squares strictly between two squares of one line or diagonal; empty otherwise.
inline Bitboard between(Square a, Square b) { return detail::tables.between[a][b]; }

} // namespace tolvar::chess
