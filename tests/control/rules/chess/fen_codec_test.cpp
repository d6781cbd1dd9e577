/*
 * Tests the FEN reader and writer: exact round trips, how missing or odd fields are read, which
 * texts are refused and in which field, and how castling rights and clocks change as moves are
 * played.
 */
#include "chess_support.h"

using namespace chess_support;

namespace {

TEST(FenCodec, RoundTrips)
{
    // Each text must come back unchanged, including an empty board and large clocks.
    const char *fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w Qk - 12 40",
        "4k3/8/8/8/8/8/8/4K3 b - - 99 200",
        "8/8/8/8/8/8/8/8 w - - 0 1",
    };
    for (const char *fen : fens)
        EXPECT_EQ(writeFen(positionOf(fen)), fen);
}

TEST(FenCodec, ReadsMissingAndOddFieldsAsOtherReadersDo)
{
    struct Row {
        const char *in;
        const char *out;
    };
    // Missing fields read as "w - - 0 1", and runs of spaces count as one.
    const Row rows[] = {
        {"4k3/8/8/8/8/8/8/4K3", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3 b", "4k3/8/8/8/8/8/8/4K3 b - - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3  w  -  -  3  7", "4k3/8/8/8/8/8/8/4K3 w - - 3 7"},
        // A move number below 1 is read as 1.
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 -5", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        // Rights whose king or rook is not on its square are not kept, in any letter order.
        {"4k3/8/8/8/8/8/8/R3K3 w qkQK - 0 1", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1"},
        {"r3k2r/8/8/8/8/8/8/3K3R w KQkq - 0 1", "r3k2r/8/8/8/8/8/8/3K3R w kq - 0 1"},
        // An en-passant square no pawn has passed is dropped.
        {"4k3/8/8/8/4P3/8/8/4K3 b - d3 0 1", "4k3/8/8/8/4P3/8/8/4K3 b - - 0 1"},
        {"4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(writeFen(positionOf(row.in)), row.out) << row.in;
}

TEST(FenCodec, RefusesTextsThatAreNoPosition)
{
    struct Row {
        const char *fen;
        FenError error;
    };
    // Each row is refused in the named field: empty text fails at the placement, and a move number
    // too large to hold fails as a clock error.
    const Row rows[] = {
        {"", FenError::Placement},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", FenError::Placement},
        {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", FenError::Placement},
        {"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", FenError::Placement},
        {"rnbqkbnr/pppppppp/7/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", FenError::Placement},
        {"rnbqkbnr/pppxpppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", FenError::Placement},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq - 0 1", FenError::Placement},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", FenError::Side},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KX - 0 1", FenError::Castling},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1", FenError::EnPassant},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1", FenError::Clock},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 99999999999", FenError::Clock},
    };
    for (const Row &row : rows)
        EXPECT_EQ(readFen(row.fen).error, row.error) << row.fen;
}

TEST(FenCodec, CastlingRightsFollowTheMoves)
{
    Position position = positionOf("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    position.play(moveOf("a1a8")); // the rook takes a rook: White's and Black's queen-side rights go
    EXPECT_EQ(writeFen(position), "R3k2r/8/8/8/8/8/8/4K2R b Kk - 0 1");
    // A king move drops Black's remaining king-side right; the halfmove clock rises to 1 because
    // nothing was taken and no pawn moved, and the move number becomes 2 after Black's move.
    position.play(moveOf("e8e7"));
    EXPECT_EQ(writeFen(position), "R6r/4k3/8/8/8/8/8/4K2R w K - 1 2");
}

} // namespace
