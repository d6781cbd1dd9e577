#include "chess_support.h"

#include "control/rules/chess/move_generation.h"

using namespace chess_support;

namespace {

struct PerftCase {
    const char *name;
    const char *fen;
    int depth;
    std::uint64_t nodes;
};

// The well-known perft positions; depths chosen so the table runs in a few seconds
// even under the sanitizers (the perft benchmark goes deeper).
const PerftCase perftCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4085603},
    {"position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
    {"position4mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4, 422333},
    {"position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
    {"position6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89890},
};

TEST(Perft, StandardPositionsCountEveryMovePath)
{
    for (const PerftCase &c : perftCases)
        EXPECT_EQ(perft(positionOf(c.fen), c.depth), c.nodes) << c.name;
}

TEST(GameStateTest, MateStalemateAndOngoing)
{
    struct Row {
        const char *fen;
        GameState state;
    };
    const Row rows[] = {
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", GameState::Checkmate},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", GameState::Stalemate},
        // Check answered only by taking the checking pawn en passant.
        {"8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", GameState::Ongoing},
        // The same check with the capture forbidden: the pawn on e4 is pinned to its king.
        {"8/8/8/8/k2Pp2Q/8/8/4K3 b - d3 0 1", GameState::Ongoing},
        {"4k3/8/8/8/8/8/8/8 w - - 0 1", GameState::Stalemate}, // a set-up board without a white king
    };
    for (const Row &row : rows)
        EXPECT_EQ(gameState(positionOf(row.fen)), row.state) << row.fen;
}

TEST(LegalityTest, EnPassantThatExposesTheKingIsRefused)
{
    // Taking d3 would empty the fourth rank between the black king and the white queen.
    const Position position = positionOf("8/8/8/8/k2Pp2Q/8/8/4K3 b - d3 0 1");
    EXPECT_FALSE(position.isLegal(moveOf("e4d3")));
    EXPECT_TRUE(position.isLegal(moveOf("e4e3")));
}

} // namespace
