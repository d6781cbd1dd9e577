/*
 * Checks how a GameDatabase is written back as PGN bytes. Files are imported with test::imported,
 * optionally changed, written through writeDatabase into memory and compared byte for byte. The
 * parameterised Road cases pair a file, a change and the exact expected output, then read the
 * result back to check that each surviving game's list text and moves match. Other tests cover the
 * layout of one game saved from the board, per-game decoding in a mixed-encoding file and
 * saveText's encoding choice.
 */
#include "test_files.h"

#include "viewer/database/pgn_export.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace pavisto;

namespace {

// Captures the writeDatabase output in memory, so the bytes can be compared without writing a
// file.
QByteArray written(const GameDatabase &games)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeDatabase(games, buffer);
    return buffer.data();
}

TEST(SaveLayouts, GameSavedFromTheBoard)
{
    const QStringList tags{"[Event \"?\"]", "[Result \"*\"]"};
    // Each tag line ends in CRLF and is followed by a blank line; an empty tag list leaves only
    // that blank line.
    EXPECT_EQ(savedGameTags(tags), "[Event \"?\"]\r\n[Result \"*\"]\r\n\r\n");
    EXPECT_EQ(savedGameTags({}), "\r\n");
    // LF and a lone CR both become CRLF, and a final CRLF is added.
    EXPECT_EQ(savedGameMoves("1. e4 {a}\n2. d4\r*"), "1. e4 {a}\r\n2. d4\r\n*\r\n");
    EXPECT_EQ(gameFileText(tags, "1. e4\r\n2. d4 *"), "[Event \"?\"]\r\n[Result \"*\"]\r\n\r\n1. e4\r\n2. d4 *\r\n");
}

// A file opened and saved again without a change comes back byte for byte, whatever
// its line ends, encodings, blank lines, escape lines and closing bytes.
TEST(SaveAll, UnchangedFileIsWrittenBackByteForByte)
{
    // The cases cover CRLF, LF and lone CR line ends, trailing blanks, a byte-order mark and a
    // 0xE7 byte next to UTF-8 sequences. They also cover escape lines starting with %, a closing
    // Ctrl-Z, movetext before the first tag and a last line without a line end.
    const QByteArray files[] = {
        "[A]\r\n\r\n1. e4 *\r\n\r\n[B]\r\n\r\n1. d4 *\r\n",
        "[A]\n1. e4 *\n\n\n\n[B]\n\n1. d4 *",
        "[A]\r1. e4  \r\n2. Nf3 *   \n\n[B]\n\n1. d4 *\n\n",
        "\xEF\xBB\xBF[A \"Caf\xC3\xA9\"]\n\n1. e4 *\n\n[B]\n\n*\n\n",
        "%header\n\n[A \"Fran\xE7ois\"]\n\n1. e4 *\n%x\n\n[B \"\xC5\x81\xC3\xB3"
        "d\xC5\xBA\"]\n\n1. d4 *\n\x1A",
        "  \n1. e4 e5\n2. Nf3 1-0\n\n{stray}\n\n[A]\n*\n",
        "\n\n%only escape lines\n\n",
    };
    for (const QByteArray &file : files) {
        SCOPED_TRACE(file.constData());
        EXPECT_EQ(written(test::imported(file)), file);
    }
}

// One case: a file, the change made to its imported games, and the exact bytes Save All must give.
struct Road {
    const char *name;
    QByteArray file;
    std::function<void(GameDatabase &)> change;
    QByteArray expected;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const Road &road, std::ostream *os) { *os << road.name; }

class SaveAllRoad : public testing::TestWithParam<Road> {};

// A change to one game leaves every other game's bytes as they were.
TEST_P(SaveAllRoad, KeepsTheBytesOfEveryOtherGame)
{
    const Road &road = GetParam();
    GameDatabase games = test::imported(road.file);
    road.change(games);
    const QByteArray once = written(games);
    EXPECT_EQ(once, road.expected);
    // The file reads back into the games that were written.
    const GameDatabase back = test::imported(once);
    // The written file numbers its games without the deleted ones, so game counts those while
    // original walks the old numbers.
    int game = 0;
    for (int original = 1; original <= games.count(); ++original) {
        if (games.isDeleted(original))
            continue;
        ++game;
        SCOPED_TRACE(original);
        EXPECT_EQ(back.listText(game), games.listText(original));
        // Moves are compared after simplified() because the stored movetext of a replaced game
        // differs in blanks and line ends from the movetext read back.
        EXPECT_EQ(back.moves(game).simplified(), games.moves(original).simplified());
    }
    EXPECT_EQ(back.count(), game);
}

