// Auto play, annotations, the move-list jump and the file commands from the window.

#include "main_window_fixture.h"

#include "platform/qt_prompts.h"

#include <QAbstractTextDocumentLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

using platform::MessageAnswer;
using testsupport::MainWindowTest;

namespace {

// Fifty knight moves on each side: the halfmove clock counts up to 100 at the end.
QByteArray knightShuffle()
{
    // Move n gets "n. Nf3 Nf6 " when n is odd and "n. Ng1 Ng8 " when even, e.g. "1. Nf3 Nf6 2. Ng1
    // Ng8 ". The knights return home every two moves, and 50 move numbers give 100 plies with no
    // pawn move or capture.
    QByteArray moves;
    for (int n = 1; n <= 50; ++n)
        moves += QByteArray::number(n) + (n % 2 ? ". Nf3 Nf6 " : ". Ng1 Ng8 ");
    // The tags and an empty line come first, and the moves end with the "*" result.
    return "[Event \"Shuffle\"]\r\n[White \"A\"]\r\n[Black \"B\"]\r\n\r\n" + moves + "*\r\n";
}

// Prompts that run an event loop while a message box is "open", as a real dialog does,
// and then let the prompts below answer.
class EventLoopPrompts final : public platform::Prompts {
public:
    // Holds a pointer to the prompts it wraps, which must outlive it.
    explicit EventLoopPrompts(platform::Prompts &below) : m_previous(&below) {}

    platform::MessageAnswer message(const platform::MessageRequest &request) override
    {
        // qWait processes events for 150 ms, so timers (auto play among them) fire as they would
        // under an open dialog. whileOpen runs after that span, and the wrapped prompts then give
        // the answer.
        QTest::qWait(150);
        if (whileOpen)
            whileOpen();
        return m_previous->message(request);
    }
    // Every other prompt goes straight to the wrapped prompts.
    std::optional<QString> input(const platform::InputRequest &r) override { return m_previous->input(r); }
    std::optional<QString> openFileName(const platform::FileRequest &r) override { return m_previous->openFileName(r); }
    std::optional<QString> saveFileName(const platform::FileRequest &r) override { return m_previous->saveFileName(r); }
    std::optional<quint32> color(quint32 initial) override { return m_previous->color(initial); }

    // Set by a test to act while the message is "open"; when empty it is skipped.
    std::function<void()> whileOpen;

private:
    platform::Prompts *m_previous;
};

// Message boxes as real QMessageBoxes, each closed by the next queued way as soon as
// it is open; the other prompts are answered by the prompts below.
class RealMessageBoxes final : public platform::Prompts {
public:
    enum class Way { Escape, CloseBox };

    explicit RealMessageBoxes(platform::Prompts &below) : m_previous(&below) {}

    void queue(Way way) { m_ways.push_back(way); }
    const QStringList &titles() const { return m_titles; }
    void clearTitles() { m_titles.clear(); }

    platform::MessageAnswer message(const platform::MessageRequest &request) override
    {
        // Each title is recorded, whether or not a way is queued.
        m_titles << request.title;
        if (!m_ways.empty()) {
            const Way way = m_ways.front();
            m_ways.pop_front();
            // The zero timer fires only once the box's modal loop runs, so activeModalWidget is
            // the box by then. The assertion inside the lambda can only leave the lambda.
            QTimer::singleShot(0, [way] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                if (way == Way::CloseBox) {
                    box->close();
                    return;
                }
                // Escape goes to the box's focus widget when it has one, as a real key press
                // would.
                QWidget *focus = box->focusWidget();
                QTest::keyClick(focus ? focus : box, Qt::Key_Escape);
            });
        }
        // QtPrompts shows the real box and returns the answer that closing it gives.
        return m_real.message(request);
    }
    std::optional<QString> input(const platform::InputRequest &r) override { return m_previous->input(r); }
    std::optional<QString> openFileName(const platform::FileRequest &r) override { return m_previous->openFileName(r); }
    std::optional<QString> saveFileName(const platform::FileRequest &r) override { return m_previous->saveFileName(r); }
    std::optional<quint32> color(quint32 initial) override { return m_previous->color(initial); }

private:
    platform::QtPrompts m_real;
    platform::Prompts *m_previous;
    std::deque<Way> m_ways;
    QStringList m_titles;
};

} // namespace

