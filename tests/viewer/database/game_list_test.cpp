#include "test_files.h"

#include "viewer/database/game_columns.h"
#include "viewer/database/game_list_model.h"
#include "viewer/database/game_list_order.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <vector>

using namespace pavisto;

namespace {

TEST(TagLines, ValueOfANamedTag)
{
    const QByteArray tags = "[Event \"Open \\\"A\\\"\"]\r\n  [White \"Doe, J\"]  \n[WhiteElo \"2400\"]\r"
                            "[Black \"\"]\n[Site Nowhere]\n[Round \"3]";
    const std::pair<const char *, const char *> rows[] = {
        {"Event", "Open \\\"A\\\""}, // first and last quote of the line, escapes kept
        {"White", "Doe, J"},         // blanks around the line
        {"WhiteElo", "2400"},        // a longer name is another tag
        {"Black", ""},
        {"Site", nullptr},  // no quotes
        {"Round", nullptr}, // no closing quote
        {"ECO", nullptr},
    };
    for (const auto &[name, expected] : rows) {
        const QByteArrayView value = tagValue(tags, name);
        EXPECT_EQ(value.data() != nullptr, expected != nullptr) << name;
        if (expected) {
            EXPECT_EQ(value, QByteArrayView(expected)) << name;
        }
    }
    EXPECT_EQ(tagText(tagValue(tags, "Event"), TextEncoding::Utf8), "Open \"A\"");
    EXPECT_EQ(tagText("M\xFCller \\\\", TextEncoding::Windows1252), "M\u00FCller \\");
}

// The list reads values from the file's bytes, Load Game from the tag lines as text:
// both must give a game the same value.
TEST(TagLines, BytesAndTextReadTheSameValue)
{
    const char *const lines[] = {
        "[Event \"Open\"] {\"note\"}",    // a quote after the closing bracket
        "[Site \"Paris \"Left Bank\"\"]", // quotes written unescaped
        "[Event \"A \\\"B\\\" \\\\ C\"]", // escapes
        "[Event \"a] b\"]",               // a bracket inside the value
        "[Event \"no bracket\" x",        // no closing bracket
        "[Annotator \"\"]",               // empty
        "[Round \"3]",                    // no closing quote
    };
    for (const char *line : lines) {
        const std::optional<TagLine> tag = parseTagLine(line);
        const std::optional<QString> text = pgnTagValue(QString::fromUtf8(line));
        ASSERT_EQ(tag.has_value(), text.has_value()) << line;
        if (tag) {
            EXPECT_EQ(tagText(tag->value, TextEncoding::Utf8), *text) << line;
        }
    }
}

// Five games whose values tie, differ in letter case, lack a tag or need a numeric
// order; one was changed after the import and one added, so both kinds of games sort.
class ListOrder : public testing::Test {
protected:
    void SetUp() override
    {
        games =
            test::imported("[White \"carlsen\"]\n[Round \"10\"]\n[Date \"2019.01.02\"]\n[ECO \"B90\"]\n\n1. e4 *\n\n"
                           "[White \"Anand\"]\n[Round \"9\"]\n[Event \"Tata Steel\"]\n\n1. d4 *\n\n"
                           "[White \"Carlsen\"]\n[Round \"?\"]\n[Site \"Wijk aan Zee\"]\n\n1. c4 *\n\n"
                           "[Black \"Giri\"]\n[Round \"2\"]\n\n1. Nf3 *\n\n"
                           "[White \"Anand\"]\n[Round \"9\"]\n[Site \"Z\xC3\xBCrich\"]\n\n1. g3 *\n\n");
        games.replaceGame(4, QStringLiteral("[White \"Aronian\"]\r\n[Round \"2\"]\r\n[Black \"Giri\"]\r\n\r\n"),
                          QStringLiteral("1. Nf3 *\r\n"));
        games.appendGame(QStringLiteral("[White \"Zhu\"]\r\n[Event \"Tata Steel Challengers\"]\r\n\r\n"),
                         QStringLiteral("1. b3 *\r\n"));
        order.reload();
    }

    std::vector<int> rows() const
    {
        std::vector<int> list;
        for (int row = 0; row < order.size(); ++row)
            list.push_back(order.gameAt(row));
        return list;
    }

