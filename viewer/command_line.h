#pragma once

#include <QString>

class FrmMain;
class QCommandLineParser;

namespace pavisto {

// The viewer's command line: --help, --version and an optional PGN FILE to open.
void describeCommandLine(QCommandLineParser &parser);

// The PGN file the command line names, as an absolute path; empty when it names none.
QString fileArgument(const QCommandLineParser &parser);

// Opens the named file in the window as Open does, once the event loop runs: after the
// window's start-up, with the window on the screen under the progress window and any
// message. Does nothing when the command line names no file.
void openFileArgument(FrmMain &window, const QCommandLineParser &parser);

} // namespace pavisto
