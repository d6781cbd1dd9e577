/*
 * Tests DatabaseCommands, the file and game commands of the viewer, against a FakeHost standing in
 * for the board window and ScriptedPrompts, which answers message boxes and file dialogs from
 * queues and records each one. The Commands fixture joins them over one ViewerState and a
 * GameListModel of its games. Each test queues answers, runs a command such as open, saveGame,
 * saveAll, close or mayExit, then checks the recorded prompts, the state, the list rows, the
 * host's calls and the bytes on disk. Prompts come in a fixed order: the unsaved-game question,
 * then the unsaved-file question, then any dialog.
 */
#include "fake_host.h"
#include "test_files.h"

#include "viewer/database/database_commands.h"
#include "viewer/database/game_list_model.h"

#include "platform/busy_pointer.h"
#include "platform/scripted_prompts.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace pavisto;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using Kind = platform::ScriptedPrompts::Kind;

namespace {

// The filter that every open and save dialog must pass, checked by expectFileDialog.
const QString PgnFilter = "PGN files (*.pgn) | *.pgn|Text files (*.txt) | *.txt|All files (*.*) | *.*";
const QString GamePrompt = "The game has changed. Save changes before continuing?";
const QString FilePrompt = "The PGN file has changed. Save changes before continuing?";
const QString ClearPrompt = "This will remove all loaded games from memory. Do you want to continue ?";

// Three small games using LF lines, told apart by their Event tags a, b and c.
const QByteArray ThreeGames = "[Event \"a\"]\n\n1. e4 *\n\n[Event \"b\"]\n\n1. d4 *\n\n[Event \"c\"]\n\n1. c4 *\n";

// Members are built in the order they are declared, so state exists before the list, the host and
// the commands that hold references into it.
class Commands : public testing::Test {
protected:
    QString fixture(const QByteArray &bytes, const char *name = "games.pgn")
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test::writeBytes(path, bytes));
        return path;
    }

    // The records and host.newGames are reset after opening, so each test counts only what its own
    // commands do.
    QString openFixture(const QByteArray &bytes = ThreeGames)
    {
        const QString path = fixture(bytes);
        commands.openFile(path);
        script.clearRecords();
        host.newGames = 0;
        return path;
    }

    // Texts of the message boxes shown so far.
    QStringList messages() const
    {
        QStringList texts;
        for (const auto &r : script.records()) {
            if (r.kind == Kind::Message)
                texts << r.text;
        }
        return texts;
    }

    // The index counts every record, dialogs included, so a prompt shown after a file dialog is at
    // index 1.
    void expectPrompt(int at, const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons)
    {
        ASSERT_GT(script.records().size(), at);
        const auto &r = script.records()[at];
        EXPECT_EQ(r.kind, Kind::Message);
        EXPECT_EQ(r.text, text);
        EXPECT_EQ(r.title, title);
        EXPECT_EQ(r.icon, icon);
        EXPECT_EQ(r.buttons, buttons);
    }

    void expectFileDialog(int at, Kind kind)
    {
        ASSERT_GT(script.records().size(), at);
        const auto &r = script.records()[at];
        EXPECT_EQ(r.kind, kind);
        EXPECT_EQ(r.filter, PgnFilter);
        // Each dialog is expected to open without a suggested file name.
        EXPECT_EQ(r.fileName, "");
    }

    QTemporaryDir dir;
    platform::ScriptedPrompts script;
    platform::NoBusyPointer pointer;
    ViewerState state;
    GameListModel list{state.Games};
    test::FakeHost host{state};
    DatabaseCommands commands{state, list, host, script, pointer};
};

TEST_F(Commands, UnsavedGamePromptAnswers)
{
    // An unchanged game needs no answer and counts as done.
    EXPECT_TRUE(commands.AskSaveGame());
    EXPECT_TRUE(script.records().isEmpty()); // unchanged game: no question

    host.changed = true;
    script.queueAnswer(MessageAnswer::Cancel);
    // Cancel returns false so the calling command stops.
    EXPECT_FALSE(commands.AskSaveGame());
    expectPrompt(0, GamePrompt, "Unsaved Game Changes", MessageIcon::Question, MessageButtons::YesNoCancel);
    EXPECT_TRUE(state.CancelPending); // recorded, for the state's readers
    // Neither Cancel nor No creates the game database.
    EXPECT_FALSE(state.Games.isAllocated());

    script.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(commands.AskSaveGame());
    EXPECT_FALSE(state.CancelPending);
    EXPECT_FALSE(state.Games.isAllocated());
    // No goes on without saving, and the board keeps its changed mark.
    EXPECT_TRUE(host.changed);

    script.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(commands.AskSaveGame());
    EXPECT_FALSE(state.CancelPending);
    // Yes saves the board's game into a newly created database of one game and clears the changed
    // mark.
    EXPECT_EQ(state.Games.count(), 1);
    EXPECT_FALSE(host.changed);
}

