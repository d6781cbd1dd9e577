#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace platform {

// The window a prompt belongs to: the modal dialog or window the user works in, else
// the given fallback. A prompt parented to it opens over it and gives the focus back
// to it when it closes.
QWidget *promptOwner(QWidget *fallback);

// Puts a window that is about to be shown over the middle of its owner, kept on the
// owner's screen; nothing happens without an owner.
void placeOver(QWidget *window, const QWidget *owner);

} // namespace platform
