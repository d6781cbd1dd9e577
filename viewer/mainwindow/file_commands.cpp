// The File commands and Mark As Deleted, carried out by the database commands, and
// what those commands read and change in the window.

#include "frm_load_file.h"
#include "frmmain.h"
#include "hosted_board.h"
#include "viewer/database/game_text.h"

#include "viewer/database/database_commands.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

void FrmMain::mnuFileNew_Click() { m_commands->newGame(); }

void FrmMain::mnuFileOpen_Click() { m_commands->open(); }

void FrmMain::openFile(const QString &path) { m_commands->openFile(path); }

void FrmMain::mnuFileClose_Click() { m_commands->close(); }

void FrmMain::mnuFileSave_Click() { m_commands->saveGame(); }

void FrmMain::mnuFileSaveAs_Click() { m_commands->saveGameAs(); }

void FrmMain::mnuFileSaveAll_Click() { m_commands->saveAll(); }

void FrmMain::mnuFileSaveAllAs_Click() { m_commands->saveAllAs(); }

void FrmMain::mnuEditmarkDeleted_Click()
{
    // The menu item or the toolbar button has flipped the check mark already; the command
    // flips it itself.
    QAction *item = menuItem(QStringLiteral("mnuEditmarkDeleted"));
    item->setChecked(!item->isChecked());
    if (listIndex() < 0)
        return; // no game selected: nothing to mark
    m_commands->markAsDeleted();
}

bool FrmMain::gameChanged() const { return board().GameChanged(); }

void FrmMain::setGameChanged(bool changed) { board().setGameChanged(changed); }

QString FrmMain::annotatedMoveList() const { return board().MoveList_A(); }

QStringList FrmMain::tagLines() const
{
    QStringList lines;
    for (int i = 0; i < m_lstTags->count(); ++i)
        lines << m_lstTags->item(i)->text();
    return lines;
}

QString FrmMain::moveListText() const { return game_text::crlfText(m_txtMoveList->toPlainText()); }

void FrmMain::setCaption(const QString &caption) { setWindowTitle(caption); }

void FrmMain::setGameCountStatus(const QString &text) { m_panels[0]->setText(text); }

void FrmMain::clearPreview() { m_txtPreview->clear(); }

bool FrmMain::markDeletedChecked() const { return menuItem(QStringLiteral("mnuEditmarkDeleted"))->isChecked(); }

void FrmMain::setMarkDeletedChecked(bool checked)
{
    menuItem(QStringLiteral("mnuEditmarkDeleted"))->setChecked(checked);
}

void FrmMain::showProgress(const QString &path) { m_loadFile->start(path); }

void FrmMain::updateProgress(int count, int percent) { m_loadFile->setProgress(count, percent); }

void FrmMain::closeProgress() { m_loadFile->finish(); }

// The import runs on a thread of its own while this one goes on painting: the progress
// window counts, and the windows are redrawn, moved and resized. Keys and clicks wait
// until the games are in, so no command meets a database being replaced.
void FrmMain::runImport(const std::function<void(const pavisto::ImportProgress &)> &importGames)
{
    std::atomic<int> count = 0;
    std::atomic<int> percent = 0;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        importGames([&](int games, int read) {
            count.store(games, std::memory_order_relaxed);
            percent.store(read, std::memory_order_relaxed);
        });
    }));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer progress;
    connect(&progress, &QTimer::timeout, this, [&] { updateProgress(count, percent); });
    progress.start(50);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    updateProgress(count, percent);
}