TEST_F(Commands, OpenAsksAboutTheGameThenTheFileAndStopsOnCancel)
{
    openFixture();
    host.changed = true;
    state.FileChanged = true;
    script.queueAnswer(MessageAnswer::No);
    // No to the game question goes on to the file question, and Cancel there stops Open before any
    // dialog.
    script.queueAnswer(MessageAnswer::Cancel);
    commands.open();
    ASSERT_EQ(script.records().size(), 2); // no file dialog
    expectPrompt(0, GamePrompt, "Unsaved Game Changes", MessageIcon::Question, MessageButtons::YesNoCancel);
    expectPrompt(1, FilePrompt, "Unsaved File Changes", MessageIcon::Question, MessageButtons::YesNoCancel);
    EXPECT_EQ(state.Games.count(), 3);
}

TEST_F(Commands, OpenReadsTheChosenFile)
{
    const QString path = fixture(ThreeGames);
    // Neither the game nor the file is changed, so the only record is the open dialog.
    state.FileChanged = false;
    state.GameResultText = "1-0";
    script.queueText(path);
    commands.open();

    ASSERT_EQ(script.records().size(), 1);
    expectFileDialog(0, Kind::OpenFile);
    EXPECT_EQ(state.PGNFileName, path);
    EXPECT_EQ(state.Games.count(), 3);
    EXPECT_EQ(list.rowCount(), 3);
    // The tooltip is the game's tag lines joined on one line, ending with a space.
    EXPECT_EQ(list.data(list.index(1, 0), Qt::ToolTipRole).toString(), "[Event \"b\"] ");
    EXPECT_EQ(host.caption, "Ludrin Basics - " + path);
    EXPECT_EQ(host.countStatus, "3 Games");
    // One progress call per game, counted from zero.
    EXPECT_EQ(host.progressCounts, (QList<int>{0, 1, 2}));
    EXPECT_EQ(host.calls, (QStringList{"SetupNewGame", "showProgress " + path, "closeProgress", "select 1"}));
    // After Open no game is on the board, shown by -1, and the old result text is cleared.
    EXPECT_EQ(state.CurrentGame, -1);
    EXPECT_TRUE(state.GameResultText.isEmpty());
    EXPECT_FALSE(state.FileChanged);
}

TEST_F(Commands, CancelledOpenDialogChangesNothingAndSaysNothing)
{
    const QString path = openFixture();
    // A nullopt answer stands for a cancelled dialog.
    script.queueText(std::nullopt);
    commands.open();
    ASSERT_EQ(script.records().size(), 1);
    EXPECT_EQ(state.Games.count(), 3);
    EXPECT_EQ(state.PGNFileName, path);
    EXPECT_EQ(host.newGames, 0);
}

// A failed Open after a successful one: nothing was read, so the games and the file
// open before stay, and Save All still writes that file.
TEST_F(Commands, UnreadableFileShowsTheSystemsReasonAndKeepsTheOpenGames)
{
    const QString path = openFixture();
    const QString missing = dir.filePath("missing.pgn");
    const QString caption = host.caption;
    script.queueText(missing);
    commands.open();
    ASSERT_EQ(messages().size(), 1);
    // Index 0 is the open dialog; the message is the system's error text, with no title and no
    // icon.
    expectPrompt(1, "No such file or directory", "", MessageIcon::None, MessageButtons::Ok);
    EXPECT_EQ(state.Games.count(), 3);
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(state.PGNFileName, path);
    EXPECT_EQ(host.caption, caption);
    EXPECT_EQ(host.newGames, 0);

    state.Games.setDeleted(2, true);
    EXPECT_TRUE(commands.saveAll());
    // Game b is marked deleted, so Save All writes the file with the a and c games in their
    // original bytes.
    EXPECT_EQ(test::readBytes(path), "[Event \"a\"]\n\n1. e4 *\n\n[Event \"c\"]\n\n1. c4 *\n");
    EXPECT_FALSE(QFile::exists(missing));
}

