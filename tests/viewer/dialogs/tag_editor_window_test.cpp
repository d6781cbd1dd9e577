// The Tag Editor over a main window: opening on the selected line, editing, Add,
// Delete, OK and the access word.

#include "edit_windows_fixture.h"

#include "viewer/dialogs/tag_lines.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

using platform::MessageAnswer;
using testsupport::EditWindowsTest;

class TagEditorTest : public EditWindowsTest {
protected:
    // Opens the editor through its Tools menu item; tests check the returned widget for null
    // before using it.
    QWidget *openEditor() { return open("mnuToolsEditTags", "frmTagEditor"); }
    QListWidget *lines(QWidget *editor) const { return in<QListWidget>(editor, "lstTags"); }
    // Reads the editor's list row by row, so a test can compare it whole with the main window's
    // tagList() or pick one line by index.
    QStringList editorLines(QWidget *editor) const
    {
        QStringList result;
        for (int i = 0; i < lines(editor)->count(); ++i)
            result << lines(editor)->item(i)->text();
        return result;
    }
    QString selectedLabel(QWidget *editor) const { return in<QLabel>(editor, "lblSelected")->text(); }
    QString field(QWidget *editor) const { return in<QLineEdit>(editor, "txtSelected")->text(); }
    // Enabled state of OK, Apply, Undo, Add, Delete, Cancel.
    std::vector<bool> buttonStates(QWidget *editor) const
    {
        std::vector<bool> states;
        // The order of these names sets the order of the returned flags. cmdCancel is the Undo
        // button and cmdClose is the Cancel button, as the tests below press them.
        for (const char *name : {"cmdOK", "cmdApply", "cmdCancel", "cmdAdd", "cmdDelete", "cmdClose"})
            states.push_back(in<QPushButton>(editor, name)->isEnabled());
        return states;
    }
};

TEST_F(TagEditorTest, DoubleClickOnTheMainTagListOpensItEditingThatLine)
{
    START_WINDOW();
    auto *mainTags = control<QListWidget>("lstTags");
    mainTags->setCurrentRow(0); // the Event line
    // The double click lands at (5, 5), inside the first row. It is sent straight to the viewport,
    // which is where a list widget receives its mouse events.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QCoreApplication::sendEvent(mainTags->viewport(), &doubleClick);
    // The editor is looked up as a child of the main window by object name rather than through
    // openEditor, because here the double click is what opens it.
    QWidget *editor = m_window->findChild<QWidget *>(QStringLiteral("frmTagEditor"));
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Tag Editor"));
    EXPECT_EQ(editorLines(editor), tagList());
    // The field shows only the value of the current line, "?" for [Event "?"], while the label
    // shows the whole line.
    EXPECT_EQ(field(editor), QStringLiteral("?"));
    EXPECT_EQ(selectedLabel(editor), QStringLiteral("Editing: [Event \"?\"]"));
    // Right after opening on a line, all six buttons are enabled.
    EXPECT_EQ(buttonStates(editor), std::vector<bool>(6, true));
}

TEST_F(TagEditorTest, EditingALineAndTheButtonStates)
{
    START_WINDOW();
    QWidget *editor = openEditor();
    ASSERT_TRUE(editor);
    // Taking the focus moves the list's current row but selects nothing.
    lines(editor)->setFocus();
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    // A focus-in event is sent by hand, so the editor reacts as it would to a Tab into the list.
    QCoreApplication::sendEvent(lines(editor), &focus);
    EXPECT_EQ(selectedLabel(editor), QStringLiteral("Nothing Selected"));
    EXPECT_EQ(buttonStates(editor), (std::vector<bool>{true, true, true, true, true, true}));
    lines(editor)->setCurrentRow(1);
    // Choosing a row starts an edit. Add and Cancel turn off until the edit is applied or undone.
    EXPECT_EQ(buttonStates(editor), (std::vector<bool>{true, true, true, false, true, false}));
    type(editor, "txtSelected", QStringLiteral("London"));
    // Return in the field applies the edit as Apply would. The value replaces the quoted part of
    // row 1, the field and label clear, Apply, Undo and Delete turn off, and Add and Cancel come
    // back.
    QTest::keyClick(in<QLineEdit>(editor, "txtSelected"), Qt::Key_Return);
    EXPECT_EQ(editorLines(editor).at(1), QStringLiteral("[Site \"London\"]"));
    EXPECT_EQ(field(editor), QString());
    EXPECT_EQ(selectedLabel(editor), QStringLiteral("Nothing Selected"));
    EXPECT_EQ(buttonStates(editor), (std::vector<bool>{true, false, false, true, false, true}));
    EXPECT_EQ(tagList().at(1), QStringLiteral("[Site \"?\"]")); // only OK reaches the main window

    // Undo abandons the edit in progress but keeps what Apply did.
    lines(editor)->setCurrentRow(2);
    type(editor, "txtSelected", QStringLiteral("2024"));
    // Undo (cmdCancel) drops the typed year, so row 2 keeps its placeholder date, and the
    // selection is cleared.
    press(editor, "cmdCancel");
    EXPECT_EQ(editorLines(editor).at(2), QStringLiteral("[Date \"????.??.??\"]"));
    EXPECT_EQ(editorLines(editor).at(1), QStringLiteral("[Site \"London\"]"));
    EXPECT_TRUE(lines(editor)->selectedItems().isEmpty());
}

