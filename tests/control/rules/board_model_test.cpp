/*
 * Tests the board model that RulesEngine and GameEngine keep in public fields: the numbering and
 * keys of squares, the layout of the picBoard cells, the per-ply records, the lookup helpers, the
 * square operations, the castling text and the reset of a new game. Each test builds its own
 * engine with make_unique, so no test sees another's state. The tests set the input fields a
 * method reads, call it, then read the fields it wrote; that order is what the methods need, since
 * most take no arguments and return nothing. The last test checks that two engines in one process
 * keep all of this apart.
 */
#include "position_setup.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tolvar;
using namespace tolvar::testing;

TEST(BoardModel, SquaresAreNumberedFromA8AndKeyedByNameFileRankIndex)
{
    // Squares count from a8 as 1 along each rank and then down the board, so the index is (8 -
    // rank) * 8 + file: e1 is (8 - 1) * 8 + 5 = 61, a1 is 57 and h8 is 8.
    EXPECT_EQ(squareIndex(5, 1), 61);
    EXPECT_EQ(squareIndex(1, 1), 57);
    EXPECT_EQ(squareIndex(8, 8), 8);
    auto engine = std::make_unique<RulesEngine>();
    // A key joins the square name, file, rank and index with hyphens: a7 is file 1, rank 7, index
    // 9.
    EXPECT_EQ(engine->picBoard[61].SquareKey, "e1-5-1-61");
    EXPECT_EQ(engine->picBoard[1].SquareKey, "a8-1-8-1");
    EXPECT_EQ(engine->picBoard[9].SquareKey, "a7-1-7-9");
    EXPECT_EQ(engine->picBoard[64].SquareKey, "h1-8-1-64");
}

TEST(BoardModel, BuildSquaresLaysOutAChequerInTwips)
{
    auto engine = std::make_unique<RulesEngine>();
    // Cells start 60 twips in and step 480 twips per square: b7, index 10, sits at 60 + 480 = 540
    // both across and down, and h1 at 60 + 7 * 480 = 3420.
    EXPECT_EQ(engine->picBoard[1].Left, 60);
    EXPECT_EQ(engine->picBoard[1].Top, 60);
    EXPECT_EQ(engine->picBoard[64].Left, 60 + 7 * 480);
    EXPECT_EQ(engine->picBoard[64].Top, 60 + 7 * 480);
    EXPECT_EQ(engine->picBoard[10].Left, 540);
    EXPECT_EQ(engine->picBoard[10].Top, 540);
    // a8 is light and the colours alternate along each rank and down each file; the loop checks
    // all 64 cells against isLightCell and that each is visible.
    EXPECT_EQ(engine->picBoard[1].BackColor, InitialLightColor); // a8
    EXPECT_EQ(engine->picBoard[2].BackColor, InitialDarkColor);  // b8
    EXPECT_EQ(engine->picBoard[9].BackColor, InitialDarkColor);  // a7
    for (int index = 1; index <= 64; ++index) {
        EXPECT_EQ(engine->picBoard[index].BackColor == InitialLightColor, isLightCell(index)) << index;
        EXPECT_TRUE(engine->picBoard[index].Visible);
    }
}

TEST(BoardModel, HashtableCapturesTheStartPosition)
{
    auto engine = std::make_unique<RulesEngine>();
    // Board is read as (rank, file): (1, 5) is e1 with the white king, (8, 4) is d8 with the black
    // queen; an empty Board cell reads "E " with a trailing space.
    EXPECT_EQ(engine->Board(1, 5), PieceCode('W', 'K'));
    EXPECT_EQ(engine->Board(8, 4), PieceCode('B', 'Q'));
    EXPECT_EQ(engine->Board(4, 1).cellText(), "E ");
    // The record uses the same 1-based indices without the space: 36 is d4, empty, and 60 is d1,
    // the white queen.
    EXPECT_EQ(engine->PlyRecords[0].Squares[36].text(), "E");
    EXPECT_EQ(engine->PlyRecords[0].Squares[60].text(), "WQ");
    EXPECT_EQ(engine->picBoard[61].Picture, PieceImage::imgWKing);
    // Occupied squares drag automatically and empty ones manually.
    EXPECT_EQ(engine->picBoard[61].DragMode, DragMode::Automatic);
    EXPECT_EQ(engine->picBoard[36].DragMode, DragMode::Manual);

    // Hashtable stores the present position in the record of Ply and stamps its index; with
    // nothing moved, ply 3 holds the same squares as ply 0.
    engine->Ply = 3;
    engine->Hashtable();
    EXPECT_EQ(engine->PlyRecords[3].PlyIndex, 3);
    EXPECT_EQ(engine->PlyRecords[3].Squares, engine->PlyRecords[0].Squares);
}

