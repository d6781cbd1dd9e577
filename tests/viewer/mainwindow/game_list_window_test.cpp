/*
 * Drives the main window's game list through the shared window fixture, using five small games
 * whose White, Black and ply values give distinct sort orders. rows() and selected() read the list
 * back as game numbers through GameListModel::GameRole, so assertions name games rather than rows.
 * The tests check the columns and count label, that opening reads while the event loop still runs,
 * that the selection follows its game through sorting and quick filtering, that navigation, delete
 * and find walk the visible order, and that column widths and sort survive a restart.
 */
#include "main_window_fixture.h"

#include "viewer/database/game_columns.h"
#include "viewer/database/game_list_model.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>

using pavisto::GameColumn;
using pavisto::GameListModel;

namespace {

// Five games; by White they sort 2, 4, 5, 1, 3. Game k has k plies.
const QByteArray FiveGames =
    "[Event \"Paris\"]\n[White \"Morphy\"]\n[Black \"Anderssen\"]\n[ECO \"C51\"]\n\n1. e4 *\n\n"
    "[Event \"London\"]\n[White \"Anderssen\"]\n[Black \"Kieseritzky\"]\n[ECO \"C33\"]\n\n1. e4 e5 *\n\n"
    "[Event \"World Championship\"]\n[White \"Steinitz\"]\n[Black \"Zukertort\"]\n[ECO \"D26\"]\n\n1. e4 e5 2. Nf3 "
    "*\n\n"
    "[Event \"Berlin\"]\n[White \"Anderssen\"]\n[Black \"Dufresne\"]\n[ECO \"C52\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n\n"
    "[Event \"New York\"]\n[White \"Capablanca\"]\n[Black \"Marshall\"]\n[ECO \"C89\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 "
    "*\n\n";

// Each test starts the window with START_WINDOW_OR_SKIP before using these helpers, which all
// reach the list through gameList() or named controls.
class GameListTest : public testsupport::MainWindowTest {
protected:
    void openFiveGames()
    {
        const QString path = m_dir.filePath(QStringLiteral("five.pgn"));
        writeFile(path, FiveGames);
        openFile(path);
        // Opening leaves a record of the open-file prompt; clearing the records here leaves only
        // prompts raised by the test itself, which CommandsFollowTheVisibleOrder relies on when it
        // expects none.
        m_prompts.clearRecords();
    }

    // The game of the selected row, -1 for none.
    int selected() const
    {
        const QModelIndex current = gameList()->currentIndex();
        // GameRole holds the 1-based game number, so after selectGame(2) on the unsorted list this
        // returns 3.
        return current.isValid() ? current.data(GameListModel::GameRole).toInt() : -1;
    }

    std::vector<int> rows() const
    {
        std::vector<int> games;
        const QAbstractItemModel *model = gameList()->model();
        // The loop walks the view's model, so the result follows display order after sorting and
        // filtering, e.g. {2, 4, 5, 1, 3} after an ascending White sort.
        for (int row = 0; row < model->rowCount(); ++row)
            games.push_back(model->index(row, 0).data(GameListModel::GameRole).toInt());
        return games;
    }

    void sortBy(GameColumn column, Qt::SortOrder order = Qt::AscendingOrder)
    {
        // The enum value is used directly as the section index, so GameColumn has to stay in the
        // same order as the header titles checked in the first test.
        gameList()->sortByColumn(int(column), order);
    }

    // The tests check rows straight after this call, so the filter must take effect without
    // waiting on the event loop.
    void filter(const QString &text) { control<QLineEdit>("txtQuickFilter")->setText(text); }
    QString countText() const { return labelText("lblListCount"); }
};

TEST_F(GameListTest, ShowsColumnsTheCountAndTheTagLines)
{
    START_WINDOW_OR_SKIP();
    // Before any file is open, the count label still reads zero of zero.
    EXPECT_EQ(countText(), "0 of 0 games");
    openFiveGames();
    const QAbstractItemModel *model = gameList()->model();
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
        titles << model->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"#", "White", "Black", "Result", "Date", "Event", "Site", "Round", "ECO", "Plies"}));
    EXPECT_EQ(model->index(2, int(GameColumn::White)).data().toString(), "Steinitz");
    EXPECT_EQ(model->index(2, int(GameColumn::Event)).data().toString(), "World Championship");
    EXPECT_EQ(model->index(4, int(GameColumn::Number)).data().toInt(), 5);
    EXPECT_EQ(model->index(3, int(GameColumn::Plies)).data().toInt(), 4);
    // The tooltip joins the game's tag lines with a space after each one, the last included.
    EXPECT_EQ(model->index(0, int(GameColumn::Eco)).data(Qt::ToolTipRole).toString(),
              "[Event \"Paris\"] [White \"Morphy\"] [Black \"Anderssen\"] [ECO \"C51\"] ");
    EXPECT_EQ(countText(), "5 of 5 games");
    EXPECT_EQ(m_window->statusPanelText(1), "Game 1 Of 5");
}

// Open reads the file beside the event loop: a timer set before Open fires while the
// games are not in yet; then the list shows them all.
TEST_F(GameListTest, OpenKeepsTheWindowAnsweringWhileItReads)
{
    START_WINDOW_OR_SKIP();
    const QString path = m_dir.filePath(QStringLiteral("five.pgn"));
    writeFile(path, FiveGames);
    bool fired = false;
    int gamesThen = -1;
    QTimer::singleShot(0, m_window.get(), [&] {
        fired = true;
        gamesThen = m_window->state().Games.count();
    });
    openFile(path);
    ASSERT_TRUE(fired);
    EXPECT_EQ(gamesThen, 0);
    EXPECT_FALSE(control("frmLoadFile")->isVisible());
    // Once openFile returns, all five games are listed in file order and the first one is
    // selected.
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(selected(), 1);
}

