#include "viewer/command_line.h"
#include "viewer/mainwindow/frmmain.h"

#include "platform/desktop.h"
#include "platform/qt_prompts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pavisto"));
    QApplication::setApplicationVersion(QStringLiteral(PAVISTO_VERSION));
    // Ties the windows to the installed launcher entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PAVISTO_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pavisto/" PAVISTO_APP_ID ".svg")));

    QCommandLineParser commandLine;
    pavisto::describeCommandLine(commandLine);
    commandLine.process(app);

    // Real dialogs and desktop services for the main window, its board and its dialogs.
    platform::QtPrompts prompts;
    platform::QtDesktop desktop;
    FrmMain window(platform::Services{prompts, desktop});
    prompts.setParent(&window);
    window.show();
    pavisto::openFileArgument(window, commandLine);
    return QApplication::exec();
}
