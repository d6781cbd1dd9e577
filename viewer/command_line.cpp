/*
 * Declares the viewer's command-line options and opens a PGN file named on the command line once
 * the window's event loop is running.
 */
#include "command_line.h"

#include "viewer/mainwindow/frmmain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace pavisto {

void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("main", "Chess game viewer for PGN files"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("main", "PGN file to open at start-up"),
                                 QStringLiteral("[FILE]"));
}

QString fileArgument(const QCommandLineParser &parser)
{
    // A file manager passes one file per start; further names are not read.
    const QStringList names = parser.positionalArguments();
    // An empty first argument counts as naming no file.
    if (names.isEmpty() || names.first().isEmpty())
        return {};
    // Resolved against the current directory at start-up.
    return QFileInfo(names.first()).absoluteFilePath();
}

void openFileArgument(FrmMain &window, const QCommandLineParser &parser)
{
    const QString path = fileArgument(parser);
    if (path.isEmpty())
        return;
    // A zero-delay timer runs the open from the event loop. With the window as context, the call
    // is dropped if the window is destroyed first, and the path is captured by value.
    QTimer::singleShot(0, &window, [&window, path] { window.openFile(path); });
}

} // namespace pavisto
