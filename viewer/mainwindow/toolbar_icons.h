#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// One button of the main window's toolbar: the menu item whose command it shows.
struct ToolbarButton {
    QString key;
    QString menuItem; // control name of the menu item, which shares its QAction
    QString tooltip;
    QString themeIcon;       // name in the desktop's icon theme
    QString fallbackIcon;    // built-in picture under :/icons
    bool groupStart = false; // a separator goes before it
    // Enabled on its own: the menu item stays enabled when the button is not.
    bool ownEnabledState = false;
};

// The toolbar buttons in their order.
const QList<ToolbarButton> &toolbarButtons();

// The theme's icon for the button, or the built-in picture when the theme has none.
QIcon toolbarIcon(const ToolbarButton &button);
