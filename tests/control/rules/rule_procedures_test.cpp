// The rule procedures of the control's interface: what each reads from the move fields
// and the cells, and what it reports.
#include "position_setup.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tolvar;
using namespace tolvar::testing;

namespace {

using Procedure = void (RulesEngine::*)();

// Squares count from 1, with 'a' as file 1; elsewhere f5 is squareIndex(6, 5).
void setSquare(std::int16_t &file, std::int16_t &rank, const char *square)
{
    file = static_cast<std::int16_t>(fileNumber(square[0]));
    rank = static_cast<std::int16_t>(rankNumber(square[1]));
}

// The move fields of a move from `from` to `to` by the piece standing on `from`.
void setMove(RulesEngine &engine, const char *from, const char *to)
{
    setSquare(engine.FromFile, engine.FromRank, from);
    setSquare(engine.ToFile, engine.ToRank, to);
    // Only FromIndex is computed. ToIndex, the square names and the target fields keep whatever
    // the engine held.
    engine.FromIndex = static_cast<std::int16_t>(squareIndex(engine.FromFile, engine.FromRank));
    const PieceCode mover = engine.picBoard[engine.FromIndex].Tag;
    engine.MoverColor = mover.color();
    engine.MovePiece = mover.piece();
    // Cleared so that a rule must set it to pass a case; a leftover true would pass every case
    // expected to be illegal.
    engine.MoveLegal = false;
}

TEST(PieceRules, SetMoveLegalForALegalMoveOfTheirPiece)
{
    struct Case {
        const char *fen;
        Procedure rule;
        const char *from;
        const char *to;
        bool legal;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/2p5/8/1N2K3 w - - 0 1", &RulesEngine::Knight, "b1", "c3", true},
        {"4k3/8/8/8/8/2P5/8/1N2K3 w - - 0 1", &RulesEngine::Knight, "b1", "c3", false}, // own piece
        {"4k3/8/8/8/8/8/3p4/2B1K3 w - - 0 1", &RulesEngine::Bishop, "c1", "h6", false}, // path blocked
        {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", &RulesEngine::Knight, "c1", "h6", false},   // not a knight
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", &RulesEngine::Rook, "a1", "a8", true},
        {"4k3/8/8/8/8/2P5/8/Q3K3 w - - 0 1", &RulesEngine::Queen, "a1", "d4", false},
        {"4k3/8/8/8/8/4p3/4P3/4K3 w - - 0 1", &RulesEngine::Pawn, "e2", "e3", false},
        {"4k3/8/8/8/8/3p4/4P3/4K3 w - - 0 1", &RulesEngine::Pawn, "e2", "d3", true},
        {"4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1", &RulesEngine::Knight, "e2", "c3", false}, // pinned
        {"3k4/3P4/3K4/8/8/8/8/8 b - - 0 1", &RulesEngine::King, "d8", "e7", false},     // next to the king
        {"4k3/8/8/8/8/8/8/r3K3 w - - 0 1", &RulesEngine::King, "e1", "f1", false},      // along the check line
        {"1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1", &RulesEngine::King, "e1", "c1", true},     // b1 may be attacked
    };
    // Each case gets a fresh engine, so no field carries over from the previous case.
    for (const Case &c : cases) {
        auto engine = engineAt(c.fen);
        setMove(*engine, c.from, c.to);
        (engine.get()->*c.rule)();
        EXPECT_EQ(engine->MoveLegal, c.legal) << c.fen << " " << c.from << "-" << c.to;
    }
}

// The rules report what the move will do; the cells stay until the move is made.
TEST(PieceRules, ReportDoubleStepsEnPassantAndCastlingWithoutMovingAnything)
{
    // The white pawn on e5 stands beside a black pawn that just double-stepped to f5, and f1 and
    // g1 are empty for white to castle kingside.
    auto engine = engineAt("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQK2R w KQkq f6 0 3");
    const std::string before = placement(*engine);
    setMove(*engine, "c2", "c4");
    engine->Pawn();
    EXPECT_TRUE(engine->MoveLegal);
    // The double step reports the square it passed, c3, as the pending en passant square.
    EXPECT_EQ(engine->PendingEPSquare, "c3");

    setMove(*engine, "e5", "f6");
    engine->Pawn();
    EXPECT_TRUE(engine->MoveLegal);
    EXPECT_TRUE(engine->EPCaptureMade);
    // The victim is the pawn on f5 (file 6, rank 5), not the f6 landing square.
    EXPECT_EQ(engine->EPVictimIndex, squareIndex(6, 5));

    setMove(*engine, "e1", "g1");
    engine->King();
    EXPECT_TRUE(engine->MoveLegal);
    EXPECT_EQ(engine->CastleText, "O-O");
    // None of the three rule calls moved a piece.
    EXPECT_EQ(placement(*engine), before);
}

// The flags expected after the trial move from `from` to `to`.
struct CheckCase {
    const char *name;
    const char *fen;
    const char *from;
    const char *to;
    bool whiteInCheck;
    bool blackInCheck;
    bool mate;
};

class CheckForCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckForCheck, TriesTheMoveOnTheCells)
{
    const CheckCase &c = GetParam();
    auto engine = engineAt(c.fen);
    const std::string before = placement(*engine);
    // Preset so that cases expecting no mate prove CheckForCheck clears the flag itself.
    engine->MateFlag = true; // a stale result
    setMove(*engine, c.from, c.to);
    engine->CheckForCheck();
    EXPECT_EQ(engine->WhiteInCheck, c.whiteInCheck);
    EXPECT_EQ(engine->BlackInCheck, c.blackInCheck);
    EXPECT_EQ(engine->MateFlag, c.mate);
    // The trial move is undone on the cells once the check test is over.
    EXPECT_EQ(placement(*engine), before);
}

// Covers mate, a check the king escapes, pins, discovered and double check, promotion, stalemate,
// a missing king, en passant as the only reply, and castling with mate.
INSTANTIATE_TEST_SUITE_P(
    Moves, CheckForCheck,
    ::testing::Values(
        CheckCase{"ScholarsMate", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "h5", "f7",
                  false, true, true},
        // Unprotected, the queen is taken by the king.
        CheckCase{"UnprotectedQueen", "r1bqkbnr/pppp1ppp/2n5/4p2Q/4P3/8/PPPP1PPP/RNB1KBNR w KQkq - 2 3", "h5", "f7",
                  false, true, false},
        CheckCase{"PinnedPieceLeavesTheLine", "4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1", "e2", "c3", true, false, false},
        CheckCase{"DiscoveredCheck", "4k3/8/8/8/8/8/4N3/4R1K1 w - - 0 1", "e2", "c3", false, true, false},
        CheckCase{"PromotedQueenChecks", "k7/4P3/8/8/8/8/8/6K1 w - - 0 1", "e7", "e8", false, true, false},
        CheckCase{"DoubleCheckMate", "3qkb2/2pp1pp1/8/8/4N3/8/8/4R1K1 w - - 0 1", "e4", "d6", false, true, true},
        CheckCase{"StalemateIsNoMate", "k7/8/2Q5/8/8/8/8/7K w - - 0 1", "c6", "b6", false, false, false},
        CheckCase{"BlackBackRankMate", "r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", "a8", "a1", true, false, true},
        CheckCase{"NoBlackKing", "8/8/8/8/8/8/8/4K2R w K - 0 1", "h1", "h8", false, false, false},
        // Only exd3 en passant answers the check.
        CheckCase{"EnPassantAnswersTheCheck", "8/8/3ppp2/3nkb2/4pn2/2P5/3P3K/8 w - - 0 1", "d2", "d4", false, true,
                  false},
        CheckCase{"CastlingGivesMate", "4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", false, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The black knight stands on d5, in line with the white rook on d1; the kings are on e1 and e8.
TEST(Check, SquareAttackProximityAndTheSideOnMove)
{
    auto engine = engineAt("4k3/8/8/3n4/8/8/8/3RK3 w - - 0 1");
    const auto attacked = [&](const char *square, Procedure test) {
        setSquare(engine->TestFile, engine->TestRank, square);
        (engine.get()->*test)();
        return engine->SquareAttacked;
    };
    // The rook on d1 reaches d5 along the open d-file.
    EXPECT_TRUE(attacked("d5", &RulesEngine::WChecksBAgain)); // whatever stands there
    EXPECT_FALSE(attacked("d5", &RulesEngine::BChecksWAgain));
    // The d5 knight covers e3.
    EXPECT_TRUE(attacked("e3", &RulesEngine::BChecksWAgain));
    EXPECT_FALSE(attacked("f2", &RulesEngine::WChecksBAgain)); // kings never count

    // d2 touches the white king on e1 but is far from the black king on e8.
    setSquare(engine->TestFile, engine->TestRank, "d2");
    engine->WKingNextToKing();
    EXPECT_EQ(engine->KingsAdjacent, 'Y');
    engine->BKingNextToKing();
    EXPECT_EQ(engine->KingsAdjacent, 'N');
    // CheckKingNextToKing reads ToFile and ToRank instead of TestFile and TestRank; f7 touches the
    // black king on e8.
    setSquare(engine->ToFile, engine->ToRank, "f7");
    engine->CheckKingNextToKing();
    EXPECT_EQ(engine->KingsAdjacent, 'Y');
    setSquare(engine->ToFile, engine->ToRank, "a1");
    engine->CheckKingNextToKing(); // never sets 'N'
    EXPECT_EQ(engine->KingsAdjacent, 'Y');

    // The rook on d1 does not bear on e8, so no check is found.
    engine->WhiteChecksBlack();
    EXPECT_FALSE(engine->CheckFound);
    // The rook on e2 checks along the e-file. The test square is left on the black king's square,
    // e8 = (5, 8).
    engine = engineAt("4k3/8/8/8/8/8/4R3/4K3 b - - 0 1");
    engine->WhiteChecksBlack();
    EXPECT_TRUE(engine->CheckFound);
    EXPECT_EQ(engine->CheckCount, 1);
    EXPECT_EQ(engine->TestFile, 5);
    EXPECT_EQ(engine->TestRank, 8);
    // The answer depends on OnMove: with black to move the black king is in check, and with white
    // to move the unattacked white king is not.
    engine->EvaluatePositionForCheck();
    EXPECT_TRUE(engine->TrialInCheck);
    engine->OnMove = 'W';
    engine->EvaluatePositionForCheck();
    EXPECT_FALSE(engine->TrialInCheck);
}

// ReachResult is 'Y' when the rival piece can go from its square to the target square, 'N'
// otherwise. A blocked pawn push, an own piece on the target, a blocked diagonal, a non-queen line
// and a rook given to the queen test all answer 'N'.
TEST(Mate, ReachBlockAndKingMoveTests)
{
    struct Case {
        const char *fen;
        const char *from;
        const char *to;
        char defender;
        Procedure test;
        char expected;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2", "e4", 'W', &RulesEngine::CForCpawn, 'Y'},
        {"4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2", "e4", 'W', &RulesEngine::CForCpawn, 'N'},
        {"4k3/4p3/4N3/8/8/8/8/4K3 b - - 0 1", "e7", "e6", 'B', &RulesEngine::CForCpawn, 'N'},
        {"4k3/8/8/8/8/2P5/8/1N2K3 w - - 0 1", "b1", "c3", 'W', &RulesEngine::CForCKnight, 'N'},
        {"4k3/8/8/8/3p4/8/8/B3K3 w - - 0 1", "a1", "h8", 'W', &RulesEngine::CForCBishop, 'N'},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1", "a8", 'W', &RulesEngine::CForCRook, 'Y'},
        {"4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", "a1", "b3", 'W', &RulesEngine::CForCQueen, 'N'},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1", "a8", 'W', &RulesEngine::CForCQueen, 'N'}, // a rook
    };
    for (const Case &c : cases) {
        auto engine = engineAt(c.fen);
        setSquare(engine->RivalFile, engine->RivalRank, c.from);
        setSquare(engine->RivalTargetFile, engine->RivalTargetRank, c.to);
        // The colour of the side whose piece is tested.
        engine->DefenderColor = c.defender;
        (engine.get()->*c.test)();
        EXPECT_EQ(engine->ReachResult, c.expected) << c.fen << " " << c.from << "-" << c.to;
    }

    // After Ra8+ the bishop steps between, unless it is pinned against its king.
    auto engine = engineAt("R6k/6bp/8/8/8/8/8/6K1 w - - 0 1");
    // f8 is the square between the rook on a8 and the king on h8 that the g7 bishop can reach.
    setSquare(engine->CheckerFile, engine->CheckerRank, "f8");
    engine->BlackBlocksCheck();
    EXPECT_TRUE(engine->BlockFound);
    // The white bishop on c3 pins the g7 bishop along the long diagonal, so it cannot block.
    engine = engineAt("R6k/6bp/8/8/8/2B5/8/6K1 w - - 0 1");
    setSquare(engine->CheckerFile, engine->CheckerRank, "f8");
    engine->BlackBlocksCheck();
    EXPECT_FALSE(engine->BlockFound);
    // The flag is preset in both positions, so these cases show when CheckForMate clears it rather
    // than when it sets it.
    engine->MateFlag = true;
    engine->CheckForMate(); // g8 is covered by the rook
    EXPECT_TRUE(engine->MateFlag);
    engine = engineAt("R6k/7p/8/8/8/8/8/6K1 w - - 0 1");
    engine->MateFlag = true;
    engine->CheckForMate(); // g7 is free
    EXPECT_FALSE(engine->MateFlag);
}

// Each castling test reports an attack on a square the king passes through by setting that side's
// in-check flag. A rook on b8 attacking b1, a square only the rook crosses in queenside castling,
// is not counted.
TEST(Mate, CastlingAttackTests)
{
    struct Case {
        const char *fen;
        Procedure test;
        bool white;
        bool attacked;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", &RulesEngine::CForCWCastlesKS, true, false},
        {"4k1r1/8/8/8/8/8/8/4K2R w K - 0 1", &RulesEngine::CForCWCastlesKS, true, true},
        {"1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1", &RulesEngine::CForCWCastlesQS, true, false},
        {"3rk3/8/8/8/8/8/8/R3K3 w Q - 0 1", &RulesEngine::CForCWCastlesQS, true, true},
        {"4k2r/8/8/8/8/8/8/4KR2 b k - 0 1", &RulesEngine::CForCBCastlesKS, false, true},
        {"r3k3/8/8/8/8/8/8/1R2K3 b q - 0 1", &RulesEngine::CForCBCastlesQS, false, false},
        {"r3k3/8/8/8/8/8/8/2R1K3 b q - 0 1", &RulesEngine::CForCBCastlesQS, false, true},
    };
    for (const Case &c : cases) {
        auto engine = engineAt(c.fen);
        // Both flags start false, so only the procedure can set them.
        engine->WhiteInCheck = engine->BlackInCheck = false;
        (engine.get()->*c.test)();
        EXPECT_EQ(c.white ? engine->WhiteInCheck : engine->BlackInCheck, c.attacked) << c.fen;
        // The opponent's flag is never touched by the castling test.
        EXPECT_FALSE(c.white ? engine->BlackInCheck : engine->WhiteInCheck);
    }
}

TEST(RivalTest, FindsAnotherPieceThatCanMakeTheMove)
{
    struct Case {
        const char *fen;
        const char *from;
        const char *to;
        bool canReach;
        char sameFile;
    };
    // RivalSameFile is 'Y' only when the other piece shares the mover's file, so the written move
    // needs the rank ("R1a3").
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1", "d2", true, 'N'},   // Nbd2
        {"4k3/8/8/8/8/8/8/1N2K1N1 w - - 0 1", "g1", "f3", false, 'N'}, // Nf3: b1 does not reach
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "a1", "d1", false, 'N'},   // the king blocks h1
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1", "a3", true, 'Y'},    // R1a3
        // The e2 knight is pinned by the rook on e8, so it is no rival.
        {"4r1k1/8/8/8/8/8/2N1N3/4K3 w - - 0 1", "c2", "d4", false, 'N'},
    };
    for (const Case &c : cases) {
        auto engine = engineAt(c.fen);
        setMove(*engine, c.from, c.to);
        // The rival search looks for another piece of the same code as the one on the origin
        // square.
        engine->RivalPieceCode = engine->picBoard[engine->FromIndex].Tag;
        // Cleared so that only the search can report a rival.
        engine->RivalCanReach = false;
        engine->CheckOtherPiece();
        EXPECT_EQ(engine->RivalCanReach, c.canReach) << c.fen;
        EXPECT_EQ(engine->RivalSameFile, c.sameFile) << c.fen;
    }
}

// The written-move procedures make the move on the cells, or leave everything as it was.
TEST(WrittenMoves, AreMadeOnTheCellsOnlyWhenLegal)
{
    auto engine = engineAt("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    std::vector<EngineNotice> notices;
    // Collects every notice the engine raises, so the test can check that legal moves raise none.
    engine->setNoticeHandler([&](EngineNotice notice) { notices.push_back(notice); });

    // ForwardOneMove takes its token from ply entry 1 of the fresh engine.
    engine->PlyRecords[1].MoveSAN = "Ra7";
    engine->ForwardOneMove();
    EXPECT_TRUE(engine->MoveLegal);
    EXPECT_EQ(engine->FromSquareName, "a1");
    EXPECT_EQ(engine->ToSquareName, "a7");
    EXPECT_EQ(placement(*engine), "r3k2r/R7/8/8/8/8/8/4K2R");
    // The rook leaving a1 drops white's queenside right, leaving "Kkq".
    EXPECT_EQ(engine->CastleOption, "Kkq");

    engine->OnMove = 'B';
    // PGNCastle takes the token from Token directly; OnMove picks the side that castles.
    engine->Token = "O-O-O";
    engine->PGNCastle();
    EXPECT_TRUE(engine->MoveLegal);
    EXPECT_EQ(placement(*engine), "2kr3r/R7/8/8/8/8/8/4K2R");
    // Castling drops both black rights, so only white's kingside right remains.
    EXPECT_EQ(engine->CastleOption, "K");
    EXPECT_TRUE(notices.empty());

    // White's queenside right went with the a1 rook, so the castling is refused and a single
    // CastlingError notice is raised.
    engine->PGNWCastlesQSide();
    EXPECT_FALSE(engine->MoveLegal);
    EXPECT_EQ(notices, std::vector<EngineNotice>{EngineNotice::CastlingError});

    engine->OnMove = 'W';
    setMove(*engine, "e1", "e3");
    // A two-square king step is refused, and the cells stay unchanged; the one-square step is then
    // made.
    engine->DoPGNMove();
    EXPECT_FALSE(engine->MoveLegal);
    setMove(*engine, "e1", "e2");
    engine->DoPGNMove();
    EXPECT_TRUE(engine->MoveLegal);
    EXPECT_EQ(placement(*engine), "2kr3r/R7/8/8/8/8/4K3/7R");
}

} // namespace
