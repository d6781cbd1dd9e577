// The variation board: Synchronize, moves dragged on it, Send, its toolbar and menu.
#include "board_windows_fixture.h"

#include "viewer/dialogs/frm_variation.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace testsupport;

namespace {

// Square numbers passed to dragOnVariationBoard; the target picks the cell widget named "picBoard"
// followed by the number.
constexpr int B8 = 2, C6 = 19;

class VariationBoard : public BoardWindowsTest {
protected:
    // Returns false only when start() fails. Otherwise it loads OperaGame, puts the main board at
    // ply 7 and opens the variation window from the toolbar, still unsynchronized.
    bool startWithOperaGameAtPly7()
    {
        if (!start())
            return false;
        loadGame(OperaGame);
        mainBoard().NavigatePly(7);
        click("Variation");
        return true;
    }

    FrmVariation &variation() { return m_window->variationBoard(); }
    pavisto::BoardProxy &varBoard() { return variation().board(); }
    QPlainTextEdit *varMoveList() { return variation().findChild<QPlainTextEdit *>(QStringLiteral("txtMoveList")); }
    // Presses the variation window's own buttons with click(), so the same slots run as for a
    // mouse press.
    void sync() { variation().findChild<QPushButton *>(QStringLiteral("cmdSync"))->click(); }
    void send() { variation().findChild<QPushButton *>(QStringLiteral("cmdSend"))->click(); }
    // Looks up a toolbar button of the variation window by its key, not one of the main window's.
    bool enabled(const char *key) { return variation().toolbarButton(QLatin1String(key))->isEnabled(); }

