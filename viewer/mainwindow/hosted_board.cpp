/*
 * Wraps the board proxy in a QObject that is its event sink, re-emitting each component event as
 * boardEvent().
 */
#include "hosted_board.h"

HostedBoard::HostedBoard(QWidget *parent, const platform::Services &services, const platform::PropertyBag *bag)
    : QObject(parent), m_proxy(pavisto::BoardProxy::create(parent, services, this, bag))
{}

HostedBoard::~HostedBoard()
{
    // Detaching the sink first stops the board from calling back into this half-destroyed object.
    if (m_proxy.isValid())
        m_proxy.dispatch()->connectEvents(nullptr);
}

void HostedBoard::componentEvent(platform::DispId eventId) { Q_EMIT boardEvent(eventId); }
