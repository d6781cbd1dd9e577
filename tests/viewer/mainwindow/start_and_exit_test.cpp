// Start-up with and without a startup file, and shut-down writing it.

#include "main_window_fixture.h"

#include "viewer/dialogs/frm_variation.h"

using platform::MessageAnswer;
using testsupport::MainWindowTest;

TEST_F(MainWindowTest, StartsWithDefaultsWithoutAStartupFile)
{
    START_WINDOW();
    const pavisto::ViewerState &state = m_window->state();
    EXPECT_EQ(state.AutoPlayMode, pavisto::PlayMode::NextGame);
    EXPECT_EQ(state.AutoPlaySpeed, 1);
    EXPECT_EQ(state.MoveListStyle, pavisto::ListStyle::List);
    EXPECT_FALSE(state.AutoPlayOn);
    EXPECT_TRUE(state.MainWindowOpen);
    // -1 means no current game; `Games` stays unallocated until a file is read.
    EXPECT_EQ(state.CurrentGame, -1);
    EXPECT_FALSE(state.Games.isAllocated());

    pavisto::BoardProxy &board = m_window->board();
    EXPECT_EQ(board.PromotionPiece(), QStringLiteral("Q"));
    EXPECT_EQ(board.LightSquareColor(), 0xFFFFFFu);
    EXPECT_EQ(board.DarkSquareColor(), 0xC0C0C0u);
    // The result is read through the control's property id, not through a proxy accessor.
    EXPECT_EQ(board.property(tolvar::dispid::GameResult).toString(), QStringLiteral("*")); // from the stored settings
    pavisto::BoardProxy &second = m_window->variationBoard().board();
    EXPECT_EQ(second.LightSquareColor(), 0xFFFFFFu);
    EXPECT_EQ(second.DarkSquareColor(), 0xC0C0C0u);
    // The variation board exists from the start with the same colours but stays hidden.
    EXPECT_FALSE(m_window->variationBoard().isVisible());

    EXPECT_EQ(tagList(), (QStringList{"[Event \"?\"]", "[Site \"?\"]", "[Date \"????.??.??\"]", "[Round \"?\"]",
                                      "[White \"?\"]", "[Black \"?\"]", "[Result \"*\"]"}));
    EXPECT_EQ(labelText("lblPly"), QStringLiteral("Ply: 0"));
    EXPECT_EQ(labelText("lblOnMove"), QStringLiteral("On Move: W"));
    EXPECT_FALSE(m_window->menuItem(QStringLiteral("mnuFileLoad"))->isEnabled());
    // Starting without a startup file raises no prompt.
    EXPECT_TRUE(m_prompts.records().isEmpty());
}

TEST_F(MainWindowTest, StartupFileSetsTheOptionsOfBothBoards)
{
    // Six CRLF lines: promotion piece, auto-play letters, speed, move-list style, light colour,
    // dark colour. The dark value -2147483633 is read as an unsigned 32-bit value: 4294967296 -
    // 2147483633 = 2147483663, which is 0x8000000F.
    writeFile(startupFile(), "R\r\nPS\r\n 5 \r\nA\r\n 255\r\n-2147483633\r\n");
    START_WINDOW();
    const pavisto::ViewerState &state = m_window->state();
    EXPECT_EQ(state.AutoPlayMode, pavisto::PlayMode::Stop);
    EXPECT_EQ(state.AutoPlaySpeed, 5);
    EXPECT_EQ(state.MoveListStyle, pavisto::ListStyle::Annotated);
    EXPECT_EQ(m_window->board().PromotionPiece(), QStringLiteral("R"));
    EXPECT_EQ(m_window->board().LightSquareColor(), 255u);
    EXPECT_EQ(m_window->board().DarkSquareColor(), 0x8000000Fu);
    pavisto::BoardProxy &second = m_window->variationBoard().board();
    // The second board gets the same options from the same file.
    EXPECT_EQ(second.PromotionPiece(), QStringLiteral("R"));
    EXPECT_EQ(second.LightSquareColor(), 255u);
    EXPECT_EQ(second.DarkSquareColor(), 0x8000000Fu);
}

