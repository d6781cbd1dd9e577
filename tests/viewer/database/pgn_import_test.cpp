/*
 * Checks how PGN bytes become a GameDatabase: how games are split at tag lines, blank lines,
 * results, escape lines and comments, and how every stored text is normalised to CRLF. It also
 * covers LineReader's line ends, a file read that fails part way, import progress reports, the
 * game list text, the database's empty and allocated states, encoding detection and round trips,
 * and counting plies in movetext. Most tests go through test::imported and compare what tags() and
 * moves() hold, numbering games from 1.
 */
#include "test_files.h"

#include "viewer/database/file_io.h"
#include "viewer/database/line_reader.h"
#include "viewer/database/movetext_plies.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace pavisto;

namespace {

struct Game {
    QString tags;
    QString moves;
};

struct SplitCase {
    const char *name;
    QByteArray file;
    std::vector<Game> games;
};

void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }

class GameSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(GameSplitting, StoresEachGamesTagsAndMovetext)
{
    const SplitCase &c = GetParam();
    const GameDatabase games = test::imported(c.file);
    // ASSERT stops on a count mismatch, so c.games is never indexed past its end.
    ASSERT_EQ(games.count(), int(c.games.size()));
    for (int i = 0; i < games.count(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(games.tags(i + 1), c.games[i].tags);
        EXPECT_EQ(games.moves(i + 1), c.games[i].moves);
        EXPECT_FALSE(games.isDeleted(i + 1));
    }
}

// Each stored tag line ends in CRLF, and each movetext line gets a blank and then CRLF. A game
// without tags keeps its first line in both parts, and a lone result leaves the movetext empty. An
// escape line or tag line after the tags starts a new game, and a blank line ends the movetext
// even inside a comment. Only blanks are trimmed, never tabs. A comment line right after the tags
// joins the tags, but after a blank line it opens the movetext.
INSTANTIATE_TEST_SUITE_P(
    Import, GameSplitting,
    testing::Values(
        SplitCase{"EveryLineEndKind",
                  "[A \"1\"]\r[B \"2\"]\n[C \"3\"]\r\n\n1. e4\r\n2. Nf3 1-0\n",
                  {{"[A \"1\"]\r\n[B \"2\"]\r\n[C \"3\"]\r\n", "1. e4 \r\n2. Nf3 1-0 \r\n"}}},
        SplitCase{"ByteOrderMarkIsNotPartOfTheFirstLine",
                  "\xEF\xBB\xBF[Event \"x\"]\n\n1. e4 *\n",
                  {{"[Event \"x\"]\r\n", "1. e4 * \r\n"}}},
        SplitCase{"BlankAndEscapeLinesBetweenGamesAreSkipped",
                  "%header\n\n\n[A]\n\n1. e4 *\n\n%x\n   \n\n[B]\n\n1. d4 *\n",
                  {{"[A]\r\n", "1. e4 * \r\n"}, {"[B]\r\n", "1. d4 * \r\n"}}},
        SplitCase{"MovetextEndsAtItsResultLine",
                  "[A]\n1. e4 e5\n2. Nf3 Nc6 1-0\n[B]\n1. d4 1/2-1/2\n",
                  {{"[A]\r\n", "1. e4 e5 \r\n2. Nf3 Nc6 1-0 \r\n"}, {"[B]\r\n", "1. d4 1/2-1/2 \r\n"}}},
        SplitCase{
            "TagLineAfterMovetextStartsTheNextGame",
            "[A]\n\n1. e4 e5\n[B]\n[C]\n\n1. d4\n2. c4\n[D]\n1. f4 *\n",
            {{"[A]\r\n", "1. e4 e5 \r\n"}, {"[B]\r\n[C]\r\n", "1. d4 \r\n2. c4 \r\n"}, {"[D]\r\n", "1. f4 * \r\n"}}},
        // Inside a brace comment a line's first character starts nothing: a '%' is
        // no escape line, a '[' no tag line, and a result does not end the game.
        SplitCase{"LinesInsideACommentAreCommentText",
                  "[A]\n\n1. e4 {a comment\n%not an escape\n[not a tag] drawn 1/2-1/2\n} e5 ; {\n%x\n2. Nf3 *\n",
                  {{"[A]\r\n", "1. e4 {a comment \r\n%not an escape \r\n[not a tag] drawn 1/2-1/2 \r\n} e5 ; { \r\n"
                               "2. Nf3 * \r\n"}}},
        SplitCase{"GameWithoutTagsKeepsItsFirstLineInBoth",
                  "1. e4 e5 2. Nf3 1-0\n",
                  {{"1. e4 e5 2. Nf3 1-0\r\n", "1. e4 e5 2. Nf3 1-0 \r\n"}}},
        // One that opens with a comment too, its comment spanning lines; a comment line
        // followed by tag lines stays in the tag section.
        SplitCase{"GameWithoutTagsThatOpensWithAComment",
                  "{opening\n[not a tag]} 1. e4 e5\n2. Nf3 1-0\n\n{note}\n[B]\n\n1. d4 *\n",
                  {{"{opening\r\n", "{opening \r\n[not a tag]} 1. e4 e5 \r\n2. Nf3 1-0 \r\n"},
                   {"{note}\r\n[B]\r\n", "1. d4 * \r\n"}}},
        SplitCase{"LoneResultIsNoGameOfItsOwn",
                  "[A]\n\n*\n\n[B]\n\n1. e4 *\n",
                  {{"[A]\r\n", ""}, {"[B]\r\n", "1. e4 * \r\n"}}},
        SplitCase{"EscapeLineAfterTheTagsEndsTheGame",
                  "[A]\n\n%c\n1. e4 *\n",
                  {{"[A]\r\n", ""}, {"1. e4 *\r\n", "1. e4 * \r\n"}}},
        SplitCase{"TagsFollowedByTheNextGamesTagsStartThatGame",
                  "[A]\n\n[B]\n\n1. e4 *\n",
                  {{"[A]\r\n", ""}, {"[B]\r\n", "1. e4 * \r\n"}}},
        SplitCase{"BlankLineInsideACommentEndsTheMovetext",
                  "[A]\n\n1. e4 {a\n\nb} e5 *\n",
                  {{"[A]\r\n", "1. e4 {a \r\n"}, {"b} e5 *\r\n", ""}}},
        SplitCase{"EscapeLinesInsideMovetextAreLeftOut",
                  "[A]\n\n1. e4\n%skip 1-0 x\n2. e5 *\n",
                  {{"[A]\r\n", "1. e4 \r\n2. e5 * \r\n"}}},
        SplitCase{"OnlyBlanksAreTrimmedNotTabs",
                  "  [A \"x\"]   \n\t[B]\n\n  1. e4    \n2. e5 *  \n",
                  {{"[A \"x\"]\r\n\t[B]\r\n", "1. e4 \r\n2. e5 * \r\n"}}},
        SplitCase{"CommentLineRightAfterTagsBelongsToTheTags",
                  "[A]\n{c}\n1. e4 *\n\n[B]\n\n{d}\n1. d4 *\n",
                  {{"[A]\r\n{c}\r\n", "1. e4 * \r\n"}, {"[B]\r\n", "{d} \r\n1. d4 * \r\n"}}},
        SplitCase{"FileEndsInsideTagsOrMovetext",
                  "[A]\n\n1. e4\n\n[B]\n[C]",
                  {{"[A]\r\n", "1. e4 \r\n"}, {"[B]\r\n[C]\r\n", ""}}},
        SplitCase{"TrailingCtrlZIsNotAGame", "[A]\r\n\r\n1. e4 *\r\n\x1A", {{"[A]\r\n", "1. e4 * \r\n"}}},
        SplitCase{"EmptyFile", "", {}}, SplitCase{"OnlyBlankAndEscapeLines", "\r\n   \r\n%x\r\n", {}}));

TEST(LineReader, SplitsAtEveryLineEndAndKeepsPosition)
{
    // The input mixes CRLF, lone CR and LF. In "\r\r\n" a lone CR is followed by a CRLF, which
    // gives "d" and then an empty line.
    const QByteArray text("a\r\nb\rc\n\nd\r\r\ne");
    LineReader reader(text);
    QList<QByteArray> lines;
    while (!reader.atEnd())
        lines.append(reader.next().toByteArray());
    EXPECT_EQ(lines, (QList<QByteArray>{"a", "b", "c", "", "d", "", "e"}));
    // After the last line the position is the whole text size, even though "e" has no line end.
    EXPECT_EQ(reader.position(), text.size());
}

// A read error part way, as a disk gives one: /proc/self/mem read across a mapping of a
// one-page file that is two pages long hands out the file's page, then fails on the page
// past its end. The failing page stays mapped, so no allocation can fill the place.
TEST(FileRead, FailurePartWayKeepsTheBytesReadAndTheReason)
{
    const long page = ::sysconf(_SC_PAGESIZE);
    QByteArray text = "[A]\n\n1. e4 *\n\n[B]\n\n1. d4 *\n";
    // Padding with newlines makes the file exactly one page, so the mapping's second page lies
    // past its end. Blank lines add no game, so the two games still import.
    text.append(page - text.size(), '\n');
    QTemporaryFile backing;
    ASSERT_TRUE(backing.open());
    ASSERT_EQ(backing.write(text), page);
    ASSERT_TRUE(backing.flush());
    void *pages = ::mmap(nullptr, size_t(2 * page), PROT_READ, MAP_SHARED, backing.handle(), 0);
    ASSERT_NE(pages, MAP_FAILED);

    QFile memory(QStringLiteral("/proc/self/mem"));
    ASSERT_TRUE(memory.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    // The seek offset into /proc/self/mem is the mapping's address, so the read starts at the
    // mapped file page.
    ASSERT_TRUE(memory.seek(qint64(reinterpret_cast<quintptr>(pages))));
    const FileContents contents = readAllBytes(memory);
    ::munmap(pages, size_t(2 * page));
    EXPECT_EQ(contents.bytes, text);
    EXPECT_EQ(contents.error, QStringLiteral("Input/output error"));
    EXPECT_EQ(test::imported(contents.bytes).count(), 2);

    const FileContents missing = readFileBytes(QStringLiteral("/nonexistent/file.pgn"));
    // A file that cannot be opened gives no bytes and a set error.
    EXPECT_TRUE(missing.bytes.isEmpty());
    EXPECT_TRUE(missing.error);
}

TEST(ImportProgress, PercentIsThePositionRoundedDownTo128AndHalfToEven)
{
    // The position is first rounded down to a multiple of 128, then the percentage is rounded half
    // to even. For 1000 of 1000 the position becomes 896 and 89.6 rounds to 90; 128 of 1024 is
    // 12.5, rounding to 12; 384 of 1024 is 37.5, rounding to 38.
    EXPECT_EQ(percentRead(0, 1000), 0);
    EXPECT_EQ(percentRead(127, 1000), 0);
    EXPECT_EQ(percentRead(128, 1000), 13);  // 12.8
    EXPECT_EQ(percentRead(128, 1024), 12);  // 12.5
    EXPECT_EQ(percentRead(384, 1024), 38);  // 37.5
    EXPECT_EQ(percentRead(1000, 1000), 90); // 896 of 1000
    EXPECT_EQ(percentRead(1024, 1024), 100);
}

TEST(ImportProgress, ReportsTheCountBeforeEachGame)
{
    QByteArray file;
    const QByteArray game = "[Event \"Some event with a longer name\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n\n";
    for (int i = 0; i < 40; ++i)
        file += game;
    QList<int> counts;
    QList<int> percents;
    GameDatabase games;
    // The callback runs once before each of the 40 games. It gets the count imported so far, from
    // 0 to 39, and the percent for the offset where that game starts, i times the game's byte
    // length.
    const ImportResult result = importPgn(games, file, [&](int count, int percent) {
        counts.append(count);
        percents.append(percent);
    });
    EXPECT_EQ(result.count, 40);
    ASSERT_EQ(counts.size(), 40);
    for (int i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i], i);
        EXPECT_EQ(percents[i], percentRead(i * game.size(), file.size()));
    }
}