TEST(BoardModel, PGNForwardHTRestoresBoardFromTheCurrentPly)
{
    auto engine = std::make_unique<RulesEngine>();
    const BoardGrid start = engine->Board;
    // The record of ply 1 is taken after e1 is cleared, so restoring ply 0 gives the start back
    // while restoring ply 1 leaves e1 empty on Board.
    engine->ClearSquare(61);
    engine->Ply = 1;
    engine->Hashtable();
    engine->Ply = 0;
    engine->PGNForwardHT();
    EXPECT_EQ(engine->Board, start);
    engine->Ply = 1;
    engine->PGNForwardHT();
    EXPECT_TRUE(engine->Board(1, 5).isEmpty());
}

TEST(BoardModel, LookupsLeaveTheirResultForInputOutsideTheBoard)
{
    auto engine = std::make_unique<RulesEngine>();
    // Files 1 to 8 give the letters a to h; for 0, 9 or -3 the letter of the call before stays, so
    // 0 and 9 leave "h" and -3 leaves "e".
    const std::vector<std::pair<int, char>> files = {{1, 'a'}, {8, 'h'}, {0, 'h'}, {9, 'h'}, {5, 'e'}, {-3, 'e'}};
    for (const auto &[file, expected] : files) {
        engine->LookupFile = static_cast<std::int16_t>(file);
        engine->FindSFXDesignator();
        EXPECT_EQ(engine->LookupFileLetter, expected) << file;
    }
    // A name off the board or of the wrong length keeps the index before it: "i9" leaves 64 from
    // h1, and "", "e", "e10" and "a0" all leave 61 from e1.
    const std::vector<std::pair<std::string, int>> squares = {{"a8", 1}, {"b8", 2}, {"h1", 64},  {"i9", 64}, {"e1", 61},
                                                              {"", 61},  {"e", 61}, {"e10", 61}, {"a0", 61}};
    for (const auto &[name, expected] : squares) {
        engine->LookupSquareName = name;
        engine->FindHashTableIndex();
        EXPECT_EQ(engine->LookupSquareIndex, expected) << name;
    }
}

TEST(SquareCells, OperationsMoveCodesImagesAndDragModes)
{
    auto engine = std::make_unique<RulesEngine>();
    // The changed-cell mask holds one bit per square at index minus 1, so moving 52 to 12 sets
    // bits 51 and 11.
    engine->clearChangedCells();
    engine->picBoard[52].BorderStyle = CellBorder::Single;
    // TransferPiece carries code, picture, drag icon and drag mode onto the target, overwriting
    // its piece, and empties the source, also taking its border back to None.
    engine->TransferPiece(52, 12); // e2 onto e7: the black pawn there is replaced
    EXPECT_EQ(engine->picBoard[12].Tag, PieceCode('W', 'p'));
    EXPECT_EQ(engine->picBoard[12].Picture, PieceImage::imgWpawn);
    EXPECT_EQ(engine->picBoard[12].DragIcon, PieceImage::imgWpawn);
    EXPECT_EQ(engine->picBoard[12].DragMode, DragMode::Automatic);
    EXPECT_TRUE(engine->picBoard[52].Tag.isEmpty());
    EXPECT_EQ(engine->picBoard[52].Picture, PieceImage::imgNoImage);
    EXPECT_EQ(engine->picBoard[52].DragMode, DragMode::Manual);
    EXPECT_EQ(engine->picBoard[52].BorderStyle, CellBorder::None);
    EXPECT_EQ(engine->changedCells(), (std::uint64_t{1} << 51) | (std::uint64_t{1} << 11));

    // ShowPiece picks the picture from the code; ClearSquare writes "E" and manual dragging.
    engine->ShowPiece(36, PieceCode('B', 'N'));
    EXPECT_EQ(engine->picBoard[36].Picture, PieceImage::imgBNight);
    engine->ClearSquare(36);
    EXPECT_EQ(engine->picBoard[36].Tag.text(), "E");
    EXPECT_EQ(engine->picBoard[36].DragMode, DragMode::Manual);
    // The square operations never touch Board.
    EXPECT_EQ(engine->Board(2, 5), PieceCode('W', 'p'));
}

TEST(BoardModel, CastleOptionJoinsTheLettersInKQkqOrder)
{
    auto engine = std::make_unique<RulesEngine>();
    // A '\0' marks a lost right. The present letters are joined in KQkq order and also written
    // into the record of the current ply, here 0; with none left the text is "-".
    engine->CastleWK = 'K';
    engine->CastleWQ = '\0';
    engine->CastleBK = 'k';
    engine->CastleBQ = '\0';
    engine->UpdateCastleOption();
    EXPECT_EQ(engine->CastleOption, "Kk");
    EXPECT_EQ(engine->PlyRecords[0].CastleRights, "Kk");
    engine->CastleWK = engine->CastleBK = '\0';
    engine->UpdateCastleOption();
    EXPECT_EQ(engine->CastleOption, "-");
}

