#include "file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace pavisto {

FileContents readAllBytes(QIODevice &device)
{
    FileContents contents;
    QByteArray &bytes = contents.bytes;
    // One read of the known size, then on until the device reports its end: files
    // whose size is not known beforehand (or that grow) are read whole too.
    bytes.resize(qsizetype(qMax<qint64>(device.isSequential() ? 0 : device.size() - device.pos(), 0)) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() * 2);
        const qint64 n = device.read(bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            contents.error = device.errorString();
            break;
        }
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    bytes.resize(got);
    if (bytes.capacity() - got > 65536)
        bytes.squeeze();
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
    QSaveFile file(path);
    // Unbuffered, so a failed write shows at once and not in a flush at commit(),
    // where QSaveFile would not notice it and rename the short file anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (const std::optional<struct stat> old = statOf(path); old && S_ISREG(old->st_mode))
        keepOwnerAndMode(file.handle(), *old);
    write(file);
    if (file.error() != QFileDevice::NoError) {
        // Whatever was written stays in the temporary file, which cancelling removes.
        const QString error = file.errorString();
        file.cancelWriting();
        file.commit();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace pavisto
