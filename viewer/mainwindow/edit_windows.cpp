// Opening the options, tag editor, find and setup windows, and what they use of the
// main window.

#include "frmmain.h"
#include "viewer/dialogs/frm_variation.h"

#include "viewer/database/database_commands.h"
#include "viewer/database/game_list_model.h"
#include "viewer/dialogs/edit_host.h"
#include "viewer/dialogs/frm_find.h"
#include "viewer/dialogs/frm_options.h"
#include "viewer/dialogs/frm_setup.h"
#include "viewer/dialogs/frm_tag_editor.h"

#include "platform/window_placement.h"

#include <QAction>
#include <QListWidget>

// Lets the edit windows reach the main window's state, board, tag list, game list and commands
// through the EditHost interface. As a child QObject of the main window, it is deleted along with
// it.
class EditWindowsHost final : public QObject, public EditHost {
public:
    explicit EditWindowsHost(FrmMain &main) : QObject(&main), m_main(main) {}

    pavisto::ViewerState &state() override { return m_main.m_state; }
    pavisto::BoardProxy &mainBoard() override { return m_main.board(); }
    // Null while the main window has no variation window.
    pavisto::BoardProxy *variationBoard() override
    {
        return m_main.m_variation ? &m_main.m_variation->board() : nullptr;
    }

    QStringList tagLines() const override { return m_main.tagLines(); }
    int selectedTagLine() const override
    {
        const QList<QListWidgetItem *> selected = m_main.m_lstTags->selectedItems();
        // The first selected row counts, and -1 means nothing is selected.
        return selected.isEmpty() ? -1 : m_main.m_lstTags->row(selected.first());
    }
    void setTagLines(const QStringList &lines) override { m_main.showTagLines(lines); }

    int gameListCount() const override { return m_main.listCount(); }
    int selectedGame() const override { return m_main.listIndex(); }
    int gameAt(int index) const override { return m_main.m_gameList->gameAt(index); }
    void selectGame(int index) override { m_main.selectListIndex(index); }

    void ShowMoveList() override { m_main.ShowMoveList(); }
    void SetPlayerNames() override { m_main.SetPlayerNames(); }
    void UpdateCommandState() override { m_main.UpdateCommandState(); }
    bool newGame() override { return m_main.m_commands->newGame(); }
    // This only ever enables Save; the main window's own command-state update decides when it is
    // disabled again.
    void enableSaveGame() override { m_main.menuItem(QStringLiteral("mnuFileSave"))->setEnabled(true); }
    void revealVariationBoard() override
    {
        m_main.menuItem(QStringLiteral("mnuToolsVariationBoard"))->setVisible(true);
    }

private:
    FrmMain &m_main;
};

namespace {

// Brings the window to the front, creating it first when it is not open. A closed
// window is deleted only once the event loop runs again: until then it is hidden.
template<typename Window>
void openWindow(QPointer<Window> &window, EditHost &host, const platform::Services &services, QWidget *owner)
{
    // A hidden window, including a closed one still waiting for deletion, is replaced by a new one
    // rather than shown again. The QPointer turns null once the old window is deleted.
    if (!window || window->isHidden()) {
        window = new Window(host, services, owner);
        // The window is placed over its owner only when it is created, so one that is already open
        // keeps where the user left it.
        platform::placeOver(window, owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

EditWindowsHost &FrmMain::editHost()
{
    // Created on first use and then shared by all four edit windows, so they all see the same
    // host.
    if (!m_editHost)
        m_editHost = new EditWindowsHost(*this);
    return *m_editHost;
}

void FrmMain::mnuOptionsOptions_Click() { openWindow(m_frmOptions, editHost(), m_services, this); }

void FrmMain::mnuToolsEditTags_Click() { openWindow(m_frmTagEditor, editHost(), m_services, this); }

void FrmMain::mnuEditFind_Click() { openWindow(m_frmFind, editHost(), m_services, this); }

void FrmMain::mnuToolsSetup_Click() { openWindow(m_frmSetup, editHost(), m_services, this); }

// The leading :: calls the free function of that name rather than this member, passing it the
// shared host.
bool FrmMain::startGameFromPosition(const QString &fen) { return ::startGameFromPosition(editHost(), fen); }
