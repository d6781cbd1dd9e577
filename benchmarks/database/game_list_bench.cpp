// Measures the game list over a large database: Open until the list can be shown,
// memory, a sort by White, filter keystrokes and Save All.
//
// Usage: game_list_bench FILE.pgn
//        game_list_bench --million FILE.pgn...
// The second form first writes a file of at least 1,000,000 games to /tmp by
// concatenating the given files over and over, measures it and deletes it.

#include "process_status.h"
#include "silent_host.h"

#include "platform/busy_pointer.h"
#include "platform/prompts.h"
#include "viewer/database/database_commands.h"
#include "viewer/database/file_io.h"
#include "viewer/database/game_list_model.h"
#include "viewer/database/pgn_export.h"
#include "viewer/database/pgn_import.h"
#include "viewer/database/viewer_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <functional>

using namespace pavisto;

namespace {

// Starts the peak resident set size afresh (Linux: clear_refs 5).
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double seconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The window's part of Open: the list's first screen is painted from its rows.
class ListWindow final : public SilentHost {
public:
    explicit ListWindow(const GameListModel &list) : m_list(list) {}

    void selectGame(int) override { paintFirstScreen(); }

    void paintFirstScreen() const
    {
        for (int row = 0; row < 40 && row < m_list.rowCount(); ++row) {
            for (int column = 0; column < m_list.columnCount(); ++column)
                m_list.data(m_list.index(row, column));
        }
    }

private:
    const GameListModel &m_list;
};

int measure(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    const double megabytes = double(size) / 1e6;
    ViewerState state;
    GameListModel list(state.Games);
    ListWindow window(list);
    platform::SilentPrompts prompts;
    platform::NoBusyPointer pointer;
    DatabaseCommands commands(state, list, window, prompts, pointer);

    resetPeak();
    const long baseKb = processStatusKb("VmRSS:");
    const double openSeconds = seconds([&] { commands.openFile(path); });
    const long openPeakKb = processStatusKb("VmHWM:");
    std::printf("file                 %s\n", qPrintable(path));
    std::printf("size                 %.1f MB, %d games\n", megabytes, state.Games.count());
    std::printf("Open until list shown %.0f ms (read, split, fill, first screen)\n", openSeconds * 1e3);
    std::printf("peak RSS of Open     %.1f MB above %.1f MB before = %.2f x file size\n",
                double(openPeakKb - baseKb) / 1e3, double(baseKb) / 1e3, double(openPeakKb - baseKb) * 1e3 / size);

    const double sortSeconds = seconds([&] {
        list.sort(int(GameColumn::White), Qt::AscendingOrder);
        window.paintFirstScreen();
    });
    std::printf("sort by White        %.0f ms\n", sortSeconds * 1e3);
    const QString typed = QStringLiteral("karpov");
    for (int length = 1; length <= typed.size(); ++length) {
        const double filterSeconds = seconds([&] {
            list.setFilterText(typed.left(length));
            window.paintFirstScreen();
        });
        std::printf("filter \"%s\"%*s %.0f ms, %d of %d games%s\n", qPrintable(typed.left(length)),
                    int(typed.size() - length), "", filterSeconds * 1e3, list.rowCount(), list.totalCount(),
                    length == 1 ? " (builds the filter text)" : "");
    }
    const double clearSeconds = seconds([&] { list.setFilterText(QString()); });
    std::printf("filter cleared       %.0f ms\n", clearSeconds * 1e3);
    const long peakKb = processStatusKb("VmHWM:");
    std::printf("peak RSS with list   %.1f MB above start = %.2f x file size (database %.1f MB, list %.1f MB)\n",
                double(peakKb - baseKb) / 1e3, double(peakKb - baseKb) * 1e3 / size,
                double(state.Games.memoryUsage()) / 1e6, double(list.memoryUsage()) / 1e6);

    const QString out = QDir::temp().filePath(QStringLiteral("game_list_bench_saved.pgn"));
    std::optional<QString> error;
    const double saveSeconds = seconds([&] { error = saveDatabase(state.Games, out); });
    const FileContents original = readFileBytes(path);
    const FileContents saved = readFileBytes(out);
    const bool same = !error && !original.error && !saved.error && original.bytes == saved.bytes;
    QFile::remove(out);
    std::printf("Save All             %.0f ms = %.0f MB/s, %s\n", saveSeconds * 1e3, megabytes / saveSeconds,
                error  ? qPrintable(*error)
                : same ? "byte-identical"
                       : "DIFFERENT");
    return same ? 0 : 1;
}

// Writes copies of the files one after the other until a million games are in.
bool writeMillionGames(const QString &target, const QStringList &sources)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    qint64 games = 0;
    while (games < 1000000) {
        for (const QString &source : sources) {
            FileContents contents = readFileBytes(source);
            if (contents.error || contents.bytes.isEmpty())
                return false;
            if (!contents.bytes.endsWith('\n'))
                contents.bytes.append('\n');
            GameDatabase counted;
            games += importPgn(counted, contents.bytes).count;
            out.write(contents.bytes);
            if (games >= 1000000)
                break;
        }
    }
    return out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: game_list_bench FILE.pgn | --million FILE.pgn...\n");
        return 2;
    }
    if (args.first() != QLatin1String("--million"))
        return measure(args.first());
    const QString target = QDir::temp().filePath(QStringLiteral("game_list_bench_million.pgn"));
    if (!writeMillionGames(target, args.mid(1))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
        QFile::remove(target);
        return 2;
    }
    const int status = measure(target);
    QFile::remove(target);
    return status;
}
