// The main window's keys: they step and switch games from every focus but a text box
// being edited.

#include "main_window_fixture.h"

#include <QTest>

using testsupport::MainWindowTest;

namespace {

const char London[] = "pgn2tex/London1851.pgn";

} // namespace

class KeysTest : public MainWindowTest {
protected:
    void loadFirstGameInActiveWindow()
    {
        openFile(copyOfData(QLatin1String(London)));
        click("Load");
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // A key pressed while the widget has the focus, as a user presses it.
    void press(QWidget *widget, QKeyCombination key)
    {
        widget->setFocus();
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
    }

    qint16 ply() const { return m_window->board().Ply(); }
};

TEST_F(KeysTest, StepKeysWorkFromEveryFocusButAnEditedTextBox)
{
    START_WINDOW();
    loadFirstGameInActiveWindow();
    const qint16 length = m_window->board().GameLength();
    ASSERT_GT(length, 3);
    for (const char *name : {"Tolvar1", "lstPGNFiles", "lstTags", "txtMoveList", "txtPreview"}) {
        SCOPED_TRACE(name);
        QWidget *focus = control(name);
        ASSERT_NE(focus, nullptr);
        press(focus, Qt::Key_Right);
        press(focus, Qt::Key_Right);
        EXPECT_EQ(ply(), 2);
        press(focus, Qt::Key_Left);
        EXPECT_EQ(ply(), 1);
        press(focus, Qt::Key_End);
        EXPECT_EQ(ply(), length);
        press(focus, Qt::Key_Home);
        EXPECT_EQ(ply(), 0);
        EXPECT_EQ(labelText("lblPly"), QStringLiteral("Ply: 0"));
    }

    // The annotation box keeps its keys: the cursor moves, the board does not.
    auto *annotation = control<QPlainTextEdit>("txtAnnotation");
    press(annotation, Qt::Key_F);
    press(annotation, Qt::Key_Left);
    press(annotation, Qt::Key_Right);
    press(annotation, Qt::Key_End);
    EXPECT_EQ(ply(), 0);
    EXPECT_EQ(annotation->toPlainText(), QStringLiteral("f"));
    EXPECT_EQ(m_window->board().ColorView(), QStringLiteral("W"));
}

TEST_F(KeysTest, GameSaveAndViewKeys)
{
    START_WINDOW();
    loadFirstGameInActiveWindow();
    QWidget *list = gameList();
    press(list, Qt::Key_Down);
    EXPECT_EQ(listIndex(), 1);
    EXPECT_EQ(m_window->state().CurrentGame, 2);
    press(control("txtMoveList"), Qt::Key_PageDown);
    EXPECT_EQ(m_window->state().CurrentGame, 3);
    press(control("lstTags"), Qt::Key_Up);
    press(list, Qt::Key_PageUp);
    EXPECT_EQ(listIndex(), 0);
    EXPECT_EQ(m_window->state().CurrentGame, 1);

    press(list, Qt::Key_F);
    EXPECT_EQ(m_window->board().ColorView(), QStringLiteral("B"));
    press(control("Tolvar1"), Qt::Key_F);
    EXPECT_EQ(m_window->board().ColorView(), QStringLiteral("W"));

    // Ctrl+S is Save Game: the changed game goes back into the list, which then needs
    // Save All (Ctrl+Shift+S) to reach the file.
    m_window->board().setGameChanged(true);
    m_window->UpdateCommandState();
    press(list, Qt::CTRL | Qt::Key_S);
    EXPECT_FALSE(m_window->board().GameChanged());
    EXPECT_TRUE(m_window->state().FileChanged);
    press(list, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    EXPECT_FALSE(m_window->state().FileChanged);
}