TEST_F(TagEditorTest, AddRefusesANameContainedInAnyLine)
{
    START_WINDOW();
    QWidget *editor = openEditor();
    // The queued text answers the next input prompt. Add then appends a line with that name and an
    // empty value, and selects nothing.
    m_prompts.queueText(QStringLiteral("Annotator"));
    press(editor, "cmdAdd");
    ASSERT_EQ(m_prompts.records().size(), 1);
    EXPECT_EQ(m_prompts.records().first().title, QStringLiteral("New Tag"));
    EXPECT_EQ(m_prompts.records().first().text, QStringLiteral("Enter tag name"));
    // Seven lines on opening plus the added one.
    ASSERT_EQ(editorLines(editor).size(), 8);
    EXPECT_EQ(editorLines(editor).last(), QStringLiteral("[Annotator \"\"]"));
    EXPECT_EQ(selectedLabel(editor), QStringLiteral("Nothing Selected"));

    // Once row 0 holds WhiteElo, the name Elo is refused because it is found inside that line,
    // even though no line's tag is named Elo exactly.
    lines(editor)->item(0)->setText(QStringLiteral("[WhiteElo \"2700\"]"));
    m_prompts.queueText(QStringLiteral("Elo"));
    press(editor, "cmdAdd");
    EXPECT_EQ(lastPrompt(), QStringLiteral("Tag Cannot Be Added|There already is a header tag named Elo."));
    // The refusal is a plain notice with only an OK button.
    EXPECT_EQ(m_prompts.records().last().buttons, platform::MessageButtons::Ok);
    // A name that would not read back as the tag's name.
    for (const char *name : {"My Tag", "Bad\"Name", "Br]acket"}) {
        m_prompts.queueText(QString::fromUtf8(name));
        press(editor, "cmdAdd");
        EXPECT_EQ(lastPrompt(), QStringLiteral("Tag Cannot Be Added|A header tag name cannot hold blanks, double "
                                               "quotes or brackets."));
    }
    // A cancelled prompt (nullopt) and an empty name both add nothing, so the count stays at
    // eight.
    m_prompts.queueText(std::nullopt);
    press(editor, "cmdAdd");
    m_prompts.queueText(QString());
    press(editor, "cmdAdd");
    EXPECT_EQ(editorLines(editor).size(), 8);
}

TEST_F(TagEditorTest, DeleteAsksFirst)
{
    START_WINDOW();
    QWidget *editor = openEditor();
    // Row 3 holds [Round "?"], and the confirmation quotes that whole line.
    lines(editor)->setCurrentRow(3);
    m_prompts.queueAnswer(MessageAnswer::No);
    press(editor, "cmdDelete");
    EXPECT_EQ(lastPrompt(), QStringLiteral("Confirm Delete|Are you sure you want to delete Tag [Round \"?\"] ?"));
    EXPECT_EQ(m_prompts.records().last().buttons, platform::MessageButtons::YesNo);
    // Answering No leaves all seven lines in place.
    EXPECT_EQ(editorLines(editor).size(), 7);
    m_prompts.queueAnswer(MessageAnswer::Yes);
    press(editor, "cmdDelete");
    EXPECT_EQ(editorLines(editor).size(), 6);
    EXPECT_FALSE(editorLines(editor).contains(QStringLiteral("[Round \"?\"]")));
    // After the delete nothing is selected, so Delete itself turns off.
    EXPECT_EQ(selectedLabel(editor), QStringLiteral("Nothing Selected"));
    EXPECT_EQ(field(editor), QString());
    EXPECT_FALSE(in<QPushButton>(editor, "cmdDelete")->isEnabled());
}

