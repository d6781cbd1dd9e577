/*
 * Checks stepping through a loaded game. MoveFirst, MoveNext, MovePrevious and MoveLast each raise
 * their own completion event, NavigatePly jumps without one, and requests past either end change
 * nothing. At each stop, the board, position state and ply fields must match what reading that
 * ply's stored FEN produces. NavigationTest starts its tests on a four-ply game with the load
 * events cleared.
 */
#include "engine_fixture.h"

namespace tolvar::testing {
namespace {

using E = EngineEvent;

class NavigationTest : public EngineTest {
protected:
    NavigationTest()
    {
        engine.LoadGame("1. e4 e5 2. Nf3 Nc6 *");
        // Clearing events after the load leaves only the navigation events for each test to check.
        events.clear();
    }
};

// A step shows a ply exactly as reading its FEN text does: the cells, the position state
// and the ply's record fields. The game has en passant, a promotion and both castlings;
// the last two plies are dragged.
TEST_F(EngineTest, NavigationShowsAPlyAsReadingItsFenDoes)
{
    // dxc6 captures en passant, bxa8=Q promotes, and Black castles short. After the last loaded
    // ply, White castles and Black plays Bb7 by drag, giving 18 plies.
    const std::string game = "1. e4 d5 2. exd5 c5 3. dxc6 Nf6 4. cxb7 e6 5. bxa8=Q Bc5 6. Qxb8 O-O 7. Nf3 Qd6 "
                             "8. Be2 Qxb8 *";
    engine.LoadGame(game);
    ASSERT_EQ(engine.GameLength, 16);
    engine.MoveLast();
    drag("e1", "g1");
    drag("c8", "b7");
    // A second engine loads only the 16 text plies and serves as the reference reading of each
    // FEN.
    GameEngine reader;
    reader.LoadGame(game);
    for (int ply = 1; ply <= 18; ++ply) {
        // Each ply is reached from a neighbour (the next ply, or for ply 18 the one before), so a
        // step lands on it instead of starting there.
        engine.NavigatePly(static_cast<std::int16_t>(ply == 18 ? 17 : ply + 1));
        engine.NavigatePly(static_cast<std::int16_t>(ply));
        reader.Ply = static_cast<std::int16_t>(ply);
        // The SAN is copied because the reader's record has no plies 17 and 18, and the ply's move
        // text is compared below.
        reader.PlyRecords[ply].MoveSAN = engine.PlyRecords[ply].MoveSAN;
        reader.Forsyth = engine.fenOfPly(ply);
        reader.ReadForsyth();
        EXPECT_EQ(engine.Forsyth, reader.Forsyth) << ply;
        EXPECT_EQ(engine.OnMove, reader.OnMove) << ply;
        EXPECT_EQ(engine.CastleOption, reader.CastleOption) << ply;
        EXPECT_EQ(engine.EP_Square, reader.EP_Square) << ply;
        EXPECT_EQ(engine.PendingEPSquare, reader.PendingEPSquare) << ply;
        EXPECT_EQ(engine.PMCapture, reader.PMCapture) << ply;
        EXPECT_EQ(engine.MoveNumber, reader.MoveNumber) << ply;
        EXPECT_EQ(engine.MoveText, reader.MoveText) << ply;
        EXPECT_EQ(engine.Board, reader.Board) << ply;
        const PlyRecord &shown = engine.PlyRecords[ply];
        const PlyRecord &read = reader.PlyRecords[ply];
        EXPECT_EQ(shown.EPSquare, read.EPSquare) << ply;
        EXPECT_EQ(shown.CastleRights, read.CastleRights) << ply;
        EXPECT_EQ(shown.HalfmoveClock, read.HalfmoveClock) << ply;
        EXPECT_EQ(shown.MoveNumberText, read.MoveNumberText) << ply;
        for (int index = 1; index <= 64; ++index) {
            EXPECT_EQ(engine.picBoard[index].Picture, reader.picBoard[index].Picture) << ply;
            EXPECT_EQ(engine.picBoard[index].DragMode, reader.picBoard[index].DragMode) << ply;
        }
    }
}

TEST_F(NavigationTest, EachStepShowsTheStoredPositionAndRaisesItsEvent)
{
    engine.MoveNext();
    EXPECT_EQ(engine.Ply, 1);
    EXPECT_EQ(engine.Forsyth, engine.fenOfPly(1));
    EXPECT_EQ(code("e4"), "Wp");
    EXPECT_EQ(code("e2"), "E");
    EXPECT_EQ(engine.OnMove, 'B');
    EXPECT_EQ(engine.EP_Square, "e3");
    EXPECT_EQ(engine.MoveText, "e4");
    EXPECT_EQ(engine.Board(4, 5), PieceCode('W', 'p'));

    engine.MoveLast();
    EXPECT_EQ(engine.Ply, 4);
    // At ply 4 the halfmove clock is 2 and the full move is 3, while MoveNumber_Move still gives
    // 2, the move Nc6 belongs to.
    EXPECT_EQ(engine.PMCapture, 2);
    EXPECT_EQ(engine.MoveNumber, 3);
    EXPECT_EQ(engine.MoveText, "Nc6");
    EXPECT_EQ(engine.MoveNumber_Move(), 2);

    engine.MovePrevious();
    EXPECT_EQ(engine.Ply, 3);
    EXPECT_EQ(engine.EP_Square, "-");
    EXPECT_EQ(engine.OnMove, 'B');

    engine.MoveFirst();
    EXPECT_EQ(engine.Ply, 0);
    EXPECT_EQ(engine.Forsyth, std::string(StartFen));
    EXPECT_EQ(events, (std::vector<E>{E::MoveNextComplete, E::MoveLastComplete, E::MovePreviousComplete,
                                      E::MoveFirstComplete}));
    EXPECT_EQ(engine.GameLength, 4);
    EXPECT_FALSE(engine.GameChanged);
}

TEST_F(NavigationTest, StepsPastTheEndsDoNothing)
{
    engine.MoveFirst();
    engine.MovePrevious();
    engine.MoveLast();
    events.clear();
    engine.MoveNext();
    engine.MoveLast();
    EXPECT_EQ(engine.Ply, 4);
    // -1 is below ply 0, and 5 and 600 are past the four-ply game; none of them moves Ply or
    // raises an event.
    for (const std::int16_t outside : {std::int16_t(-1), std::int16_t(5), std::int16_t(600)})
        engine.NavigatePly(outside);
    EXPECT_EQ(engine.Ply, 4);
    EXPECT_TRUE(events.empty());

    // GameReset raises GameInitialize and empties the game, after which the steps below have
    // nowhere to go.
    engine.GameReset();
    EXPECT_EQ(events, (std::vector<E>{E::GameInitialize}));
    events.clear();
    engine.MoveLast();
    engine.MoveNext();
    engine.MoveFirst();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine.GameLength, 0);
}

TEST_F(NavigationTest, NavigatePlyJumpsWithoutAnEvent)
{
    engine.NavigatePly(2);
    EXPECT_EQ(engine.Ply, 2);
    EXPECT_EQ(code("e5"), "Bp");
    EXPECT_EQ(engine.MoveNumber, 2);
    engine.NavigatePly(0);
    EXPECT_EQ(engine.Ply, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(NavigationTest, AnnotationOfTheCurrentPlySurvivesNavigation)
{
    engine.NavigatePly(2);
    // The comment goes to ply 2, the current ply, so ply 4 reads empty and ply 2 gives it back.
    engine.WriteAnnotation("The most common reply.");
    engine.MoveLast();
    std::string annotation = "not read yet";
    engine.ReadAnnotation(annotation);
    EXPECT_EQ(annotation, "");
    engine.NavigatePly(2);
    engine.ReadAnnotation(annotation);
    EXPECT_EQ(annotation, "The most common reply.");
    EXPECT_EQ(engine.MoveList_A(), "1. e4 e5 {The most common reply.} 2. Nf3 Nc6 *");

    // Reloading the game replaces the record, so the comment written above is gone.
    engine.LoadGame("1. e4 e5 2. Nf3 Nc6 *");
    engine.NavigatePly(2);
    engine.ReadAnnotation(annotation);
    EXPECT_EQ(annotation, "");
}

TEST_F(NavigationTest, PlyWrittenByTheHostNeverLeavesTheRecord)
{
    // A Ply written out of range is brought back into the record. From 30000, MovePrevious lands
    // on 4; from -7, MoveNext lands on 0; and with GameLength 30000, MoveLast stops at MaxPly.
    engine.Ply = 30000;
    engine.MovePrevious();
    EXPECT_EQ(engine.Ply, 4);
    engine.Ply = -7;
    engine.MoveNext();
    EXPECT_EQ(engine.Ply, 0);
    engine.GameLength = 30000;
    engine.MoveLast();
    EXPECT_EQ(engine.Ply, MaxPly);
}

TEST_F(EngineTest, AfterLoadFenTheFirstPlyIsTheLoadedPosition)
{
    const std::string fen = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 40";
    engine.LoadFEN(fen);
    engine.LoadMove("e4");
    // The first ply continues from the loaded FEN, keeping its move number 40 and marking e3 for
    // en passant.
    EXPECT_EQ(engine.fenOfPly(1), "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 40");
    engine.MoveFirst();
    EXPECT_EQ(engine.Forsyth, fen);
    EXPECT_EQ(code("e2"), "Wp");
    EXPECT_EQ(engine.MoveNumber, 40);
}

} // namespace
} // namespace tolvar::testing
