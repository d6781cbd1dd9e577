// Measures Open of a large file in the main window (offscreen): the import, the list
// until it is ready, the window's answers meanwhile, memory, a sort by White and
// filter keystrokes typed into the quick filter.
//
// Usage: QT_QPA_PLATFORM=offscreen open_window_bench FILE.pgn
//        QT_QPA_PLATFORM=offscreen open_window_bench --million FILE.pgn...
// The second form measures a file of at least 1,000,000 games made of copies of the
// given files (written to /tmp and deleted after).

#include "benchmarks/database/million_games.h"
#include "benchmarks/database/process_status.h"

#include "viewer/mainwindow/frmmain.h"

#include "platform/component_registry.h"
#include "platform/desktop.h"
#include "platform/scripted_prompts.h"
#include "platform/services.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

// The longest time the event loop went without running a 10 ms timer, and how often
// it ran it, while the work ran.
struct Answers {
    int ticks = 0;
    double longestGap = 0;
};

Answers watchEventLoop(const std::function<void()> &work)
{
    Answers answers;
    QTimer timer;
    auto last = std::chrono::steady_clock::now();
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const auto now = std::chrono::steady_clock::now();
        answers.longestGap = std::max(answers.longestGap, std::chrono::duration<double>(now - last).count());
        last = now;
        ++answers.ticks;
    });
    timer.start(10);
    work();
    const auto now = std::chrono::steady_clock::now();
    answers.longestGap = std::max(answers.longestGap, std::chrono::duration<double>(now - last).count());
    return answers;
}

int measure(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    QTemporaryDir dir;
    platform::ScriptedPrompts prompts;
    platform::QtDesktop desktop;
    FrmMain window(platform::Services{prompts, desktop}, pavisto::StartupFileLocation{dir.path(), dir.path()});
    window.show();
    QApplication::processEvents();
    auto *list = window.findChild<QTableView *>(QStringLiteral("lstPGNFiles"));
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtQuickFilter"));

    resetPeak();
    const long baseKb = processStatusKb("VmRSS:");
    double cpu = 0;
    Answers answers;
    const double openSeconds = seconds(
        [&] {
            answers = watchEventLoop([&] {
                prompts.queueText(path);
                window.Toolbar1_ButtonClick(QStringLiteral("Open"));
            });
            list->repaint();
        },
        &cpu);
    const long peakKb = processStatusKb("VmHWM:");
    std::printf("file                  %s, %.1f MB, %d games\n", qPrintable(path), double(size) / 1e6,
                window.state().Games.count());
    std::printf("Open until list ready %.0f ms, CPU %.0f ms (read, import, list filled and painted)\n",
                openSeconds * 1e3, cpu * 1e3);
    std::printf("window during Open    %d timer runs, longest wait %.0f ms\n", answers.ticks, answers.longestGap * 1e3);
    std::printf("peak RSS of Open      %.1f MB above %.1f MB = %.2f x file size\n", double(peakKb - baseKb) / 1e3,
                double(baseKb) / 1e3, double(peakKb - baseKb) * 1e3 / double(size));

    const double sortSeconds = seconds(
        [&] {
            list->sortByColumn(int(pavisto::GameColumn::White), Qt::AscendingOrder);
            list->repaint();
        },
        &cpu);
    std::printf("sort by White         %.0f ms, CPU %.0f ms\n", sortSeconds * 1e3, cpu * 1e3);
    const QString typed = QStringLiteral("karpov");
    for (int length = 1; length <= typed.size(); ++length) {
        const double keySeconds = seconds(
            [&] {
                filter->setText(typed.left(length));
                list->repaint();
            },
            &cpu);
        std::printf("filter \"%s\"%*s       %.0f ms, CPU %.0f ms, %d games listed\n", qPrintable(typed.left(length)),
                    int(typed.size() - length), "", keySeconds * 1e3, cpu * 1e3, list->model()->rowCount());
    }
    const long listPeakKb = processStatusKb("VmHWM:");
    std::printf("peak RSS with list    %.2f x file size\n", double(listPeakKb - baseKb) * 1e3 / double(size));
    // Nothing was changed, so closing asks nothing.
    window.state().FileChanged = false;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::addComponentSearchPath(QStringLiteral(PAVISTO_PLUGIN_DIR));
    return measureFileOrMillion(argc, argv, measure);
}