class CommandsTest : public MainWindowTest {
protected:
    QTimer *timer1() const { return m_window->findChild<QTimer *>(QStringLiteral("Timer1")); }

    // Starts auto play and runs it with a short interval until the condition holds.
    template<typename Condition>
    bool autoPlayUntil(Condition condition, int timeoutMs = 5000)
    {
        click("StartAP");
        // First checks that StartAP set the interval to the speed in seconds, then shortens it to
        // 1 ms. qWaitFor keeps events flowing until the condition holds or the timeout passes.
        EXPECT_EQ(timer1()->interval(), m_window->state().AutoPlaySpeed * 1000);
        timer1()->setInterval(1);
        return QTest::qWaitFor(condition, timeoutMs);
    }

    void openPhilidor() { openFile(copyOfData(QStringLiteral("pgn2tex/Philidor.pgn"))); }
};

TEST_F(CommandsTest, AutoPlayStopsAtTheEndInModePlayStop)
{
    START_WINDOW();
    openPhilidor();
    click("Load");
    m_window->state().AutoPlayMode = pavisto::PlayMode::Stop;
    // End followed by two Backs leaves two plies to play.
    click("End");
    click("Back");
    click("Back");
    EXPECT_TRUE(autoPlayUntil([this] { return !m_window->state().AutoPlayOn; }));
    EXPECT_EQ(m_window->board().Ply(), m_window->board().GameLength());
    EXPECT_FALSE(timer1()->isActive());
    EXPECT_FALSE(m_window->toolbarButton(QStringLiteral("StopAP"))->isEnabled());
    EXPECT_FALSE(m_window->toolbarButton(QStringLiteral("StartAP"))->isEnabled()); // at the end
}

TEST_F(CommandsTest, AutoPlayRepeatsTheGameInModePlayRepeat)
{
    START_WINDOW();
    openPhilidor();
    click("Load");
    m_window->state().AutoPlayMode = pavisto::PlayMode::Repeat;
    click("End");
    click("Back");
    bool sawEnd = false;
    EXPECT_TRUE(autoPlayUntil([&] {
        // sawEnd latches once the end is reached, so the wait succeeds only after the game has
        // restarted and reached ply 1.
        sawEnd = sawEnd || m_window->board().Ply() == m_window->board().GameLength();
        return sawEnd && m_window->board().Ply() == 1;
    }));
    EXPECT_TRUE(m_window->state().AutoPlayOn);
    EXPECT_TRUE(m_window->toolbarButton(QStringLiteral("StopAP"))->isEnabled());
    EXPECT_FALSE(m_window->toolbarButton(QStringLiteral("StartAP"))->isEnabled());
    click("StopAP");
    EXPECT_FALSE(timer1()->isActive());
    EXPECT_FALSE(m_window->state().AutoPlayOn);
}

TEST_F(CommandsTest, AutoPlayRunsOneMovePerSpeedInSeconds)
{
    START_WINDOW();
    // Speeds outside 1..90 come only from a hand-edited startup file.
    const std::pair<qint16, int> speeds[] = {{1, 1000}, {45, 45000}, {90, 90000}, {0, 1000}, {200, 90000}};
    // The second value is the expected interval in ms: speed 0 is raised to 1 second and 200 is
    // lowered to 90.
    for (const auto &[speed, interval] : speeds) {
        m_window->state().AutoPlaySpeed = speed;
        click("StartAP");
        EXPECT_EQ(timer1()->interval(), interval) << speed;
        EXPECT_TRUE(timer1()->isActive()) << speed;
        click("StopAP");
        EXPECT_FALSE(timer1()->isActive()) << speed;
    }
}

TEST_F(CommandsTest, AutoPlayRepeatOnAnEmptyGameStaysAtTheStart)
{
    START_WINDOW();
    m_window->state().AutoPlayMode = pavisto::PlayMode::Repeat;
    int ticks = 0;
    // The test's own connection counts timer ticks. On an empty game, five ticks pass with the ply
    // still 0 and auto play on.
    QObject::connect(timer1(), &QTimer::timeout, m_window.get(), [&ticks] { ++ticks; });
    EXPECT_TRUE(autoPlayUntil([&] { return ticks >= 5; }));
    EXPECT_EQ(m_window->board().Ply(), 0);
    EXPECT_TRUE(m_window->state().AutoPlayOn);
    click("StopAP");
}

