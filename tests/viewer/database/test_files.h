#pragma once

#include "viewer/database/game_database.h"
#include "viewer/database/pgn_import.h"
#include "viewer/database/replacement_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace pavisto::test {

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString dataFile(const char *relative)
{
    return QStringLiteral(PAVISTO_TEST_DATA_DIR "/") + QLatin1String(relative);
}

inline GameDatabase imported(const QByteArray &bytes)
{
    GameDatabase games;
    importPgn(games, bytes);
    return games;
}

// What a save of `path` killed while writing leaves on a file system without unnamed
// files: its replacement, named, holding part of the new text.
inline void leaveKilledSave(const QString &path)
{
    EXPECT_EXIT(
        {
            ReplacementFile replacement(path, ReplacementFile::Naming::Named);
            (void)::write(replacement.handle(), "part", 4);
            ::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
}

} // namespace pavisto::test
