// Print, Copy Game To Clipboard, Copy Board As Bitmap and the text editors of the main window.
#include "board_windows_fixture.h"

#include <QFrame>
#include <QTest>
#include <QTimer>

using namespace testsupport;

namespace {

// Rebuilds the expected clipboard text and lists the programs the desktop stub was asked to start.
class PrintAndClipboard : public BoardWindowsTest {
protected:
    // Each tag line ends with CR LF, including the last.
    QString tagText() const { return tagList().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }
    QStringList startedPrograms() const
    {
        QStringList programs;
        for (const RecordingDesktop::Start &start : m_desktop.m_started)
            programs << (start.arguments.isEmpty() ? start.program
                                                   : start.program + QLatin1Char(' ') + start.arguments.join(' '));
        return programs;
    }
};

} // namespace

// For each list style, Copy gives the tag lines, one empty line, then that style's move list. For
// example, the 7 tags become seven CR LF-ended lines followed by a lone CR LF.
TEST_F(PrintAndClipboard, CopyPutsTheTagsAnEmptyLineAndTheMoveListOfTheChosenStyle)
{
    START_WINDOW();
    loadGame(OperaGame);
    ASSERT_EQ(tagList().size(), 7);
    const struct {
        const char *style;
        QString list;
    } cases[] = {
        {"L", mainBoard().MoveList_L()},
        {"P", mainBoard().MoveList_P()},
        {"A", mainBoard().MoveList_A()},
    };
    for (const auto &c : cases) {
        m_window->state().MoveListStyle = *pavisto::listStyleOf(QLatin1String(c.style));
        click("Copy");
        EXPECT_EQ(m_desktop.m_text, tagText() + QStringLiteral("\r\n") + c.list) << c.style;
    }
    // The styles must differ so that the loop above really tells them apart.
    EXPECT_NE(mainBoard().MoveList_P(), mainBoard().MoveList_L());

    m_window->state().MoveListStyle = pavisto::ListStyle::List;
    control<QListWidget>("lstTags")->clear();
    trigger("mnuEditCopyClipboard");
    // With the tag list cleared, the text starts with the separating empty line alone.
    EXPECT_EQ(m_desktop.m_text, QStringLiteral("\r\n") + mainBoard().MoveList_L());
}