// A read that failed part way: the user learns how many games were read, and no Save
// writes those games alone over the file; Save All As to another file does.
TEST_F(Commands, PartlyReadFileIsNeverWrittenOver)
{
    const QString path = fixture(ThreeGames);
    // The contents end four bytes into game c's tag, with a read error; that fragment still counts
    // as the third game, hence three rows.
    commands.loadContents(path, {ThreeGames.left(ThreeGames.indexOf("[Event \"c\"]") + 4), "Input/output error"});
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], "Input/output error\r\n\r\nOnly the first 3 games of the file could be read. "
                             "Save All will not write over the file with them.");
    EXPECT_EQ(list.rowCount(), 3);
    // The file name is dropped, so a plain Save All has no file to write over and must ask for
    // one.
    EXPECT_EQ(state.PGNFileName, QString());
    EXPECT_FALSE(state.FileChanged);

    const QString refusal = "Only part of this file was read. Saving over it would delete the games that were not "
                            "read.\r\n\r\nUse Save All As to save the games to another file.";
    script.clearRecords();
    // Index 0 is the save dialog and index 1 the refusal; Save Game As then adds its dialog at 2
    // and its refusal at 3.
    script.queueText(path);
    EXPECT_FALSE(commands.saveAll());
    expectPrompt(1, refusal, "Save All", MessageIcon::Exclamation, MessageButtons::Ok);
    script.queueText(path);
    commands.saveGameAs();
    expectPrompt(3, refusal, "Save Game As", MessageIcon::Exclamation, MessageButtons::Ok);
    EXPECT_EQ(test::readBytes(path), ThreeGames);

    const QString other = dir.filePath("other.pgn");
    script.queueText(other);
    EXPECT_TRUE(commands.saveAllAs());
    // Save All As writes the partly read bytes exactly as they were read.
    EXPECT_EQ(test::readBytes(other), ThreeGames.left(ThreeGames.indexOf("[Event \"c\"]") + 4));
}

// The counters are wider than the 16 bits the old limit of 32,000 games came from:
// every game is read, and Save All writes them all back.
TEST_F(Commands, EveryGameOfAFileIsReadWhateverTheirNumber)
{
    // 40000 is above both 32,000 and the largest qint16, 32767.
    constexpr int Games = 40000;
    QByteArray file;
    for (int i = 1; i <= Games; ++i)
        file += "[Round \"" + QByteArray::number(i) + "\"]\n\n1. e4 *\n\n";
    const QString path = fixture(file);
    commands.openFile(path);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(list.rowCount(), Games);
    EXPECT_EQ(host.countStatus, "40000 Games");
    // The Round tag of the last row shows that no game was dropped or wrapped around.
    EXPECT_EQ(list.data(list.index(Games - 1, int(GameColumn::Round))).toString(), "40000");
    EXPECT_EQ(host.caption, "Ludrin Basics - " + path);

    state.Games.setDeleted(1, true);
    state.FileChanged = true;
    EXPECT_TRUE(commands.saveAll());
    // With game 1 deleted, the file becomes everything from game 2's tag onward, byte for byte.
    EXPECT_EQ(test::readBytes(path), file.mid(file.indexOf("[Round \"2\"]")));
}

// Two real files joined as `cat` joins them (LF and CR LF lines, a closing Ctrl-Z):
// Open reads every game of both, over 50,000, and Save All, whatever the order and
// filter of the list, writes the file back byte for byte.
TEST_F(Commands, FiftyThousandRealGamesAreReadWholeAndSavedByteIdentical)
{
    const QByteArray first = test::readBytes(test::dataFile("big/benchmark-mainline-25k.pgn"));
    const QByteArray second = test::readBytes(test::dataFile("big/benchmark-25k.pgn"));
    const int games = test::imported(first).count() + test::imported(second).count();
    ASSERT_GT(games, 50000);
    const QByteArray file = first + second;
    const QString path = fixture(file, "joined.pgn");
    commands.openFile(path);
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(state.Games.count(), games);
    EXPECT_EQ(list.rowCount(), games);
    EXPECT_EQ(host.countStatus, QString::number(games) + " Games");

    // Sorting and filtering change only what the list shows; Save All still writes the games in
    // file order.
    list.sort(int(GameColumn::White), Qt::DescendingOrder);
    list.setFilterText(QStringLiteral("kasparov"));
    EXPECT_GT(list.rowCount(), 0);
    // rowCount counts only the rows that pass the filter, while totalCount counts every game.
    EXPECT_LT(list.rowCount(), list.totalCount());
    state.FileChanged = true;
    EXPECT_TRUE(commands.saveAll());
    EXPECT_EQ(test::readBytes(path), file);
}

