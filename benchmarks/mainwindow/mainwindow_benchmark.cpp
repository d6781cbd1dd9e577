// Run with QT_QPA_PLATFORM=offscreen. The big file is the 25,000-game benchmark file.

#include "viewer/mainwindow/frmmain.h"
#include "viewer/mainwindow/hosted_board.h"

#include "platform/component_registry.h"
#include "platform/desktop.h"
#include "platform/scripted_prompts.h"
#include "platform/services.h"
#include "viewer/database/pgn_import.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString BigFile = QStringLiteral(PAVISTO_TEST_DATA_DIR "/big/benchmark-25k.pgn");

// Reads the whole file on each call; HeadlessImport calls it inside its loop, so the read is part
// of every timed iteration.
QByteArray bigFileBytes()
{
    QFile file(BigFile);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A main window with its own startup-file folder and scripted prompts.
struct Window {
    // Gives the window startup-file folders of its own, removed with the Window.
    QTemporaryDir dir;
    platform::ScriptedPrompts prompts;
    platform::QtDesktop desktop;
    // Declared after the members it is built from, so it is destroyed before them.
    std::unique_ptr<FrmMain> window;

    Window()
    {
        pavisto::StartupFileLocation location{dir.path(), dir.path()};
        window = std::make_unique<FrmMain>(platform::Services{prompts, desktop}, location);
        // The window is shown and pending events run before any timing starts.
        window->show();
        QApplication::processEvents();
    }

    void open(const QString &path)
    {
        // The queued path answers the prompt of Open, so it must be queued before the button
        // click.
        prompts.queueText(path);
        window->Toolbar1_ButtonClick(QStringLiteral("Open"));
        // repaint() paints at once, so painting falls inside the caller's timing.
        window->repaint();
    }
};

// Reading the file and importing its games, without a window.
void HeadlessImport(benchmark::State &state)
{
    for (auto _ : state) {
        // A fresh database each iteration, so every run imports into an empty one.
        pavisto::GameDatabase games;
        const pavisto::ImportResult result = pavisto::importPgn(games, bigFileBytes());
        benchmark::DoNotOptimize(result.count);
        state.counters["games"] = result.count;
    }
}
// Fixed at three iterations, as each one imports the whole file.
BENCHMARK(HeadlessImport)->Unit(benchmark::kMillisecond)->Iterations(3);

// Open from the menu command until the game list is filled and painted.
void OpenUntilListFilled(benchmark::State &state)
{
    // One window for all iterations; each iteration opens the same file again.
    Window w;
    for (auto _ : state)
        w.open(BigFile);
    state.counters["games"] = w.window->findChild<QTableView *>(QStringLiteral("lstPGNFiles"))->model()->rowCount();
}
BENCHMARK(OpenUntilListFilled)->Unit(benchmark::kMillisecond)->Iterations(3);

// Selects and loads the first game of the big file that reaches move 100, about 200 plies.
int longGame(Window &w)
{
    QTableView *list = w.window->findChild<QTableView *>(QStringLiteral("lstPGNFiles"));
    const pavisto::GameDatabase &games = w.window->state().Games;
    // Matches "100." only at the start or after whitespace, so "1100." does not count.
    const QRegularExpression move100(QStringLiteral("(^|\\s)100\\."));
    // Games are numbered from 1 and list rows from 0, hence game - 1.
    for (int game = 1; game <= games.count(); ++game) {
        if (!games.moves(game).contains(move100))
            continue;
        list->setCurrentIndex(list->model()->index(game - 1, 0));
        w.window->LoadGame();
        // A game reaching move 100 has at least 199 plies when it ends after White's 100th move;
        // otherwise the search goes on.
        if (w.window->board().GameLength() >= 199)
            return game;
    }
    // -1 when no game qualifies; the callers skip the benchmark then.
    return -1;
}

void LoadLongGame(benchmark::State &state)
{
    Window w;
    if (!w.window->board().isValid()) {
        state.SkipWithError("the board control plugin is not built");
        return;
    }
    w.open(BigFile);
    const int row = longGame(w);
    if (row < 0) {
        state.SkipWithError("no game of 200 plies");
        return;
    }
    // Reloads the game longGame left selected, with its repaint, each iteration.
    for (auto _ : state) {
        w.window->LoadGame();
        w.window->repaint();
    }
    state.counters["plies"] = w.window->board().GameLength();
}
BENCHMARK(LoadLongGame)->Unit(benchmark::kMillisecond);

void StepWithRepaint(benchmark::State &state)
{
    Window w;
    if (!w.window->board().isValid()) {
        state.SkipWithError("the board control plugin is not built");
        return;
    }
    w.open(BigFile);
    if (longGame(w) < 0) {
        state.SkipWithError("no game of 200 plies");
        return;
    }
    // The direction turns at the last ply and at ply 0, so each step is a real move from one end
    // to the other.
    bool forward = true;
    for (auto _ : state) {
        pavisto::BoardProxy &board = w.window->board();
        if (board.Ply() == board.GameLength())
            forward = false;
        else if (board.Ply() == 0)
            forward = true;
        w.window->Toolbar1_ButtonClick(forward ? QStringLiteral("Forward") : QStringLiteral("Back"));
        w.window->repaint();
    }
}
BENCHMARK(StepWithRepaint)->Unit(benchmark::kMillisecond);

} // namespace

// The application object is created before any window, and the plugin folder is added before the
// benchmarks build one, so the board control can be found.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::addComponentSearchPath(QStringLiteral(PAVISTO_PLUGIN_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
