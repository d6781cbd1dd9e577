/*
 * Fuzzes the engine with random move tokens and random FEN texts, and calls each public rule
 * procedure with move fields set to out-of-range values. The first test cycles LoadFEN through a
 * fixed list, feeds six random tokens to LoadMove, then round-trips random text through
 * ReadForsyth and WriteForsyth. After each stage it checks that every cell is empty or holds a
 * code coloured 'W' or 'B'. The second test has no expectations beyond reaching its end, so it
 * fails only by crashing or by a sanitizer report. Both use a fixed seed so any failure repeats.
 */
#include "position_setup.h"

#include <gtest/gtest.h>

#include <random>

using namespace tolvar;
using namespace tolvar::testing;

namespace {

// Scans cells 1 through 64 and stops at the first non-empty code whose colour is neither 'W' nor
// 'B'.
bool cellsHoldPieceCodes(const RulesEngine &engine)
{
    for (int index = 1; index <= 64; ++index) {
        const PieceCode code = engine.picBoard[index].Tag;
        if (!code.isEmpty() && std::string_view("WB").find(code.color()) == std::string_view::npos)
            return false;
    }
    return true;
}

std::string randomText(std::mt19937 &random, std::string_view alphabet, std::size_t maxLength)
{
    // The length is drawn from 0 to maxLength inclusive, so empty tokens and empty FEN texts also
    // occur.
    std::string text(random() % (maxLength + 1), ' ');
    for (char &c : text)
        c = alphabet[random() % alphabet.size()];
    return text;
}

// Random tokens against real positions never crash, never read off the board (run under
// the sanitizers) and never leave anything but piece codes on the cells.
TEST(Robustness, RandomTokensAndFenTexts)
{
    // A fixed seed gives the same sequence on every run, so a failing round number can be
    // replayed.
    std::mt19937 random(20261211);
    // These cover the start position, pawns one step from promotion with en passant squares for
    // either side, an empty board whose castling and en passant fields have no pieces behind them,
    // and bare kings in the corners.
    const char *positions[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/pPpp1ppp/8/3Pp3/8/8/PPP2pPP/R3K2R w KQkq e6 0 10",
        "r3k2r/pPpp1ppp/8/8/3pP3/8/PPP2pPP/R3K2R b KQkq e3 0 10",
        "8/8/8/8/8/8/8/8 w KQkq e3 0 1",
        "K7/8/8/8/8/8/8/7k b - - 0 1",
    };
    auto engine = std::make_unique<GameEngine>();
    // The 4000 rounds visit each of the five positions 800 times.
    for (int round = 0; round < 4000; ++round) {
        engine->LoadFEN(positions[round % std::size(positions)]);
        for (int move = 0; move < 6; ++move)
            engine->LoadMove(randomText(random, "KQRBNPkqrbnpabcdefghi0123456789x=+#-Oo!?*", 8));
        ASSERT_TRUE(cellsHoldPieceCodes(*engine)) << round;
        // The random text replaces Forsyth directly. WriteForsyth then overwrites it, so the
        // failure message shows the text written back, not the random input.
        engine->Forsyth = randomText(random, "KQRBNPkqrbnp/0123456789 wb-KQkqe3x", 90);
        engine->ReadForsyth();
        engine->WriteForsyth();
        ASSERT_TRUE(cellsHoldPieceCodes(*engine)) << engine->Forsyth;
    }
}

// Move fields set from outside (the procedures are public members) never lead a test off
// the board.
TEST(Robustness, ProceduresWithOutOfRangeFields)
{
    auto engine = std::make_unique<RulesEngine>();
    // Below, on, just past and far past the board: -40, 0, 9 and 300. Ply gets ten times each,
    // from -400 to 3000.
    for (const int value : {-40, 0, 9, 300}) {
        // Every file and rank field takes the same value in a round, so both coordinates of each
        // square are out of range together.
        engine->FromFile = engine->FromRank = engine->ToFile = engine->ToRank = static_cast<std::int16_t>(value);
        engine->TestFile = engine->TestRank = engine->CheckerFile = engine->CheckerRank =
            static_cast<std::int16_t>(value);
        engine->RivalFile = engine->RivalRank = engine->RivalTargetFile = engine->RivalTargetRank =
            static_cast<std::int16_t>(value);
        engine->Ply = static_cast<std::int16_t>(value * 10);
        // The piece and colour are valid, so the procedures that read them meet only bad
        // coordinates.
        engine->MovePiece = 'p';
        engine->MoverColor = 'W';
        // The engine is never reset, so each procedure runs on whatever fields and cells the
        // earlier calls left.
        for (void (RulesEngine::*procedure)() : {&RulesEngine::Pawn,
                                                 &RulesEngine::Knight,
                                                 &RulesEngine::Bishop,
                                                 &RulesEngine::Rook,
                                                 &RulesEngine::Queen,
                                                 &RulesEngine::King,
                                                 &RulesEngine::CheckForCheck,
                                                 &RulesEngine::WhiteChecksBlack,
                                                 &RulesEngine::BlackChecksWhite,
                                                 &RulesEngine::WChecksBAgain,
                                                 &RulesEngine::BChecksWAgain,
                                                 &RulesEngine::WKingNextToKing,
                                                 &RulesEngine::BKingNextToKing,
                                                 &RulesEngine::CheckKingNextToKing,
                                                 &RulesEngine::BlackBlocksCheck,
                                                 &RulesEngine::WhiteBlocksCheck,
                                                 &RulesEngine::CForCpawn,
                                                 &RulesEngine::CForCKnight,
                                                 &RulesEngine::CForCBishop,
                                                 &RulesEngine::CForCRook,
                                                 &RulesEngine::CForCQueen,
                                                 &RulesEngine::CForCKing,
                                                 &RulesEngine::CheckForMate,
                                                 &RulesEngine::CheckOtherPiece,
                                                 &RulesEngine::CheckOtherQueen,
                                                 &RulesEngine::CheckOtherRook,
                                                 &RulesEngine::CheckOtherBishop,
                                                 &RulesEngine::CheckOtherKnight,
                                                 &RulesEngine::Hashtable,
                                                 &RulesEngine::PGNForwardHT,
                                                 &RulesEngine::WriteForsyth,
                                                 &RulesEngine::UpdateCastleOption,
                                                 &RulesEngine::ForwardOneMove,
                                                 &RulesEngine::Len2Move,
                                                 &RulesEngine::PGNCastle,
                                                 &RulesEngine::PGNWCastlesKSide,
                                                 &RulesEngine::PGNBCastlesQSide,
                                                 &RulesEngine::DoPGNMove,
                                                 &RulesEngine::PGNPromotePiece,
                                                 &RulesEngine::EvaluatePositionForCheck})
            (engine.get()->*procedure)();
    }
    // Marks the test as passed explicitly; reaching this line is the whole assertion.
    SUCCEED();
}

} // namespace
