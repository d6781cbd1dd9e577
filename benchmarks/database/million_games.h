#pragma once

#include "viewer/database/file_io.h"
#include "viewer/database/game_database.h"
#include "viewer/database/pgn_import.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <functional>

// Writes copies of the files one after the other until a million games are in.
inline bool writeMillionGames(const QString &target, const QStringList &sources)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    qint64 games = 0;
    while (games < 1000000) {
        for (const QString &source : sources) {
            pavisto::FileContents contents = pavisto::readFileBytes(source);
            if (contents.error || contents.bytes.isEmpty())
                return false;
            if (!contents.bytes.endsWith('\n'))
                contents.bytes.append('\n');
            pavisto::GameDatabase counted;
            games += pavisto::importPgn(counted, contents.bytes).count;
            out.write(contents.bytes);
            if (games >= 1000000)
                break;
        }
    }
    return out.flush();
}

// Runs `measure` on FILE.pgn, or with "--million FILE.pgn..." on a file of at least a
// million games written to /tmp by concatenating the files over and over, and deleted
// after.
inline int measureFileOrMillion(int argc, char **argv, const std::function<int(const QString &)> &measure)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: %s FILE.pgn | --million FILE.pgn...\n", argv[0]);
        return 2;
    }
    if (args.first() != QLatin1String("--million"))
        return measure(args.first());
    const QString target = QDir::temp().filePath(QStringLiteral("million_games_bench.pgn"));
    if (!writeMillionGames(target, args.mid(1))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
        QFile::remove(target);
        return 2;
    }
    const int status = measure(target);
    QFile::remove(target);
    return status;
}
