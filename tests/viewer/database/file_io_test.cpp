// Writing a file over another: owner, group and mode kept, nothing left beside the
// target, and the stamp that tells whether a file changed since it was read.

#include "test_files.h"

#include "viewer/database/file_io.h"
#include "viewer/database/replacement_file.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace pavisto;

namespace {

struct stat statOf(const QString &path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info;
}

std::optional<QString> writeText(const QString &path, const QByteArray &text)
{
    return writeFileAtomically(path, [&](QIODevice &out) { writeAll(out, text); });
}

} // namespace

TEST(WriteFileAtomically, KeepsTheModeOfTheFileItReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("games.pgn");
    ASSERT_TRUE(test::writeBytes(path, "old"));
    for (const mode_t mode : {0600, 0640, 0664, 0604}) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        ASSERT_EQ(writeText(path, "new"), std::nullopt);
        EXPECT_EQ(statOf(path).st_mode & 07777, mode);
    }
    EXPECT_EQ(test::readBytes(path), "new");
}

TEST(WriteFileAtomically, KeepsOwnerAndGroupWhenTheSuperuserSaves)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may save a file of another user";
    QTemporaryDir dir;
    const QString path = dir.filePath("games.pgn");
    ASSERT_TRUE(test::writeBytes(path, "old"));
    const uid_t owner = 65534;
    const gid_t group = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    ASSERT_EQ(writeText(path, "new"), std::nullopt);
    const struct stat info = statOf(path);
    EXPECT_EQ(info.st_uid, owner);
    EXPECT_EQ(info.st_gid, group);
    EXPECT_EQ(info.st_mode & 07777, 0600);
}

// While the file is written the folder holds only the target: the temporary file has
// no name there until it is complete, so a save killed part way leaves nothing behind.
TEST(WriteFileAtomically, LeavesNoTemporaryFileBesideTheTarget)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("games.pgn");
    ASSERT_TRUE(test::writeBytes(path, "old"));
    const QStringList onlyTarget{QStringLiteral("games.pgn")};
    const QDir folder(dir.path());
    const std::optional<QString> error = writeFileAtomically(path, [&](QIODevice &out) {
        writeAll(out, "partial");
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), onlyTarget);
        EXPECT_EQ(test::readBytes(path), "old");
    });
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), onlyTarget);
    EXPECT_EQ(test::readBytes(path), "partial");
}

// Where a replacement has a name while it is written, a save killed part way leaves it
// behind; the next save of the file removes it, and so does removeAbandonedReplacements
// (run by Open). A replacement still being written and files of other names are kept.
TEST(ReplacementFile, OneLeftByAKilledSaveIsRemovedNextTime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("games.pgn");
    ASSERT_TRUE(test::writeBytes(path, "old"));
    ASSERT_TRUE(test::writeBytes(dir.filePath("games.pgn.Ab12Cd"), "the user's"));
    const QDir folder(dir.path());
    const auto files = [&folder] { return folder.entryList(QDir::Files | QDir::Hidden).size(); };

    test::leaveKilledSave(path);
    ASSERT_EQ(files(), 3);
    ASSERT_EQ(writeText(path, "new"), std::nullopt);
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList({"games.pgn", "games.pgn.Ab12Cd"}));
    EXPECT_EQ(test::readBytes(path), "new");

    ReplacementFile writing(path, ReplacementFile::Naming::Named);
    ASSERT_EQ(writing.error(), std::nullopt);
    test::leaveKilledSave(path);
    ASSERT_EQ(files(), 4);
    removeAbandonedReplacements(path);
    EXPECT_EQ(files(), 3);
    ASSERT_EQ(::write(writing.handle(), "newer", 5), 5);
    ASSERT_EQ(writing.commit(), std::nullopt);
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList({"games.pgn", "games.pgn.Ab12Cd"}));
    EXPECT_EQ(test::readBytes(path), "newer");
}

// A replacement that is given up (a failed write) is removed, named or not; a link is
// written through, and stays a link.
TEST(ReplacementFile, GivenUpLeavesTheTargetAndFollowsALink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("games.pgn");
    const QString link = dir.filePath("link.pgn");
    ASSERT_TRUE(test::writeBytes(path, "old"));
    ASSERT_TRUE(QFile::link(path, link));
    for (const auto naming : {ReplacementFile::Naming::UnnamedWherePossible, ReplacementFile::Naming::Named}) {
        {
            ReplacementFile given(link, naming);
            ASSERT_EQ(::write(given.handle(), "part", 4), 4);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"games.pgn", "link.pgn"}));
        EXPECT_EQ(test::readBytes(path), "old");
        ReplacementFile kept(link, naming);
        ASSERT_EQ(::write(kept.handle(), "new", 3), 3);
        ASSERT_EQ(kept.commit(), std::nullopt);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(test::readBytes(path), "new");
        ASSERT_TRUE(test::writeBytes(path, "old"));
    }
}

TEST(FileStamp, ChangesWithEveryWriteOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("games.pgn");
    EXPECT_FALSE(fileStamp(path).exists);
    ASSERT_TRUE(test::writeBytes(path, "one"));
    const FileStamp read = fileStamp(path);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(fileStamp(path), read);
    // Same size, written again: the time (or, for a replaced file, the inode) differs.
    ASSERT_TRUE(test::writeBytes(path, "two"));
    EXPECT_NE(fileStamp(path), read);
    const FileStamp second = fileStamp(path);
    ASSERT_EQ(writeText(path, "two"), std::nullopt);
    EXPECT_NE(fileStamp(path), second);
}