// With no printer file set, both the button and the menu print nothing and say nothing. With one
// set, a single job writes a PDF of one page. Matching "/Type /Page" only when a newline, CR or
// space follows leaves out "/Type /Pages".
TEST_F(PrintAndClipboard, PrintGoesToTheDefaultPrinterWithoutAskingAndIsSilentWithoutOne)
{
    START_WINDOW();
    loadGame(OperaGame);
    click("Print");
    trigger("mnuFilePrint");
    EXPECT_EQ(m_desktop.m_printJobs, 0);
    EXPECT_TRUE(m_prompts.records().isEmpty());

    m_desktop.m_printerFile = m_dir.filePath(QStringLiteral("game.pdf"));
    trigger("mnuFilePrint");
    EXPECT_EQ(m_desktop.m_printJobs, 1);
    EXPECT_TRUE(m_prompts.records().isEmpty());
    QFile pdf(m_desktop.m_printerFile);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

// Copy Board As Bitmap writes nothing at once but starts the 500 ms Timer2. At 250 ms there is
// still no picture; it must arrive within 2 s, after which the timer is stopped.
TEST_F(PrintAndClipboard, TheBoardPictureArrivesHalfASecondLaterInTheSizeOfTheBoardArea)
{
    START_WINDOW();
    m_window->show();
    loadGame(OperaGame);
    m_desktop.setClipboardText(QStringLiteral("old"));
    auto *timer2 = m_window->findChild<QTimer *>(QStringLiteral("Timer2"));
    ASSERT_TRUE(timer2);
    EXPECT_FALSE(timer2->isActive());

    trigger("mnuEditCopyBitmap");
    EXPECT_TRUE(m_desktop.m_text.isEmpty());
    EXPECT_TRUE(m_desktop.m_image.isNull());
    EXPECT_TRUE(timer2->isActive());
    EXPECT_EQ(timer2->interval(), 500);
    QTest::qWait(250);
    EXPECT_TRUE(m_desktop.m_image.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!m_desktop.m_image.isNull(), 2000);
    EXPECT_FALSE(timer2->isActive());

    auto *frame = control<QFrame>("Picture1");
    const qreal ratio = m_window->devicePixelRatioF();
    // The picture is the frame's contents area scaled by the device pixel ratio.
    EXPECT_EQ(m_desktop.m_image.size(), frame->contentsRect().size() * ratio);
    // The picture shows the board: the empty squares a5 and b5 differ in colour.
    const QImage &image = m_desktop.m_image;
    // Across the width, 1/16 and 3/16 are the middles of the first two columns, and 7/16 of the
    // height is the middle of the fourth row from the top.
    EXPECT_NE(image.pixel(image.width() / 16, image.height() * 7 / 16),
              image.pixel(image.width() * 3 / 16, image.height() * 7 / 16));
    const int writes = m_desktop.m_clipboardWrites;
    QTest::qWait(700);
    // Another 700 ms passes with no further clipboard write, so the timer fires once.
    EXPECT_EQ(m_desktop.m_clipboardWrites, writes); // one shot
}

// With no program startable, every Notepad candidate is tried in this order and one plain "Error"
// prompt follows. The word-processor list works the same way but ends with a warning that names
// the programs tried.
TEST_F(PrintAndClipboard, TheEditorsTryTheProgramsInOrderAndSayWhenNoneStarts)
{
    START_WINDOW();
    trigger("mnuToolsEditorsNotepad");
    EXPECT_EQ(startedPrograms(), QStringList({"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed",
                                              "pluma", "featherpad", "leafpad", "l3afpad"}));
    ASSERT_EQ(m_prompts.records().size(), 1);
    EXPECT_EQ(m_prompts.records().last().text, QStringLiteral("Error Opening Notepad"));
    EXPECT_EQ(m_prompts.records().last().title, QStringLiteral("Error"));
    EXPECT_EQ(m_prompts.records().last().icon, platform::MessageIcon::None);
    EXPECT_EQ(m_prompts.records().last().buttons, platform::MessageButtons::Ok);

    m_desktop.m_started.clear();
    trigger("mnuToolsEditorsWordPad");
    EXPECT_EQ(startedPrograms(), QStringList({"libreoffice --writer", "lowriter", "abiword", "calligrawords"}));
    ASSERT_EQ(m_prompts.records().size(), 2);
    EXPECT_EQ(m_prompts.records().last().text,
              QStringLiteral("No word processor could be started; none of libreoffice, lowriter, abiword, "
                             "calligrawords was found."));
    EXPECT_EQ(m_prompts.records().last().title, QCoreApplication::applicationName());
    EXPECT_EQ(m_prompts.records().last().icon, platform::MessageIcon::Exclamation);

    // The first program that starts ends the search, with no message.
    m_desktop.m_started.clear();
    // Only these two programs start. Notepad stops at mousepad, its fifth try (index 4), and
    // WordPad stops at abiword, its third, giving 8 starts and no new prompt.
    m_desktop.m_startablePrograms = {QStringLiteral("mousepad"), QStringLiteral("abiword")};
    trigger("mnuToolsEditorsNotepad");
    trigger("mnuToolsEditorsWordPad");
    EXPECT_EQ(startedPrograms().last(), QStringLiteral("abiword"));
    EXPECT_EQ(startedPrograms().at(4), QStringLiteral("mousepad"));
    EXPECT_EQ(startedPrograms().size(), 5 + 3);
    EXPECT_EQ(m_prompts.records().size(), 2);
}

TEST_F(PrintAndClipboard, CopyFenAndPasteAPositionAsANewGame)
{
    START_WINDOW();
    loadGame(OperaGame);
    // Three plies into the game, Black is to move, which the copied FEN shows.
    mainBoard().NavigatePly(3);
    trigger("mnuEditCopyFEN");
    EXPECT_EQ(m_desktop.m_text, QStringLiteral("rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"));

    const QString fen = QStringLiteral("4k3/8/8/8/8/8/4P3/4K3 w - - 0 40");
    // Surrounding spaces and the trailing line end do not stop the FEN from being taken as a
    // position.
    m_desktop.m_text = QStringLiteral("  ") + fen + QStringLiteral("\n");
    trigger("mnuEditPaste");
    // The pasted position becomes ply 0 of a new game with no moves. It has SetUp and Forsyth tags
    // and is marked changed.
    EXPECT_EQ(mainBoard().forsythOfPly(0), fen);
    EXPECT_EQ(mainBoard().GameLength(), 0);
    EXPECT_TRUE(tagList().contains(QStringLiteral("[SetUp \"1\"]")));
    EXPECT_TRUE(tagList().contains(QStringLiteral("[Forsyth \"%1\"]").arg(fen)));
    EXPECT_TRUE(mainBoard().GameChanged());
    EXPECT_EQ(m_window->state().Games.count(), 1); // the list is not touched
    EXPECT_TRUE(m_prompts.records().isEmpty());
}

// Two pasted PGN games are added after the one loaded game, making 3, and numbered from 1, so the
// first pasted game is game 2. It is loaded: the list row is 1 (from zero), the current game is 2,
// and its moves d4 d5 c4 are 3 plies. The file is marked changed.
TEST_F(PrintAndClipboard, PasteAddsPgnGamesAsNewGamesAndLoadsTheFirst)
{
    START_WINDOW();
    loadGame(OperaGame);
    m_desktop.m_text = QStringLiteral("[Event \"One\"]\n[White \"Åsa\"]\n\n1. d4 d5 2. c4 *\n\n"
                                      "[Event \"Two\"]\n\n1. e4 c5 1/2-1/2\n");
    trigger("mnuEditPaste");
    const pavisto::GameDatabase &games = m_window->state().Games;
    ASSERT_EQ(games.count(), 3);
    EXPECT_TRUE(games.tags(2).contains(QStringLiteral("[White \"Åsa\"]")));
    EXPECT_TRUE(games.moves(3).startsWith(QStringLiteral("1. e4 c5")));
    EXPECT_EQ(gameList()->model()->rowCount(), 3);
    EXPECT_EQ(listIndex(), 1);
    EXPECT_EQ(m_window->state().CurrentGame, 2);
    EXPECT_EQ(mainBoard().GameLength(), 3);
    EXPECT_EQ(mainBoard().WhitePlayer(), QStringLiteral("Åsa"));
    EXPECT_TRUE(m_window->state().FileChanged);

    // Text that is neither says so and changes nothing.
    m_desktop.m_text = QStringLiteral("hello there");
    trigger("mnuEditPaste");
    ASSERT_EQ(m_prompts.records().size(), 1);
    EXPECT_EQ(m_prompts.records()[0].title, QStringLiteral("Paste"));
    EXPECT_EQ(games.count(), 3);
}
