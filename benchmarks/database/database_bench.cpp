// Measures the import of a large PGN file: splitting speed, memory, the game list
// and Save All. Usage: database_bench [file.pgn]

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

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>

using namespace pavisto;

namespace {

// Best of `runs` timings of `work`, in seconds.
double bestSeconds(int runs, const std::function<void()> &work)
{
    // Starting at 1e9 seconds lets the first run always set the best; only the minimum is kept, so
    // slower runs never count.
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    // The first argument names the file; without one the file fixed at build time by
    // PAVISTO_BENCH_FILE is used, and further arguments are ignored.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(PAVISTO_BENCH_FILE);
    // Resident size before anything is read, printed at the end as the baseline.
    const long baseKb = processStatusKb("VmRSS:");

    FileContents contents;
    // The read is timed once only; a failed read prints the path and the error text and exits with
    // status 1.
    const double readSeconds = bestSeconds(1, [&] { contents = readFileBytes(path); });
    if (contents.error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(*contents.error));
        return 1;
    }
    const QByteArray bytes = contents.bytes;
    // Emptying contents leaves bytes as the only holder of the file's data, so the later memory
    // figures count the file once.
    contents = {};
    const double megabytes = double(bytes.size()) / 1e6;

    ViewerState state;
    // One untimed import, then the peak is read, so VmHWM covers reading plus a single import and
    // not the ten timed imports that follow.
    ImportResult result = importPgn(state.Games, bytes);
    const long peakKb = processStatusKb("VmHWM:");

    int progressCalls = 0;
    // Each run imports again into the same state.Games; progressCalls is reset per run, so the
    // printed count is that of the last run.
    const double splitSeconds = bestSeconds(10, [&] {
        progressCalls = 0;
        result = importPgn(state.Games, bytes, [&](int, int) { ++progressCalls; });
    });

    GameListModel list(state.Games);
    SilentHost host;
    platform::SilentPrompts prompts;
    platform::NoBusyPointer pointer;
    // The commands get a host, prompts and busy pointer that do nothing, so only the database work
    // is timed.
    DatabaseCommands commands(state, list, host, prompts, pointer);
    const double fillSeconds = bestSeconds(10, [&] { commands.FillGameList(); });
    qsizetype listChars = 0;
    // Asking every row for its tooltip makes each list entry be built; the summed length is
    // printed.
    const double entriesSeconds = bestSeconds(3, [&] {
        listChars = 0;
        for (int row = 0; row < list.rowCount(); ++row)
            listChars += list.data(list.index(row, 0), Qt::ToolTipRole).toString().size();
    });

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("saved.pgn"));
    // Three saves go to one file in the temporary folder, which QTemporaryDir removes when main
    // returns; the save result is not checked.
    const double saveSeconds = bestSeconds(3, [&] { saveDatabase(state.Games, out); });

    std::printf("file                %s\n", qPrintable(path));
    std::printf("size                %.2f MB (%lld bytes), %s\n", megabytes, qlonglong(bytes.size()),
                state.Games.encoding() == TextEncoding::Windows1252 ? "Windows-1252" : "UTF-8");
    std::printf("games               %d\n", result.count);
    std::printf("read file           %.1f ms\n", readSeconds * 1e3);
    // Throughput divides file size by the best time: a 50 MB file split in 0.25 s gives 200 MB/s.
    std::printf("split into games    %.1f ms = %.0f MB/s (best of 10, %d progress calls)\n", splitSeconds * 1e3,
                megabytes / splitSeconds, progressCalls);
    std::printf("FillGameList        %.3f ms\n", fillSeconds * 1e3);
    std::printf("all list entries    %.1f ms (%lld characters)\n", entriesSeconds * 1e3, qlonglong(listChars));
    std::printf("Save All            %.1f ms = %.0f MB/s\n", saveSeconds * 1e3, megabytes / saveSeconds);
    std::printf("database size       %.2f MB\n", double(state.Games.memoryUsage()) / 1e6);
    std::printf("RSS before reading  %.2f MB\n", double(baseKb) / 1e3);
    // kB times 1e3 over the file's bytes: a 300000 kB peak with a 100 MB file prints 3.00 x.
    std::printf("peak RSS (VmHWM)    %.2f MB after reading and importing = %.2f x file size\n", double(peakKb) / 1e3,
                double(peakKb) * 1e3 / double(bytes.size()));
    return 0;
}