// This only marks the game, and the written file leaves it out.
void deleteGame(GameDatabase &games, int game) { games.setDeleted(game, true); }

void replaceWith(GameDatabase &games, int game, const char *tag, const char *moves)
{
    // Builds the replacement the way a game saved from the board is built. That is why changed
    // games come out with CRLF line ends even in LF files.
    games.replaceGame(game, savedGameTags({QString::fromUtf8(tag)}), savedGameMoves(QString::fromUtf8(moves)));
}

// The expected outputs drop a deleted game's bytes up to the next game, but keep a byte-order mark
// or a closing Ctrl-Z. Neighbours that ran together are parted by a blank line, and a new game
// after a last line without a line end gets "\n\n" first.
INSTANTIATE_TEST_SUITE_P(
    SaveAll, SaveAllRoad,
    testing::Values(
        Road{"ChangedGameInACrLfFile", "[A]\r\n\r\n1. e4  *\r\n\r\n[B]\r\n1. d4 *\r\n\r\n[C]\r\n\r\n1. c4 *\r\n",
             [](GameDatabase &g) { replaceWith(g, 2, "[B2]", "1. f4 *"); },
             "[A]\r\n\r\n1. e4  *\r\n\r\n[B2]\r\n\r\n1. f4 *\r\n\r\n[C]\r\n\r\n1. c4 *\r\n"},
        Road{"DeletedGameInAnLfFileWithEscapeLines", "[A]\n1. e4 *\n%a\n\n[B]\n\n1. d4 *\n%b\n[C]\n\n1. c4 *",
             [](GameDatabase &g) { deleteGame(g, 2); }, "[A]\n1. e4 *\n%a\n\n[C]\n\n1. c4 *"},
        Road{"DeletedLastGameKeepsTheClosingCtrlZ", "[A]\r\n\r\n1. e4 *\r\n\r\n[B]\r\n\r\n1. d4 *\r\n\x1A",
             [](GameDatabase &g) { deleteGame(g, 2); }, "[A]\r\n\r\n1. e4 *\r\n\r\n\x1A"},
        Road{"DeletedFirstGameKeepsTheByteOrderMark", "\xEF\xBB\xBF[A]\n\n1. e4 *\n\n[B]\n\n1. d4 *\n",
             [](GameDatabase &g) { deleteGame(g, 1); }, "\xEF\xBB\xBF[B]\n\n1. d4 *\n"},
        // Games that followed each other without a blank line are kept apart once
        // the game between them is gone.
        Road{"NeighboursWithoutBlankLinesAreKeptApart", "[A]\n1. e4\n[B]\n1. d4\n2. Nf3 1-0\n1. c4 *",
             [](GameDatabase &g) { deleteGame(g, 2); }, "[A]\n1. e4\n\n1. c4 *"},
        Road{"GameWithoutMovesBeforeAGameWithoutTags", "[A]\n\n*\n[B]\n\n1. d4 *\n\n%x\n1. c4 *\n",
             [](GameDatabase &g) { deleteGame(g, 2); }, "[A]\n\n*\n\n1. c4 *\n"},
        Road{"GameWithoutMovesAndOnlyBlankLinesAfterIt", "[A]\n\n[B]\n1. d4 *\n\n1. c4 *\n",
             [](GameDatabase &g) { deleteGame(g, 2); }, "[A]\n\n*\n\n1. c4 *\n"},
        Road{"LineEndAfterALoneCrIsNotJoinedIntoCrLf", "[A]\n1. e4\r[B]\r1. d4\r2. c4 1-0\r1. c4 *",
             [](GameDatabase &g) { deleteGame(g, 2); }, "[A]\n1. e4\r\r1. c4 *"},
        Road{"ChangedGameWithoutMovesBeforeAGameOpeningWithAComment", "[A]\n\n1. e4 *\n\n{c}\n1. d4 *\n",
             [](GameDatabase &g) { replaceWith(g, 1, "[R]", ""); }, "[R]\r\n\r\n\r\n\r\n*\n\n{c}\n1. d4 *\n"},
        Road{"NewGameAfterALastLineWithoutLineEnd", "[A]\n\n1. e4 *",
             [](GameDatabase &g) { g.appendGame(savedGameTags({"[N]"}), savedGameMoves("1. f4 *")); },
             "[A]\n\n1. e4 *\n\n[N]\r\n\r\n1. f4 *\r\n\r\n"},
        // A changed game goes in the file's 8-bit encoding when it can; a character
        // that encoding lacks makes that one game UTF-8, and no other game changes.
        Road{"MixedEncodingsSurviveAChangedLatinGame",
             "[W \"\xC5\x81\xC3\xB3"
             "d\xC5\xBA\"]\n\n1. e4 *\n\n[W \"Fran\xE7ois\"]\n\n1. d4 *\n\n[W \"x\"]\n\n*\n",
             [](GameDatabase &g) { replaceWith(g, 3, "[W \"Müller\"]", "1. f4 *"); },
             "[W \"\xC5\x81\xC3\xB3"
             "d\xC5\xBA\"]\n\n1. e4 *\n\n[W \"Fran\xE7ois\"]\n\n1. d4 *\n\n"
             "[W \"M\xFCller\"]\r\n\r\n1. f4 *\r\n\r\n"},
        Road{"MixedEncodingsSurviveAGameOnlyUtf8CanHold",
             "[W \"\xC5\x81\xC3\xB3"
             "d\xC5\xBA\"]\n\n1. e4 *\n\n[W \"Fran\xE7ois\"]\n\n1. d4 *\n\n[W \"x\"]\n\n*\n",
             [](GameDatabase &g) { replaceWith(g, 3, "[W \"Łódź\"]", "1. f4 *"); },
             "[W \"\xC5\x81\xC3\xB3"
             "d\xC5\xBA\"]\n\n1. e4 *\n\n[W \"Fran\xE7ois\"]\n\n1. d4 *\n\n"
             "[W \"\xC5\x81\xC3\xB3"
             "d\xC5\xBA\"]\r\n\r\n1. f4 *\r\n\r\n"},
        // Tags added to a game read without tags: the tag list shows its first
        // movetext line, which is not a tag.
        Road{
            "TagsAddedToAGameWithoutTags", "1. e4 e5\n2. Nf3 1-0\n\n[B]\n\n1. d4 *\n",
            [](GameDatabase &g) {
                // The first entry is the movetext line the list shows for a tagless game; the
                // expected file keeps only the real tag line.
                g.replaceGame(1, savedGameTags({"1. e4 e5", "[White \"New\"]"}), savedGameMoves("1. e4 e5 2. Nf3 1-0"));
            },
            "[White \"New\"]\r\n\r\n1. e4 e5 2. Nf3 1-0\r\n\r\n[B]\n\n1. d4 *\n"}));