TEST_F(TagEditorTest, OkHandsTheLinesResultAndNamesToTheMainWindow)
{
    START_WINDOW();
    // The game starts unchanged with Save disabled. The checks after OK can then show that OK
    // alone marks the game changed and enables both Save controls.
    m_window->board().setGameChanged(false);
    m_window->UpdateCommandState();
    ASSERT_FALSE(m_window->menuItem(QStringLiteral("mnuFileSave"))->isEnabled());
    QWidget *editor = openEditor();
    // Rows are rewritten directly on the list items. OK must carry such lines to the main window
    // as they stand, including one that is not in tag form.
    lines(editor)->item(4)->setText(QStringLiteral("[White \"Black Knight\"]"));
    lines(editor)->item(5)->setText(QStringLiteral("Black without quotes"));
    lines(editor)->setCurrentRow(6);
    type(editor, "txtSelected", QStringLiteral("1-0"));
    press(editor, "cmdOK"); // commits the edit in progress
    EXPECT_FALSE(editor->isVisible());
    const QStringList tags = tagList();
    EXPECT_EQ(tags.at(4), QStringLiteral("[White \"Black Knight\"]"));
    EXPECT_EQ(tags.at(5), QStringLiteral("Black without quotes"));
    EXPECT_EQ(tags.at(6), QStringLiteral("[Result \"1-0\"]"));
    // The Result line also sets the window's result text, and the White line sets the board's
    // White player name.
    EXPECT_EQ(m_window->state().GameResultText, QStringLiteral("1-0"));
    EXPECT_EQ(m_window->board().WhitePlayer(), QStringLiteral("Black Knight"));
    EXPECT_EQ(m_window->board().BlackPlayer(), QStringLiteral("Black Knight"));
    EXPECT_TRUE(m_window->board().GameChanged());
    EXPECT_TRUE(m_window->menuItem(QStringLiteral("mnuFileSave"))->isEnabled());
    EXPECT_TRUE(m_window->toolbarButton(QStringLiteral("Save"))->isEnabled());
}

