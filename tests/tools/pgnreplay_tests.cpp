/*
 * Runs the pgnreplay command-line tool as a separate process and checks what it prints and writes
 * for each of its modes: the default per-game check with a closing total, --plies, --play,
 * --save-all, --bench and bad arguments. Every test builds its input with writeFile in a
 * QTemporaryDir or takes real PGN files from the test data folder, starts the tool through runTool
 * and compares the captured stdout lines, stderr and exit code. Exit code 0 means success, 1 means
 * some game failed or nothing could be exported, and 2 means the arguments or files could not be
 * used.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The folder of real PGN files, fixed at build time through the PAVISTO_TEST_DATA_DIR macro.
const QString dataDir = QStringLiteral(PAVISTO_TEST_DATA_DIR);

// The outcome of one run of the tool; exitCode stays -1 and out and err stay empty when the run
// timed out.
struct ToolRun {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;

    // Empty parts are skipped, so the tool's closing newline does not add an empty last line, and
    // back() is the total line.
    QStringList lines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// Waits at most 60000 ms; a tool that hangs is killed and waited for again so no process outlives
// the test, and the run is then reported as crashed.
ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PGNREPLAY_PATH), arguments);
    ToolRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.crashed = true;
        return run;
    }
    // An abnormal exit, such as death by a signal, also counts as a crash; the exit code read next
    // is only meaningful after a normal exit.
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// An open failure is reported through EXPECT_TRUE, but the path is still returned, so the test
// goes on and fails later on the tool's output.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing output compares equal to
    // an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A legal game, an illegal king move at ply 3, a set-up game whose Forsyth tag wins
// over its FEN tag (only the Forsyth position has the pawn that plays a4), a set-up
// game from its FEN tag with Black to move and a castling check, and a set-up game
// without any position.
const QByteArray fiveGames = "[Event \"Legal\"]\r\n[White \"A\"]\r\n[Black \"B\"]\r\n[Result \"1-0\"]\r\n\r\n"
                             "1. e4 e5 2. Nf3 Nc6 3. Bb5 1-0\r\n\r\n"
                             "[Event \"Illegal\"]\r\n[Result \"*\"]\r\n\r\n1. e4 e5 2. Ke3 Nc6 *\r\n\r\n"
                             "[Event \"Forsyth first\"]\r\n[SetUp \"1\"]\r\n[FEN \"4k3/8/8/8/8/8/8/4K3 w - - 0 1\"]\r\n"
                             "[Forsyth \"4k3/8/8/8/8/8/P7/4K3 w - - 0 1\"]\r\n\r\n1. a4 Kd7 *\r\n\r\n"
                             "[Event \"FEN tag\"]\r\n[SetUp \"1\"]\r\n[FEN \"4k3/8/8/8/8/8/8/R3K3 b Q - 0 1\"]\r\n\r\n"
                             "1... Kd7 2. O-O-O+ *\r\n\r\n"
                             "[Event \"No FEN\"]\r\n[SetUp \"1\"]\r\n\r\n1. e4 *\r\n";

TEST(PgnReplayCheck, OneLinePerGameWithTheFirstFailingPlyAndATotal)
{
    QTemporaryDir dir;
    // A file with no option runs the check mode.
    const ToolRun run = runTool({writeFile(dir, QStringLiteral("games.pgn"), fiveGames)});
    EXPECT_FALSE(run.crashed);
    // Exit code 1 because game 2 has an import error, even though the other four are fine.
    EXPECT_EQ(run.exitCode, 1);
    // Each line holds the game number, the plies stored and the status; an error adds the failing
    // ply, its move text and the reason. Ke3 is ply 3, so game 2 keeps the 2 plies before it, and
    // the counts 5, 2, 2, 1 are the moves played in games 1, 3, 4 and 5.
    const QStringList expected = {
        QStringLiteral("1\t5\tok"), QStringLiteral("2\t2\timport-error\t3\tKe3\tno piece can move there"),
        QStringLiteral("3\t2\tok"), QStringLiteral("4\t2\tok"),
        QStringLiteral("5\t1\tok"), QStringLiteral("games 5  ok 4  import-error 1"),
    };
    EXPECT_EQ(run.lines(), expected);
    // Import errors go to the stdout lines only; stderr stays empty.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(PgnReplayCheck, GamesTheBoardCannotHoldWhole)
{
    // 502 plies of knights going out and back: the record keeps 500.
    QByteArray longGame = "[Event \"Long\"]\n\n";
    // Nf3 Nf6 Ng1 Ng8 brings both knights home every four plies, so each of the 502 plies is legal
    // and only the record length can stop the game.
    const char *knights[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    for (int ply = 0; ply < 502; ++ply) {
        // A move number comes before each White ply: ply 0 gives "1. ", ply 2 gives "2. ", and ply
        // 500 gives "251. ".
        if (ply % 2 == 0)
            longGame += QByteArray::number(ply / 2 + 1) + ". ";
        longGame += QByteArray(knights[ply % 4]) + ' ';
    }
    longGame += "*\n\n";
    // The full-move counter 99999 does not stop an imported game, which replays as ok below,
    // whereas --play --fen refuses the same counter.
    const QByteArray badCounter = "[Event \"Counter\"]\n[SetUp \"1\"]\n"
                                  "[FEN \"4k3/8/8/8/8/8/8/4K3 w - - 0 99999\"]\n\n1. Kd2 *\n";
    // This FEN has only seven ranks; the game is reported with 0 plies, ply 0 as the failing ply
    // and the FEN text in the move column.
    const QByteArray badFen = "\n[Event \"Bad FEN\"]\n[FEN \"4k3/8/8/8/8/8/4K3 w - - 0 1\"]\n\n1. Kd2 *\n";
    QTemporaryDir dir;
    const ToolRun run = runTool({writeFile(dir, QStringLiteral("limits.pgn"), longGame + badCounter + badFen)});
    EXPECT_EQ(run.exitCode, 1);
    // Game 1 keeps 500 plies and fails at ply 501 with "(record full)" in place of a move.
    const QStringList expected = {
        QStringLiteral("1\t500\timport-error\t501\t(record full)\tmore plies than the board holds"),
        QStringLiteral("2\t1\tok"),
        QStringLiteral("3\t0\timport-error\t0\t4k3/8/8/8/8/8/4K3 w - - 0 1\tunreadable FEN"),
        QStringLiteral("games 3  ok 1  import-error 2"),
    };
    EXPECT_EQ(run.lines(), expected);
}

TEST(PgnReplayCheck, RealFilesReplayWithoutImportErrors)
{
    struct Case {
        const char *file;
        const char *total;
    };
    // Each case names a file under the data folder and the total line it must end with; no game of
    // these files may fail.
    const Case cases[] = {
        {"pgn-extract/fischer.pgn", "games 34  ok 34  import-error 0"},
        {"pychess-learn/mate_in_2.pgn", "games 166  ok 166  import-error 0"}, // Latin-1, set-up games
        {"pgn2tex/WorldChamp1886.pgn", "games 20  ok 20  import-error 0"},    // CR LF
    };
    for (const Case &c : cases) {
        const ToolRun run = runTool({dataDir + QLatin1Char('/') + QLatin1String(c.file)});
        EXPECT_EQ(run.exitCode, 0) << c.file;
        // Asserted, so back() below never runs on an empty list.
        ASSERT_FALSE(run.lines().isEmpty()) << c.file;
        EXPECT_EQ(run.lines().back(), QLatin1String(c.total)) << c.file;
    }
}

TEST(PgnReplayPlies, EveryStoredPlyWithItsSanAndFen)
{
    QTemporaryDir dir;
    // With --plies the tool prints one line per stored ply, giving the game number, the ply
    // number, the SAN and the FEN after the move.
    const ToolRun run = runTool({QStringLiteral("--plies"), writeFile(dir, QStringLiteral("games.pgn"), fiveGames)});
    // Exit code 0 although game 2 has an import error, unlike the check mode.
    EXPECT_EQ(run.exitCode, 0);
    const QStringList lines = run.lines();
    // Game 2 adds only its 2 plies before Ke3, so the lines are 5 + 2 + 2 + 2 + 1 = 12.
    ASSERT_EQ(lines.size(), 5 + 2 + 2 + 2 + 1);
    // The FEN names e3 after e4 although no Black pawn could take en passant; the a3 of game 3
    // below shows the same.
    EXPECT_EQ(lines[0], QStringLiteral("1\t1\te4\trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
    EXPECT_EQ(lines[4], QStringLiteral("1\t5\tBb5\tr1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3"));
    // The game stops before the move that could not be made.
    EXPECT_EQ(lines[6], QStringLiteral("2\t2\te5\trnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2"));
    // The a2 pawn exists only in the Forsyth tag, so this line proves that tag was used over FEN.
    EXPECT_EQ(lines[7], QStringLiteral("3\t1\ta4\t4k3/8/8/8/P7/8/8/4K3 b - a3 0 1"));
    EXPECT_EQ(lines[10], QStringLiteral("4\t2\tO-O-O+\t8/3k4/8/8/8/8/8/2KR4 b - - 2 2"));
    // SetUp "1" without a position: the normal start.
    EXPECT_EQ(lines[11], QStringLiteral("5\t1\te4\trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
}

// With --play each coordinate move is tried in turn from the start or from --fen. Each gets a line
// with the input, accepted or refused, the last SAN played, the FEN and the result. A refused move
// leaves the SAN, the FEN and the result as they were, and the exit code stays 0.
TEST(PgnReplayPlay, DropsOfCoordinateMoves)
{
    struct Case {
        const char *name;
        QStringList arguments;
        QStringList expected;
    };
    const Case cases[] = {
        {"opening, capture en passant and a refusal",
         {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6", "e8e7"},
         {"e2e4\taccepted\te4\trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\t*",
          "a7a6\taccepted\ta6\trnbqkbnr/1ppppppp/p7/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2\t*",
          "e4e5\taccepted\te5\trnbqkbnr/1ppppppp/p7/4P3/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2\t*",
          "d7d5\taccepted\td5\trnbqkbnr/1pp1pppp/p7/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3\t*",
          "e5d6\taccepted\texd6\trnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3\t*",
          "e8e7\trefused\texd6\trnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3\t*"}},
        {"mate sets the result; the side not on move is refused",
         {"f2f3", "e7e5", "g2g4", "d8h4", "e2e4"},
         {"f2f3\taccepted\tf3\trnbqkbnr/pppppppp/8/8/8/5P2/PPPPP1PP/RNBQKBNR b KQkq - 0 1\t*",
          "e7e5\taccepted\te5\trnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR w KQkq e6 0 2\t*",
          "g2g4\taccepted\tg4\trnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2\t*",
          "d8h4\taccepted\tQh4#\trnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3\t0-1",
          "e2e4\trefused\tQh4#\trnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3\t0-1"}},
        {"castling on both sides as king moves",
         {"--fen", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "e8c8"},
         {"e1g1\taccepted\tO-O\tr3k2r/8/8/8/8/8/8/R4RK1 b kq - 1 1\t*",
          "e8c8\taccepted\tO-O-O\t2kr3r/8/8/8/8/8/8/R4RK1 w - - 2 2\t*"}},
        {"promotion to the piece given, else to a queen",
         {"--fen", "4k3/P6P/8/8/8/8/8/4K3 w - - 0 1", "a7a8n", "e8f7", "h7h8"},
         {"a7a8n\taccepted\ta8=N\tN3k3/7P/8/8/8/8/8/4K3 b - - 0 1\t*",
          "e8f7\taccepted\tKf7\tN7/5k1P/8/8/8/8/8/4K3 w - - 1 2\t*",
          "h7h8\taccepted\th8=Q\tN6Q/5k2/8/8/8/8/8/4K3 b - - 0 2\t*"}},
    };
    for (const Case &c : cases) {
        // "--play" is put in front of each case's arguments.
        const ToolRun run = runTool(QStringList{QStringLiteral("--play")} << c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(run.lines(), c.expected) << c.name << "\n" << run.out.toStdString();
    }
}

// Every real file, the large ones included, is written back byte for byte.
TEST(PgnReplaySaveAll, WritesEveryRealFileBackByteForByte)
{
    // Every file under the data folder is sent through --save-all, the big ones included, unlike
    // the filtered list used for the save-path rounds.
    QTemporaryDir dir;
    QDirIterator it(dataDir, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        // A longer file there before is replaced, not overwritten in part.
        const QString out = writeFile(dir, QStringLiteral("out.pgn"), QByteArray(200000, 'x'));
        // The argument order is the output file first, then the PGN file.
        const ToolRun run = runTool({QStringLiteral("--save-all"), out, file});
        EXPECT_EQ(run.exitCode, 0) << file.toStdString() << run.err.toStdString();
        // A successful save prints nothing on stdout.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(readFile(out) == readFile(file)) << file.toStdString();
        ++files;
    }
    EXPECT_GE(files, 59);
    // Only out.pgn may remain in the temporary folder, so the tool must leave no temporary file of
    // its own beside the output.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary file left
}

TEST(PgnReplaySaveAll, AFailedOrEmptySaveWritesNothing)
{
    QTemporaryDir dir;
    const QString pgn = writeFile(dir, QStringLiteral("games.pgn"), fiveGames);
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/out.pgn"));
    // A missing folder on the output path makes the run fail with exit code 2 and "cannot write"
    // on stderr.
    ToolRun run = runTool({QStringLiteral("--save-all"), missingFolder, pgn});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("cannot write"))) << run.err.toStdString();

    const QString out = writeFile(dir, QStringLiteral("out.pgn"), "kept");
    // A file of blank CR LF lines holds no game, which gives exit code 1 with the no-games
    // message, and the existing output keeps its "kept" bytes.
    run = runTool({QStringLiteral("--save-all"), out, writeFile(dir, QStringLiteral("empty.pgn"), "\r\n\r\n")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("There are no saved games to export.")));
    EXPECT_EQ(readFile(out), QByteArray("kept"));
}

TEST(PgnReplayBench, PrintsEveryFigureOfTheWholeFile)
{
    const QString file = dataDir + QStringLiteral("/pgn-extract/fischer.pgn");
    // The check mode is run first to get the expected ply total for the bench figures.
    const ToolRun check = runTool({file});
    long long plies = 0;
    // The last line is the total, so it is dropped; column 1 of each game line is the count of
    // plies stored.
    for (const QString &line : check.lines().mid(0, check.lines().size() - 1))
        plies += line.split(QLatin1Char('\t')).at(1).toLongLong();

    // Each bench line is "name: value", and the names must come in the order listed below.
    const ToolRun run = runTool({QStringLiteral("--bench"), file});
    EXPECT_EQ(run.exitCode, 0);
    QStringList names;
    QMap<QString, double> values;
    for (const QString &line : run.lines()) {
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        // A colon at index 0 would mean an empty name, so the colon must come later.
        ASSERT_GT(colon, 0) << line.toStdString();
        bool ok = false;
        values[line.left(colon)] = line.mid(colon + 2).toDouble(&ok);
        EXPECT_TRUE(ok) << line.toStdString();
        names << line.left(colon);
    }
    const QStringList expected = {
        "bytes",          "games",   "plies",   "import seconds",   "import MB/s",
        "replay seconds", "games/s", "plies/s", "peak resident MB", "replay CPU seconds",
    };
    EXPECT_EQ(names, expected);
    EXPECT_EQ(values["bytes"], 23863);
    // The game count must agree with the 34 games that the check mode totals for this file.
    EXPECT_EQ(values["games"], 34);
    EXPECT_EQ(values["plies"], double(plies));
    EXPECT_GT(values["games/s"], 0);
    EXPECT_GT(values["peak resident MB"], 0);
}

// Each case must exit with code 2, print nothing on stdout and name the problem on stderr, without
// crashing.
TEST(PgnReplayErrors, BadInputExitsWithAMessage)
{
    QTemporaryDir dir;
    const QString pgn = writeFile(dir, QStringLiteral("games.pgn"), fiveGames);
    struct Case {
        QStringList arguments;
        const char *message;
    };
    const Case cases[] = {
        {{}, "Usage:"},
        {{"--verbose", pgn}, "unknown option --verbose"},
        {{dir.filePath(QStringLiteral("missing.pgn"))}, "cannot read"},
        {{dir.path()}, "cannot read"}, // a folder
        {{"--plies"}, "--plies takes one PGN file"},
        {{"--bench", pgn, pgn}, "--bench takes one PGN file"},
        {{"--save-all", pgn}, "--save-all takes the output file and the PGN file"},
        {{"--play", "e2e9"}, "'e2e9' is not a move"},
        {{"--play", "--fen"}, "--fen takes a FEN text"},
        {{"--play", "--fen", "8/8/8/8 w - - 0 1", "e2e4"}, "cannot read the FEN"},
        {{"--play", "--fen", "4k3/8/8/8/8/8/8/4K3 x - - 0 1"}, "cannot read the FEN"},
        {{"--play", "--fen", "4k3/8/8/8/8/8/8/4K3 w - - 0 99999"}, "cannot read the FEN"},
        {{"--play", "--fen", "4k3/8/8/8/8/8/8/4K3 w -"}, "cannot read the FEN"},
    };
    for (const Case &c : cases) {
        const ToolRun run = runTool(c.arguments);
        const std::string arguments = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.crashed) << arguments;
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_TRUE(run.out.isEmpty()) << arguments;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << arguments << "\n" << run.err.toStdString();
    }

    // --help is not an error: it exits with 0 and prints the usage on stdout.
    const ToolRun help = runTool({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QLatin1String("--save-all OUT FILE")));
}

TEST(PgnReplayErrors, BinaryBytesAreReportedGamesNotACrash)
{
    QTemporaryDir dir;
    QByteArray bytes;
    // 7919 is odd, so i * 7919 mod 256 runs through all 256 byte values, 16 times each over the
    // 4096 bytes.
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 7919) % 256);
    const ToolRun run = runTool({writeFile(dir, QStringLiteral("noise.pgn"), bytes)});
    EXPECT_FALSE(run.crashed);
    // Noise may give exit code 0 or 1 depending on what is read as games, but never the argument
    // error 2, and it must still end with the total line.
    EXPECT_NE(run.exitCode, 2);
    ASSERT_FALSE(run.lines().isEmpty());
    EXPECT_TRUE(run.lines().back().startsWith(QLatin1String("games ")));
}

} // namespace
