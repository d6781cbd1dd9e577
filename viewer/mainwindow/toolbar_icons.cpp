/*
 * Builds the toolbar's ordered button table and chooses each button's icon. toolbarButtons builds
 * one table on its first call and returns that same table to every later caller. Each entry ties a
 * key to the menu item whose QAction it shares, a tooltip, and two icon names. toolbarIcon tries
 * the first icon name in the desktop theme and falls back to the second.
 */
#include "toolbar_icons.h"

const QList<ToolbarButton> &toolbarButtons()
{
    // A true sixth field puts a separator before that button. A true seventh field, set only for
    // Close and Find, lets the button be enabled apart from its menu item.
    static const QList<ToolbarButton> buttons = {
        {"New", "mnuFileNew", "New", "document-new", "new"},
        {"Open", "mnuFileOpen", "Open", "document-open", "open"},
        {"Close", "mnuFileClose", "Close", "document-close", "close", false, true},
        {"Load", "mnuFileLoad", "Load Game", "go-jump", "load"},
        {"Save", "mnuFileSave", "Save", "document-save", "save"},
        {"SaveAll", "mnuFileSaveAll", "Save All", "document-save-all", "saveall"},
        {"Print", "mnuFilePrint", "Print", "document-print", "print", true},
        {"Delete", "mnuEditmarkDeleted", "Delete", "edit-delete", "delete", true},
        {"Copy", "mnuEditCopyClipboard", "Copy Game To Clipboard", "edit-copy", "copy"},
        {"Find", "mnuEditFind", "Find", "edit-find", "find", false, true},
        {"Cycle", "mnuBoardReverse", "Reverse View", "object-flip-vertical", "cycle", true},
        {"Variation", "mnuToolsVariationBoard", "Variation Board", "window-new", "variation"},
        {"Prev", "mnuPlayerPreviousGame", "Previous Game", "media-skip-backward", "prev", true},
        {"Start", "mnuPlayerMoveFirst", "Move First", "go-first", "start"},
        {"Back", "mnuPlayerMovePrevious", "Move Previous", "go-previous", "back"},
        {"Forward", "mnuPlayerMoveNext", "Move Next", "go-next", "forward"},
        {"End", "mnuPlayerMoveLast", "Move Last", "go-last", "end"},
        {"Next", "mnuPlayerNextGame", "Next Game", "media-skip-forward", "next"},
        {"StartAP", "mnuPlayerStartAP", "Start Auto Play", "media-playback-start", "startap", true},
        {"StopAP", "mnuPlayerStopAP", "Stop Auto Play", "media-playback-stop", "stopap"},
    };
    return buttons;
}

QIcon toolbarIcon(const ToolbarButton &button)
{
    // For example, Save uses the theme's "document-save" icon, and uses ":/icons/save.svg" when
    // the theme lacks it.
    return QIcon::fromTheme(button.themeIcon, QIcon(QStringLiteral(":/icons/%1.svg").arg(button.fallbackIcon)));
}