TEST_F(TagEditorTest, ALineWithoutQuotesBecomesAProperTagOrIsRefused)
{
    START_WINDOW();
    QWidget *editor = openEditor();
    // Row 1 keeps its name but loses its quotes; row 2 holds no bracketed name at all.
    lines(editor)->item(1)->setText(QStringLiteral("[Site London]"));
    lines(editor)->item(2)->setText(QStringLiteral("no tag here"));
    lines(editor)->setCurrentRow(1);
    // For a line that is not in tag form, the field shows the whole line rather than a value.
    EXPECT_EQ(field(editor), QStringLiteral("[Site London]"));
    type(editor, "txtSelected", QStringLiteral("Paris \"Left Bank\""));
    press(editor, "cmdApply");
    // Applying keeps the name Site and writes the typed value escaped: each inner double quote
    // gains a backslash inside the outer quotes. tagValue reverses that and gives back exactly the
    // typed text.
    EXPECT_EQ(editorLines(editor).at(1), QStringLiteral("[Site \"Paris \\\"Left Bank\\\"\"]"));
    EXPECT_EQ(pavisto::tagValue(editorLines(editor).at(1)), QStringLiteral("Paris \"Left Bank\""));

    // A line with no tag name to keep is refused, and OK keeps the editor open on it.
    lines(editor)->setCurrentRow(2);
    type(editor, "txtSelected", QStringLiteral("still no tag"));
    // The refusal is answered OK. The editor stays open with the line unchanged and the typed text
    // still in the field, so it can be corrected.
    m_prompts.queueAnswer(MessageAnswer::Ok);
    press(editor, "cmdOK");
    ASSERT_FALSE(m_prompts.records().isEmpty());
    EXPECT_EQ(m_prompts.records().last().title, QStringLiteral("Tag Cannot Be Changed"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editorLines(editor).at(2), QStringLiteral("no tag here"));
    EXPECT_EQ(field(editor), QStringLiteral("still no tag"));
    // "[Round 3]" has a name to keep, so OK accepts it and it reaches the main window as [Round
    // "3"].
    type(editor, "txtSelected", QStringLiteral("[Round 3]"));
    press(editor, "cmdOK");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(tagList().at(1), QStringLiteral("[Site \"Paris \\\"Left Bank\\\"\"]"));
    EXPECT_EQ(tagList().at(2), QStringLiteral("[Round \"3\"]"));
}

TEST_F(TagEditorTest, OkWithNoLinesKeepsTheTagsButMarksTheGameChanged)
{
    START_WINDOW();
    const QStringList before = tagList();
    m_window->board().setGameChanged(false);
    QWidget *editor = openEditor();
    // Every line is cleared before OK. The main window's tags stay as they were, yet the game is
    // still marked changed.
    lines(editor)->clear();
    press(editor, "cmdOK");
    EXPECT_EQ(tagList(), before);
    EXPECT_TRUE(m_window->board().GameChanged());
}

TEST_F(TagEditorTest, TheAccessWordRevealsTheVariationBoardItemAndNothingElse)
{
    START_WINDOW();
    QAction *item = m_window->menuItem(QStringLiteral("mnuToolsVariationBoard"));
    ASSERT_FALSE(item->isVisible());
    m_window->board().setGameChanged(false);
    const QStringList before = tagList();
    QWidget *editor = openEditor();
    // The access word is typed as the value of row 0. OK then reveals the hidden menu item and
    // closes the editor, without writing the word into any tag or marking the game changed.
    lines(editor)->setCurrentRow(0);
    type(editor, "txtSelected", QStringLiteral("RevealTools"));
    press(editor, "cmdOK");
    EXPECT_TRUE(item->isVisible());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(tagList(), before);
    EXPECT_FALSE(m_window->board().GameChanged());

    // Cancel leaves the main window alone; a new opening starts from its lines.
    settle();
    editor = openEditor();
    lines(editor)->item(0)->setText(QStringLiteral("changed"));
    // cmdClose is Cancel: the changed row 0 never reaches the main window, and the next opening
    // copies the main window's lines afresh.
    press(editor, "cmdClose");
    EXPECT_EQ(tagList(), before);
    settle();
    editor = openEditor();
    EXPECT_EQ(editorLines(editor), before);
}

// Left open while the main window moves to the next game, the editor shows that game's
// tags: its OK never writes the first game's lines, nor an edit begun on them, over the
// second game.
TEST_F(TagEditorTest, LeftOpenAcrossNextGameItFollowsTheMainWindow)
{
    START_WINDOW();
    openFile(copyOfData(QStringLiteral("pgn2tex/London1851.pgn")));
    click("Load");
    QWidget *editor = openEditor();
    // An edit is left in progress on row 4 before the main window moves on to game 2.
    lines(editor)->setCurrentRow(4);
    type(editor, "txtSelected", QStringLiteral("begun on the first game"));
    click("Next");
    // After Next, the editor's lines are replaced by game 2's and the edit is dropped, so OK
    // writes back only game 2's own lines.
    ASSERT_EQ(m_window->state().CurrentGame, 2);
    const QStringList second = tagList();
    EXPECT_EQ(editorLines(editor), second);
    EXPECT_EQ(selectedLabel(editor), QStringLiteral("Nothing Selected"));
    EXPECT_EQ(field(editor), QString());
    press(editor, "cmdOK");
    EXPECT_EQ(tagList(), second);
    // QStringList::indexOf with a regular expression needs the whole line to match, hence the
    // trailing ".*". The board's White name must equal that line's value.
    const qsizetype white = second.indexOf(QRegularExpression(QStringLiteral("\\[White .*")));
    ASSERT_GE(white, 0);
    EXPECT_EQ(m_window->board().WhitePlayer(), pavisto::tagValue(second.at(white)));
}

// An edited player name reaches the board's name label; the game-list entry still holds
// the old name until the game is saved.
TEST_F(TagEditorTest, AnEditedPlayerNameReachesTheBoardLabels)
{
    START_WINDOW();
    openFile(copyOfData(QStringLiteral("pgn2tex/London1851.pgn")));
    click("Load");
    QWidget *editor = openEditor();
    // The White row is found the same way in the main window's list, which the editor shows in the
    // same order.
    const qsizetype white = tagList().indexOf(QRegularExpression(QStringLiteral("\\[White .*")));
    ASSERT_GE(white, 0);
    lines(editor)->setCurrentRow(int(white));
    type(editor, "txtSelected", QStringLiteral("A. Newname"));
    press(editor, "cmdOK");
    EXPECT_EQ(m_window->board().WhitePlayer(), QStringLiteral("A. Newname"));
    // The White name label inside the board widget must show the new name after OK; its text is
    // printed if it does not.
    auto *label = m_window->board().widget()->findChild<QLabel *>(QStringLiteral("lblWhitePlayer"));
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->text().contains(QStringLiteral("A. Newname"))) << label->text().toStdString();
}
