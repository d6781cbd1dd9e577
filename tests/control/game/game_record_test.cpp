/*
 * Checks how whole games, set-up positions and single moves enter the engine's ply record.
 * LoadGame and LoadSetup replay a movetext, store a FEN for each ply and then show ply 0 again.
 * LoadMove adds a ply at the current one, or replaces the plies after it. Results are read from
 * the fixture's recorded events and notices, each ply's FEN text and the board cells.
 */
#include "engine_fixture.h"

#include "platform/busy_pointer.h"

namespace tolvar::testing {
namespace {

using E = EngineEvent;

// The last three fields of a FEN text: castling is the third from the end, and so on.
std::string fenTail(const std::string &fen, int fields)
{
    // Walks back from the end, one space per field. With five fields on a full FEN, the fifth
    // space found is the one before the side to move, so "... w KQkq - 2 3" yields "w KQkq - 2 3".
    // With fewer spaces, rfind gives npos and the loop stops; npos + 1 wraps to 0, so the whole
    // text comes back.
    std::size_t pos = fen.size();
    for (int i = 0; i < fields && pos != std::string::npos; ++i)
        pos = fen.rfind(' ', pos - 1);
    return fen.substr(pos + 1);
}

// 500 legal plies: the knights jump out and back 125 times.
std::string fiveHundredPlies()
{
    std::string movetext;
    // Each group of four plies puts both knights home again, so every move stays legal. The 125
    // groups make exactly MaxPly plies, and the text ends without a result token.
    for (int i = 0; i < 125; ++i)
        movetext += "Nf3 Nf6 Ng1 Ng8 ";
    return movetext;
}

TEST_F(EngineTest, LoadGameRecordsEveryPlyAndReturnsToTheStart)
{
    engine.LoadGame("1. e4 e5 2. Nf3 Nc6 *");
    // Replaying the game raises only these two events, with no event for each ply in between.
    EXPECT_EQ(events, (std::vector<E>{E::GameInitialize, E::LoadGameComplete}));
    EXPECT_EQ(engine.GameLength, 4);
    EXPECT_EQ(engine.Ply, 0);
    EXPECT_EQ(engine.GameResult, "*");
    EXPECT_FALSE(engine.GameChanged);
    EXPECT_EQ(engine.MoveList, "1. e4 e5 2. Nf3 Nc6 *");
    // The tail starts at the side to move. After 1. e4 Black moves, e3 is the en passant square,
    // and the clocks read 0 and 1.
    EXPECT_EQ(fenTail(engine.fenOfPly(1), 5), "b KQkq e3 0 1");
    EXPECT_EQ(fenTail(engine.fenOfPly(2), 5), "w KQkq e6 0 2");
    // Knight moves raise the halfmove clock: 1 after Nf3 and 2 after Nc6. Black's second move
    // turns the full move to 3.
    EXPECT_EQ(fenTail(engine.fenOfPly(3), 5), "b KQkq - 1 2");
    EXPECT_EQ(fenTail(engine.fenOfPly(4), 5), "w KQkq - 2 3");
    EXPECT_EQ(engine.fenOfPly(4), "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    // The board shows ply 0 again, drawn.
    EXPECT_EQ(engine.Forsyth, std::string(StartFen));
    EXPECT_EQ(code("e2"), "Wp");
    EXPECT_TRUE(engine.picBoard[1].Visible);
    EXPECT_EQ(engine.PlyRecords[3].MoveNumberMove, 2);
    EXPECT_TRUE(notices.empty());
}

TEST_F(EngineTest, EmptyArgumentsLoadNothing)
{
    engine.LoadGame("1. e4 *");
    events.clear();
    // Each call with an empty argument is rejected before anything is reset, so the game loaded
    // above stays and no event is raised.
    engine.LoadGame("");
    engine.LoadSetup("", "1. e4 *");
    engine.LoadSetup(std::string(StartFen), "");
    engine.LoadMove("");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine.GameLength, 1);
    EXPECT_EQ(engine.PlyRecords[1].MoveSAN, "e4");
}

TEST_F(EngineTest, IllegalMoveEndsTheGameBeforeItsPlyAndReportsOnce)
{
    engine.LoadGame("1. e4 e5 2. Nf3 Nc6 3. Ke3 a6 4. Bc4 *");
    EXPECT_EQ(engine.GameLength, 4);
    // Ply 5 is Ke3, which no white king on e1 can reach, so replay stops with the four plies
    // before it kept.
    EXPECT_EQ(engine.importError().kind, chess::SanError::NoPiece);
    EXPECT_EQ(engine.importError().ply, 5);
    EXPECT_EQ(engine.importError().token, "Ke3");
    EXPECT_TRUE(engine.ImportError);
    EXPECT_EQ(events.back(), E::LoadGameComplete);
    // The single notice shows the error is reported once, and the load still finishes with
    // LoadGameComplete.
    EXPECT_EQ(notices, std::vector<EngineNotice>{EngineNotice::ImportError});
    EXPECT_EQ(engine.fenOfPly(4), "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    engine.MoveLast();
    EXPECT_EQ(engine.Ply, 4);
}

TEST_F(EngineTest, ReplayShowsTheBusyPointerUntilBeforeTheMessage)
{
    std::vector<std::string> trace;
    // Each change of the pointer notes how many messages were shown before it.
    pointer.changed = [&](bool busy) { trace.push_back(busy ? "busy" : "normal"); };
    // Replacing the fixture's handlers routes notices and events into the same trace as the
    // pointer, so their relative order can be checked.
    engine.setNoticeHandler([&trace](EngineNotice) { trace.push_back("notice"); });
    engine.setEventHandler([&trace](EngineEvent event) {
        if (event == E::LoadGameComplete)
            trace.push_back("complete");
    });
    engine.LoadGame("1. e4 e5 2. Ke3 *");
    EXPECT_EQ(trace, (std::vector<std::string>{"busy", "normal", "notice", "complete"}));
}

TEST_F(EngineTest, LoadSetupWithBlackToMove)
{
    const std::string fen = "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2";
    engine.LoadSetup(fen, "2... Nc6 3. Bb5 1-0");
    EXPECT_EQ(events, (std::vector<E>{E::GameInitialize, E::LoadSetupComplete}));
    EXPECT_FALSE(engine.SetupMode);
    // With Black to move in the set-up, ply 0 holds the "..." placeholder, and the two moves
    // become plies 1 and 2.
    EXPECT_EQ(engine.PlyRecords[0].MoveSAN, "...");
    EXPECT_EQ(engine.fenOfPly(0), fen);
    EXPECT_EQ(engine.GameLength, 2);
    EXPECT_EQ(engine.GameResult, "1-0");
    EXPECT_EQ(engine.fenOfPly(1), "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    EXPECT_EQ(engine.fenOfPly(2), "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3");
    EXPECT_EQ(engine.MoveList, "2. ... Nc6 3. Bb5 1-0");
    EXPECT_EQ(engine.OnMove, 'B');
    EXPECT_EQ(engine.Forsyth, fen);
    EXPECT_TRUE(notices.empty());
}

TEST_F(EngineTest, LoadMoveAppendsAndRaisesTwoEvents)
{
    engine.LoadGame("1. e4 e5 *");
    engine.MoveLast();
    events.clear();
    engine.LoadMove("Nf3");
    EXPECT_EQ(events, (std::vector<E>{E::MoveComplete, E::LoadMoveComplete}));
    EXPECT_EQ(engine.GameLength, 3);
    EXPECT_EQ(engine.Ply, 3);
    EXPECT_EQ(engine.MoveText, "Nf3");
    // PMCapture follows the halfmove clock: 1 after Nf3 here, and 0 after the capture exd5 below.
    EXPECT_EQ(engine.PMCapture, 1);
    EXPECT_TRUE(engine.GameChanged);
    EXPECT_EQ(engine.MoveList, "1. e4 e5 2. Nf3 *");
    EXPECT_EQ(engine.fenOfPly(3), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
    EXPECT_FALSE(engine.LoadMoveMode);

    engine.LoadMove("d5");
    engine.LoadMove("exd5");
    EXPECT_EQ(engine.PMCapture, 0);
    EXPECT_EQ(engine.fenOfPly(5), "rnbqkbnr/ppp2ppp/8/3Pp3/8/5N2/PPPP1PPP/RNBQKB1R b KQkq - 0 3");
}

TEST_F(EngineTest, LoadMoveCastlesAndCountsTheClock)
{
    engine.LoadGame("1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 *");
    engine.MoveLast();
    engine.LoadMove("O-O");
    // O-O clears White's rights and leaves kq. It is the fifth quiet ply in a row, so the clock
    // reads 5 with Black to move in move 4.
    EXPECT_EQ(engine.fenOfPly(7), "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 5 4");
    EXPECT_EQ(engine.CastleOption, "kq");
    EXPECT_EQ(engine.MoveList, "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O *");
}

TEST_F(EngineTest, LoadMoveThatCannotBeMadeLeavesTheRecord)
{
    engine.LoadGame("1. e4 e5 2. Nf3 *");
    engine.NavigatePly(1);
    events.clear();
    // Ke3 has no piece, Nf6x is not well-formed SAN, and no black pawn can reach e4 at ply 1. Each
    // must leave the length, the next ply's move and Ply untouched.
    for (const char *token : {"Ke3", "Nf6x", "e4"}) {
        engine.LoadMove(token);
        EXPECT_EQ(engine.GameLength, 3) << token;
        EXPECT_EQ(engine.PlyRecords[2].MoveSAN, "e5") << token;
        EXPECT_EQ(engine.Ply, 1) << token;
    }
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(engine.GameChanged);
    EXPECT_EQ(engine.OnMove, 'B');
    EXPECT_TRUE(notices.empty());
}

TEST_F(EngineTest, LoadMoveBeforeTheLastPlyCutsTheGameAndItsComments)
{
    engine.LoadGame("1. e4 e5 {old reply} 2. Nf3 {old} Nc6 *");
    engine.NavigatePly(1);
    // Loading a move at ply 1 drops plies 2 and 3 together with their annotations, so the list
    // ends after c5.
    engine.LoadMove("c5");
    EXPECT_EQ(engine.GameLength, 2);
    EXPECT_EQ(engine.PlyRecords[2].MoveSAN, "c5");
    EXPECT_EQ(engine.PlyRecords[2].Annotation, "");
    EXPECT_EQ(engine.PlyRecords[3].Annotation, "");
    EXPECT_EQ(engine.MoveList_A(), "1. e4 c5 *");
}

TEST_F(EngineTest, FiveHundredAndFirstPlyIsRefused)
{
    engine.LoadGame(fiveHundredPlies());
    ASSERT_EQ(engine.GameLength, MaxPly);
    EXPECT_TRUE(notices.empty());
    engine.MoveLast();
    const std::string lastFen = engine.fenOfPly(MaxPly);
    events.clear();

    // At MaxPly both the text route and a board drag are refused. No event is raised, no ply is
    // added, and g1 keeps the knight image with no border.
    engine.LoadMove("Nf3");
    drag("g1", "f3");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine.GameLength, MaxPly);
    EXPECT_EQ(engine.Ply, MaxPly);
    EXPECT_EQ(engine.fenOfPly(MaxPly), lastFen);
    EXPECT_EQ(code("g1"), "WN");
    EXPECT_EQ(code("f3"), "E");
    EXPECT_EQ(engine.picBoard[cell("g1")].Picture, PieceImage::imgWNight);
    EXPECT_EQ(engine.picBoard[cell("g1")].BorderStyle, CellBorder::None);

    // One ply back there is room again.
    engine.MovePrevious();
    // Ply 500 is Ng8, so from ply 499 this replaces it and the length stays MaxPly.
    engine.LoadMove("Ng8");
    EXPECT_EQ(engine.GameLength, MaxPly);
    EXPECT_EQ(events.back(), E::LoadMoveComplete);
}

TEST_F(EngineTest, ReplayedPromotionsKeepTheHostsPromotionPiece)
{
    // The piece written after = in the movetext is the one used, in LoadSetup and in LoadMove
    // alike, and the host's choice survives.
    engine.PromotionPiece = "R";
    engine.LoadSetup("4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "1. a8=N *");
    EXPECT_EQ(engine.fenOfPly(1), "N3k3/8/8/8/8/8/8/4K3 b - - 0 1");
    EXPECT_EQ(engine.PromotionPiece, "R");

    engine.LoadFEN("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    engine.LoadMove("a8=B");
    EXPECT_EQ(engine.fenOfPly(1), "B3k3/8/8/8/8/8/8/4K3 b - - 0 1");
    EXPECT_EQ(engine.PromotionPiece, "R");
}

TEST_F(EngineTest, ReturnTextsOfAnyPlyInTheRecord)
{
    engine.LoadGame("1. e4 e5 *");
    engine.DoReturnForsyth(0);
    EXPECT_EQ(engine.ReturnForsyth, std::string(StartFen));
    engine.DoReturnMove(2);
    EXPECT_EQ(engine.ReturnMove, "e5");
    EXPECT_EQ(engine.Ply, 0);

    // -1 is below the record, and 501 and 40000 are past MaxPly. Each request is ignored, so the
    // texts from the valid calls above remain.
    for (const int outside : {-1, 501, 40000}) {
        engine.DoReturnForsyth(outside);
        engine.DoReturnMove(outside);
        EXPECT_EQ(engine.ReturnForsyth, std::string(StartFen));
        EXPECT_EQ(engine.ReturnMove, "e5");
    }
}

TEST_F(EngineTest, TwoEnginesKeepTheirOwnGames)
{
    // This engine is built with no arguments and must keep its record apart from the fixture's
    // engine.
    GameEngine other;
    other.LoadGame("1. d4 d5 *");
    engine.LoadGame("1. e4 *");
    EXPECT_EQ(other.PlyRecords[1].MoveSAN, "d4");
    EXPECT_EQ(other.GameLength, 2);
    EXPECT_EQ(engine.GameLength, 1);
}

} // namespace
} // namespace tolvar::testing