TEST(GameList, EntryIsTheTagLinesJoinedBySpaces)
{
    const GameDatabase games = test::imported("[A \"1\"]\n[B \"2\"]\n\n1. e4 *\n\n1. d4 *\n\n[C]\n\n*\n");
    // Each tag line is followed by one blank. A game without tags shows its first movetext line,
    // and a game whose tag text is only a line end shows the placeholder.
    EXPECT_EQ(games.listText(1), "[A \"1\"] [B \"2\"] ");
    EXPECT_EQ(games.listText(2), "1. d4 * ");
    EXPECT_EQ(games.listText(3), "[C] ");

    GameDatabase saved;
    saved.appendGame("\r\n", "*\r\n");
    EXPECT_EQ(saved.listText(1), "??? No Tags Found ???");
}

TEST(GameDatabaseState, NotAllocatedUntilCreatedAndOutOfRangeGamesAreEmpty)
{
    // A default database is not allocated: contains() is false, setDeleted on a missing game
    // changes nothing, and record(0) is an empty, undeleted record. clear() allocates it,
    // appendGame returns the new game's number counting from 1, and a record beyond the count is
    // empty.
    GameDatabase games;
    EXPECT_FALSE(games.isAllocated());
    EXPECT_FALSE(games.contains(1));
    games.setDeleted(1, true);
    EXPECT_EQ(games.count(), 0);
    const GameRecord none = games.record(0);
    EXPECT_TRUE(none.Tags.isEmpty());
    EXPECT_FALSE(none.Deleted);

    games.clear();
    EXPECT_TRUE(games.isAllocated());
    EXPECT_EQ(games.appendGame("[A]\r\n\r\n", "1. e4 *\r\n"), 1);
    EXPECT_EQ(games.appendGame("[B]\r\n\r\n", "1. d4 *\r\n"), 2);
    games.replaceGame(1, "[C]\r\n\r\n", "*\r\n");
    EXPECT_EQ(games.tags(1), "[C]\r\n\r\n");
    EXPECT_EQ(games.tags(2), "[B]\r\n\r\n");
    games.setDeleted(2, true);
    EXPECT_TRUE(games.record(2).Deleted);
    EXPECT_TRUE(games.record(99).Moves.isEmpty());
}