TEST_F(Commands, SaveGameOfANewGameCreatesTheDatabaseAndKeepsItsNumber)
{
    host.changed = true;
    // Without a database, Save Game creates one, stores the board's game as game 1 with CR LF
    // lines and selects it.
    commands.saveGame();
    ASSERT_TRUE(state.Games.isAllocated());
    ASSERT_EQ(state.Games.count(), 1);
    EXPECT_EQ(state.Games.tags(1), "[Event \"?\"]\r\n[Result \"*\"]\r\n\r\n");
    EXPECT_EQ(state.Games.moves(1), "1. e4 e5 *\r\n");
    EXPECT_EQ(state.CurrentGame, 1);
    EXPECT_EQ(host.selected, 1);
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_TRUE(state.FileChanged);
    EXPECT_FALSE(host.changed);

    host.tags = QStringList{"[Event \"Club\"]"};
    // A second Save Game replaces game 1 rather than adding a game.
    commands.saveGame();
    EXPECT_EQ(state.Games.count(), 1);
    EXPECT_EQ(list.data(list.index(0, 0), Qt::ToolTipRole).toString(), "[Event \"Club\"] ");
}

TEST_F(Commands, SaveGameReplacesTheLoadedGame)
{
    openFixture();
    state.CurrentGame = 2;
    host.tags = QStringList{"[Event \"B\"]"};
    host.moveListA = "1. d4 {good}\r\n1-0";
    commands.saveGame();
    EXPECT_EQ(state.Games.count(), 3);
    // Saved tags end with an empty CR LF line, and the moves get a closing CR LF.
    EXPECT_EQ(state.Games.tags(2), "[Event \"B\"]\r\n\r\n");
    EXPECT_EQ(state.Games.moves(2), "1. d4 {good}\r\n1-0\r\n");
    // Game 2 is row 1, since the rows count from zero and the game numbers from one.
    EXPECT_EQ(list.data(list.index(1, 0), Qt::ToolTipRole).toString(), "[Event \"B\"] ");
    EXPECT_EQ(host.selected, 2);
    EXPECT_EQ(state.CurrentGame, 2);
}

TEST_F(Commands, SaveAllWithAnEmptyListSaysSo)
{
    // No database at all counts as an empty list.
    EXPECT_FALSE(commands.saveAll());
    ASSERT_EQ(script.records().size(), 1);
    expectPrompt(0, "There are no saved games to export.\r\n\r\nSave a PGN game and try again.", "No Games To Export",
                 MessageIcon::Exclamation, MessageButtons::Ok);
}

TEST_F(Commands, SaveAllWritesTheOpenedFileWithoutAsking)
{
    const QString path = openFixture();
    state.PGNFileName = path;
    state.FileChanged = true;
    state.Games.setDeleted(2, true);
    EXPECT_TRUE(commands.saveAll());
    // A known file name means no dialog and no question.
    EXPECT_TRUE(script.records().isEmpty());
    EXPECT_EQ(test::readBytes(path), "[Event \"a\"]\n\n1. e4 *\n\n[Event \"c\"]\n\n1. c4 *\n");
    EXPECT_FALSE(state.FileChanged);
    EXPECT_EQ(host.caption, "Ludrin Basics - " + path);
    // Deleted games are left out of the file but stay in the list.
    EXPECT_EQ(list.rowCount(), 3); // deleted games stay listed

    for (int game = 1; game <= 3; ++game)
        state.Games.setDeleted(game, true);
    state.FileChanged = true;
    EXPECT_TRUE(commands.saveAll());
    // With every game deleted the file is written empty, and that counts as a completed save.
    EXPECT_EQ(test::readBytes(path), "");
    EXPECT_FALSE(state.FileChanged);
}

