// The Find dialog and the position setup editor over a main window.

#include "edit_windows_fixture.h"
#include "viewer/dialogs/frm_setup.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolBar>

using platform::MessageAnswer;
using testsupport::EditWindowsTest;

namespace {

const QByteArray FourGames = "[Event \"One\"]\r\n[Opening \"Sicilian\"]\r\n\r\n1. e4 c5 *\r\n\r\n"
                             "[Event \"Two\"]\r\n\r\n1. d4 d5 *\r\n\r\n"
                             "[Event \"Three\"]\r\n\r\n1. e4 e5 2. Nf3 Nc6 3. Nxe5 *\r\n\r\n"
                             "[Event \"Four\"]\r\n[Opening \"sicilian Najdorf\"]\r\n\r\n1. e4 c5 *\r\n";

const QString StartFen = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

} // namespace

// Find dialog tests over a file of four games; Sicilian appears in the tags of games One and Four,
// in different cases.
class FindTest : public EditWindowsTest {
protected:
    QWidget *openFind() { return open("mnuEditFind", "frmFind"); }
    void openFourGames()
    {
        const QString path = m_dir.filePath(QStringLiteral("four.pgn"));
        writeFile(path, FourGames);
        openFile(path);
        // Prompts from opening the file are dropped, so later checks see only those that searching
        // raises.
        m_prompts.clearRecords();
    }
    // Types the text, presses the button and returns the selected list position.
    int search(QWidget *find, const char *button, const QString &text)
    {
        type(find, "txtFindString", text);
        press(find, button);
        return listIndex();
    }
};

// A step whose range is empty, such as Next from the last game or Previous from the first, gives
// no prompt. A non-empty range without a match gives the Match Failed prompt.
TEST_F(FindTest, StepsFromMatchToMatchWithoutWrappingAround)
{
    START_WINDOW();
    openFourGames();
    const QStringList tagsBefore = tagList();
    click("Find");
    QWidget *find = m_window->findChild<QWidget *>(QStringLiteral("frmFind"));
    ASSERT_TRUE(find && find->isVisible());
    EXPECT_EQ(find->windowTitle(), QStringLiteral("Find"));

    EXPECT_EQ(search(find, "cmdFindFirst", QStringLiteral("sicilian")), 0);
    // Next starts after position 0; games Two and Three lack the text, so Four at position 3 is
    // selected and previewed.
    EXPECT_EQ(search(find, "cmdFindNext", QStringLiteral("sicilian")), 3);
    EXPECT_EQ(control<QPlainTextEdit>("txtPreview")->toPlainText().trimmed(), QStringLiteral("1. e4 c5 *"));
    EXPECT_EQ(m_window->statusPanelText(1), QStringLiteral("Game 4 of 4"));
    EXPECT_TRUE(m_prompts.records().isEmpty());

    EXPECT_EQ(search(find, "cmdFindNext", QStringLiteral("sicilian")), 3);
    EXPECT_TRUE(m_prompts.records().isEmpty()); // nothing after the last game

    EXPECT_EQ(search(find, "cmdFindFirst", QStringLiteral("Nf3")), 2);
    // Nf3 appears only in game Three, and position 3 does not match, so the selection stays at 2
    // and the prompt says no more matches.
    EXPECT_EQ(search(find, "cmdFindNext", QStringLiteral("Nf3")), 2);
    EXPECT_EQ(lastPrompt(), QStringLiteral("Match Failed|No more matches found for Nf3"));
    EXPECT_EQ(m_prompts.records().last().buttons, platform::MessageButtons::Ok);

    // Case is ignored, so SICILIAN is found back at position 0.
    EXPECT_EQ(search(find, "cmdFindPrevious", QStringLiteral("SICILIAN")), 0);
    m_prompts.clearRecords();
    EXPECT_EQ(search(find, "cmdFindPrevious", QStringLiteral("SICILIAN")), 0);
    EXPECT_TRUE(m_prompts.records().isEmpty()); // nothing before the first game
    EXPECT_EQ(search(find, "cmdFindLast", QStringLiteral("e4 c5")), 3);
    EXPECT_EQ(tagList(), tagsBefore); // found games are selected, not loaded
}

