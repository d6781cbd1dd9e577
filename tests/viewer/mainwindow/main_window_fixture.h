#pragma once

#include "viewer/mainwindow/frmmain.h"
#include "viewer/mainwindow/hosted_board.h"

#include "platform/component_registry.h"
#include "platform/desktop.h"
#include "platform/scripted_prompts.h"
#include "platform/services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// Desktop services that record what the program hands them: clipboard, printer,
// started programs, the hourglass. The printer, when one is set, writes a PDF file.
class RecordingDesktop final : public platform::Desktop {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    void setClipboardText(const QString &text) override
    {
        m_text = text;
        m_image = QImage();
        ++m_clipboardWrites;
    }
    QString clipboardText() const override { return m_text; }
    void setClipboardImage(const QImage &image) override
    {
        m_image = image;
        m_text.clear();
        ++m_clipboardWrites;
    }
    QImage clipboardImage() const override { return m_image; }

    bool hasDefaultPrinter() const override { return !m_printerFile.isEmpty(); }
    std::unique_ptr<QPrinter> defaultPrinter() override
    {
        if (m_printerFile.isEmpty())
            return nullptr;
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_printerFile);
        ++m_printJobs;
        return printer;
    }

    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        m_started.append({program, arguments});
        return m_startablePrograms.contains(program);
    }

    QString programFolder() const override { return m_folder; }
    QString programVersion() const override { return m_version; }

    void show(bool busy) override { m_pointer.append(busy); }

    QString m_text;
    QImage m_image;
    int m_clipboardWrites = 0;
    QString m_printerFile; // no printer while empty
    int m_printJobs = 0;
    QList<Start> m_started;
    QStringList m_startablePrograms;
    QString m_folder;
    QString m_version = QStringLiteral("1.2.0");
    QList<bool> m_pointer; // every change of the hourglass, true while busy
};

// A main window with scripted prompts, recording desktop services and its startup file
// in a folder of its own.
// Tests that need the board skip when the board control plugin has not been built.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        static const bool searchPathAdded = [] {
            platform::addComponentSearchPath(QStringLiteral(PAVISTO_PLUGIN_DIR));
            return true;
        }();
        (void)searchPathAdded;
        ASSERT_TRUE(m_dir.isValid());
        m_location.programFolder = m_dir.path();
        m_location.userFolder = m_dir.filePath(QStringLiteral("user"));
        m_desktop.m_folder = m_dir.path();
    }

    // Creates the window; false (and the test is skipped) without the board plugin.
    bool start()
    {
        m_window = std::make_unique<FrmMain>(platform::Services{*m_windowPrompts, m_desktop}, m_location);
        return m_window->board().isValid();
    }

    QString startupFile() const { return m_dir.filePath(QStringLiteral("pavisto.txt")); }

    void writeFile(const QString &path, const QByteArray &bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A copy of a shared PGN file in the test's folder, so saving may write it.
    QString copyOfData(const QString &relative) const
    {
        const QString target = m_dir.filePath(QFileInfo(relative).fileName());
        QFile::remove(target);
        QFile::copy(QStringLiteral(PAVISTO_TEST_DATA_DIR "/") + relative, target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    void openFile(const QString &path)
    {
        m_prompts.queueText(path);
        m_window->Toolbar1_ButtonClick(QStringLiteral("Open"));
    }

    void click(const char *key) { m_window->Toolbar1_ButtonClick(QLatin1String(key)); }
    void trigger(const char *item) { m_window->menuItem(QLatin1String(item))->trigger(); }

    template<typename Widget = QWidget>
    Widget *control(const char *name) const
    {
        return m_window->findChild<Widget *>(QLatin1String(name));
    }

    QString labelText(const char *name) const { return control<QLabel>(name)->text(); }
    QString moveListBox() const { return control<QPlainTextEdit>("txtMoveList")->toPlainText(); }
    QTableView *gameList() const { return control<QTableView>("lstPGNFiles"); }
    int listIndex() const { return gameList()->currentIndex().row(); }

    void selectGame(int index) { gameList()->setCurrentIndex(gameList()->model()->index(index, 0)); }

    QStringList tagList() const
    {
        QStringList lines;
        auto *tags = control<QListWidget>("lstTags");
        for (int i = 0; i < tags->count(); ++i)
            lines << tags->item(i)->text();
        return lines;
    }

    QTemporaryDir m_dir;
    pavisto::StartupFileLocation m_location;
    platform::ScriptedPrompts m_prompts;
    // What the window asks: the script, or prompts a test puts over it before start().
    platform::Prompts *m_windowPrompts = &m_prompts;
    RecordingDesktop m_desktop;
    std::unique_ptr<FrmMain> m_window;
};

} // namespace testsupport

#define START_WINDOW()                                                                                                 \
    do {                                                                                                               \
        if (!start())                                                                                                  \
            FAIL() << "the board control plugin did not load";                                                         \
    } while (false)
