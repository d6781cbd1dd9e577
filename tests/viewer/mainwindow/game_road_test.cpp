// The road of a user: open a file, select, load, step through a game, its status panel
// and command state.

#include "main_window_fixture.h"

#include "platform/busy_pointer.h"

#include <QStatusBar>
#include <QTest>

using platform::MessageAnswer;
using testsupport::MainWindowTest;

namespace {

// A 251-game test file; its first game, Anderssen against Slous with 55 plies, is what the load
// tests below step through.
const char London[] = "pgn2tex/London1851.pgn";

} // namespace

TEST_F(MainWindowTest, OpenListsTheGamesAndSelectsTheFirst)
{
    START_WINDOW();
    const QString path = copyOfData(QLatin1String(London));
    openFile(path);
    // Each busy-pointer change is appended here, true while the hourglass is shown and false once
    // the normal pointer is back.
    const QList<bool> &pointer = m_desktop.m_pointer;
    // The hourglass was up during the import and is down again.
    EXPECT_TRUE(pointer.contains(true));
    // The size check guards last(), which must not run on an empty list.
    ASSERT_FALSE(pointer.isEmpty());
    EXPECT_FALSE(pointer.last());

    // The only prompt raised is the open-file dialog, asked with the three-part filter and no
    // preset file name.
    ASSERT_EQ(m_prompts.records().size(), 1);
    const auto &dialog = m_prompts.records()[0];
    EXPECT_EQ(dialog.kind, platform::ScriptedPrompts::Kind::OpenFile);
    EXPECT_EQ(dialog.filter,
              QStringLiteral("PGN files (*.pgn) | *.pgn|Text files (*.txt) | *.txt|All files (*.*) | *.*"));
    EXPECT_EQ(dialog.fileName, QString());

    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Ludrin Basics - ") + path);
    // All 251 games are listed and row 0 is current, so the status panel counts from game 1.
    EXPECT_EQ(gameList()->model()->rowCount(), 251);
    EXPECT_EQ(listIndex(), 0);
    EXPECT_EQ(m_window->statusPanelText(1), QStringLiteral("Game 1 Of 251"));
    EXPECT_TRUE(gameList()
                    ->model()
                    ->index(0, 0)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("[Event \"London2\"] [Site \"London\"] ")));
    // The preview shows the selected game's movetext in compact form, with no space after a move
    // number.
    EXPECT_TRUE(control<QPlainTextEdit>("txtPreview")->toPlainText().startsWith(QStringLiteral("1.e4 e5 2.f4")));
    EXPECT_FALSE(m_window->state().FileChanged);
    EXPECT_EQ(m_window->state().PGNFileName, path);
    // The board is not touched by selecting.
    EXPECT_EQ(m_window->board().GameLength(), 0);
    // The progress window was captioned with the path and counted the games; it is closed.
    QWidget *progress = control("frmLoadFile");
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->windowTitle(), path);
    // The label counts the games imported before each game.
    EXPECT_EQ(progress->findChild<QLabel *>(QStringLiteral("lblFileCount"))->text(),
              QStringLiteral("250 Games Imported"));

    // Selecting another entry previews it, and still does not load it.
    selectGame(2);
    // After a selection the panel writes "of" in lower case, unlike the "Of" written after
    // opening; the test pins both spellings.
    EXPECT_EQ(m_window->statusPanelText(1), QStringLiteral("Game 3 of 251"));
    EXPECT_EQ(m_window->board().GameLength(), 0);
    EXPECT_EQ(labelText("lblPly"), QStringLiteral("Ply: 0"));
}

TEST_F(MainWindowTest, CancelledOpenChangesNothing)
{
    START_WINDOW();
    // A null answer stands for a cancelled dialog, so no game store is allocated and the title
    // carries no path.
    m_prompts.queueText(std::nullopt);
    click("Open");
    EXPECT_FALSE(m_window->state().Games.isAllocated());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Ludrin Basics"));
}