TEST(Encoding, DetectedPerFile)
{
    // Plain ASCII or valid UTF-8 gives Utf8, and a leading mark gives Utf8Bom. Any invalid
    // sequence, such as a lone high byte, an overlong form, a surrogate or a cut-off sequence,
    // gives Windows1252.
    EXPECT_EQ(detectEncoding("plain [A]"), TextEncoding::Utf8);
    EXPECT_EQ(detectEncoding("\xEF\xBB\xBF[A]"), TextEncoding::Utf8Bom);
    EXPECT_EQ(detectEncoding("Caf\xC3\xA9"), TextEncoding::Utf8);
    EXPECT_EQ(detectEncoding("Caf\xE9"), TextEncoding::Windows1252);
    EXPECT_EQ(detectEncoding("\xC0\xAF"), TextEncoding::Windows1252);     // overlong
    EXPECT_EQ(detectEncoding("\xED\xA0\x80"), TextEncoding::Windows1252); // surrogate
    EXPECT_EQ(detectEncoding("ab\xE2\x82"), TextEncoding::Windows1252);   // cut short

    const GameDatabase games = test::imported("[White \"Fran\xE7ois\"]\n[Black \"\x80 \x81\"]\n\n1. e4 *\n");
    EXPECT_EQ(games.encoding(), TextEncoding::Windows1252);
    // 0x80 decodes to the euro sign, while 0x81, which has no Windows-1252 character, decodes to
    // U+0081.
    EXPECT_EQ(games.tags(1), QString::fromUtf8("[White \"François\"]\r\n[Black \"€ \u0081\"]\r\n"));
}

