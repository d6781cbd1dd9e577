// Measures the game list over a large database: Open until the list can be shown,
// memory, a sort by White, filter keystrokes and Save All.
//
// Usage: game_list_bench FILE.pgn
//        game_list_bench --million FILE.pgn...
// The second form first writes a file of at least 1,000,000 games to /tmp by
// concatenating the given files over and over, measures it and deletes it.

#include "million_games.h"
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

#include <cstdio>

using namespace pavisto;

namespace {

// The window's part of Open: the list's first screen is painted from its rows.
class ListWindow final : public SilentHost {
public:
    // Keeps a reference only, so the list must outlive the window.
    explicit ListWindow(const GameListModel &list) : m_list(list) {}

    // Any selectGame call the commands make is answered by reading the first screen, so such a
    // call during Open adds that cost to Open's time.
    void selectGame(int) override { paintFirstScreen(); }

    void paintFirstScreen() const
    {
        // Reads every column of at most the first 40 rows, fewer when the list is shorter; data()
        // with its default role makes each shown cell be produced.
        for (int row = 0; row < 40 && row < m_list.rowCount(); ++row) {
            for (int column = 0; column < m_list.columnCount(); ++column)
                m_list.data(m_list.index(row, column));
        }
    }

private:
    const GameListModel &m_list;
};

// Returns 0 when Save All writes back the very bytes that were opened and 1 otherwise; main passes
// that on as the exit status.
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

    // Clearing the peak first makes the VmHWM read after Open cover Open alone rather than the
    // setup above.
    resetPeak();
    const long baseKb = processStatusKb("VmRSS:");
    double cpu = 0;
    // Wall time is returned and CPU time of all threads goes to cpu, so CPU above wall time shows
    // work on other threads.
    const double openSeconds = seconds([&] { commands.openFile(path); }, &cpu);
    const long openPeakKb = processStatusKb("VmHWM:");
    std::printf("file                 %s\n", qPrintable(path));
    std::printf("size                 %.1f MB, %d games\n", megabytes, state.Games.count());
    std::printf("Open until list shown %.0f ms, CPU %.0f ms (read, split, fill, first screen)\n", openSeconds * 1e3,
                cpu * 1e3);
    // Both figures are above the baseline: 400000 kB above it with a 200 MB file prints 2.00 x.
    std::printf("peak RSS of Open     %.1f MB above %.1f MB before = %.2f x file size\n",
                double(openPeakKb - baseKb) / 1e3, double(baseKb) / 1e3, double(openPeakKb - baseKb) * 1e3 / size);

    // cpu is overwritten by each timed step, so every printed CPU figure belongs to its own step.
    const double sortSeconds = seconds(
        [&] {
            list.sort(int(GameColumn::White), Qt::AscendingOrder);
            window.paintFirstScreen();
        },
        &cpu);
    std::printf("sort by White        %.0f ms, CPU %.0f ms\n", sortSeconds * 1e3, cpu * 1e3);
    const QString typed = QStringLiteral("karpov");
    // Applies "k", "ka", up to "karpov" one after another, as keystrokes would, each followed by a
    // paint of the first screen.
    for (int length = 1; length <= typed.size(); ++length) {
        const double filterSeconds = seconds(
            [&] {
                list.setFilterText(typed.left(length));
                window.paintFirstScreen();
            },
            &cpu);
        // The %*s pads with as many spaces as letters are still untyped, so "k" gets five and
        // "karpov" none, and the columns line up.
        std::printf("filter \"%s\"%*s %.0f ms, CPU %.0f ms, %d of %d games\n", qPrintable(typed.left(length)),
                    int(typed.size() - length), "", filterSeconds * 1e3, cpu * 1e3, list.rowCount(), list.totalCount());
    }
    const double clearSeconds = seconds([&] { list.setFilterText(QString()); });
    std::printf("filter cleared       %.0f ms\n", clearSeconds * 1e3);
    // The peak since the reset now covers Open, the sort and every filter step.
    const long peakKb = processStatusKb("VmHWM:");
    std::printf("peak RSS with list   %.1f MB above start = %.2f x file size (database %.1f MB, list %.1f MB)\n",
                double(peakKb - baseKb) / 1e3, double(peakKb - baseKb) * 1e3 / size,
                double(state.Games.memoryUsage()) / 1e6, double(list.memoryUsage()) / 1e6);

    const QString out = QDir::temp().filePath(QStringLiteral("game_list_bench_saved.pgn"));
    std::optional<QString> error;
    const double saveSeconds = seconds([&] { error = saveDatabase(state.Games, out); });
    const FileContents original = readFileBytes(path);
    const FileContents saved = readFileBytes(out);
    // Identical only when the save reported no error, both files read back and their bytes match.
    const bool same = !error && !original.error && !saved.error && original.bytes == saved.bytes;
    // The saved file is removed before the result is printed.
    QFile::remove(out);
    std::printf("Save All             %.0f ms = %.0f MB/s, %s\n", saveSeconds * 1e3, megabytes / saveSeconds,
                error  ? qPrintable(*error)
                : same ? "byte-identical"
                       : "DIFFERENT");
    return same ? 0 : 1;
}

} // namespace

// Argument handling and the million-game file are left to measureFileOrMillion; the status from
// measure becomes the exit code.
int main(int argc, char **argv) { return measureFileOrMillion(argc, argv, measure); }