    // A piece dragged from one square to another of the variation board, as Qt delivers it.
    void dragOnVariationBoard(int source, int target)
    {
        QWidget *panel = varBoard().widget()->findChild<QWidget *>(QStringLiteral("picBoardBackground"));
        QWidget *cell = varBoard().widget()->findChild<QWidget *>(QStringLiteral("picBoard%1").arg(target));
        ASSERT_TRUE(panel && cell);
        QMimeData data;
        // The payload, in the board control's MIME type, pairs the address of this board's
        // background panel with the source square, as "%1:%2".
        data.setData(QStringLiteral("application/x-tolvar-square"),
                     QStringLiteral("%1:%2").arg(quintptr(panel)).arg(source).toLatin1());
        // Enter is sent before the drop, as in a real drag. Both go to the target cell at (16,
        // 16).
        QDragEnterEvent enter(QPoint(16, 16), Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(cell, &enter);
        QDropEvent drop(QPointF(16, 16), Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(cell, &drop);
    }
};

} // namespace

TEST_F(VariationBoard, SynchronizeShowsTheMainPositionWithItsNamesAndView)
{
    if (!startWithOperaGameAtPly7())
        FAIL() << "the board control plugin did not load";
    // The main board is turned to Black's view first, so the check below shows that Synchronize
    // copies the view.
    mainBoard().setColorView(QStringLiteral("B"));
    // Before any Synchronize the variation board has no game, so Start and Forward are off.
    EXPECT_FALSE(enabled("Start"));
    EXPECT_FALSE(enabled("Forward"));
    sync();
    // Synchronize copies the whole 33-ply game, the ply, the position, both names and the view.
    EXPECT_EQ(varBoard().Ply(), 7);
    EXPECT_EQ(varBoard().GameLength(), 33);
    EXPECT_EQ(varBoard().forsythOfPly(7), mainBoard().forsythOfPly(7));
    EXPECT_EQ(varBoard().WhitePlayer(), QStringLiteral("Paul Morphy"));
    EXPECT_EQ(varBoard().BlackPlayer(), QStringLiteral("Duke Karl / Count Isouard"));
    EXPECT_EQ(varBoard().ColorView(), QStringLiteral("B"));
    // varSetUp stays false because this game has no set-up position.
    EXPECT_FALSE(variation().varSetUp());
    for (const char *key : {"Start", "Back", "Forward", "End"})
        EXPECT_TRUE(enabled(key)) << key;
    // The column layout, whatever the main window's style.
    EXPECT_EQ(varMoveList()->toPlainText(),
              varBoard().MoveList_L().replace(QLatin1String("\r\n"), QLatin1String("\n")));

    // End and Start move only the variation board. At ply 33 Forward and End turn off; at ply 0
    // Back turns off.
    variation().Toolbar1_ButtonClick(QStringLiteral("End"));
    EXPECT_EQ(varBoard().Ply(), 33);
    EXPECT_FALSE(enabled("Forward"));
    EXPECT_FALSE(enabled("End"));
    variation().Toolbar1_ButtonClick(QStringLiteral("Start"));
    EXPECT_EQ(varBoard().Ply(), 0);
    EXPECT_FALSE(enabled("Back"));
    EXPECT_EQ(mainBoard().Ply(), 7); // the boards keep their own games
}

TEST_F(VariationBoard, ADraggedMoveCutsTheVariationAndSendReplacesTheMainGame)
{
    if (!startWithOperaGameAtPly7())
        FAIL() << "the board control plugin did not load";
    sync();
    dragOnVariationBoard(B8, C6);
    // The drag at ply 7 plays ply 8 and drops the old plies 8 to 33, so the game is 8 plies long
    // and Forward turns off. The main game stays 33 plies and unchanged.
    EXPECT_EQ(varBoard().Ply(), 8);
    EXPECT_EQ(varBoard().GameLength(), 8);
    EXPECT_TRUE(varMoveList()->toPlainText().contains(QLatin1String("Nc6")));
    EXPECT_FALSE(enabled("Forward"));
    EXPECT_EQ(mainBoard().GameLength(), 33);
    EXPECT_FALSE(mainBoard().GameChanged());

    // Send replaces the main game with the variation: length and ply 8, last move Nc6, game
    // changed and Save enabled. The player names stay, and the variation window stays open.
    send();
    EXPECT_EQ(mainBoard().GameLength(), 8);
    EXPECT_EQ(mainBoard().Ply(), 8);
    EXPECT_EQ(mainBoard().MoveText(), QStringLiteral("Nc6"));
    EXPECT_TRUE(mainBoard().GameChanged());
    EXPECT_TRUE(m_window->menuItem(QStringLiteral("mnuFileSave"))->isEnabled());
    EXPECT_EQ(labelText("lblPly"), QStringLiteral("Ply: 8"));
    EXPECT_TRUE(moveListBox().contains(QLatin1String("Nc6")));
    EXPECT_EQ(mainBoard().WhitePlayer(), QStringLiteral("Paul Morphy"));
    EXPECT_TRUE(variation().isVisible());
}

// A variation of one game is never sent over another game the main window moved on to;
// back on the game it came from, Send goes through.
TEST_F(VariationBoard, SendGoesOnlyToTheGameTheVariationCameFrom)
{
    if (!start())
        FAIL() << "the board control plugin did not load";
    // A second game of two plies is appended; its length of 2 later shows that it was not
    // overwritten.
    loadGame(OperaGame + "[Event \"Second\"]\r\n[White \"W\"]\r\n[Black \"B\"]\r\n\r\n1.d4 d5 *\r\n");
    mainBoard().NavigatePly(7);
    click("Variation");
    sync();
    dragOnVariationBoard(B8, C6);
    ASSERT_EQ(varBoard().GameLength(), 8);

    click("Next");
    ASSERT_EQ(m_window->state().CurrentGame, 2);
    send();
    // Send on game 2 refuses with a notice and leaves that game as it was.
    ASSERT_FALSE(m_prompts.records().isEmpty());
    EXPECT_EQ(m_prompts.records().last().title, QStringLiteral("Send Variation To Main"));
    EXPECT_EQ(m_prompts.records().last().text, QStringLiteral("The main board now shows another game than the one "
                                                              "this board was synchronized with. Go back to that "
                                                              "game, or Synchronize, before sending."));
    EXPECT_EQ(mainBoard().GameLength(), 2);
    EXPECT_FALSE(mainBoard().GameChanged());

    // Back on game 1, the same variation goes through without a new Synchronize.
    click("Prev");
    send();
    EXPECT_EQ(mainBoard().GameLength(), 8);
    EXPECT_EQ(mainBoard().MoveText(), QStringLiteral("Nc6"));
    EXPECT_TRUE(mainBoard().GameChanged());
}

TEST_F(VariationBoard, ASetUpGameComesFromItsPositionTagNotFromAPlayerNamedForsyth)
{
    START_WINDOW();
    // The game starts from a FEN tag with SetUp "1", and White's name contains "Forsyth". That
    // name must not be taken for the position.
    const QByteArray fen = "8/8/8/8/8/4k3/8/4K2R w K - 0 1";
    loadGame("[Event \"Ending\"]\r\n[White \"Forsyth, Ann\"]\r\n[Black \"Lee\"]\r\n[SetUp \"1\"]\r\n[FEN \"" + fen
             + "\"]\r\n\r\n1. Rh3+ Kf4 *\r\n\r\n");
    ASSERT_EQ(mainBoard().GameLength(), 2);
    mainBoard().NavigatePly(1);
    click("Variation");
    sync();
    // Synchronize records the set-up state and the exact FEN, and the variation board starts from
    // the same position at ply 0.
    EXPECT_TRUE(variation().varSetUp());
    EXPECT_EQ(variation().varForsyth(), QString::fromLatin1(fen));
    EXPECT_EQ(varBoard().GameLength(), 2);
    EXPECT_EQ(varBoard().Ply(), 1);
    EXPECT_EQ(varBoard().forsythOfPly(0), mainBoard().forsythOfPly(0));

    // Send loads the set-up position of the last Synchronize on the main board.
    variation().Toolbar1_ButtonClick(QStringLiteral("Start"));
    // Send is made from ply 0. Afterwards the main board stands at ply 0 on the same starting
    // position, with the game's two plies.
    send();
    EXPECT_EQ(mainBoard().GameLength(), 2);
    EXPECT_EQ(mainBoard().Ply(), 0);
    EXPECT_EQ(mainBoard().forsythOfPly(0), varBoard().forsythOfPly(0));
}

TEST_F(VariationBoard, DoubleClickingAMoveNumberShowsThePositionAfterBlacksMove)
{
    if (!startWithOperaGameAtPly7())
        FAIL() << "the board control plugin did not load";
    sync();
    QPlainTextEdit *box = varMoveList();
    const int at = int(box->toPlainText().indexOf(QLatin1String("12.")));
    ASSERT_GE(at, 0);
    QTextCursor cursor(box->document());
    // at points at the "1" of "12.", so at + 1 puts the cursor inside the number and the double
    // click selects "12".
    cursor.setPosition(at + 1);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    const QPoint point = box->cursorRect(cursor).center();
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(box->textCursor().selectedText().left(2), QStringLiteral("12"));
    // Move 12 after Black's reply is ply 12 × 2 = 24.
    EXPECT_EQ(varBoard().Ply(), 24);
    EXPECT_TRUE(enabled("Back"));

    // A move is not a number.
    const int move = int(box->toPlainText().indexOf(QLatin1String("Nxb5")));
    cursor.setPosition(move + 1);
    box->setTextCursor(cursor);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(cursor).center());
    // A double click on a move leaves the ply at 24.
    EXPECT_EQ(varBoard().Ply(), 24);
}

TEST_F(VariationBoard, CycleTurnsTheViewAndClosingOnlyHidesTheWindow)
{
    if (!startWithOperaGameAtPly7())
        FAIL() << "the board control plugin did not load";
    sync();
    // Each press of Cycle flips the view, from W to B and back.
    variation().Toolbar1_ButtonClick(QStringLiteral("Cycle"));
    EXPECT_EQ(varBoard().ColorView(), QStringLiteral("B"));
    variation().Toolbar1_ButtonClick(QStringLiteral("Cycle"));
    EXPECT_EQ(varBoard().ColorView(), QStringLiteral("W"));

    // close() only hides the window. Variation shows it again with its game, ply and move list
    // kept.
    variation().close();
    EXPECT_FALSE(variation().isVisible());
    click("Variation");
    EXPECT_TRUE(variation().isVisible());
    EXPECT_EQ(varBoard().GameLength(), 33);
    EXPECT_EQ(varBoard().Ply(), 7);
    EXPECT_FALSE(varMoveList()->toPlainText().isEmpty());

    // Close from the menu also hides. New then empties the game and its move list.
    variation().menuItem(QStringLiteral("mnuFileClose"))->trigger();
    EXPECT_FALSE(variation().isVisible());
    variation().menuItem(QStringLiteral("mnuFileNew"))->trigger();
    EXPECT_EQ(varBoard().GameLength(), 0);
    EXPECT_TRUE(varMoveList()->toPlainText().isEmpty());
}

TEST_F(VariationBoard, SaveAsWritesTheTagsAnEmptyLineAndTheColumnList)
{
    if (!startWithOperaGameAtPly7())
        FAIL() << "the board control plugin did not load";
    sync();
    const QString path = m_dir.filePath(QStringLiteral("variation.pgn"));
    // The first save prompt is cancelled (nullopt), so nothing is written.
    m_prompts.queueText(std::nullopt);
    variation().Toolbar1_ButtonClick(QStringLiteral("Save"));
    EXPECT_FALSE(QFile::exists(path));
    // The second prompt gets the path. Its request carries the PGN, text and all-files filter and
    // no suggested name.
    m_prompts.queueText(path);
    variation().menuItem(QStringLiteral("mnuFileSaveAs"))->trigger();

    ASSERT_EQ(m_prompts.records().size(), 2);
    EXPECT_EQ(m_prompts.records().last().kind, platform::ScriptedPrompts::Kind::SaveFile);
    EXPECT_EQ(m_prompts.records().last().filter,
              QStringLiteral("PGN files (*.pgn) | *.pgn|Text files (*.txt) | *.txt|All files (*.*) | *.*"));
    EXPECT_TRUE(m_prompts.records().last().fileName.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the main window's tag lines joined by CRLF, a blank line, the column move
    // list and a final CRLF.
    const QString expected = tagList().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n")
                             + varBoard().MoveList_L() + QStringLiteral("\r\n");
    EXPECT_EQ(QString::fromUtf8(file.readAll()), expected);
}

TEST_F(VariationBoard, PrintSendsOneDocumentToTheDefaultPrinterOrNothingWithoutOne)
{
    if (!startWithOperaGameAtPly7())
        FAIL() << "the board control plugin did not load";
    sync();
    variation().Toolbar1_ButtonClick(QStringLiteral("Print"));
    // With no printer file set on the scripted desktop, Print sends no job and shows no prompt.
    EXPECT_EQ(m_desktop.m_printJobs, 0);
    EXPECT_TRUE(m_prompts.records().isEmpty());

    // Once a printer file is set, Print from the menu sends one job and writes a non-empty file.
    m_desktop.m_printerFile = m_dir.filePath(QStringLiteral("printed.pdf"));
    variation().menuItem(QStringLiteral("mnuFilePrint"))->trigger();
    EXPECT_EQ(m_desktop.m_printJobs, 1);
    EXPECT_GT(QFileInfo(m_desktop.m_printerFile).size(), 0);
}

TEST_F(VariationBoard, TheBoardGrowsWithItsWindow)
{
    if (!startWithOperaGameAtPly7())
        FAIL() << "the board control plugin did not load";
    QWidget *board = variation().findChild<QWidget *>(QStringLiteral("Tolvar1"));
    auto *sendButton = variation().findChild<QPushButton *>(QStringLiteral("cmdSend"));
    // The designed geometry is kept both to measure growth and to check the exact return after
    // shrinking back.
    const QRect designedBoard = board->geometry();
    const QRect designedList = varMoveList()->geometry();
    const QPoint designedSend = sendButton->pos();
    const QSize designed = variation().size();
    EXPECT_EQ(variation().findChild<QWidget *>(QStringLiteral("picBoard1"))->width(), 32);

    variation().resize(designed + QSize(400, 300));
    QApplication::processEvents();
    const int square = variation().findChild<QWidget *>(QStringLiteral("picBoard1"))->width();
    EXPECT_GT(square, 32 + 20); // about 300 more pixels for eight squares and the margins
    const int grownBy = board->width() - designedBoard.width();
    // The move list shifts right by exactly what the board grew, and the Send button moves by the
    // board's growth in both directions. The list also stays inside the central widget.
    EXPECT_EQ(varMoveList()->x(), designedList.x() + grownBy);
    EXPECT_GT(varMoveList()->height(), designedList.height());
    EXPECT_EQ(sendButton->pos(), designedSend + QPoint(grownBy, board->height() - designedBoard.height()));
    EXPECT_LE(varMoveList()->geometry().right(), variation().centralWidget()->width());

    variation().resize(designed);
    QApplication::processEvents();
    // Back at the designed size, the board and the list return to their designed rectangles.
    EXPECT_EQ(board->geometry(), designedBoard);
    EXPECT_EQ(varMoveList()->geometry(), designedList);
}
