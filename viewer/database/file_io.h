#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class QFileDevice;
class QIODevice;

namespace pavisto {

struct FileContents {
    QByteArray bytes;             // everything read, also when reading failed part way
    std::optional<QString> error; // the system's description of a failure
};

// Reads an open file to its end in one buffer.
FileContents readAllBytes(QFileDevice &file);
FileContents readFileBytes(const QString &path);

// Writes all of the bytes, retrying after a short write, so that a full disk or a
// file size limit shows as the device's error instead of a silently shorter file.
bool writeAll(QIODevice &out, QByteArrayView bytes);

// What tells whether a file changed since it was read: it is the same file (device
// and inode), of the same size, last written at the same time. `exists` false for a
// path with no file.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};
FileStamp fileStamp(const QString &path);

// Writes `path` through a ReplacementFile that takes the target's place only when
// everything was written, so a failure leaves the old file as it was. The
// new file keeps the old one's owner, group and mode as far as the user may set them.
// Returns the system's description of a failure, nothing on success.
// `write` must use writeAll().
std::optional<QString> writeFileAtomically(const QString &path, const std::function<void(QIODevice &)> &write);

} // namespace pavisto