TEST_F(GameListTest, SelectionStaysOnTheGameAcrossSortAndFilter)
{
    START_WINDOW_OR_SKIP();
    openFiveGames();
    selectGame(2);
    ASSERT_EQ(selected(), 3);

    sortBy(GameColumn::White);
    // Ascending by White gives Anderssen (2, 4), Capablanca (5), Morphy (1), Steinitz (3), so game
    // 3 sits on row 4, which listIndex reports.
    EXPECT_EQ(rows(), (std::vector<int>{2, 4, 5, 1, 3}));
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(listIndex(), 4);
    sortBy(GameColumn::Plies, Qt::DescendingOrder);
    EXPECT_EQ(rows(), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(selected(), 3);
    sortBy(GameColumn::White, Qt::DescendingOrder);
    // In descending order the two Anderssen games still keep file order, 2 before 4, so ties are
    // not reversed.
    EXPECT_EQ(rows(), (std::vector<int>{3, 1, 5, 2, 4}));
    EXPECT_EQ(selected(), 3);

    filter(QStringLiteral("zukert"));
    // Only game 3 has Zukertort, matched from a lowercase fragment.
    EXPECT_EQ(rows(), (std::vector<int>{3}));
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(countText(), "1 of 5 games");

    // Hidden by the filter, the game is selected again once the filter shows it.
    filter(QStringLiteral("anderssen"));
    // Anderssen is White in games 2 and 4 and Black in game 1, so the filter matches Black as well
    // as White; game 3 drops out and nothing is selected.
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(countText(), "3 of 5 games");
    filter(QString());
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(m_window->statusPanelText(1), "Game 3 Of 5");
}

TEST_F(GameListTest, CommandsFollowTheVisibleOrder)
{
    START_WINDOW_OR_SKIP();
    openFiveGames();
    sortBy(GameColumn::White);
    filter(QStringLiteral("anderssen"));
    // The ascending White sort puts Anderssen's games 2 and 4 before Morphy's game 1, and the
    // filter keeps only these three.
    ASSERT_EQ(rows(), (std::vector<int>{2, 4, 1}));
    selectGame(0);
    click("Load");
    EXPECT_EQ(m_window->state().CurrentGame, 2);
    // Game 2 has two plies, which shows that the board holds the first visible row's game and not
    // game 1.
    EXPECT_EQ(m_window->board().GameLength(), 2);
    click("Next");
    EXPECT_EQ(m_window->state().CurrentGame, 4);
    click("Next");
    EXPECT_EQ(m_window->state().CurrentGame, 1);
    // Game 1 is the last visible row, so Next is off even though games 3 and 5 follow it in the
    // file.
    EXPECT_FALSE(m_window->toolbarButton(QStringLiteral("Next"))->isEnabled());
    click("Prev");
    EXPECT_EQ(m_window->state().CurrentGame, 4);

    click("Delete");
    EXPECT_TRUE(m_window->state().Games.isDeleted(4));
    // Game 4 is marked rather than removed: it stays on row 1 with DeletedRole set.
    EXPECT_TRUE(gameList()->model()->index(1, 0).data(GameListModel::DeletedRole).toBool());
    EXPECT_FALSE(m_window->state().Games.isDeleted(2));

    // Find steps through the rows the list shows, in their order.
    trigger("mnuEditFind");
    QWidget *find = m_window->findChild<QWidget *>(QStringLiteral("frmFind"));
    ASSERT_NE(find, nullptr);
    find->findChild<QLineEdit *>(QStringLiteral("txtFindString"))->setText(QStringLiteral("e4"));
    find->findChild<QAbstractButton *>(QStringLiteral("cmdFindLast"))->click();
    // Every game contains e4; the last visible row is game 1, and the one before it is game 4,
    // even though 4 is marked deleted.
    EXPECT_EQ(selected(), 1);
    find->findChild<QAbstractButton *>(QStringLiteral("cmdFindPrevious"))->click();
    EXPECT_EQ(selected(), 4);
    find->findChild<QLineEdit *>(QStringLiteral("txtFindString"))->setText(QStringLiteral("Nc6"));
    find->findChild<QAbstractButton *>(QStringLiteral("cmdFindFirst"))->click();
    EXPECT_EQ(selected(), 4); // game 5 holds Nc6 too, but the filter hides it
    // None of the commands above raised a message box.
    EXPECT_TRUE(m_prompts.records().isEmpty());
}

TEST_F(GameListTest, ColumnWidthsAndSortAreKeptBetweenRuns)
{
    START_WINDOW_OR_SKIP();
    gameList()->horizontalHeader()->resizeSection(int(GameColumn::Event), 222);
    sortBy(GameColumn::Black, Qt::DescendingOrder);
    ASSERT_TRUE(m_window->close());
    // The window is closed and destroyed before a fresh one starts, so the width and sort checked
    // below must come from stored settings and not from the old widget.
    m_window.reset();

    START_WINDOW_OR_SKIP();
    EXPECT_EQ(gameList()->horizontalHeader()->sectionSize(int(GameColumn::Event)), 222);
    openFiveGames();
    // Black descending gives Zukertort 3, Marshall 5, Kieseritzky 2, Dufresne 4, Anderssen 1, so
    // the restored sort also applies to a file opened after the restart.
    EXPECT_EQ(rows(), (std::vector<int>{3, 5, 2, 4, 1}));
}

} // namespace