// Open, change one game on the board, Save Game, Save All: the file on disk holds
// every other game as it was, and the changed one in the export layout.
TEST_F(Commands, SaveAllAfterChangingOneGameKeepsTheOthersBytes)
{
    // Each road gives a file, the number of the game to change, the tags the board shows for it
    // and the bytes Save All must leave.
    struct Road {
        const char *name;
        QByteArray file;
        int game;
        QStringList tags;
        QByteArray expected;
    };
    const Road roads[] = {
        {"CrLfWithBlankLinesAndAClosingCtrlZ",
         "[Event \"a\"]\r\n\r\n1. e4  *\r\n\r\n\r\n[Event \"b\"]\r\n1. d4 *\r\n%x\r\n\r\n[Event \"c\"]\r\n\r\n1. c4 "
         "*\x1A",
         2,
         {"[Event \"B\"]"},
         "[Event \"a\"]\r\n\r\n1. e4  *\r\n\r\n\r\n[Event \"B\"]\r\n\r\n1. f4 *\r\n\r\n[Event \"c\"]\r\n\r\n1. c4 "
         "*\x1A"},
        {"TagsAddedToAGameWithoutTags",
         "1. e4 e5 *\n\n[Event \"b\"]\n\n1. d4 *\n",
         1,
         {"1. e4 e5 *", "[White \"New\"]"},
         "[White \"New\"]\r\n\r\n1. f4 *\r\n\r\n[Event \"b\"]\n\n1. d4 *\n"},
        {"Utf8GameInALatinFile",
         "[W \"\xC5\x81\"]\n\n1. e4 *\n\n[W \"\xE9\"]\n\n1. d4 *\n",
         2,
         {QString::fromUtf8("[W \"Ł\"]")},
         "[W \"\xC5\x81\"]\n\n1. e4 *\n\n[W \"\xC5\x81\"]\r\n\r\n1. f4 *\r\n\r\n"},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        const QString path = openFixture(road.file);
        state.CurrentGame = qint16(road.game);
        host.tags = road.tags;
        host.moveListA = "1. f4 *";
        host.changed = true;
        // Yes saves the board's game into the database before Save All writes the file.
        script.queueAnswer(MessageAnswer::Yes); // Save Game first
        EXPECT_TRUE(commands.saveAll());
        EXPECT_EQ(test::readBytes(path), road.expected);
    }
}

TEST_F(Commands, SaveAllAsAsksForTheFileAndACancelLeavesNoName)
{
    const QString path = openFixture();
    state.PGNFileName = path;
    state.FileChanged = true;
    script.queueText(std::nullopt);
    // A cancelled Save All As clears the file name and leaves the file marked changed.
    EXPECT_FALSE(commands.saveAllAs());
    expectFileDialog(0, Kind::SaveFile);
    EXPECT_EQ(state.PGNFileName, QString());
    EXPECT_TRUE(state.FileChanged);

    const QString other = dir.filePath("other.pgn");
    script.queueText(other);
    EXPECT_TRUE(commands.saveAllAs());
    EXPECT_EQ(state.PGNFileName, other);
    EXPECT_EQ(test::readBytes(other).count("[Event"), 3);
}

TEST_F(Commands, SaveAllAsksAboutTheChangedGameFirst)
{
    const QString path = openFixture();
    state.PGNFileName = path;
    host.changed = true;
    script.queueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(commands.saveAll());
    expectPrompt(0, GamePrompt, "Unsaved Game Changes", MessageIcon::Question, MessageButtons::YesNoCancel);
    // Cancel at the game question stops Save All before anything is written.
    EXPECT_EQ(test::readBytes(path), ThreeGames);
}

