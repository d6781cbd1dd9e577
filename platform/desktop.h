#pragma once

#include "busy_pointer.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

QT_BEGIN_NAMESPACE
class QPrinter;
QT_END_NAMESPACE

namespace platform {

// The desktop services the programs call on, behind one interface handed to whoever needs
// them, so that a test can give a stand-in and observe them. The hourglass pointer is one
// of them.
class Desktop : public BusyPointer {
public:
    virtual ~Desktop() = default;

    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() const = 0;
    virtual void setClipboardImage(const QImage &image) = 0;
    virtual QImage clipboardImage() const = 0;

    // Whether the system names a default printer.
    virtual bool hasDefaultPrinter() const = 0;
    // A printer set up for the default printer, or nullptr when there is none.
    virtual std::unique_ptr<QPrinter> defaultPrinter() = 0;

    // Starts a program without waiting for it; false when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;

    // The folder the running program was started from.
    virtual QString programFolder() const = 0;
    // The program's version text, "major.minor.patch".
    virtual QString programVersion() const = 0;
};

// The real services, over Qt: the system clipboard, the default printer, QProcess, the
// application's folder and version, and the override cursor as the hourglass.
class QtDesktop final : public Desktop {
public:
    void setClipboardText(const QString &text) override;
    QString clipboardText() const override;
    void setClipboardImage(const QImage &image) override;
    QImage clipboardImage() const override;
    bool hasDefaultPrinter() const override;
    std::unique_ptr<QPrinter> defaultPrinter() override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    QString programFolder() const override;
    QString programVersion() const override;

protected:
    void show(bool busy) override;
};

} // namespace platform