TEST_F(CommandsTest, AutoPlayGoesOnToTheNextOrPreviousGame)
{
    START_WINDOW();
    openPhilidor();
    // Play - Next - Play from game 5 to the end of game 6, where it stops.
    selectGame(4);
    click("Load");
    click("End");
    m_window->state().AutoPlayMode = pavisto::PlayMode::NextGame;
    EXPECT_TRUE(autoPlayUntil([this] { return !m_window->state().AutoPlayOn; }, 20000));
    // Game 6 is the last of the six, so play stops at its end.
    EXPECT_EQ(m_window->state().CurrentGame, 6);
    EXPECT_EQ(m_window->board().Ply(), m_window->board().GameLength());

    // Play - Prev - Play from the end of game 2 goes to game 1 and stops at its end.
    selectGame(1);
    click("Load");
    click("End");
    m_window->state().AutoPlayMode = pavisto::PlayMode::PreviousGame;
    EXPECT_TRUE(autoPlayUntil([this] { return !m_window->state().AutoPlayOn; }, 20000));
    // From the end of game 2, going back loads game 1.
    EXPECT_EQ(m_window->state().CurrentGame, 1);
    EXPECT_EQ(m_window->board().Ply(), m_window->board().GameLength());
}

TEST_F(CommandsTest, FiftyMoveNoticeComesWhenFiftyMovesHavePassed)
{
    START_WINDOW();
    const QString path = m_dir.filePath(QStringLiteral("shuffle.pgn"));
    writeFile(path, knightShuffle());
    openFile(path);
    click("Load");
    ASSERT_EQ(m_window->board().GameLength(), 100);
    // Records are cleared so that only notices from the navigation below count.
    m_prompts.clearRecords();
    m_window->board().NavigatePly(50);
    // Moving with NavigatePly and updating the status by hand shows the clock at 50 and raises no
    // notice.
    m_window->ShowBoardStatus();
    m_window->UpdateCommandState();
    EXPECT_EQ(labelText("lblFifty"), QStringLiteral("50 Move: 50"));
    EXPECT_TRUE(m_prompts.records().isEmpty());

    m_window->board().NavigatePly(99);
    // Forward from ply 99 brings the clock to 100 and raises the notice once.
    click("Forward");
    EXPECT_EQ(labelText("lblFifty"), QStringLiteral("50 Move: 100"));
    ASSERT_EQ(m_prompts.records().size(), 1);
    const auto &notice = m_prompts.records()[0];
    EXPECT_EQ(notice.title, QStringLiteral("50 Move Rule"));
    EXPECT_EQ(notice.text,
              QStringLiteral("Fifty move rule:\r\n\r\nIt has been 50 moves since the last pawn move or capture."));
    EXPECT_EQ(notice.icon, platform::MessageIcon::Information);
}

TEST_F(CommandsTest, NothingAdvancesWhileAPromptIsOpen)
{
    EventLoopPrompts loop(m_prompts); // below the window's own count of open prompts
    m_windowPrompts = &loop;
    START_WINDOW();
    const QString path = m_dir.filePath(QStringLiteral("shuffle.pgn"));
    writeFile(path, knightShuffle());
    openFile(path);
    click("Load");
    m_window->board().NavigatePly(98);
    // In Stop mode, play from ply 98 reaches ply 100, where the notice opens.
    m_window->state().AutoPlayMode = pavisto::PlayMode::Stop;
    std::optional<int> plyInPrompt;
    // Runs inside the 150 ms loop. Neither this Forward click nor the timer's ticks may move the
    // board past 100.
    loop.whileOpen = [&] {
        // A command from inside the prompt is not run either.
        click("Forward");
        plyInPrompt = m_window->board().Ply();
    };
    // The notice at ply 100 is open for 150 ms, in which the 1 ms timer fires often.
    EXPECT_TRUE(autoPlayUntil([&] { return plyInPrompt.has_value(); }));
    // The board stands at the notice's ply both inside the prompt and after it.
    EXPECT_EQ(plyInPrompt, 100);
    EXPECT_EQ(m_window->board().Ply(), 100);
    click("StopAP");
}