// Yes in the unsaved-file prompt runs Save All; when that does not complete, the
// command that asked must stop instead of discarding the games.
TEST_F(Commands, UnsavedFilePromptCountsAnIncompleteSaveAsCancelled)
{
    host.changed = true;
    commands.saveGame(); // a new game, no file yet
    ASSERT_TRUE(state.FileChanged);

    script.queueAnswer(MessageAnswer::Yes);
    script.queueText(std::nullopt);
    // Yes runs Save All, whose dialog is cancelled; close then stops without asking to clear and
    // keeps the game.
    commands.close();
    EXPECT_EQ(messages(), QStringList{FilePrompt}); // no confirmation asked
    EXPECT_EQ(state.Games.count(), 1);

    script.clearRecords();
    script.queueAnswer(MessageAnswer::Yes);
    script.queueText(std::nullopt);
    // An incomplete save also keeps mayExit from letting the program close.
    EXPECT_FALSE(commands.mayExit());

    script.queueAnswer(MessageAnswer::Yes);
    script.queueText(std::nullopt);
    commands.open();
    EXPECT_EQ(state.Games.count(), 1);

    const QString path = dir.filePath("saved.pgn");
    script.queueAnswer(MessageAnswer::Yes);
    script.queueText(path);
    // Once the dialog gives a path, the save completes and mayExit allows the exit.
    EXPECT_TRUE(commands.mayExit());
    EXPECT_EQ(test::readBytes(path), "[Event \"?\"]\r\n[Result \"*\"]\r\n\r\n1. e4 e5 *\r\n\r\n");
}

TEST_F(Commands, WriteFailureKeepsTheOldFileAndReportsIt)
{
    const QString path = openFixture();
    state.PGNFileName = path;
    host.changed = true;
    // 4096 bytes of moves make the file larger than the 1024-byte limit set below.
    host.moveListA = QString(4096, QLatin1Char('x'));
    commands.saveGame();

    // The file size limit makes the write fail part way, for root too.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // Ignoring SIGXFSZ makes the oversized write return an error instead of killing the test
    // process; the limit and the handler are put back straight after the save.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = commands.saveAll();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(state.FileChanged);
    // The failed save leaves the old bytes and the changed mark in place.
    EXPECT_EQ(test::readBytes(path), ThreeGames);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"games.pgn"}); // no temporary left
    ASSERT_EQ(messages().size(), 1);
    expectPrompt(0, "Could not save " + path + ":\r\nFile too large\r\n\r\nThe file on disk is unchanged.",
                 "File Not Saved", MessageIcon::Exclamation, MessageButtons::Ok);

    // A file that could not be created is named too.
    script.clearRecords();
    const QString missing = dir.filePath("no-such-folder/games.pgn");
    script.queueText(missing);
    // The file cannot be created in a missing folder, so the message must say that nothing was
    // written.
    EXPECT_FALSE(commands.saveAllAs());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith("Could not save " + missing + ":\r\n"));
    EXPECT_TRUE(messages().front().endsWith("\r\n\r\nNo file was written."));
}

// A save killed part way, on a file system without unnamed files, left its replacement
// beside the file: Open removes it.
TEST_F(Commands, OpenRemovesWhatAKilledSaveLeftBesideTheFile)
{
    const QString path = fixture(ThreeGames);
    // This leaves a second file, counted with hidden files, beside games.pgn; opening that file
    // must remove it.
    test::leaveKilledSave(path);
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    commands.openFile(path);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"games.pgn"});
    EXPECT_EQ(state.Games.count(), 3);
}

// A file with no tag and no move in it is refused at once instead of opening as games.
TEST_F(Commands, AFileThatIsNoPgnIsNotOpened)
{
    QByteArray binary;
    // 65536 bytes of i * 37 mod 251 make a file with no tag and no move.
    for (int i = 0; i < 1 << 16; ++i)
        binary += char(i * 37 % 251);
    for (const QByteArray &bytes : {binary, QByteArray("just some words\nand more words\n")}) {
        const QString path = fixture(bytes, "data.bin");
        script.clearRecords();
        commands.openFile(path);
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages().front(), path + " is not a PGN file: it holds no tag and no move.");
        EXPECT_EQ(state.Games.count(), 0);
        EXPECT_EQ(list.rowCount(), 0);
    }
    // Empty files, tags alone and movetext alone are PGN.
    for (const char *text : {"", "[Event \"a\"]\n", "1. e4 e5 *\n", "\xEF\xBB\xBF [Site \"b\"]"})
        EXPECT_TRUE(looksLikePgn(QByteArray(text))) << text;
}

