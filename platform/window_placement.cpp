/*
 * Chooses the widget a prompt opens over, preferring the active modal dialog, then the active
 * window, then the caller's fallback, and centres a window over its owner's top-level window
 * inside the available area of that screen.
 */
#include "window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

QWidget *promptOwner(QWidget *fallback)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return fallback;
}

void placeOver(QWidget *window, const QWidget *owner)
{
    if (!window || !owner)
        return;
    const QWidget *ownerWindow = owner->window();
    window->adjustSize();
    QRect placed(QPoint(), window->frameGeometry().size().expandedTo(window->size()));
    placed.moveCenter(ownerWindow->frameGeometry().center());
    if (const QScreen *screen = ownerWindow->screen()) {
        const QRect room = screen->availableGeometry();
        // max keeps the upper bound at least the lower one, so a window wider than the room is
        // pinned to its left edge.
        placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width())));
        placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height())));
    }
    window->move(placed.topLeft());
}

} // namespace platform
