/*
 * Checks how Open, Save and the startup file behave when the file system refuses. The cases are a
 * path deleted after the dialog, a folder, a FIFO with no writer, an endless device, a file that
 * fails on read, and folders nobody can write to. OpenUnreadable first opens a two-game file, then
 * clears the prompt records and the caption, so expectFailureReported can demand exactly one
 * untitled message and the earlier state untouched. open queues the path as the dialog's answer
 * and runs the command on another thread with a five-second limit, so a read that blocks fails the
 * test instead of hanging it.
 */
#include "temp_files.h"

#include "tests/viewer/database/fake_host.h"
#include "viewer/database/database_commands.h"
#include "viewer/database/file_io.h"
#include "viewer/database/game_list_model.h"
#include "viewer/database/pgn_export.h"
#include "viewer/database/pgn_import.h"
#include "viewer/database/startup_file.h"

#include "platform/busy_pointer.h"
#include "platform/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pavisto;
using Kind = platform::ScriptedPrompts::Kind;

namespace {

// Serves both as the file opened before each case and as the content written for the unreadable
// cases.
const QByteArray TwoGames = "[Event \"a\"]\n\n1. e4 *\n\n[Event \"b\"]\n\n1. d4 *\n";

// The Open command with the file dialog answering a path that cannot be read as a file.
class OpenUnreadable : public testing::Test {
protected:
    QTemporaryDir dir;
    platform::ScriptedPrompts script;
    platform::NoBusyPointer pointer;
    ViewerState state;
    // Members are built in declaration order: the list views state.Games, and commands needs every
    // part above it.
    GameListModel list{state.Games};
    test::FakeHost host{state};
    DatabaseCommands commands{state, list, host, script, pointer};

    void SetUp() override
    {
        const QString path = dir.filePath("old.pgn");
        hostile::writeBytes(path, TwoGames);
        // Opened directly, without the dialog, so nothing is queued for it.
        commands.openFile(path);
        ASSERT_EQ(state.Games.count(), 2);
        // Clears the prompts and caption left by the first open, so the checks see only what the
        // failing Open does.
        script.clearRecords();
        host.caption.clear();
    }

    // Runs Open for `path`; the command must end within a few seconds.
    void open(const QString &path)
    {
        script.queueText(path);
        // Runs on a separate thread, since a blocking read would otherwise stop the test for good.
        auto done = std::async(std::launch::async, [this] { commands.open(); });
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            // Give a reader stuck on a FIFO its end of file, so the test can finish.
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            // Waits for the command to finish before failing, so the thread does not outlive the
            // fixture it uses.
            done.wait();
            FAIL() << "Open did not return for " << path.toStdString();
        }
    }

    // The failure is reported in one message box without a title; nothing was read,
    // so the games and the file open before stay as they were.
    void expectFailureReported()
    {
        QStringList messages;
        for (const auto &r : script.records()) {
            if (r.kind == Kind::Message) {
                messages << r.text;
                // Every message box must have an empty title.
                EXPECT_EQ(r.title, QString());
            }
        }
        ASSERT_EQ(messages.size(), 1);
        EXPECT_FALSE(messages.front().isEmpty());
        EXPECT_EQ(state.Games.count(), 2);
        EXPECT_EQ(list.rowCount(), 2);
        // The previous file name stays current, not the failed path.
        EXPECT_EQ(state.PGNFileName, dir.filePath("old.pgn"));
        // SetUp cleared the caption, so any caption now present was set by the failing Open.
        EXPECT_EQ(host.caption, QString());
        EXPECT_FALSE(state.FileChanged);
    }
};

TEST_F(OpenUnreadable, FileRemovedBetweenDialogAndRead)
{
    const QString path = dir.filePath("gone.pgn");
    hostile::writeBytes(path, TwoGames);
    // Written and then removed, so the path names a file that is gone by the time Open reads it.
    ASSERT_TRUE(QFile::remove(path));
    open(path);
    expectFailureReported();
}

TEST_F(OpenUnreadable, FolderGivenAsTheFile)
{
    open(dir.path());
    expectFailureReported();
}

TEST_F(OpenUnreadable, FifoWithoutWriter)
{
    const QString path = dir.filePath("fifo.pgn");
    // Opening a FIFO for reading blocks until a writer appears, and the timeout in open() handles
    // that.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    open(path);
    expectFailureReported();
}

TEST_F(OpenUnreadable, DeviceWithoutEnd)
{
    // Reads of /dev/zero never reach an end of file.
    open(QStringLiteral("/dev/zero"));
    expectFailureReported();
}

TEST_F(OpenUnreadable, ReadErrorAfterOpening)
{
    // Opens like any file, even for root, and fails on the first read.
    open(QStringLiteral("/proc/self/mem"));
    expectFailureReported();
}

// Folders no one can write to, root included: below a plain file, and in /proc.
class UnwritableFolder : public testing::Test {
protected:
    QTemporaryDir dir;
    QString fileAsFolder;

    void SetUp() override
    {
        // A plain file used as a folder, so nothing can be created below it.
        fileAsFolder = dir.filePath("plain-file");
        hostile::writeBytes(fileAsFolder, "x");
    }

    // The two folders that each test tries in turn.
    QStringList folders() const { return {fileAsFolder, QStringLiteral("/proc")}; }
};

TEST_F(UnwritableFolder, SaveAllReportsTheFailureAndCreatesNothing)
{
    GameDatabase games;
    importPgn(games, TwoGames);
    for (const QString &folder : folders()) {
        SCOPED_TRACE(folder.toStdString());
        const QString path = QDir(folder).filePath("saved.pgn");
        // Returns an error text on failure, and an empty optional when the save succeeds.
        const std::optional<QString> error = saveDatabase(games, path);
        ASSERT_TRUE(error);
        EXPECT_FALSE(error->isEmpty());
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(saveText(QStringLiteral("1. e4 *"), TextEncoding::Utf8, path));
    }
    // Only the plain file itself remains, so neither save left a partial or temporary file beside
    // it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"plain-file"});
}

TEST_F(UnwritableFolder, StartupFileGoesToTheUserFolder)
{
    for (const QString &folder : folders()) {
        SCOPED_TRACE(folder.toStdString());
        QTemporaryDir user;
        // The first folder cannot be written, so the write must go to the second: a config folder,
        // not yet created, below a fresh user folder.
        const StartupFileLocation location{folder, user.filePath("config")};
        StartupSettings custom;
        custom.moveListStyle = QStringLiteral("P");
        ASSERT_TRUE(WriteStartupFile(custom, location));
        EXPECT_TRUE(QFile::exists(user.filePath("config/pavisto.txt")));
        StartupSettings read;
        ReadStartupFile(read, location);
        // Reading with the same location finds the value in the user folder.
        EXPECT_EQ(read.moveListStyle, "P");
    }
}

TEST_F(UnwritableFolder, StartupFileWithNoWritableFolderIsSilent)
{
    // Both folders are unwritable: /proc, and a folder below a plain file.
    const StartupFileLocation location{QStringLiteral("/proc"), QDir(fileAsFolder).filePath("config")};
    // Returns false, and reading afterwards still gives the defaults.
    EXPECT_FALSE(WriteStartupFile(StartupSettings(), location));
    StartupSettings read;
    ReadStartupFile(read, location);
    EXPECT_EQ(read.promotionPiece, StartupSettings().promotionPiece);
}

} // namespace