TEST(BoardModel, UpdateCastleOptionRecordsEnPassantClockAndMoveText)
{
    auto engine = std::make_unique<RulesEngine>();
    // The pending en-passant square goes into the record of the ply and into EP_Square and is then
    // reset to "-", so a second call with nothing pending clears EP_Square; the halfmove count and
    // the ply's SAN are copied too.
    engine->Ply = 2;
    engine->PlyRecords[2].MoveSAN = "d5";
    engine->PendingEPSquare = "d6";
    engine->HalfmoveCount = 7;
    engine->UpdateCastleOption();
    EXPECT_EQ(engine->PlyRecords[2].EPSquare, "d6");
    EXPECT_EQ(engine->EP_Square, "d6");
    EXPECT_EQ(engine->PendingEPSquare, "-");
    EXPECT_EQ(engine->PlyRecords[2].HalfmoveClock, 7);
    EXPECT_EQ(engine->PMCapture, 7);
    EXPECT_EQ(engine->MoveText, "d5");
    engine->UpdateCastleOption();
    EXPECT_EQ(engine->EP_Square, "-");
}

TEST(BoardModel, SetupNewGameResetsTheRecordAndRaisesGameInitialize)
{
    auto engine = std::make_unique<GameEngine>();
    std::vector<EngineEvent> events;
    // The handler is attached after this move so only the events of SetupNewGame are counted.
    engine->LoadMove("e4");
    ASSERT_EQ(engine->GameLength, 1);
    engine->setEventHandler([&](EngineEvent event) { events.push_back(event); });
    // Stale values are planted first, one at ply 7 past GameLength, so the test shows the reset
    // reaches records beyond the game, up to at least ply 500.
    engine->PlyRecords[7].Annotation = "note";
    engine->GameLength = 1;
    engine->GameResult = "1-0";
    engine->GameChanged = true;
    engine->SetupMode = true;
    engine->SetupNewGame();

    // Exactly one event is raised; ply 0 gets the start FEN and move number "1", the later records
    // "0" and "-".
    EXPECT_EQ(events, std::vector<EngineEvent>{EngineEvent::GameInitialize});
    EXPECT_EQ(engine->Ply, 0);
    EXPECT_EQ(engine->GameLength, 0);
    EXPECT_EQ(engine->GameResult, "*");
    EXPECT_FALSE(engine->GameChanged);
    EXPECT_FALSE(engine->SetupMode);
    EXPECT_EQ(engine->OnMove, 'W');
    EXPECT_EQ(engine->CastleOption, "KQkq");
    EXPECT_EQ(engine->EP_Square, "-");
    EXPECT_EQ(engine->MoveNumber, 1);
    EXPECT_EQ(engine->PlyRecords[0].Fen, StartFen);
    EXPECT_EQ(engine->PlyRecords[0].MoveNumberText, "1");
    EXPECT_EQ(engine->PlyRecords[1].MoveSAN, "");
    EXPECT_EQ(engine->PlyRecords[1].MoveNumberText, "0");
    EXPECT_EQ(engine->PlyRecords[7].Annotation, "");
    EXPECT_EQ(engine->PlyRecords[500].CastleRights, "-");
    EXPECT_EQ(placement(*engine), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    EXPECT_EQ(engine->Board(2, 5), PieceCode('W', 'p'));
}

// Two boards in one host never share anything: a game played on one leaves the other's
// record, boards, castling letters, move fields and event handler untouched.
TEST(BoardModel, InstancesShareNoState)
{
    // Separate counters show each handler hears only its own engine.
    auto main = std::make_unique<GameEngine>();
    auto variation = std::make_unique<GameEngine>();
    int mainEvents = 0;
    int variationEvents = 0;
    main->setEventHandler([&](EngineEvent) { ++mainEvents; });
    variation->setEventHandler([&](EngineEvent) { ++variationEvents; });
    const BoardGrid board = main->Board;
    const auto squares = main->PlyRecords[0].Squares;

    // Seven moves ending in White castling, then a bare-kings FEN with Black to move, change the
    // variation's record, board, side, castling and clocks.
    for (const char *san : {"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5", "O-O"})
        variation->LoadMove(san);
    ASSERT_EQ(variation->GameLength, 7);
    variation->LoadFEN("4k3/8/8/8/8/8/8/4K3 b - - 3 40");

    EXPECT_EQ(main->Board, board);
    EXPECT_EQ(main->PlyRecords[0].Squares, squares);
    EXPECT_EQ(main->PlyRecords[1].MoveSAN, "");
    EXPECT_EQ(main->Ply, 0);
    EXPECT_EQ(main->OnMove, 'W');
    EXPECT_EQ(main->CastleWK, 'K');
    EXPECT_EQ(main->CastleOption, "KQkq");
    EXPECT_EQ(main->FromFile, 0);
    EXPECT_EQ(main->MovePiece, '\0');
    EXPECT_FALSE(main->MoveLegal);
    EXPECT_EQ(mainEvents, 0);
    // Fourteen events come from the seven moves, the other two from LoadFEN.
    EXPECT_EQ(variationEvents, 7 * 2 + 2); // MoveComplete and LoadMoveComplete per move
}