TEST_F(FindTest, MovetextEmptyTextAndNoMatch)
{
    START_WINDOW();
    openFourGames();
    QWidget *find = openFind();
    // Movetext is searched ignoring case: nxe5 finds Nxe5 in game Three.
    EXPECT_EQ(search(find, "cmdFindFirst", QStringLiteral("nxe5")), 2);
    // An empty text matches every game, so First selects position 0.
    EXPECT_EQ(search(find, "cmdFindFirst", QString()), 0);
    selectGame(1);
    // Without a match the selection stays where it was, and First words the failure as no matches,
    // unlike Next.
    EXPECT_EQ(search(find, "cmdFindFirst", QStringLiteral("queen")), 1);
    EXPECT_EQ(lastPrompt(), QStringLiteral("Match Failed|No matches found for queen"));
    EXPECT_EQ(search(find, "cmdFindLast", QStringLiteral("queen")), 1);
    EXPECT_EQ(m_prompts.records().size(), 2);
    EXPECT_EQ(m_window->statusPanelText(1), QStringLiteral("Game 2 of 4"));
}

// With no file open there is nothing to search: every button leaves nothing selected and raises no
// prompt.
TEST_F(FindTest, NothingToSearchShowsNothing)
{
    START_WINDOW();
    QWidget *find = openFind();
    for (const char *button : {"cmdFindFirst", "cmdFindNext", "cmdFindPrevious", "cmdFindLast"})
        EXPECT_EQ(search(find, button, QStringLiteral("e4")), -1) << button;
    EXPECT_TRUE(m_prompts.records().isEmpty());
    press(find, "cmdClose");
    EXPECT_FALSE(find->isVisible());
}

class SetupTest : public EditWindowsTest {
protected:
    FrmSetup *openSetup() { return static_cast<FrmSetup *>(open("mnuToolsSetup", "frmSetup")); }
    // Buttons are numbered from 1 across Toolbar1. By their results, these tests use 1 and 7 for
    // the white and black kings, 8 for the black queen, 12 for the black pawn and 13 for the
    // eraser.
    static void pressPalette(FrmSetup *setup, int button)
    {
        in<QToolBar>(setup, "Toolbar1")->actions().at(button - 1)->trigger();
    }
    // Cells are the picBoard controls, numbered from 1 at a8 to 64 at h1, so cell 61 is e1 and
    // cell 5 is e8.
    static void clickCell(FrmSetup *setup, int cell)
    {
        QTest::mouseClick(in<QWidget>(setup, QStringLiteral("picBoard%1").arg(cell).toLatin1().constData()),
                          Qt::LeftButton);
    }
    // The tag lines of a new game from the editor: the seven roster tags left open, then SetUp and
    // the Forsyth text of the position.
    QStringList setupTags(const QString &fen) const
    {
        return {QStringLiteral("[Event \"?\"]"),
                QStringLiteral("[Site \"?\"]"),
                QStringLiteral("[Date \"????.??.??\"]"),
                QStringLiteral("[Round \"?\"]"),
                QStringLiteral("[White \"?\"]"),
                QStringLiteral("[Black \"?\"]"),
                QStringLiteral("[Result \"*\"]"),
                QStringLiteral("[SetUp \"1\"]"),
                QStringLiteral("[Forsyth \"") + fen + QStringLiteral("\"]")};
    }
};

// OK with the untouched starting position still replaces the main game: the new game is marked
// changed, has no position in the file and can be saved.
TEST_F(SetupTest, OkAtOnceStartsANewGameFromTheStartingPosition)
{
    START_WINDOW();
    FrmSetup *setup = openSetup();
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->windowTitle(), QStringLiteral("Setup Pieces"));
    press(setup, "cmdOK");
    EXPECT_FALSE(setup->isVisible());
    EXPECT_EQ(tagList(), setupTags(StartFen));
    EXPECT_TRUE(m_window->board().GameChanged());
    EXPECT_EQ(m_window->state().CurrentGame, -1);
    EXPECT_TRUE(m_window->menuItem(QStringLiteral("mnuFileSave"))->isEnabled());
}

