/*
 * Implements the desktop services over Qt's clipboard, default printer, detached process start and
 * application data. The busy pointer is Qt's override cursor.
 */
#include "desktop.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

namespace platform {

void QtDesktop::setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

QString QtDesktop::clipboardText() const { return QGuiApplication::clipboard()->text(); }

void QtDesktop::setClipboardImage(const QImage &image) { QGuiApplication::clipboard()->setImage(image); }

QImage QtDesktop::clipboardImage() const { return QGuiApplication::clipboard()->image(); }

bool QtDesktop::hasDefaultPrinter() const { return !QPrinterInfo::defaultPrinter().isNull(); }

std::unique_ptr<QPrinter> QtDesktop::defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    // The printer is built for the default printer's settings at high resolution.
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

bool QtDesktop::startProgram(const QString &program, const QStringList &arguments)
{
    // An empty program name returns false without trying to start anything.
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

QString QtDesktop::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString QtDesktop::programVersion() const
{
    const QString version = QCoreApplication::applicationVersion();
    // When the application object has no version set, the version compiled into the program is
    // returned instead.
    return version.isEmpty() ? QStringLiteral(PAVISTO_VERSION) : version;
}

// setOverrideCursor pushes onto Qt's cursor stack and restoreOverrideCursor pops it. BusyGuard's
// depth count calls this with true once and false once, so the pushes stay paired.
void QtDesktop::show(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