TEST_F(CommandsTest, AnnotationsAreAppliedClearedAndShownInTheAnnotatedStyle)
{
    START_WINDOW();
    openPhilidor();
    click("Load");
    // The annotated style is chosen so the move list shows notes in braces.
    m_window->state().MoveListStyle = pavisto::ListStyle::Annotated;
    m_window->ShowMoveList();
    click("Forward");
    auto *box = control<QPlainTextEdit>("txtAnnotation");
    box->setPlainText(QStringLiteral("the king's pawn"));
    // Apply stores the text on the current move, marks the game changed and enables Save.
    QTest::mouseClick(control<QPushButton>("cmdSetAnno"), Qt::LeftButton);
    EXPECT_TRUE(m_window->board().GameChanged());
    EXPECT_TRUE(m_window->toolbarButton(QStringLiteral("Save"))->isEnabled());
    EXPECT_TRUE(moveListBox().contains(QStringLiteral("{the king's pawn}")));

    // Clear empties the box only; a step away and back shows the stored text again.
    QTest::mouseClick(control<QPushButton>("cmdClearAnnotation"), Qt::LeftButton);
    EXPECT_EQ(box->toPlainText(), QString());
    click("Forward");
    click("Back");
    EXPECT_EQ(box->toPlainText(), QStringLiteral("the king's pawn"));

    // A line break crosses to the board as CR LF and comes back as a line break.
    box->setPlainText(QStringLiteral("two\nlines"));
    QTest::mouseClick(control<QPushButton>("cmdSetAnno"), Qt::LeftButton);
    // The board keeps CRLF, while the box shows LF.
    EXPECT_EQ(m_window->board().ReadAnnotation(), QStringLiteral("two\r\nlines"));
    click("Forward");
    click("Back");
    EXPECT_EQ(box->toPlainText(), QStringLiteral("two\nlines"));

    // In the list style the box is unchanged by Apply.
    m_window->state().MoveListStyle = pavisto::ListStyle::List;
    m_window->ShowMoveList();
    const QString list = moveListBox();
    box->setPlainText(QStringLiteral("other"));
    QTest::mouseClick(control<QPushButton>("cmdSetAnno"), Qt::LeftButton);
    EXPECT_EQ(moveListBox(), list);

    // The changed game asks before another is loaded; Cancel keeps it.
    m_prompts.queueAnswer(MessageAnswer::Cancel);
    // Cancel on the unsaved-game prompt keeps game 1 loaded and row 0 selected.
    click("Next");
    EXPECT_EQ(m_prompts.records().last().title, QStringLiteral("Unsaved Game Changes"));
    EXPECT_EQ(m_window->state().CurrentGame, 1);
    EXPECT_EQ(listIndex(), 0);
}

// Escape and the title bar's close box on the real unsaved-game prompt cancel: the
// annotated game stays on the board, changed, and the window stays open.
TEST_F(CommandsTest, EscapeOrTheCloseBoxOnTheUnsavedGamePromptKeepTheGame)
{
    RealMessageBoxes boxes(m_prompts);
    m_windowPrompts = &boxes;
    START_WINDOW();
    openPhilidor();
    click("Load");
    click("Forward");
    control<QPlainTextEdit>("txtAnnotation")->setPlainText(QStringLiteral("keep me"));
    QTest::mouseClick(control<QPushButton>("cmdSetAnno"), Qt::LeftButton);
    // The move list is kept, so each cancel below can be shown to leave it unchanged.
    const QString moves = m_window->board().MoveList_A();

    using Way = RealMessageBoxes::Way;
    for (const Way way : {Way::Escape, Way::CloseBox}) {
        // Each way is queued twice: once for the prompt Next raises and once for the one close()
        // raises. close() returning false means the window stays open.
        boxes.queue(way);
        click("Next");
        boxes.queue(way);
        EXPECT_FALSE(m_window->close());
        EXPECT_EQ(boxes.titles(), QStringList(2, QStringLiteral("Unsaved Game Changes")));
        EXPECT_EQ(m_window->state().CurrentGame, 1);
        EXPECT_EQ(listIndex(), 0);
        EXPECT_TRUE(m_window->board().GameChanged());
        EXPECT_EQ(m_window->board().MoveList_A(), moves);
        EXPECT_EQ(m_window->board().ReadAnnotation(), QStringLiteral("keep me"));
        // Titles are cleared so the next round counts only its own two prompts.
        boxes.clearTitles();
    }
}

