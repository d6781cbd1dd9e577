/*
 * Counts the guards alive on a pointer: the first guard turns it busy and the last one to end
 * turns it back.
 */
#include "busy_pointer.h"

namespace platform {

BusyGuard::BusyGuard(BusyPointer &pointer) : m_pointer(pointer)
{
    if (m_pointer.m_depth++ == 0)
        m_pointer.show(true);
}

BusyGuard::~BusyGuard()
{
    if (--m_pointer.m_depth == 0)
        m_pointer.show(false);
}

} // namespace platform
