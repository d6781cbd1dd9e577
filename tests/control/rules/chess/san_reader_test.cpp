#include "chess_support.h"

#include "control/rules/chess/san.h"

using namespace chess_support;

namespace {

constexpr const char *Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Queens on b2 and c3 can both go to b3.
constexpr const char *TwoQueens = "4k3/8/8/8/8/2Q5/1Q6/R3K2R w KQ - 0 1";
constexpr const char *ThreeQueens = "8/8/1k6/8/Q6Q/8/8/K6Q w - - 0 1";
// Black to move after d7-d5 ... the white pawn on e5 may take en passant.
constexpr const char *EnPassant = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3";
constexpr const char *Promotion = "1r2k3/P7/8/8/8/8/7p/4K3 w - - 0 1";
// Knights on b5 and f5 share d4 and d6, those on c3 and c7 share d5.
constexpr const char *Knights = "7k/2N5/8/1N3N2/8/2N5/8/3RK2R w K - 0 1";

TEST(SanReader, ResolvesStandardAndRealWorldForms)
{
    struct Row {
        const char *fen;
        const char *token;
        const char *move;
    };
    const Row rows[] = {
        {Start, "e4", "e2e4"},
        {Start, "e3", "e2e3"},
        {Start, "Nf3", "g1f3"},
        {Start, "Nf3!?", "g1f3"},
        {Start, "Ng1f3", "g1f3"},
        {Start, "Ng1-f3", "g1f3"},
        {Start, "d2-d4", "d2d4"},
        {Start, "d2d4", "d2d4"},
        {Start, "Pe4", "e2e4"},
        {Knights, "Nbd4", "b5d4"},
        {Knights, "Nf5d6", "f5d6"},
        {Knights, "N3d5", "c3d5"},
        {Knights, "N7xd5", "c7d5"},
        {Knights, "Nc3d5", "c3d5"},
        {Knights, "O-O", "e1g1"},
        {Knights, "0-0", "e1g1"},
        {Knights, "o-o+", "e1g1"},
        {Knights, "Ke1g1", "e1g1"},
        {Knights, "Rd1d2", "d1d2"},
        {Knights, "Rdd2", "d1d2"},
        {TwoQueens, "Qbb3", "b2b3"},
        {TwoQueens, "Qcb3", "c3b3"},
        {"4k3/8/8/8/8/8/8/4K2Q w - - 0 1", "Qh1g2", "h1g2"},
        {"4k3/8/8/8/2p5/3P4/8/4K3 w - - 0 1", "d3xc4", "d3c4"},
        {ThreeQueens, "Qh4e1", "h4e1"},
        {ThreeQueens, "Qa4e4", "a4e4"},
        {ThreeQueens, "Qh1e4", "h1e4"},
        {EnPassant, "exd6", "e5d6"},
        {EnPassant, "exd6e.p.", "e5d6"},
        {EnPassant, "exd6ep", "e5d6"},
        {EnPassant, "ed6", "e5d6"},
        {EnPassant, "e5d6", "e5d6"},
        {Promotion, "a8=Q", "a7a8q"},
        {Promotion, "a8Q", "a7a8q"},
        {Promotion, "a8=n", "a7a8n"},
        {Promotion, "axb8=R+", "a7b8r"},
        {Promotion, "axb8R++", "a7b8r"},
        {Promotion, "a7xb8=Q#", "a7b8q"},
        {Promotion, "a7-a8=B", "a7a8b"},
        {Promotion, "a8(Q)", "a7a8q"},
        {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "O-O-O", "e8c8"},
        {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "0-0-0+", "e8c8"},
    };
    for (const Row &row : rows) {
        const SanReading reading = readSan(positionOf(row.fen), row.token);
        EXPECT_EQ(reading.error, SanError::None) << row.token << " in " << row.fen;
        EXPECT_EQ(textOf(reading.move), row.move) << row.token << " in " << row.fen;
    }
}

TEST(SanReader, RefusesEveryIllegalShape)
{
    struct Row {
        const char *fen;
        const char *token;
        SanError error;
    };
    const Row rows[] = {
        // After 1.e4 e5 2.Ke2 Nc6: the king has moved, so no castling.
        {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/8/PPPPKPPP/RNBQ1BNR w kq - 2 3", "O-O", SanError::Illegal},
        {Start, "O-O", SanError::Illegal},                               // pieces between
        {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", "O-O", SanError::Illegal},    // no right
        {"4k3/8/8/8/8/8/4r3/4K2R w K - 0 1", "O-O", SanError::Illegal},  // out of check
        {"4k3/8/8/8/8/8/5r2/4K2R w K - 0 1", "O-O", SanError::Illegal},  // through check
        {"4k3/8/8/8/8/8/6r1/4K2R w K - 0 1", "O-O", SanError::Illegal},  // into check
        {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "O-O-O", SanError::None},     // b1 is not crossed by the king
        {"4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "O-O-O", SanError::Illegal}, // but it must be empty
        {Start, "Kd1", SanError::Illegal},                               // own queen on d1
        {Start, "Qd1", SanError::NoPiece},
        {Start, "e4=Q", SanError::BadPromotion},
        {Start, "e5", SanError::NoPiece},
        {Start, "Nd2", SanError::Illegal}, // own pawn there
        {Start, "exd3", SanError::Illegal},
        {Start, "Ke2", SanError::Illegal},
        {Start, "Nf3=Q", SanError::BadPromotion},
        {Promotion, "a8=K", SanError::BadPromotion},
        {Promotion, "a8=P", SanError::BadPromotion},
        {Promotion, "a8", SanError::MissingPromotion},
        {Promotion, "axb8", SanError::MissingPromotion},
        {Knights, "Nd4", SanError::Ambiguous},
        {Knights, "Nd5", SanError::Ambiguous},
        {Knights, "Ncd5", SanError::Ambiguous},
        {TwoQueens, "Qb3", SanError::Ambiguous},
        {ThreeQueens, "Qe4", SanError::Ambiguous},
        {ThreeQueens, "Qhe4", SanError::Ambiguous},
        {ThreeQueens, "Q4e4", SanError::Ambiguous},
        // The knight on d2 is pinned by the bishop on b4: Nf3 names only the g1 knight.
        {"4k3/8/8/8/1b6/8/3N4/4K1N1 w - - 0 1", "Ndf3", SanError::Illegal},
        {"4k3/8/8/8/1b6/8/3N4/4K1N1 w - - 0 1", "Nf3", SanError::None},
        {Start, "--", SanError::NullMove},
        {Start, "Z0", SanError::NullMove},
        {Start, "", SanError::Syntax},
        {Start, "e", SanError::Syntax},
        {Start, "Xe4", SanError::Syntax},
        {Start, "Nf3x", SanError::Syntax},
        {Start, "e4e5e6", SanError::Syntax},
        {Start, "O-O-O-O", SanError::Syntax},
        {Start, "1-0", SanError::Syntax},
        // The pawn on e5 may not take en passant once the chance has passed.
        {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3", "exd6", SanError::Illegal},
    };
    for (const Row &row : rows)
        EXPECT_EQ(readSan(positionOf(row.fen), row.token).error, row.error) << row.token << " in " << row.fen;
}

} // namespace