// Auto play does not move on while the annotation box holds typed text: the move would
// refill the box. Once the text is applied the game goes on and the note stays.
TEST_F(CommandsTest, AutoPlayWaitsWhileTheAnnotationBoxHoldsTypedText)
{
    START_WINDOW();
    openPhilidor();
    click("Load");
    m_window->state().AutoPlayMode = pavisto::PlayMode::Stop;
    auto *box = control<QPlainTextEdit>("txtAnnotation");
    // Typed with key clicks, so the box holds keyboard input rather than text set by code.
    QTest::keyClicks(box, QStringLiteral("a plan"));
    click("StartAP");
    timer1()->setInterval(1);
    // For 100 ms at a 1 ms interval, the ply stays 0 and the typed text stays in the box.
    QTest::qWait(100);
    EXPECT_EQ(m_window->board().Ply(), 0);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("a plan"));

    QTest::mouseClick(control<QPushButton>("cmdSetAnno"), Qt::LeftButton);
    // After Apply, auto play moves on again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_window->board().Ply() >= 2; }, 5000));
    click("StopAP");
    // Back at ply 0, the note applied there is read back from the board.
    m_window->board().NavigatePly(0);
    EXPECT_EQ(m_window->board().ReadAnnotation(), QStringLiteral("a plan"));
    EXPECT_TRUE(m_window->board().GameChanged());
}

TEST_F(CommandsTest, DoubleClickOnAMoveNumberJumpsToThePositionAfterBlacksMove)
{
    START_WINDOW();
    openFile(copyOfData(QStringLiteral("pgn2tex/London1851.pgn")));
    click("Load");
    for (const char *style : {"L", "P", "A"}) {
        // listStyleOf maps the letters L, P and A to a style; the dereference relies on each
        // letter being known.
        m_window->state().MoveListStyle = *pavisto::listStyleOf(QLatin1String(style));
        m_window->ShowMoveList();
        auto *box = control<QPlainTextEdit>("txtMoveList");
        const QString text = box->toPlainText();
        const qsizetype at = text.indexOf(QStringLiteral("12."));
        ASSERT_GE(at, 0) << style;
        QTextCursor cursor = box->textCursor();
        // One past the "1", the cursor is inside the number. Its rectangle is taken before the
        // board is sent back to ply 0, and the double click there jumps to ply 24.
        cursor.setPosition(int(at) + 1);
        box->setTextCursor(cursor);
        const QRect place = box->cursorRect();
        m_window->board().NavigatePly(0);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, place.center());
        // In the paragraph style the number stands right before its move ("12.Nf3").
        EXPECT_EQ(m_window->board().Ply(), 24) << style;
        if (QLatin1String(style) == QLatin1String("P")) {
            // at + 3 is the character right after "12.".
            EXPECT_NE(text.at(at + 3), QLatin1Char(' ')) << "the fixture shows the joined word";
            // A double click on the move itself is no jump.
            cursor.setPosition(int(at) + 4);
            box->setTextCursor(cursor);
            m_window->board().NavigatePly(0);
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect().center());
            EXPECT_EQ(m_window->board().Ply(), 0);
        }
    }
}