// A hand-edited file may name a mode or style the viewer does not know: auto play and
// the move list then work as without a file, and the exit writes the defaults' letters.
TEST_F(MainWindowTest, UnknownModeLettersInTheStartupFileGiveTheDefaults)
{
    writeFile(startupFile(), "Q\r\nPX\r\n 5 \r\nZ\r\n 255\r\n 0\r\n");
    START_WINDOW();
    EXPECT_EQ(m_window->state().AutoPlayMode, pavisto::PlayMode::NextGame);
    EXPECT_EQ(m_window->state().MoveListStyle, pavisto::ListStyle::List);
    EXPECT_EQ(m_window->state().AutoPlaySpeed, 5);
    m_window->show();
    EXPECT_TRUE(m_window->close());
    QFile file(startupFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The promotion piece and speed are written back as read, while the unknown `PX` and `Z` come
    // back as the defaults' letters `PNP` and `L`.
    EXPECT_EQ(file.readAll(), QByteArray("Q\r\nPNP\r\n 5 \r\nL\r\n 255\r\n 0\r\n"));
}

TEST_F(MainWindowTest, OrderlyExitWritesTheStartupFile)
{
    START_WINDOW();
    m_window->state().AutoPlaySpeed = 12;
    m_window->board().setPromotionPiece(QStringLiteral("N"));
    m_window->show();
    EXPECT_TRUE(m_window->close());
    QFile file(startupFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Numbers are written with a leading space, and the speed with spaces on both sides. 16777215
    // is 0xFFFFFF and 12632256 is 0xC0C0C0, the default colours.
    EXPECT_EQ(file.readAll(), QByteArray("N\r\nPNP\r\n 12 \r\nL\r\n 16777215\r\n 12632256\r\n"));
}

TEST_F(MainWindowTest, CancelledPromptAtExitKeepsTheWindowAndTheFile)
{
    writeFile(startupFile(), "Q\r\nPR\r\n");
    START_WINDOW();
    m_window->show();
    m_window->board().setGameChanged(true);

    // Ctrl+Q with an unsaved game, answered Cancel.
    m_prompts.queueAnswer(MessageAnswer::Cancel);
    // Exit through the menu item, the same path Ctrl+Q takes.
    m_window->menuItem(QStringLiteral("mnuFileExit"))->trigger();
    EXPECT_TRUE(m_window->isVisible());
    ASSERT_EQ(m_prompts.records().size(), 1);
    EXPECT_EQ(m_prompts.records()[0].title, QStringLiteral("Unsaved Game Changes"));
    QFile file(startupFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The short two-line file is left untouched byte for byte, proving nothing was written.
    EXPECT_EQ(file.readAll(), QByteArray("Q\r\nPR\r\n"));
    file.close();

    // The unsaved-file prompt cancelled after the game prompt was answered No.
    m_window->state().FileChanged = true;
    m_prompts.queueAnswer(MessageAnswer::No);
    m_prompts.queueAnswer(MessageAnswer::Cancel);
    // `close()` returns false because the second prompt was cancelled.
    EXPECT_FALSE(m_window->close());
    EXPECT_EQ(m_prompts.records().last().title, QStringLiteral("Unsaved File Changes"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Q\r\nPR\r\n"));
    file.close();

    // No and No: the window closes and the file is rewritten whole.
    m_prompts.queueAnswer(MessageAnswer::No);
    m_prompts.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(m_window->close());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Six lines ending in `\r\n` split on `\n` into six parts plus an empty one after the last
    // newline: 7.
    EXPECT_EQ(file.readAll().split('\n').size(), 7);
}

TEST_F(MainWindowTest, VariationBoardOpensFromTheToolbarAndOnlyHidesWhenClosed)
{
    START_WINDOW();
    click("Variation");
    EXPECT_TRUE(m_window->variationBoard().isVisible());
    EXPECT_EQ(m_window->variationBoard().windowTitle(), QStringLiteral("Variation Board"));
    // Closing only hides the dialog; the same object is shown again on the next click.
    m_window->variationBoard().close();
    EXPECT_FALSE(m_window->variationBoard().isVisible());
    click("Variation");
    EXPECT_TRUE(m_window->variationBoard().isVisible());
}
