/*
 * Checks the rules engine's drop test, which is the piece rule followed by the check test, through
 * ruleAccepts on positions set up with engineAt, and then inspects its side effects. Those effects
 * are the pending en passant square of a double step, the immediate removal of an en passant
 * victim and its later restoration, the castling letters, and the rook shift of a castling. The
 * rival tests replay the part of SAN writing that asks whether another piece of the same kind
 * could reach the destination. Each one first runs ruleAccepts, which sets FromIndex and ToIndex,
 * then TransferPiece, and then CheckOtherPiece, which reads RivalPieceCode and writes
 * RivalCanReach and RivalSameFile.
 */
#include "replay_support.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace tolvar;
using namespace tolvar::testing;

namespace {

struct RuleCase {
    const char *name;
    const char *fen;
    const char *from;
    const char *to;
    // Whether the drop from from to to is expected to pass both the piece rule and the check test.
    bool accepted;
};

// Lets gtest name each row by its name instead of dumping the raw struct.
void PrintTo(const RuleCase &row, std::ostream *out) { *out << row.name; }

class PieceRule : public ::testing::TestWithParam<RuleCase> {};

// The piece rule and the check test, as a drop runs them.
TEST_P(PieceRule, DecidesTheDrop)
{
    auto engine = engineAt(GetParam().fen);
    // ruleAccepts runs only the rule test. Whether the piece is moved on the board depends on the
    // caller's drop handling, as later tests show.
    EXPECT_EQ(ruleAccepts(*engine, GetParam().from, GetParam().to), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PieceRule,
    ::testing::Values(RuleCase{"KnightOntoEnemy", "4k3/8/8/8/8/2p5/8/1N2K3 w - - 0 1", "b1", "c3", true},
                      RuleCase{"KnightOntoOwnPiece", "4k3/8/8/8/8/2P5/8/1N2K3 w - - 0 1", "b1", "c3", false},
                      RuleCase{"KnightNotAJump", "4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", "b1", "b3", false},
                      RuleCase{"BishopPathClear", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "c1", "h6", true},
                      RuleCase{"BishopPathBlocked", "4k3/8/8/8/8/8/3p4/2B1K3 w - - 0 1", "c1", "h6", false},
                      RuleCase{"BishopAdjacentCapture", "4k3/8/8/8/8/8/3p4/2B1K3 w - - 0 1", "c1", "d2", true},
                      RuleCase{"BishopNotDiagonal", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "c1", "c4", false},
                      RuleCase{"RookPathBlocked", "4k3/8/8/8/R1p4r/8/8/4K3 w - - 0 1", "a4", "h4", false},
                      RuleCase{"RookAlongFile", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1", "a8", true},
                      RuleCase{"QueenDiagonalBlocked", "4k3/8/8/8/8/2P5/8/Q3K3 w - - 0 1", "a1", "d4", false},
                      RuleCase{"QueenLine", "4k3/8/8/8/8/2P5/8/Q3K3 w - - 0 1", "a1", "a7", true},
                      RuleCase{"QueenKnightShape", "4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", "a1", "b3", false},
                      RuleCase{"PawnStep", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2", "e3", true},
                      RuleCase{"PawnStraightCaptureRefused", "4k3/8/8/8/8/4p3/4P3/4K3 w - - 0 1", "e2", "e3", false},
                      RuleCase{"PawnDiagonalOntoEmptyRefused", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2", "d3", false},
                      RuleCase{"PawnCapture", "4k3/8/8/8/8/3p4/4P3/4K3 w - - 0 1", "e2", "d3", true},
                      RuleCase{"PawnDoubleStepBlocked", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2", "e4", false},
                      RuleCase{"PawnDoubleStepFromRank3", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3", "e5", false},
                      RuleCase{"PawnBackwards", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3", "e2", false},
                      RuleCase{"BlackPawnDoubleStep", "4k3/3p4/8/8/8/8/8/4K3 b - - 0 1", "d7", "d5", true},
                      RuleCase{"KingStep", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1", "d2", true},
                      RuleCase{"KingStepsOutOfCheck", "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", "e1", "e2", true},
                      RuleCase{"KingAlongCheckLine", "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", "e1", "f1", false},
                      RuleCase{"KingNextToKing", "8/8/8/3k4/8/3K4/8/8 w - - 0 1", "d3", "d4", false},
                      RuleCase{"KingNextToKingDiagonal", "8/8/8/4k3/8/3K4/8/8 w - - 0 1", "d3", "d4", false},
                      RuleCase{"KingTwoSquaresNoCastling", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1", "e3", false},
                      RuleCase{"CastleKingSide", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", true},
                      RuleCase{"CastleQueenSide", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1", "c1", true},
                      RuleCase{"CastleBlackQueenSide", "r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8", "c8", true},
                      RuleCase{"CastleBlackKingSide", "4k2r/8/8/8/8/8/8/4K3 b k - 0 1", "e8", "g8", true},
                      RuleCase{"CastleOutOfCheck", "4k3/8/8/8/8/8/8/r3K2R w K - 0 1", "e1", "g1", false},
                      RuleCase{"CastleThroughAttackedSquare", "4kr2/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", false},
                      RuleCase{"CastleIntoAttackedSquare", "4k1r1/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", false},
                      RuleCase{"CastleWithSquareOccupied", "4k3/8/8/8/8/8/8/4KN1R w K - 0 1", "e1", "g1", false},
                      RuleCase{"CastleQueenSideB1Occupied", "4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1", "c1", false},
                      RuleCase{"CastleLetterGone", "4k3/8/8/8/8/8/8/4K2R w Q - 0 1", "e1", "g1", false},
                      RuleCase{"CastleQueenSideB1Attacked", "1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1", "c1", true},
                      RuleCase{"CastleBlackB8Attacked", "r3k3/8/8/8/8/8/8/1R2K3 b q - 0 1", "e8", "c8", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PieceRules, DoubleStepSetsThePendingEnPassantSquare)
{
    // A fresh RulesEngine starts from the initial position, so e2 and c7 both hold pawns.
    auto engine = std::make_unique<RulesEngine>();
    ASSERT_TRUE(ruleAccepts(*engine, "e2", "e4"));
    // The pending square is the one the pawn passed over: e2-e4 gives e3 and c7-c5 gives c6.
    EXPECT_EQ(engine->PendingEPSquare, "e3");
    // The side to move is switched by hand, since the test relies on ruleAccepts not doing it.
    engine->OnMove = 'B';
    ASSERT_TRUE(ruleAccepts(*engine, "c7", "c5"));
    EXPECT_EQ(engine->PendingEPSquare, "c6");
}

TEST(PieceRules, EnPassantTakesThePawnAtOnce)
{
    auto engine = std::make_unique<RulesEngine>();
    // e4 d5 e5 f5 leaves the black pawn on f5 (squareIndex(6, 5)) beside the white pawn on e5,
    // with f6 as the en passant square.
    for (const char *san : {"e4", "d5", "e5", "f5"})
        ASSERT_TRUE(playSan(*engine, san));
    ASSERT_TRUE(ruleAccepts(*engine, "e5", "f6"));
    // The victim is removed during the rule test itself, from both picBoard and Board, and its
    // index is kept in EPVictimIndex for restoring.
    EXPECT_TRUE(engine->EPCaptureMade);
    EXPECT_EQ(engine->EPVictimIndex, squareIndex(6, 5));
    EXPECT_TRUE(engine->picBoard[squareIndex(6, 5)].Tag.isEmpty());
    EXPECT_TRUE(engine->Board(5, 6).isEmpty());
    // The record of the ply still describes its position.
    EXPECT_EQ(engine->PlyRecords[4].Squares[squareIndex(6, 5)], PieceCode('B', 'p'));

    // A refused drop brings the pawn back.
    engine->restoreEnPassantVictim();
    // Restoring clears EPCaptureMade and puts the pawn back in both arrays.
    EXPECT_FALSE(engine->EPCaptureMade);
    EXPECT_EQ(engine->picBoard[squareIndex(6, 5)].Tag, PieceCode('B', 'p'));
    EXPECT_EQ(engine->Board(5, 6), PieceCode('B', 'p'));
}

TEST(PieceRules, EnPassantExposingTheKingIsRefused)
{
    // After e5xd6 the d5 and e5 squares are both empty, so the rook on h5 would attack the king on
    // a5 along the fifth rank.
    auto engine = engineAt("4k3/8/8/K2pP2r/8/8/8/8 w - d6 0 2");
    EXPECT_FALSE(ruleAccepts(*engine, "e5", "d6"));
    EXPECT_TRUE(engine->EPCaptureMade); // the drop handler restores the pawn
    engine->restoreEnPassantVictim();
    // After the restore the placement equals the text read in, so the refused capture left nothing
    // else changed.
    EXPECT_EQ(placement(*engine), "4k3/8/8/K2pP2r/8/8/8/8");
}

TEST(PieceRules, RookLeavingACornerClearsItsLetterOnlyWhenMade)
{
    auto engine = engineAt("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // Only the letter of the corner the rook leaves is cleared: h1 clears CastleWK and keeps
    // CastleWQ.
    ASSERT_TRUE(ruleAccepts(*engine, "h1", "h5"));
    EXPECT_EQ(engine->CastleWK, '\0');
    EXPECT_EQ(engine->CastleWQ, 'Q');

    // Pinned against the king: the check test refuses it and the letter stays.
    engine = engineAt("4k3/8/8/8/8/8/8/r3K2R w K - 0 1");
    // The rook on a1 already checks the king on e1, and h1-h5 does not answer that check. The
    // letter is cleared only for a move that passes the check test.
    EXPECT_FALSE(ruleAccepts(*engine, "h1", "h5"));
    EXPECT_EQ(engine->CastleWK, 'K');
    // A double step refused by the check test leaves PendingEPSquare as it was.
    engine = engineAt("4k3/8/8/b7/8/8/3P4/4K3 w - - 0 1");
    // The bishop on a5 pins the d2 pawn to the king on e1, so the double step is refused and no
    // pending square is set.
    EXPECT_FALSE(ruleAccepts(*engine, "d2", "d4"));
    EXPECT_EQ(engine->PendingEPSquare, "-");
}

TEST(PieceRules, KingRuleCastlesTheRookAndNamesTheCastling)
{
    auto engine = engineAt("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    ASSERT_TRUE(ruleAccepts(*engine, "e1", "c1"));
    EXPECT_EQ(engine->CastleText, "O-O-O");
    // The rule moves the rook itself from a1 (57) to d1 (60). The king stays on e1 (61) until the
    // drop moves it.
    EXPECT_EQ(engine->picBoard[60].Tag, PieceCode('W', 'R')); // rook on d1
    EXPECT_TRUE(engine->picBoard[57].Tag.isEmpty());
    EXPECT_EQ(engine->picBoard[61].Tag, PieceCode('W', 'K')); // the drop moves the king
    EXPECT_EQ(engine->CastleWK, '\0');
    // Castling clears both of the mover's letters and leaves the opponent's.
    EXPECT_EQ(engine->CastleWQ, '\0');
    EXPECT_EQ(engine->CastleBK, 'k');

    engine->OnMove = 'B';
    // Hashtable is called after the side to move is changed by hand and before the next rule test.
    engine->Hashtable();
    ASSERT_TRUE(ruleAccepts(*engine, "e8", "g8"));
    EXPECT_EQ(engine->CastleText, "O-O");
    // King-side castling puts the black rook on f8, square 6.
    EXPECT_EQ(engine->picBoard[6].Tag, PieceCode('B', 'R'));
}

TEST(PieceRules, KingStepClearsBothLettersOfTheMover)
{
    auto engine = engineAt("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1");
    ASSERT_TRUE(ruleAccepts(*engine, "e8", "d7"));
    // Any king step clears both of the mover's castling letters.
    EXPECT_EQ(engine->CastleBK, '\0');
    EXPECT_EQ(engine->CastleBQ, '\0');
    EXPECT_EQ(engine->CastleWK, 'K');
}

// After the rook a1-a3 with the other rook on a5, a rival could make the move from the
// same file: the SAN needs the origin rank.
TEST(RivalTest, FindsARivalOnTheSameFile)
{
    auto engine = engineAt("4k3/8/8/R7/8/8/8/R3K3 w - - 0 1");
    ASSERT_TRUE(ruleAccepts(*engine, "a1", "a3"));
    // The piece is moved to its destination before the rival search, so the search runs on the
    // position after the move.
    engine->TransferPiece(engine->FromIndex, engine->ToIndex);
    engine->RivalPieceCode = PieceCode('W', 'R');
    // RivalCanReach is cleared first, so a true result can come only from this CheckOtherPiece
    // call.
    engine->RivalCanReach = false;
    engine->CheckOtherPiece();
    EXPECT_TRUE(engine->RivalCanReach);
    EXPECT_EQ(engine->RivalSameFile, 'Y');
}

TEST(RivalTest, Cases)
{
    struct Case {
        const char *fen;
        const char *from;
        const char *to;
        bool canReach;
        char sameFile;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1", "d2", true, 'N'},   // Nbd2
        {"4k3/8/8/8/8/8/8/1N2K1N1 w - - 0 1", "g1", "f3", false, 'N'}, // Nf3: b1 does not reach
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "a1", "d1", false, 'N'},   // the king blocks h1
        {"4k3/8/8/8/8/8/8/R4R1K w - - 0 1", "a1", "c1", true, 'N'},    // Rac1
        {"4k3/8/8/8/8/8/8/1Q1QK3 w - - 0 1", "b1", "c2", true, 'N'},   // Qbc2
        {"4k3/8/8/8/2B5/8/B7/4K3 w - - 0 1", "a2", "b3", true, 'N'},   // Bab3
        // The e2 knight is pinned by the rook on e8, so it is no rival.
        {"4r1k1/8/8/8/8/8/2N1N3/4K3 w - - 0 1", "c2", "d4", false, 'N'},
        {"4k3/8/8/8/8/2N5/8/2N1K3 w - - 0 1", "c3", "e2", true, 'Y'}, // N3e2
    };
    for (const Case &c : cases) {
        auto engine = engineAt(c.fen);
        ASSERT_TRUE(ruleAccepts(*engine, c.from, c.to)) << c.fen;
        // The code is read from FromIndex before TransferPiece empties that square.
        engine->RivalPieceCode = engine->picBoard[engine->FromIndex].Tag;
        engine->TransferPiece(engine->FromIndex, engine->ToIndex);
        engine->RivalCanReach = false;
        engine->CheckOtherPiece();
        EXPECT_EQ(engine->RivalCanReach, c.canReach) << c.fen;
        EXPECT_EQ(engine->RivalSameFile, c.sameFile) << c.fen;
    }
}

} // namespace
