#pragma once

#include <QObject>

QT_BEGIN_NAMESPACE
class QKeyEvent;
class QWidget;
QT_END_NAMESPACE

// Lets a window's key commands (arrows, Home, End, Ctrl+C ...) work wherever its focus
// is: lists and read-only text boxes would otherwise keep those keys for themselves.
// A text box being edited keeps every key it uses.
class WindowKeys final : public QObject {
    Q_OBJECT
public:
    // Watches every widget inside the window that exists now; call watch() for later ones.
    explicit WindowKeys(QWidget *window);

    void watch(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when an enabled action of the window answers this key.
    bool isWindowCommand(const QKeyEvent &key) const;

    QWidget *m_window;
};

// True for a widget the user types text into: an editable line, text box or spin box.
bool isEditingText(const QWidget *widget);