TEST_F(SetupTest, KingsAreRequired)
{
    START_WINDOW();
    FrmSetup *setup = openSetup();
    // Clearing the board removes both kings, so OK names the white one first.
    setup->findChild<QAction *>(QStringLiteral("mnuToolsClear"))->trigger();
    press(setup, "cmdOK");
    EXPECT_EQ(lastPrompt(), QStringLiteral("Setup Error|No white king"));
    EXPECT_EQ(m_prompts.records().last().icon, platform::MessageIcon::Information);
    pressPalette(setup, 1);
    clickCell(setup, 61);
    press(setup, "cmdOK");
    EXPECT_EQ(lastPrompt(), QStringLiteral("Setup Error|No black king"));
    EXPECT_TRUE(setup->isVisible());
    // Still seven tag lines, not the nine of a set-up game, so nothing was applied.
    EXPECT_EQ(tagList().size(), 7);

    pressPalette(setup, 7);
    clickCell(setup, 5);
    // Black on move gives b in the Forsyth text and B as the board's side on move.
    in<QRadioButton>(setup, "optMoveBlack")->setChecked(true);
    press(setup, "cmdOK");
    EXPECT_EQ(tagList().last(), QStringLiteral("[Forsyth \"4k3/8/8/8/8/8/8/4K3 b KQkq - 0 1\"]"));
    EXPECT_EQ(m_window->board().OnMove(), QStringLiteral("B"));
}

// A status text that cannot go into a position is refused with what was wrong; nothing
// reaches the main board or its tags until the texts are valid.
TEST_F(SetupTest, StatusTextsAreCheckedBeforeTheyReachTheBoard)
{
    START_WINDOW();
    FrmSetup *setup = openSetup();
    const QStringList before = tagList();
    const QString fenBefore = m_window->board().forsythOfPly(0);
    struct Row {
        const char *field;
        const char *text;
        const char *message;
    };
    const Row rows[] = {
        {"txtEPSquare", "zz9",
         "EP Square \"zz9\" is not valid. Enter - or the square a pawn has just passed over: "
         "on rank 6 with White on move, on rank 3 with Black on move, with the pawn in front "
         "of it."},
        {"txtFiftyMove", "-5", "50 Move \"-5\" is not valid. Enter a whole number from 0 to 32767."},
        {"txtMoveNumber", "abc", "Move # \"abc\" is not valid. Enter a whole number from 1 to 32767."},
    };
    // Each row breaks one field and checks that OK is refused with that field's message, leaving
    // the tags and the board's first position unchanged. It then restores the field so the next
    // row has only its own fault.
    for (const Row &row : rows) {
        const QString kept = in<QLineEdit>(setup, row.field)->text();
        type(setup, row.field, QLatin1String(row.text));
        press(setup, "cmdOK");
        EXPECT_EQ(lastPrompt(), QStringLiteral("Setup Error|") + QLatin1String(row.message));
        EXPECT_TRUE(setup->isVisible());
        EXPECT_EQ(tagList(), before);
        EXPECT_EQ(m_window->board().forsythOfPly(0), fenBefore);
        type(setup, row.field, kept);
    }
    // Black has just played e7-e5: e6 is the square it passed over.
    pressPalette(setup, 12);
    // Cell 29 is e5, and cell 13 is e7, emptied by the eraser.
    clickCell(setup, 29);
    pressPalette(setup, 13);
    clickCell(setup, 13);
    type(setup, "txtEPSquare", QStringLiteral("e6"));
    type(setup, "txtFiftyMove", QStringLiteral("0"));
    type(setup, "txtMoveNumber", QStringLiteral("3"));
    press(setup, "cmdOK");
    EXPECT_FALSE(setup->isVisible());
    const QString fen = QStringLiteral("rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 3");
    EXPECT_EQ(tagList(), setupTags(fen));
    EXPECT_EQ(m_window->board().EP_Square(), QStringLiteral("e6"));
}

