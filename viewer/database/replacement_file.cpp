#include "replacement_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pavisto {
namespace {

constexpr char Mark[] = ".pavisto-save-";
constexpr int RandomLength = 6;

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file a save writes: a symbolic link is followed, so the link stays a link.
QByteArray resolvedTarget(const QString &target)
{
    QFileInfo info(target);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return QFile::encodeName(info.isSymLink() ? target : info.filePath());
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// ".NAME.pavisto-save-": what every replacement of the target is named after.
QByteArray replacementPrefix(const QByteArray &target) { return '.' + target.mid(target.lastIndexOf('/') + 1) + Mark; }

QByteArray randomReplacementName(const QByteArray &target)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = folderOf(target) + '/' + replacementPrefix(target);
    for (int i = 0; i < RandomLength; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    return name;
}

// Makes a file of a replacement's name through `create`, trying another name while
// one is taken; the name made, or nothing with errno telling why.
template<typename Create>
std::optional<QByteArray> nameReplacement(const QByteArray &target, Create create)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = randomReplacementName(target);
        if (create(name))
            return name;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

void removeAbandoned(const QByteArray &target)
{
    const QByteArray folder = folderOf(target);
    const QByteArray prefix = replacementPrefix(target);
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + RandomLength)
            continue;
        const QByteArray path = folder + '/' + name.toByteArray();
        const int handle = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0)
            continue;
        struct stat info {};
        // A writer holds the lock as long as it lives; the lock of a killed one is gone.
        if (::fstat(handle, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
            && ::flock(handle, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(handle);
    }
    ::closedir(dir);
}

} // namespace

ReplacementFile::ReplacementFile(const QString &target, Naming naming) : m_target(resolvedTarget(target))
{
    // As the file replaced would be: a file the user made read-only stays as it is.
    if (::access(m_target.constData(), F_OK) == 0 && ::access(m_target.constData(), W_OK) != 0) {
        m_error = systemError(errno);
        return;
    }
    removeAbandoned(m_target);
    if (naming == Naming::UnnamedWherePossible && openUnnamed())
        return;
    if (!openNamed())
        m_error = systemError(errno);
}

ReplacementFile::~ReplacementFile()
{
    if (!m_name.isEmpty())
        ::unlink(m_name.constData());
    if (m_handle >= 0)
        ::close(m_handle);
}

bool ReplacementFile::openUnnamed()
{
    // Naming it later goes through /proc, which a restricted system may not have.
    if (::access("/proc/self/fd", X_OK) != 0)
        return false;
    m_handle = ::open(folderOf(m_target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    return m_handle >= 0;
}

bool ReplacementFile::openNamed()
{
    for (;;) {
        int handle = -1;
        const std::optional<QByteArray> name = nameReplacement(m_target, [&](const QByteArray &path) {
            handle = ::open(path.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
            return handle >= 0;
        });
        if (!name)
            return false;
        // Between the creation and the lock a removal of abandoned replacements may
        // have taken the file: then it has no name any more, and another one is made.
        struct stat info {};
        if (::flock(handle, LOCK_EX) == 0 && ::fstat(handle, &info) == 0 && info.st_nlink == 0) {
            ::close(handle);
            continue;
        }
        m_handle = handle;
        m_name = *name;
        return true;
    }
}

std::optional<QString> ReplacementFile::commit()
{
    if (m_handle < 0)
        return m_error;
    if (::fsync(m_handle) != 0)
        return systemError(errno);
    if (m_name.isEmpty()) {
        // An unnamed file gets a replacement's name for the moment of the rename.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_handle);
        ::flock(m_handle, LOCK_EX);
        const std::optional<QByteArray> name = nameReplacement(m_target, [&](const QByteArray &path) {
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0;
        });
        if (!name)
            return systemError(errno);
        m_name = *name;
    }
    if (::rename(m_name.constData(), m_target.constData()) != 0)
        return systemError(errno);
    m_name.clear();
    // The new entry of the folder is written through too.
    if (const int folder = ::open(folderOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

void removeAbandonedReplacements(const QString &target) { removeAbandoned(resolvedTarget(target)); }

} // namespace pavisto