TEST_F(MainWindowTest, LoadGameAndStepThroughItWithTheCommandState)
{
    START_WINDOW();
    openFile(copyOfData(QLatin1String(London)));
    click("Load");
    // CurrentGame is 1-based: loading the selected row 0 gives game 1.
    EXPECT_EQ(m_window->state().CurrentGame, 1);
    EXPECT_EQ(tagList().first(), QStringLiteral("[Event \"London2\"]"));
    EXPECT_EQ(tagList().size(), 10);
    pavisto::BoardProxy &board = m_window->board();
    EXPECT_EQ(board.WhitePlayer(), QStringLiteral("Anderssen, Adolf"));
    EXPECT_EQ(board.BlackPlayer(), QStringLiteral("Slous, FL."));
    EXPECT_EQ(board.GameLength(), 55);
    EXPECT_EQ(labelText("lblGameLength"), QStringLiteral("Length: 55"));
    // MoveList_L may carry CRLF line ends; they are turned into LF before comparing with the text
    // of the box.
    EXPECT_EQ(moveListBox(), QString(board.MoveList_L()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // One expected enable flag per navigation command; where names the step in failure messages.
    struct State {
        const char *where;
        bool start, back, forward, end, prev, next, startAP, stopAP;
    };
    // Each flag is checked on the toolbar button and, where one exists, on its menu item as well;
    // Save and SaveAll stay off and Save All As and the list commands stay on in every state
    // checked here.
    auto expectState = [this](const State &s) {
        auto on = [this](const char *key) { return m_window->toolbarButton(QLatin1String(key))->isEnabled(); };
        auto item = [this](const char *name) { return m_window->menuItem(QLatin1String(name))->isEnabled(); };
        EXPECT_EQ(on("Start"), s.start) << s.where;
        EXPECT_EQ(item("mnuPlayerMoveFirst"), s.start) << s.where;
        EXPECT_EQ(on("Back"), s.back) << s.where;
        EXPECT_EQ(item("mnuPlayerMovePrevious"), s.back) << s.where;
        EXPECT_EQ(on("Forward"), s.forward) << s.where;
        EXPECT_EQ(item("mnuPlayerMoveNext"), s.forward) << s.where;
        EXPECT_EQ(on("End"), s.end) << s.where;
        EXPECT_EQ(item("mnuPlayerMoveLast"), s.end) << s.where;
        EXPECT_EQ(on("Prev"), s.prev) << s.where;
        EXPECT_EQ(on("Next"), s.next) << s.where;
        EXPECT_EQ(on("StartAP"), s.startAP) << s.where;
        EXPECT_EQ(item("mnuPlayerStartAP"), s.startAP) << s.where;
        EXPECT_EQ(on("StopAP"), s.stopAP) << s.where;
        EXPECT_FALSE(on("Save")) << s.where;
        EXPECT_FALSE(on("SaveAll")) << s.where;
        EXPECT_TRUE(item("mnuFileSaveAllAs")) << s.where;
        EXPECT_TRUE(on("Load") && on("Delete") && on("Find") && on("Close")) << s.where;
    };

    // At ply 0 of the first game there is nothing to step back to and no previous game, while
    // forward, end, next and auto-play start are on.
    expectState({"ply 0", false, false, true, true, false, true, true, false});
    EXPECT_EQ(m_window->statusPanelText(2), QString());

    click("Forward");
    EXPECT_EQ(board.Ply(), 1);
    EXPECT_EQ(labelText("lblPly"), QStringLiteral("Ply: 1"));
    EXPECT_EQ(labelText("lblMoveText"), QStringLiteral("Move: e4"));
    EXPECT_EQ(labelText("lblOnMove"), QStringLiteral("On Move: B"));
    EXPECT_EQ(labelText("lblEPSquare"), QStringLiteral("EP Square: ") + board.EP_Square());
    // The panel shows the move just played; a Black move is written with dots, as in "1. ... e5".
    EXPECT_EQ(m_window->statusPanelText(2), QStringLiteral("1. e4"));
    click("Forward");
    EXPECT_EQ(m_window->statusPanelText(2), QStringLiteral("1. ... e5"));
    expectState({"middle", true, true, true, true, false, true, true, false});
    // The current move number is selected in the move-list box.
    const QTextCursor cursor = control<QPlainTextEdit>("txtMoveList")->textCursor();
    // After two plies, the number of the current move, "1.", is the selected text.
    EXPECT_EQ(cursor.selectedText(), QStringLiteral("1."));

    click("End");
    EXPECT_EQ(board.Ply(), 55);
    // Ply 2n-1 is White's move n, so 55 plies end on move (55 + 1) / 2 = 28.
    EXPECT_EQ(labelText("lblMoveNumber"), QStringLiteral("Move #: 28"));
    // At the end, forward, end and auto-play start turn off, and Prev stays off because this is
    // still game 1.
    expectState({"end", true, true, false, false, false, true, false, false});
    EXPECT_EQ(m_window->statusPanelText(2), QStringLiteral("28. Rh7"));

    click("Back");
    EXPECT_EQ(board.Ply(), 54);
    click("Start");
    EXPECT_EQ(board.Ply(), 0);
    EXPECT_EQ(m_window->statusPanelText(1), QStringLiteral("Game 1 Of 251"));

    // Next and Previous Game load the neighbours; Previous on the first does nothing.
    click("Next");
    EXPECT_EQ(m_window->state().CurrentGame, 2);
    EXPECT_EQ(board.BlackPlayer(), QStringLiteral("Meyerhofer"));
    // On game 2 Prev turns on, and the board starts again at ply 0.
    expectState({"second game", false, false, true, true, true, true, true, false});
    click("Prev");
    click("Prev");
    // The second Prev, on game 1, changes nothing.
    EXPECT_EQ(m_window->state().CurrentGame, 1);
    EXPECT_EQ(listIndex(), 0);
}

TEST_F(MainWindowTest, LoadGameWithoutGamesOrSelection)
{
    START_WINDOW();
    // With no file open the menu item is disabled, so triggering it raises no prompt; calling
    // LoadGame directly does, which the single record shows.
    trigger("mnuFileLoad"); // disabled: nothing happens
    m_window->LoadGame();
    ASSERT_EQ(m_prompts.records().size(), 1);
    EXPECT_EQ(m_prompts.records()[0].text, QStringLiteral("There are no games to select from."));
    EXPECT_EQ(m_prompts.records()[0].title, QStringLiteral("No Games"));

    openFile(copyOfData(QStringLiteral("pgn2tex/Philidor.pgn")));
    gameList()->setCurrentIndex({});
    // Clearing the current index does not by itself update the panel; UpdateCommandState
    // recomputes it and reports game 0.
    EXPECT_EQ(m_window->statusPanelText(1), QStringLiteral("Game 1 Of 6"));
    m_window->UpdateCommandState();
    EXPECT_EQ(m_window->statusPanelText(1), QStringLiteral("Game 0 Of 6"));
    EXPECT_FALSE(m_window->toolbarButton(QStringLiteral("Prev"))->isEnabled());
    // With no selection, Prev is off and Next is on.
    EXPECT_TRUE(m_window->toolbarButton(QStringLiteral("Next"))->isEnabled());
    click("Load");
    EXPECT_EQ(listIndex(), 0);
    // Load with no selection falls back to row 0 and loads game 1.
    EXPECT_EQ(m_window->state().CurrentGame, 1);
}

// A set-up game whose movetext is only a result shows its own position, not the
// board of the game loaded before it.
TEST_F(MainWindowTest, SetUpGameWithOnlyAResultShowsItsPosition)
{
    START_WINDOW();
    const QString fen = QStringLiteral("8/8/8/4k3/8/8/8/4K2R w K - 0 1");
    const QString path = m_dir.filePath(QStringLiteral("setup.pgn"));
    // Game a has real moves, while game b is set up from fen and has only a result.
    writeFile(path, QStringLiteral("[Event \"a\"]\n\n1. e4 e5 *\n\n[Event \"b\"]\n[SetUp \"1\"]\n[FEN \"%1\"]\n\n*\n")
                        .arg(fen)
                        .toUtf8());
    openFile(path);
    selectGame(0);
    click("Load");
    selectGame(1);
    click("Load");
    EXPECT_EQ(m_window->board().forsythOfPly(0), fen);
    EXPECT_EQ(m_window->board().GameLength(), 0);
}

TEST_F(MainWindowTest, SetUpGamesLoadFromTheirForsythOrFenTag)
{
    START_WINDOW();
    const QString fen = QStringLiteral("rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
    const QString path = m_dir.filePath(QStringLiteral("setup.pgn"));
    // The file uses CRLF line ends; game 0 gives the position in a FEN tag, game 1 gives the same
    // position in a Forsyth tag, and game 2 has SetUp with no position.
    writeFile(path,
              QStringLiteral("[Event \"FEN tag\"]\r\n[White \"Forsyth, D\"]\r\n[SetUp \"1\"]\r\n"
                             "[FEN \"%1\"]\r\n\r\n2... g6 3. h4 *\r\n\r\n"
                             "[Event \"Forsyth tag\"]\r\n[SetUp \"1\"]\r\n[Forsyth \"%1\"]\r\n\r\n2... Nc6 *\r\n\r\n"
                             "[Event \"No position\"]\r\n[SetUp \"1\"]\r\n\r\n1. e4 *\r\n")
                  .arg(fen)
                  .toUtf8());
    openFile(path);
    // Both tagged games must start from fen with Black to move and keep at least one ply of their
    // movetext.
    for (int game = 0; game < 2; ++game) {
        selectGame(game);
        click("Load");
        EXPECT_TRUE(m_window->isSetupGame()) << game;
        EXPECT_EQ(m_window->setupFEN(), fen) << game;
        EXPECT_EQ(m_window->board().forsythOfPly(0), fen) << game;
        EXPECT_EQ(m_window->board().OnMove(), QStringLiteral("B")) << game;
        EXPECT_GE(m_window->board().GameLength(), 1) << game;
    }
    // The White name carries over from the game loaded just before.
    EXPECT_EQ(m_window->board().WhitePlayer(), QStringLiteral("Forsyth, D")); // no White tag in game 2

    // SetUp without a position: the game starts from the normal position.
    selectGame(2);
    click("Load");
    EXPECT_FALSE(m_window->isSetupGame());
    EXPECT_EQ(m_window->setupFEN(), QString());
    EXPECT_EQ(m_window->board().forsythOfPly(0),
              QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    // The single ply, 1. e4, is played from the standard start.
    EXPECT_EQ(m_window->board().GameLength(), 1);
    EXPECT_EQ(tagList().first(), QStringLiteral("[Event \"No position\"]"));
}
