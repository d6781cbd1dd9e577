/*
 * Passes each VariationHost call from the variation board on to the main window's board, shown
 * game, tag lines or move-list box.
 */
#include "variation_link.h"
#include "viewer/database/game_text.h"

#include <QPlainTextEdit>

pavisto::BoardProxy &FrmMain::VariationLink::mainBoard() { return m_window.board(); }

MainGameIdentity FrmMain::VariationLink::mainGame() const { return m_window.m_shownGame; }

QStringList FrmMain::VariationLink::mainTagLines() const { return m_window.tagLines(); }

void FrmMain::VariationLink::setMainMoveListText(const QString &crlfText)
{
    m_window.m_txtMoveList->setPlainText(game_text::boxText(crlfText));
}

void FrmMain::VariationLink::refreshAfterSend()
{
    m_window.UpdateCommandState();
    m_window.SetPlayerNames();
    m_window.ShowBoardStatus();
    m_window.ShowMoveList();
    // This second call runs after the status and move list are redrawn, so the commands' enabled
    // state reflects them.
    m_window.UpdateCommandState();
}