TEST_F(CommandsTest, SaveGameReplacesTheRecordAndSaveAllWritesTheFile)
{
    START_WINDOW();
    const QString path = copyOfData(QStringLiteral("pgn2tex/Philidor.pgn"));
    openFile(path);
    selectGame(1);
    // Row 1 is game 2. Save writes the board's game back into record 2 and marks the file, not the
    // game, changed.
    click("Load");
    click("Forward");
    control<QPlainTextEdit>("txtAnnotation")->setPlainText(QStringLiteral("note"));
    QTest::mouseClick(control<QPushButton>("cmdSetAnno"), Qt::LeftButton);
    click("Save");
    const pavisto::ViewerState &state = m_window->state();
    EXPECT_TRUE(state.FileChanged);
    EXPECT_FALSE(m_window->board().GameChanged());
    EXPECT_EQ(listIndex(), 1);
    EXPECT_TRUE(state.Games.moves(2).contains(QStringLiteral("{note}")));
    // The stored tags end with the blank line that separates them from the moves.
    EXPECT_TRUE(state.Games.tags(2).endsWith(QStringLiteral("\r\n\r\n")));
    EXPECT_TRUE(m_window->toolbarButton(QStringLiteral("SaveAll"))->isEnabled());
    EXPECT_FALSE(m_window->toolbarButton(QStringLiteral("Save"))->isEnabled());

    // Save Game As writes the board's game alone to the chosen file.
    const QString single = m_dir.filePath(QStringLiteral("single.pgn"));
    // Save Game As asks for a path, and the queued text answers it.
    m_prompts.queueText(single);
    trigger("mnuFileSaveAs");
    QFile singleFile(single);
    ASSERT_TRUE(singleFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(singleFile.readAll().startsWith("[Event "));

    m_prompts.clearRecords();
    click("SaveAll");
    EXPECT_TRUE(m_prompts.records().isEmpty()); // the opened file, no dialog
    EXPECT_FALSE(state.FileChanged);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Save All wrote the note to the opened file's own path.
    EXPECT_TRUE(file.readAll().contains("{note}"));

    // Save All As asks for a name.
    const QString other = m_dir.filePath(QStringLiteral("other.pgn"));
    m_prompts.queueText(other);
    trigger("mnuFileSaveAllAs");
    EXPECT_TRUE(QFile::exists(other));
    // Save All As puts the new path into the window title.
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Ludrin Basics - ") + other);
}

TEST_F(CommandsTest, CloseAsksAndClearsOnlyWhenConfirmed)
{
    START_WINDOW();
    openPhilidor();
    click("Load");
    m_window->board().setGameChanged(true);

    m_prompts.queueAnswer(MessageAnswer::Cancel); // unsaved game
    click("Close");
    EXPECT_EQ(gameList()->model()->rowCount(), 6);

    m_prompts.queueAnswer(MessageAnswer::No); // unsaved game
    m_prompts.queueAnswer(MessageAnswer::No); // confirmation
    click("Close");
    // Answering No to the confirmation keeps all six games and game 1.
    EXPECT_EQ(m_prompts.records().last().title, QStringLiteral("Confirm Clear All Games"));
    EXPECT_EQ(gameList()->model()->rowCount(), 6);
    EXPECT_EQ(m_window->state().CurrentGame, 1);

    m_prompts.queueAnswer(MessageAnswer::No);
    m_prompts.queueAnswer(MessageAnswer::Yes);
    // The menu item acts like the toolbar button. With Yes, every game goes: no current game (-1),
    // no file name, empty status panel and preview, seven fresh tag lines, and Load and Close turn
    // off.
    trigger("mnuFileClose");
    EXPECT_EQ(gameList()->model()->rowCount(), 0);
    EXPECT_EQ(m_window->state().CurrentGame, -1);
    EXPECT_EQ(m_window->state().PGNFileName, QString());
    EXPECT_EQ(m_window->statusPanelText(1), QString());
    EXPECT_EQ(control<QPlainTextEdit>("txtPreview")->toPlainText(), QString());
    EXPECT_EQ(tagList().size(), 7);
    EXPECT_FALSE(m_window->toolbarButton(QStringLiteral("Load"))->isEnabled());
    EXPECT_FALSE(m_window->toolbarButton(QStringLiteral("Close"))->isEnabled());
}

TEST_F(CommandsTest, NewGameAsksFirstAndResetsTheBoard)
{
    START_WINDOW();
    openPhilidor();
    click("Load");
    click("End");
    m_window->board().setGameChanged(true);
    m_prompts.queueAnswer(MessageAnswer::Cancel);
    click("New");
    // Cancel on the unsaved-game prompt leaves game 1 loaded.
    EXPECT_EQ(m_window->state().CurrentGame, 1);
    m_prompts.queueAnswer(MessageAnswer::No);
    trigger("mnuFileNew");
    // No discards the changes and resets the board: no current game, length and ply 0, and an
    // empty move list.
    EXPECT_EQ(m_window->state().CurrentGame, -1);
    EXPECT_EQ(m_window->board().GameLength(), 0);
    EXPECT_EQ(labelText("lblPly"), QStringLiteral("Ply: 0"));
    EXPECT_EQ(moveListBox(), QString());
    EXPECT_EQ(listIndex(), 0); // the selection stays
}

TEST_F(CommandsTest, MarkAsDeletedFlipsTheSelectedGameOnly)
{
    START_WINDOW();
    QAction *item = nullptr;
    openPhilidor();
    item = m_window->menuItem(QStringLiteral("mnuEditmarkDeleted"));
    // The menu item and the toolbar button show the same deleted mark.
    QAction *button = m_window->toolbarButton(QStringLiteral("Delete"));
    selectGame(2);
    trigger("mnuEditmarkDeleted");
    // Row 2 is game 3.
    EXPECT_TRUE(m_window->state().Games.isDeleted(3));
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(m_window->state().FileChanged); // exit, Open and Close ask first

    // Selection shows the mark; loading too.
    selectGame(0);
    EXPECT_FALSE(button->isChecked());
    selectGame(2);
    EXPECT_TRUE(button->isChecked());
    click("Load");
    EXPECT_TRUE(item->isChecked());

    button->trigger(); // the toolbar button flips it back
    EXPECT_FALSE(m_window->state().Games.isDeleted(3));
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(button->isChecked());

    // With no game selected nothing happens.
    gameList()->setCurrentIndex({});
    trigger("mnuEditmarkDeleted");
    button->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(button->isChecked());
    // All six games end up unmarked.
    for (int game = 1; game <= 6; ++game)
        EXPECT_FALSE(m_window->state().Games.isDeleted(game)) << game;
}

TEST_F(CommandsTest, ReverseViewTurnsTheBoard)
{
    START_WINDOW();
    click("Cycle");
    EXPECT_EQ(m_window->board().ColorView(), QStringLiteral("B"));
    // Cycle and the Reverse menu item each flip the view.
    trigger("mnuBoardReverse");
    EXPECT_EQ(m_window->board().ColorView(), QStringLiteral("W"));
}

TEST_F(CommandsTest, ListStyleKeepsItsColumnsAtAnyWidth)
{
    START_WINDOW();
    openFile(copyOfData(QStringLiteral("pgn2tex/London1851.pgn")));
    click("Load");
    m_window->show();
    auto *box = control<QPlainTextEdit>("txtMoveList");
    // The checks run on a wide and on a narrow window.
    for (int width : {900, 500}) {
        SCOPED_TRACE(width);
        m_window->resize(width, 600);
        QApplication::processEvents();
        m_window->state().MoveListStyle = pavisto::ListStyle::List;
        m_window->ShowMoveList();
        // One line a move pair, Black's moves one below the other.
        std::optional<int> blackColumn;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            box->document()->documentLayout()->blockBoundingRect(block); // lays the block out
            // Each block must fit on one line, even in the narrow window.
            ASSERT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
            const int tab = int(block.text().indexOf(QLatin1Char('\t')));
            if (tab < 0)
                continue;
            // The x of the first character after the tab, where Black's move starts, must be the
            // same on every line.
            const qreal x = block.layout()->lineAt(0).cursorToX(tab + 1);
            if (!blackColumn)
                blackColumn = int(x);
            EXPECT_EQ(int(x), *blackColumn) << block.text().toStdString();
        }
        ASSERT_TRUE(blackColumn);
        // The paragraph style wraps at the box's width again.
        m_window->state().MoveListStyle = pavisto::ListStyle::Paragraph;
        m_window->ShowMoveList();
        box->document()->documentLayout()->blockBoundingRect(box->document()->begin());
        // At both widths, the first paragraph block wraps onto more than one line.
        EXPECT_GT(box->document()->begin().layout()->lineCount(), 1);
    }
}