TEST(Encoding, EveryWindows1252ByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // All 256 byte values must round-trip. encodeText returns an empty optional for a character
    // the encoding lacks, as with Ж.
    const std::optional<QByteArray> back =
        encodeText(decodeText(all, TextEncoding::Windows1252), TextEncoding::Windows1252);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
    EXPECT_FALSE(encodeText(QString::fromUtf8("Ж"), TextEncoding::Windows1252));
}

TEST(Encoding, MarkInsideTheFileIsKeptAsText)
{
    // Two files with byte-order marks joined into one: only the first mark is not text.
    const GameDatabase games = test::imported("\xEF\xBB\xBF[A]\n\n1. e4 *\n\n\xEF\xBB\xBF[B]\n\n1. d4 *\n");
    ASSERT_EQ(games.count(), 2);
    EXPECT_EQ(games.tags(1), "[A]\r\n");
    EXPECT_EQ(games.tags(2), QChar(0xFEFF) + QStringLiteral("[B]\r\n"));
    const QByteArray marks("\xEF\xBB\xBF\xEF\xBB\xBFx");
    // Both marks decode as U+FEFF characters, which with x makes three characters, and they encode
    // back to the same bytes.
    EXPECT_EQ(decodeText(marks, TextEncoding::Utf8).size(), 3);
    EXPECT_EQ(encodeText(decodeText(marks, TextEncoding::Utf8), TextEncoding::Utf8), marks);
}

} // namespace

TEST(MovetextPlies, CountsTheMovesTheBoardWouldTake)
{
    // Moves are counted outside comments and variations, skipping move numbers, NAGs, !? marks,
    // e.p. or ep, and text from ; to the line end. Counting stops at a result or an unclosed
    // brace, so 3. d4 after 1-0 and Nf3 after the open brace are not counted.
    const std::pair<const char *, int> rows[] = {
        {"", 0},
        {"1. e4 e5 2. Nf3 *", 3},
        {"1.e4 {c 2. d4} (1. d4 d5 (1... Nf6)) e5 $1 !? 2. 0-0-0 Nf6!? 1-0 3. d4", 4},
        {"12... e5 ; 13. x y\r\n13. Nf3", 2},
        {"1. e4 e5 {unclosed 2. Nf3", 2},
        {"3. exf6 e.p. Nf6 4. d4 c5 5. dxc6 ep *", 5},
    };
    for (const auto &[text, plies] : rows)
        EXPECT_EQ(pavisto::movetextPlies(QString::fromLatin1(text)), plies) << text;
}