TEST(SaveAll, GamesOfAMixedFileAreReadInTheirOwnEncoding)
{
    const GameDatabase games = test::imported("[W \"\xC5\x81\xC3\xB3"
                                              "d\xC5\xBA\"]\n\n*\n\n[W \"Fran\xE7ois\"]\n\n*\n");
    // The file counts as Windows-1252 because 0xE7 is not valid UTF-8. Yet the first game, valid
    // UTF-8 on its own, is decoded as UTF-8.
    EXPECT_EQ(games.encoding(), TextEncoding::Windows1252);
    EXPECT_EQ(games.tags(1), QString::fromUtf8("[W \"Łódź\"]\r\n"));
    EXPECT_EQ(games.tags(2), QString::fromUtf8("[W \"François\"]\r\n"));
}

TEST(SaveText, OneGameFileInTheDatabasesEncodingOrUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("game.pgn");
    // é fits Windows-1252 and is written as 0xE9; Ж does not, so that text is written as UTF-8
    // instead.
    EXPECT_FALSE(saveText(QString::fromUtf8("[W \"é\"]\r\n"), TextEncoding::Windows1252, path));
    EXPECT_EQ(test::readBytes(path), "[W \"\xE9\"]\r\n");
    EXPECT_FALSE(saveText(QString::fromUtf8("[W \"Ж\"]\r\n"), TextEncoding::Windows1252, path));
    EXPECT_EQ(test::readBytes(path), "[W \"\xD0\x96\"]\r\n");
}

} // namespace
