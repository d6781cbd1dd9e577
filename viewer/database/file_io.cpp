#include "file_io.h"

#include "replacement_file.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace pavisto {

FileContents readAllBytes(QFileDevice &file)
{
    FileContents contents{file.readAll(), std::nullopt};
    // readAll() stops at the first short read: a file that grew meanwhile is read on,
    // and an error after a short read shows at the next one.
    while (file.error() == QFileDevice::NoError) {
        const QByteArray more = file.readAll();
        if (more.isEmpty())
            break;
        contents.bytes += more;
    }
    if (file.error() != QFileDevice::NoError)
        contents.error = file.errorString();
    return contents;
}

FileContents readFileBytes(const QString &path)
{
    // Only a regular file has an end to read up to: the open of a FIFO without a writer
    // would wait for one forever, and a device like /dev/zero would fill the memory.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return {{}, QStringLiteral("Not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    return readAllBytes(file);
}

bool writeAll(QIODevice &out, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 n = out.write(bytes.data(), bytes.size());
        if (n <= 0)
            return false;
        bytes = bytes.sliced(n);
    }
    return true;
}

namespace {

std::optional<struct stat> statOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// Gives the new file the owner, group and permission bits of the file it replaces.
// Only the superuser may hand a file to another owner; anyone may give it a group of
// their own. The mode comes last, as a change of owner clears the set-id bits.
void keepOwnerAndMode(int handle, const struct stat &old)
{
    if (::fchown(handle, old.st_uid, old.st_gid) != 0)
        (void)::fchown(handle, uid_t(-1), old.st_gid);
    (void)::fchmod(handle, old.st_mode & 07777);
}

} // namespace

FileStamp fileStamp(const QString &path)
{
    const std::optional<struct stat> info = statOf(path);
    if (!info)
        return {};
    return {true, quint64(info->st_dev), quint64(info->st_ino), qint64(info->st_size),
            qint64(info->st_mtim.tv_sec) * 1000000000 + info->st_mtim.tv_nsec};
}

std::optional<QString> writeFileAtomically(const QString &path, const std::function<void(QIODevice &)> &write)
{
    ReplacementFile replacement(path);
    if (replacement.error())
        return replacement.error();
    if (const std::optional<struct stat> old = statOf(path); old && S_ISREG(old->st_mode))
        keepOwnerAndMode(replacement.handle(), *old);
    QFile file;
    // Unbuffered, so a failed write shows at once in the file's error.
    if (!file.open(replacement.handle(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return file.errorString();
    write(file);
    // After a failure the replacement is removed, the old file left as it was.
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    file.close();
    return replacement.commit();
}

} // namespace pavisto