    GameDatabase games;
    GameListOrder order{games};
};

TEST_F(ListOrder, SortsStablyByAnyColumn)
{
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const struct {
        GameColumn column;
        bool descending;
        std::vector<int> games;
    } table[] = {
        {GameColumn::White, false, {2, 5, 4, 1, 3, 6}}, // ties and case-only differences keep file order
        {GameColumn::White, true, {6, 1, 3, 4, 2, 5}},  // descending too
        {GameColumn::Round, false, {4, 2, 5, 1, 6, 3}}, // 2 < 9 < 10, then rounds that are no number
        {GameColumn::Black, false, {1, 2, 3, 5, 6, 4}}, // games without the tag first
        {GameColumn::Date, true, {1, 2, 3, 4, 5, 6}},    {GameColumn::Number, true, {6, 5, 4, 3, 2, 1}},
        {GameColumn::Number, false, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto &row : table) {
        order.sort(row.column, row.descending);
        EXPECT_EQ(rows(), row.games) << int(row.column) << (row.descending ? " descending" : "");
    }
}

TEST_F(ListOrder, FilterKeepsGamesHoldingEveryWord)
{
    const std::pair<const char *, std::vector<int>> table[] = {
        {"", {1, 2, 3, 4, 5, 6}},
        {"   ", {1, 2, 3, 4, 5, 6}},
        {"CARLSEN", {1, 3}},
        {"anand zee", {}},   // every word must be found
        {"tata anand", {2}}, // in any of the columns, in any order
        {"steel", {2, 6}},
        {"b90", {1}},     // ECO
        {"2019.01", {1}}, // date
        {"giri", {4}},    // a changed game by its new tags
        {"aronian", {4}},
        {"zhu", {6}},         // a game added after the import
        {"Z\u00DCRICH", {5}}, // letters outside ASCII ignore case too
        {"zurich", {}},
        {"10", {}},              // the round is not looked at
        {"steel\ttata", {2, 6}}, // any blank separates words
    };
    for (const auto &[text, expected] : table) {
        order.setFilter(QString::fromUtf8(text));
        EXPECT_EQ(rows(), expected) << text;
        EXPECT_EQ(order.total(), 6);
    }
}

TEST_F(ListOrder, SortAndFilterCombineAndFollowChanges)
{
    order.setFilter(QStringLiteral("a"));
    order.sort(GameColumn::White, false);
    EXPECT_EQ(rows(), (std::vector<int>{2, 5, 4, 1, 3, 6}));
    order.setFilter(QStringLiteral("an"));
    EXPECT_EQ(rows(), (std::vector<int>{2, 5, 4, 3}));
    order.setFilter(QStringLiteral("ana"));
    EXPECT_EQ(rows(), (std::vector<int>{2, 5}));
    EXPECT_EQ(order.rowOf(5), 1);
    EXPECT_EQ(order.rowOf(1), -1);
    EXPECT_EQ(order.gameAt(2), 0);

    // A game saved from the board is sorted and filtered by its new tags once the list
    // is filled again.
    games.replaceGame(1, QStringLiteral("[White \"Anatoly\"]\r\n\r\n"), QStringLiteral("*\r\n"));
    order.reload();
    EXPECT_EQ(rows(), (std::vector<int>{2, 5, 1}));
    order.clear();
    EXPECT_EQ(order.size(), 0);
    order.reload();
    EXPECT_EQ(order.size(), 3);
}

// Typing on narrows the games listed before; deleting, changing a word or sorting
// lists from all games again. Each step must list what a fresh filter lists.
TEST_F(ListOrder, TypingOnListsWhatAFreshFilterLists)
{
    const std::pair<bool, const char *> steps[] = {
        {false, "a"},  {false, "an"},        {false, "ana"},      {false, "an"},
        {true, "an"},  {false, "an steel"},  {false, "tata an"},  {false, "tata anand"},
        {false, "st"}, {false, "steel zhu"}, {true, "steel zhu"}, {false, "z\u00FC"},
        {false, "z"},  {false, "zee"},       {false, "zee wijk"}, {false, ""},
    };
    bool descending = false;
    order.sort(GameColumn::White, descending);
    for (const auto &[resort, text] : steps) {
        if (resort) {
            descending = !descending;
            order.sort(GameColumn::White, descending);
        }
        order.setFilter(QString::fromUtf8(text));
        GameListOrder fresh(games);
        fresh.reload();
        fresh.sort(GameColumn::White, descending);
        fresh.setFilter(QString::fromUtf8(text));
        std::vector<int> expected;
        for (int row = 0; row < fresh.size(); ++row)
            expected.push_back(fresh.gameAt(row));
        EXPECT_EQ(rows(), expected) << text;
    }
}

// The values the list shows come from the first tag line of the column's name, for a
// game as read, a changed one and one whose tag section is too long to note places in.
TEST(TagLines, ColumnValuesOfReadAndChangedGames)
{
    const QByteArray longComment(70000, 'x');
    GameDatabase games = test::imported("[White \"A\"]\n[White \"B\"]\n[Round \"1\"]\n\n1. e4 *\n\n"
                                        "[Event \""
                                        + longComment
                                        + "\"]\n[Black \"Long\"]\n\n1. d4 *\n\n"
                                          "[Black \"C\"]\n\n1. c4 *\n");
    games.replaceGame(3, QStringLiteral("[Black \"D\u00E9j\u00E0\"]\r\n\r\n"), QStringLiteral("1. c4 *\r\n"));
    const struct {
        int game;
        GameColumn column;
        QByteArrayView value;
    } table[] = {
        {1, GameColumn::White, "A"},         {1, GameColumn::Round, "1"},
        {1, GameColumn::Black, ""},          {2, GameColumn::Black, "Long"},
        {2, GameColumn::Event, longComment}, {3, GameColumn::Black, "D\xC3\xA9j\xC3\xA0"},
        {3, GameColumn::White, ""},          {1, GameColumn::Number, ""},
        {9, GameColumn::White, ""},
    };
    for (const auto &row : table)
        EXPECT_EQ(games.columnValue(row.game, row.column).bytes, row.value) << row.game << " " << int(row.column);
}

TEST_F(ListOrder, ModelShowsColumnsAndStaysConsistent)
{
    GameListModel model(games);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.refill();
    ASSERT_EQ(model.rowCount(), 6);
    ASSERT_EQ(model.columnCount(), GameColumnCount);
    const auto cell = [&model](int row, GameColumn column, int role = Qt::DisplayRole) {
        return model.data(model.index(row, int(column)), role);
    };
    EXPECT_EQ(model.headerData(int(GameColumn::Eco), Qt::Horizontal).toString(), "ECO");
    EXPECT_EQ(cell(0, GameColumn::Number).toInt(), 1);
    EXPECT_EQ(cell(0, GameColumn::White).toString(), "carlsen");
    EXPECT_EQ(cell(0, GameColumn::Eco).toString(), "B90");
    EXPECT_EQ(cell(1, GameColumn::Black).toString(), "");
    EXPECT_EQ(cell(4, GameColumn::Site).toString(), "Z\u00FCrich");
    EXPECT_EQ(cell(3, GameColumn::White).toString(), "Aronian");
    EXPECT_EQ(cell(1, GameColumn::Event, Qt::ToolTipRole).toString(),
              "[White \"Anand\"] [Round \"9\"] [Event \"Tata Steel\"] ");
    EXPECT_FALSE(cell(2, GameColumn::White, GameListModel::DeletedRole).toBool());

    games.setDeleted(3, true);
    model.gameMarked(3);
    EXPECT_TRUE(cell(2, GameColumn::White, GameListModel::DeletedRole).toBool());

    model.sort(int(GameColumn::White), Qt::DescendingOrder);
    EXPECT_EQ(cell(0, GameColumn::Number).toInt(), 6);
    EXPECT_EQ(model.rowOf(3), 2);
    model.setFilterText(QStringLiteral("carlsen"));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.totalCount(), 6);
    EXPECT_EQ(model.gameAt(0), 1);
    EXPECT_EQ(model.gameAt(1), 3);
    model.gameMarked(5); // not listed: nothing to repaint
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.filterText(), "carlsen");
}

} // namespace