// Another program wrote the file after Open: Save All asks before writing over it, and
// No keeps both the file and the games.
TEST_F(Commands, SaveAllAsksBeforeWritingOverAFileChangedOnDisk)
{
    const QString path = openFixture();
    state.PGNFileName = path;
    const QByteArray theirs = "[Event \"theirs\"]\n\n1. d4 *\n";
    // The file is rewritten behind the commands' back after Open.
    ASSERT_TRUE(test::writeBytes(path, theirs));
    state.FileChanged = true;
    script.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(commands.saveAll());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(script.records().front().title, "File Changed On Disk");
    EXPECT_TRUE(messages().front().startsWith(path + " has been changed by another program"));
    // The question offers only Yes and No.
    EXPECT_EQ(script.records().front().buttons, MessageButtons::YesNo);
    EXPECT_EQ(test::readBytes(path), theirs);
    EXPECT_TRUE(state.FileChanged);
    EXPECT_EQ(state.Games.count(), 3);

    // Answered Yes, the games are written; from then on the file is ours again.
    script.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(commands.saveAll());
    EXPECT_EQ(test::readBytes(path), ThreeGames);
    script.clearRecords();
    state.FileChanged = true;
    // After the Yes save the file on disk matches what was written, so the next Save All does not
    // ask again.
    EXPECT_TRUE(commands.saveAll());
    EXPECT_TRUE(messages().isEmpty());
}

// A game longer than the board holds is never saved cut, neither by Save Game nor by
// the Yes of the unsaved-game prompt, which then cancels the command that asked.
TEST_F(Commands, SaveGameRefusesAGameTheBoardDidNotLoadWhole)
{
    const QString path = openFixture();
    state.CurrentGame = 2;
    // The game on the board was cut when loaded.
    state.CurrentGameCut = true;
    const QString before = state.Games.moves(2);
    host.changed = true;
    host.moveListA = "1. e4 *";
    EXPECT_FALSE(commands.saveGame());
    expectPrompt(0,
                 "This game has more moves than the board could load, so saving it would cut it short. The game "
                 "was not saved; the game in the file is unchanged.",
                 "Game Not Saved", MessageIcon::Exclamation, MessageButtons::Ok);
    EXPECT_EQ(state.Games.moves(2), before);
    // The refused save leaves the file's changed mark unset.
    EXPECT_FALSE(state.FileChanged);
    script.queueAnswer(MessageAnswer::Yes);
    // Yes at the game question tries the same save, which is refused, so the question returns
    // false and the command that asked stops.
    EXPECT_FALSE(commands.AskSaveGame());
    EXPECT_EQ(state.Games.moves(2), before);
    EXPECT_EQ(test::readBytes(path), ThreeGames);
}

TEST_F(Commands, TargetThatCannotBeCreatedIsReported)
{
    openFixture();
    // games.pgn is a file, so no file can be made beneath it.
    const QString blocked = dir.filePath("games.pgn/new.pgn"); // parent is a file
    state.PGNFileName = blocked;
    state.FileChanged = true;
    EXPECT_FALSE(commands.saveAll());
    EXPECT_TRUE(state.FileChanged);
    // The failed save keeps the name and the changed mark, so a later Save All can try again.
    EXPECT_EQ(state.PGNFileName, blocked);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_FALSE(messages().front().isEmpty());

    script.clearRecords();
    script.queueText(blocked);
    commands.saveGameAs();
    ASSERT_EQ(messages().size(), 1);
}

// Save Game As onto the file the games came from would leave one game there.
TEST_F(Commands, SaveGameAsRefusesTheOpenFile)
{
    const QString path = openFixture();
    // The stored name has a "/./" in it, yet it must still be recognised as the same file as the
    // path chosen in the dialog.
    state.PGNFileName = dir.path() + "/./games.pgn";
    script.queueText(path);
    commands.saveGameAs();
    ASSERT_EQ(messages().size(), 1);
    // Index 1, as the save dialog is at index 0.
    expectPrompt(1,
                 "This is the PGN file of the games in the list. Saving one game over it would delete the "
                 "others.\r\n\r\nUse Save Game and Save All to keep the game in it, or choose another file name.",
                 "Save Game As", MessageIcon::Exclamation, MessageButtons::Ok);
    EXPECT_EQ(test::readBytes(path), ThreeGames);
}

