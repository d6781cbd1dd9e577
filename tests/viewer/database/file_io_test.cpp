// Writing a file over another: owner, group and mode kept, nothing left beside the
// target, and the stamp that tells whether a file changed since it was read.

#include "test_files.h"

#include "viewer/database/file_io.h"

#include <QDir>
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