TEST_F(SetupTest, PaletteEraserAndReset)
{
    START_WINDOW();
    FrmSetup *setup = openSetup();
    // With no palette button pressed a click changes nothing; 1 is the code of an empty cell.
    clickCell(setup, 20); // no button pressed
    EXPECT_EQ(setup->cellCode(20), QLatin1Char('1'));
    // A palette button stays pressed across clicks, placing a black queen on cell 20 and again on
    // a8.
    pressPalette(setup, 8);
    clickCell(setup, 20);
    clickCell(setup, 1);
    EXPECT_EQ(setup->cellCode(20), QLatin1Char('q'));
    EXPECT_EQ(setup->cellCode(1), QLatin1Char('q'));
    pressPalette(setup, 13);
    clickCell(setup, 57);
    EXPECT_EQ(setup->cellCode(57), QLatin1Char('1'));
    pressPalette(setup, 13); // pressed again: released
    clickCell(setup, 58);
    EXPECT_EQ(setup->cellCode(58), QLatin1Char('N'));

    in<QCheckBox>(setup, "chkBCQ")->setChecked(false);
    type(setup, "txtMoveNumber", QStringLiteral(" 12 "));
    // Reset restores the starting pieces but keeps the castling boxes and the move number, so the
    // written text has KQk and the trimmed 12.
    setup->findChild<QAction *>(QStringLiteral("mnuToolsReset"))->trigger();
    EXPECT_EQ(setup->cellCode(20), QLatin1Char('1'));
    EXPECT_EQ(setup->cellCode(57), QLatin1Char('R'));
    EXPECT_FALSE(in<QCheckBox>(setup, "chkBCQ")->isChecked());
    press(setup, "cmdOK");
    EXPECT_EQ(tagList().last(),
              QStringLiteral("[Forsyth \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQk - 0 12\"]"));
}

// Asking for the editor while it is open returns the same window with its edits. After it is
// closed and deleted, a new one starts from the starting position with every castling box checked.
TEST_F(SetupTest, OpensOnceAndAfreshAfterClosing)
{
    START_WINDOW();
    FrmSetup *setup = openSetup();
    setup->findChild<QAction *>(QStringLiteral("mnuToolsClear"))->trigger();
    in<QCheckBox>(setup, "chkWCK")->setChecked(false);
    EXPECT_EQ(openSetup(), setup);
    EXPECT_EQ(setup->cellCode(1), QLatin1Char('1'));
    setup->findChild<QAction *>(QStringLiteral("mnuFileClose"))->trigger();
    EXPECT_FALSE(setup->isVisible());
    const QStringList before = tagList();
    // Runs the deferred deletion of the closed editor, so the next open creates a new window.
    settle();
    setup = openSetup();
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->cellCode(1), QLatin1Char('r'));
    EXPECT_TRUE(in<QCheckBox>(setup, "chkWCK")->isChecked());
    press(setup, "cmdCancel");
    EXPECT_EQ(tagList(), before);
    EXPECT_EQ(m_window->findChildren<FrmSetup *>().size(), 1); // the closed one, until it is deleted
}

// OK over a changed game asks first: Cancel leaves the editor open and the main tags as they were,
// and No discards the changes and applies the position.
TEST_F(SetupTest, CancelledUnsavedGamePromptKeepsTheEditorOpenAndTheOldTags)
{
    START_WINDOW();
    const QStringList before = tagList();
    m_window->board().setGameChanged(true);
    FrmSetup *setup = openSetup();
    m_prompts.queueAnswer(MessageAnswer::Cancel);
    press(setup, "cmdOK");
    ASSERT_EQ(m_prompts.records().size(), 1);
    EXPECT_EQ(m_prompts.records().first().title, QStringLiteral("Unsaved Game Changes"));
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(tagList(), before);

    // Answering No discards the old game and goes on.
    m_prompts.queueAnswer(MessageAnswer::No);
    press(setup, "cmdOK");
    EXPECT_FALSE(setup->isVisible());
    EXPECT_EQ(tagList(), setupTags(StartFen));
}