TEST_F(Commands, SaveGameAsWritesTheBoardsGameAndChangesNothingElse)
{
    openFixture();
    state.CurrentGame = 1;
    host.changed = true;
    // Save Game As takes host.moveList, where Save Game took host.moveListA; the LF lines are
    // written as CR LF.
    host.moveList = "1. e4 e5\n2. Nf3 *";
    const QString path = dir.filePath("one.pgn");
    script.queueText(path);
    commands.saveGameAs();
    expectFileDialog(0, Kind::SaveFile);
    EXPECT_EQ(test::readBytes(path), "[Event \"?\"]\r\n[Result \"*\"]\r\n\r\n1. e4 e5\r\n2. Nf3 *\r\n");
    // Writing one game to another file leaves the board marked changed and the database and file
    // state untouched.
    EXPECT_TRUE(host.changed);
    EXPECT_FALSE(state.FileChanged);
    EXPECT_EQ(state.Games.count(), 3);

    script.queueText(std::nullopt);
    commands.saveGameAs();
    // A cancelled dialog shows no message.
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Commands, MarkAsDeletedFlipsTheSelectedGame)
{
    // With no database, only the check mark flips.
    commands.markAsDeleted(); // no database: only the check mark flips
    EXPECT_TRUE(host.markChecked);
    host.markChecked = false;

    openFixture();
    // The command acts on the game selected in the host.
    host.selected = 2;
    state.FileChanged = false;
    commands.markAsDeleted();
    EXPECT_TRUE(state.Games.isDeleted(2));
    EXPECT_TRUE(host.markChecked);
    // The file no longer matches the games: leaving asks first.
    EXPECT_TRUE(state.FileChanged);
    script.queueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(commands.mayExit());
    expectPrompt(0, FilePrompt, "Unsaved File Changes", MessageIcon::Question, MessageButtons::YesNoCancel);
    // A second call undoes the mark and clears the check.
    commands.markAsDeleted();
    EXPECT_FALSE(state.Games.isDeleted(2));
    EXPECT_FALSE(host.markChecked);
}

TEST_F(Commands, CloseAsksForConfirmation)
{
    const QString path = openFixture();
    state.PGNFileName = path;
    script.queueAnswer(MessageAnswer::No);
    commands.close();
    // No leaves the rows and the board as they were.
    expectPrompt(0, ClearPrompt, "Confirm Clear All Games", MessageIcon::Exclamation, MessageButtons::YesNo);
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(host.newGames, 0);

    script.queueAnswer(MessageAnswer::Yes);
    commands.close();
    EXPECT_EQ(state.Games.count(), 0);
    // After clearing, the database is empty but still allocated, the file name is cleared and the
    // board starts a new game.
    EXPECT_TRUE(state.Games.isAllocated());
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(state.PGNFileName, QString());
    EXPECT_FALSE(state.FileChanged);
    EXPECT_EQ(host.newGames, 1);
}

TEST_F(Commands, NewGameOnlyAfterTheUnsavedGamePrompt)
{
    host.changed = true;
    script.queueAnswer(MessageAnswer::Cancel);
    // Cancel prevents the new game.
    EXPECT_FALSE(commands.newGame());
    EXPECT_EQ(host.newGames, 0);

    script.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(commands.newGame());
    EXPECT_EQ(host.newGames, 1);
    EXPECT_EQ(host.statusShows, 1);
    // A new game does not create the database.
    EXPECT_FALSE(state.Games.isAllocated());
}

TEST_F(Commands, ExitAsksAboutTheGameThenTheFile)
{
    host.changed = true;
    state.FileChanged = true;
    script.queueAnswer(MessageAnswer::Cancel);
    // Cancel at the game question ends the exit check before the file question.
    EXPECT_FALSE(commands.mayExit());
    EXPECT_EQ(messages(), QStringList{GamePrompt});

    script.clearRecords();
    script.queueAnswer(MessageAnswer::No);
    script.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(commands.mayExit());
    EXPECT_EQ(messages(), (QStringList{GamePrompt, FilePrompt}));
}

TEST_F(Commands, GameListModelStaysConsistentThroughFillAndClear)
{
    // The tester fails at once when the model's signals and counts disagree while it fills and
    // clears.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(list.rowCount(), 0);
    openFixture();
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.data(list.index(0, 0), Qt::ToolTipRole).toString(), "[Event \"a\"] ");
    // The model gives no data for EditRole.
    EXPECT_FALSE(list.data(list.index(0, 0), Qt::EditRole).isValid());
    commands.ClearDatabase();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(host.previewClears, 3); // the Open clears it twice, ClearDatabase once
}

} // namespace
