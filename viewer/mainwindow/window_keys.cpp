#include "window_keys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool isEditingText(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(widget))
        return !box->isReadOnly();
    if (const auto *box = qobject_cast<const QTextEdit *>(widget))
        return !box->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    return qobject_cast<const QAbstractSpinBox *>(widget) != nullptr;
}

WindowKeys::WindowKeys(QWidget *window) : QObject(window), m_window(window)
{
    for (QWidget *widget : window->findChildren<QWidget *>())
        watch(widget);
}

void WindowKeys::watch(QWidget *widget) { widget->installEventFilter(this); }

bool WindowKeys::isWindowCommand(const QKeyEvent &key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const QAction *action : m_window->findChildren<QAction *>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Before a key press becomes a shortcut, the focus widget may claim it by accepting
    // the override; taking the event from a widget that edits no text leaves it
    // unclaimed, so the window's command runs.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    return widget && !isEditingText(widget) && isWindowCommand(*static_cast<QKeyEvent *>(event));
}
