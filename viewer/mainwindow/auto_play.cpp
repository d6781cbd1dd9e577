// Auto play: one move per tick of Timer1 and, at the end of a game, what the mode says.

#include "frmmain.h"
#include "hosted_board.h"
#include "viewer/database/database_commands.h"

#include <QTimer>

void FrmMain::mnuPlayerStartAP_Click()
{
    // A speed read unchecked from the startup file may lie outside 1..90; the timer
    // runs with the nearest speed the options allow.
    m_timer1->setInterval(pavisto::autoPlaySpeedInRange(m_state.AutoPlaySpeed) * 1000);
    m_timer1->start();
    m_state.AutoPlayOn = true;
    UpdateCommandState();
}

void FrmMain::mnuPlayerStopAP_Click()
{
    m_timer1->stop();
    m_state.AutoPlayOn = false;
    UpdateCommandState();
}

void FrmMain::AutoPlay()
{
    // A tick inside the event loop of an open prompt waits for the next one, and so does
    // a tick while the annotation box holds text not yet applied: the move would refill
    // the box and the text would be lost.
    if (m_prompts.isOpen() || annotationEdited())
        return;
    const pavisto::PlayMode mode = m_state.AutoPlayMode;
    const bool atEnd = board().Ply() == board().GameLength();
    if (mode == pavisto::PlayMode::Stop) {
        if (atEnd) {
            m_timer1->stop();
            mnuPlayerStopAP_Click();
        } else {
            mnuPlayerMoveNext_Click();
        }
    } else if (mode == pavisto::PlayMode::Repeat) {
        if (atEnd) {
            m_timer1->stop();
            board().NavigatePly(0);
            // The board raises no event for a jump; the labels follow it here.
            ShowBoardStatus();
            UpdateCommandState();
            m_timer1->start();
        } else {
            mnuPlayerMoveNext_Click();
        }
    } else {
        if (!atEnd) {
            mnuPlayerMoveNext_Click();
            return;
        }
        m_timer1->stop();
        const bool next = mode == pavisto::PlayMode::NextGame;
        if (next ? listIndex() < listCount() - 1 : listIndex() >= 1) {
            // Cancelling the unsaved-game prompt stops auto play rather than ask again.
            if (!stepGame(next ? 1 : -1))
                mnuPlayerStopAP_Click();
            else if (m_state.AutoPlayOn)
                m_timer1->start();
        } else {
            mnuPlayerStopAP_Click();
        }
    }
}
