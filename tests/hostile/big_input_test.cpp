/*
 * Stress-tests the PGN import, the game engine and the startup-file reader with inputs far larger
 * or stranger than usual: a 200 MB file of repeated games, a 50 MB line, a megabyte of NUL bytes,
 * and random startup files. Each import goes through the fixture's importFile, which reads the
 * file as Open does and checks that the progress percentage never falls and never passes 100. The
 * same oversized bytes are then fed to GameEngine::LoadGame and ReadStartupFile, which must load
 * at most a ply or two and keep default settings rather than fail.
 */
#include "temp_files.h"

#include "control/game/game_engine.h"
#include "viewer/database/file_io.h"
#include "viewer/database/pgn_export.h"
#include "viewer/database/pgn_import.h"
#include "viewer/database/startup_file.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace pavisto;

namespace {

class BigInput : public testing::Test {
protected:
    // Each test gets a fresh temporary folder, removed together with the fixture.
    QTemporaryDir dir;

    // The file's bytes imported the way Open reads them; the progress must never go
    // back nor pass 100.
    GameDatabase importFile(const QString &path)
    {
        // A read error fails the check, but the import still runs on whatever bytes came back.
        FileContents contents = readFileBytes(path);
        EXPECT_FALSE(contents.error);
        GameDatabase games;
        int last = 0;
        // Only the percentage argument of the progress callback is checked; the first argument is
        // ignored.
        importPgn(games, std::move(contents.bytes), [&](int, int percent) {
            EXPECT_GE(percent, last);
            EXPECT_LE(percent, 100);
            last = percent;
        });
        return games;
    }
};

TEST_F(BigInput, TwoHundredMegabyteFileIsReadWhole)
{
    // About 6.3 KB a game: some 33,000 games, more than 16-bit counters hold.
    QByteArray game = "[Event \"Big\"]\n[White \"A\"]\n[Black \"B\"]\n\n";
    // Repeats the movetext line until the game passes 6200 bytes; the closing line then takes it
    // to about 6.3 KB.
    while (game.size() < 6200)
        game += "1. e4 {a long comment that fills the line up} e5 2. Nf3 Nc6\n";
    game += "3. Bb5 a6 1-0\n\n";
    // 200 << 20 is 209,715,200 bytes, held in qint64 for the division below.
    const qint64 total = qint64(200) << 20;
    const QString path = dir.filePath("big.pgn");
    hostile::writeRepeated(path, game, total);

    const GameDatabase games = importFile(path);
    // The ceiling counts a final partial copy as a game: about 33,000 games at some 6.3 KB each.
    ASSERT_EQ(games.count(), int((total + game.size() - 1) / game.size()));
    // Game 32001 lies near the end, and its tags come back with CRLF line ends and no blank line
    // after them.
    EXPECT_EQ(games.tags(32001), "[Event \"Big\"]\r\n[White \"A\"]\r\n[Black \"B\"]\r\n");
    // The moves end with a space before the CRLF.
    EXPECT_TRUE(games.moves(32001).endsWith("3. Bb5 a6 1-0 \r\n"));
}

TEST_F(BigInput, FiftyMegabyteLine)
{
    // 50 << 20 is 52,428,800 'x' characters, used both as a tag value and as a single word in the
    // movetext.
    const QByteArray value(50 << 20, 'x');
    const QString path = dir.filePath("line.pgn");
    hostile::writeBytes(path, "[Event \"" + value + "\"]\n\n1. e4 " + value + " *\n");

    const GameDatabase games = importFile(path);
    ASSERT_EQ(games.count(), 1);
    // The list text and the moves are checked only by length, each being the value plus 11
    // characters.
    EXPECT_EQ(games.listText(1).size(), value.size() + 11);
    const QString moves = games.moves(1);
    EXPECT_EQ(moves.size(), value.size() + 11);

    tolvar::GameEngine board;
    board.LoadGame(moves.toStdString());
    EXPECT_LE(board.GameLength, 2);

    // The same 50 MB is written as the startup file, and the unreadable setting leaves the default
    // promotion piece in place.
    hostile::writeBytes(dir.filePath(StartupFileName), value);
    StartupSettings settings;
    // Both folders of the location point at the temporary folder.
    ReadStartupFile(settings, {dir.path(), dir.path()});
    EXPECT_EQ(settings.promotionPiece, StartupSettings().promotionPiece);
}

TEST_F(BigInput, FileOfNulBytes)
{
    // 1 MiB of NUL bytes with no newline is imported as one game whose tags are the whole input
    // plus a two-character line end.
    const QByteArray nuls(1 << 20, '\0');
    const QString path = dir.filePath("nul.pgn");
    hostile::writeBytes(path, nuls);

    const GameDatabase games = importFile(path);
    ASSERT_EQ(games.count(), 1);
    EXPECT_EQ(games.tags(1).size(), nuls.size() + 2);
    // With no movetext, the moves are a null QString.
    EXPECT_EQ(games.moves(1), QString());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writeDatabase(games, out);
    // Exporting gives back exactly the input bytes, without the two characters the tags gained on
    // import.
    EXPECT_EQ(out.data(), nuls);

    tolvar::GameEngine board;
    board.LoadGame(std::string(nuls.constData(), nuls.size()));
    EXPECT_LE(board.GameLength, 1);

    hostile::writeBytes(dir.filePath(StartupFileName), nuls);
    StartupSettings settings;
    ReadStartupFile(settings, {dir.path(), dir.path()});
    EXPECT_EQ(settings.autoPlaySpeed, StartupSettings().autoPlaySpeed);
}

// Random bytes, and random bytes cut into six lines: whatever is read is written and
// read back the same.
TEST_F(BigInput, StartupFileOfRandomBytes)
{
    // The fixed seed makes a failing round repeat on every run.
    std::mt19937 random(20261211);
    const StartupFileLocation location{dir.path(), dir.path()};
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 0 to 4095; Qt::Uninitialized skips zero-filling because every byte is
        // set below.
        QByteArray bytes(int(random() % 4096), Qt::Uninitialized);
        for (char &b : bytes) {
            b = char(random());
            // Only in odd rounds, about one byte in 16 becomes a newline, so the reader sees
            // several lines.
            if (round % 2 && random() % 16 == 0)
                b = '\n';
        }
        hostile::writeBytes(location.filePath(), bytes);
        StartupSettings read;
        ReadStartupFile(read, location);
        // Whatever was read must be writable and must read back unchanged, and the round number is
        // printed on a failure.
        ASSERT_TRUE(WriteStartupFile(read, location));
        StartupSettings again;
        ReadStartupFile(again, location);
        ASSERT_EQ(again.promotionPiece, read.promotionPiece) << round;
        ASSERT_EQ(again.autoPlayMode, read.autoPlayMode) << round;
        ASSERT_EQ(again.autoPlaySpeed, read.autoPlaySpeed) << round;
        ASSERT_EQ(again.moveListStyle, read.moveListStyle) << round;
        ASSERT_EQ(again.lightSquareColor, read.lightSquareColor) << round;
        ASSERT_EQ(again.darkSquareColor, read.darkSquareColor) << round;
    }
}

} // namespace
