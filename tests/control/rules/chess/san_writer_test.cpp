#include "chess_support.h"

#include "control/rules/chess/san.h"

using namespace chess_support;

namespace {

TEST(SanWriter, DisambiguatesOnThePositionBeforeTheMove)
{
    struct Row {
        const char *fen;
        const char *move;
        const char *san;
    };
    const Row rows[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1f3", "Nf3"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", "e4"},
        // Queens on b2 and c3 can both go to b3: the file tells them apart.
        {"4k3/8/8/8/8/2Q5/1Q6/4K3 w - - 0 1", "b2b3", "Qbb3"},
        {"4k3/8/8/8/8/2Q5/1Q6/4K3 w - - 0 1", "c3b3", "Qcb3"},
        // Same file: the rank.
        {"7k/2N5/8/8/8/2N5/8/4K3 w - - 0 1", "c3d5", "N3d5"},
        {"7k/2N5/8/8/8/2N5/8/4K3 w - - 0 1", "c7d5", "N7d5"},
        // Same rank: the file, even when a third piece shares the file.
        {"7k/8/8/1N3N2/8/8/8/4K3 w - - 0 1", "b5d4", "Nbd4"},
        // Three queens after promotions: one shares the file and another the rank.
        {"8/8/1k6/8/Q6Q/8/8/K6Q w - - 0 1", "h4e1", "Q4e1"},
        {"8/8/1k6/8/Q6Q/8/8/K6Q w - - 0 1", "h4e4", "Qh4e4"},
        {"8/8/1k6/8/Q6Q/8/8/K6Q w - - 0 1", "a4e4", "Qae4"},
        {"8/8/1k6/8/Q6Q/8/8/K6Q w - - 0 1", "h1e4", "Q1e4"},
        // A rival that is pinned does not count.
        {"4k3/8/8/8/1b6/8/3N4/4K1N1 w - - 0 1", "g1f3", "Nf3"},
        {"4k3/8/8/8/8/8/3N4/4K1N1 w - - 0 1", "g1f3", "Ngf3"},
        // A rival that cannot reach the square (blocked) does not count.
        {"4k3/8/8/8/8/8/8/R1N1K2R w - - 0 1", "h1f1", "Rf1"},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", "O-O"},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", "O-O-O"},
        {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3", "e5d6", "exd6"},
        {"1r2k3/P7/8/8/8/8/7p/4K3 w - - 0 1", "a7b8q", "axb8=Q+"},
        {"1r2k3/P7/8/8/8/8/7p/4K3 w - - 0 1", "a7a8n", "a8=N"},
        {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "d8h4", "Qh4#"},
        // En passant that uncovers a check by the rook behind the taken pawn.
        {"8/8/8/R2pP2k/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6+"},
    };
    for (const Row &row : rows) {
        const Position position = positionOf(row.fen);
        ASSERT_TRUE(position.isLegal(moveOf(row.move))) << row.move << " in " << row.fen;
        const std::string san = writeSan(position, moveOf(row.move));
        EXPECT_EQ(san, row.san) << row.fen;
        // What is written reads back as the same move.
        const SanReading back = readSan(position, san);
        EXPECT_EQ(back.error, SanError::None) << san;
        EXPECT_EQ(textOf(back.move), row.move) << san;
    }
}

} // namespace
