// The window's controls, menus, toolbar, status bar and resize rules.

#include "main_window_fixture.h"

#include "tests/platform/widget_test_app.h"

#include <QDate>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using testsupport::MainWindowTest;

TEST_F(MainWindowTest, ControlsHaveTheirDesignedPlaceCaptionAndTooltip)
{
    // Uses `start()` rather than `START_WINDOW()`, so these widget checks run even when the board
    // plugin is missing; its result is ignored.
    start();
    EXPECT_EQ(m_window->objectName(), QStringLiteral("frmMain"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Ludrin Basics"));
    struct Row {
        const char *name;
        QRect geometry; // pixels, 15 twips each; picMain's children relative to it
        const char *text;
    };
    const Row rows[] = {
        {"picMain", {0, 0, 614, 351}, nullptr},
        {"Picture1", {22, 28, 269, 269}, nullptr},
        {"lblMoveNumber", {304, 28, 88, 16}, "Move #: 1"},
        {"lblMoveText", {304, 44, 88, 16}, "Move: "},
        {"lblOnMove", {304, 60, 88, 16}, "On Move: W"},
        {"lblEPSquare", {304, 76, 88, 16}, "EP Square: -"},
        {"lblFifty", {304, 92, 88, 16}, "50 Move: 0"},
        {"lblCastle", {304, 108, 88, 16}, "Castle: KQkq"},
        {"lblPly", {304, 124, 88, 16}, "Ply: 0"},
        {"lblGameLength", {304, 140, 88, 16}, "Length: 0"},
        {"Label1", {400, 240, 185, 16}, "Annotation:"},
        {"cmdClearAnnotation", {408, 316, 53, 25}, "Clear"},
        {"cmdSetAnno", {468, 316, 105, 25}, "Apply Annotation"},
    };
    // `ASSERT_TRUE` ends the test at the first missing control, since every later check would
    // dereference it.
    for (const Row &row : rows) {
        QWidget *widget = control(row.name);
        ASSERT_TRUE(widget) << row.name;
        EXPECT_EQ(widget->geometry(), row.geometry) << row.name;
        // Rows without text, such as picMain and Picture1, are checked for geometry only.
        if (!row.text)
            continue;
        // The text is compared as a label's or a button's text, depending on the widget's type. A
        // widget that is neither has only its geometry checked.
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            EXPECT_EQ(label->text(), QLatin1String(row.text)) << row.name;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            EXPECT_EQ(button->text(), QLatin1String(row.text)) << row.name;
        }
    }
    // The boxes on the right keep their left edge and top; their width follows the window.
    const std::pair<const char *, QPoint> boxes[] = {
        {"lstTags", {396, 28}},   {"txtMoveList", {396, 128}}, {"txtAnnotation", {396, 256}},
        {"txtPreview", {4, 356}}, {"lstPGNFiles", {104, 356}},
    };
    // Only the position is compared here, since the width depends on the window; the resize test
    // checks the widths.
    for (const auto &[name, position] : boxes)
        EXPECT_EQ(control(name)->pos(), position) << name;
    EXPECT_EQ(control("txtPreview")->toolTip(), QStringLiteral("Preview of game that is selected"));
    EXPECT_EQ(control("lstPGNFiles")->toolTip(), QStringLiteral("Games loaded into database"));
    // Timer1 ticks once a second but is stopped at start; only Timer2's interval is checked, not
    // whether it runs.
    EXPECT_EQ(m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->interval(), 1000);
    EXPECT_FALSE(m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    EXPECT_EQ(m_window->findChild<QTimer *>(QStringLiteral("Timer2"))->interval(), 500);
}

TEST_F(MainWindowTest, MenuItemsHaveTheirCaptionsShortcutsAndCheckMarks)
{
    start();
    struct Row {
        const char *name;
        const char *caption;
        const char *shortcut;
    };
    const Row rows[] = {
        {"mnuFileNew", "&New", "Ctrl+N"},
        {"mnuFileOpen", "Open...", "Ctrl+O"},
        {"mnuFileLoad", "Load Game", ""},
        {"mnuFileClose", "&Close", "Ctrl+W"},
        {"mnuFileSave", "&Save Game", "Ctrl+S"},
        {"mnuFileSaveAs", "Save Game &As...", ""},
        {"mnuFileSaveAll", "Save All", "Ctrl+Shift+S"},
        {"mnuFileSaveAllAs", "Save All As...", ""},
        {"mnuFilePrint", "&Print...", "Ctrl+P"},
        {"mnuFileExit", "E&xit", "Ctrl+Q"},
        {"mnuEditFind", "Find...", "Ctrl+F"},
        {"mnuEditCopyClipboard", "Copy Game To Clipboard", ""},
        {"mnuEditCopyBitmap", "Copy Board As Bitmap", ""},
        {"mnuEditCopyFEN", "Copy Position As FEN", "Ctrl+C"},
        {"mnuEditPaste", "Paste FEN Or PGN Games", "Ctrl+V"},
        {"mnuEditmarkDeleted", "Mark As Deleted", ""},
        {"mnuViewToolbar", "&Toolbar", ""},
        {"mnuViewStatusBar", "Status &Bar", ""},
        {"mnuOptionsOptions", "Setup Options", ""},
        {"mnuBoardReverse", "Reverse View", "F"},
        {"mnuPlayerMoveFirst", "Move First", "Home"},
        {"mnuPlayerMovePrevious", "Move Previous", "Left"},
        {"mnuPlayerMoveNext", "Move Next", "Right"},
        {"mnuPlayerMoveLast", "Move Last", "End"},
        {"mnuPlayerPreviousGame", "Previous Game", "Up; PgUp"},
        {"mnuPlayerNextGame", "Next Game", "Down; PgDown"},
        {"mnuPlayerStartAP", "Start Auto Play", ""},
        {"mnuPlayerStopAP", "Stop Auto Play", ""},
        {"mnuToolsEditTags", "Edit Tags", ""},
        {"mnuToolsVariationBoard", "Variation Board", ""},
        {"mnuToolsSetup", "Setup Pieces", ""},
        {"mnuToolsEditors", "Text Editors", ""},
        {"mnuToolsEditorsWordPad", "WordPad", ""},
        {"mnuToolsEditorsNotepad", "Notepad", ""},
        {"mnuHelpHelp", "Help", ""},
        {"mnuHelpAbout", "&About ", ""},
    };
    for (const Row &row : rows) {
        QAction *item = m_window->menuItem(QLatin1String(row.name));
        ASSERT_TRUE(item) << row.name;
        EXPECT_EQ(item->text(), QLatin1String(row.caption)) << row.name;
        // `listToString` joins all of an item's shortcuts with "; ", so the next-game item gives
        // "Down; PgDown", and an item without shortcuts gives "".
        EXPECT_EQ(QKeySequence::listToString(item->shortcuts()), QLatin1String(row.shortcut)) << row.name;
    }
    // The toolbar and status bar items start checked, matching bars that start visible.
    EXPECT_TRUE(m_window->menuItem(QStringLiteral("mnuViewToolbar"))->isChecked());
    EXPECT_TRUE(m_window->menuItem(QStringLiteral("mnuViewStatusBar"))->isChecked());
    EXPECT_FALSE(m_window->menuItem(QStringLiteral("mnuEditmarkDeleted"))->isChecked());
    EXPECT_FALSE(m_window->menuItem(QStringLiteral("mnuToolsVariationBoard"))->isVisible());
}

// Each toolbar button is a button named by its key that shows its menu item's QAction,
// so enabling or checking the command changes both.
TEST_F(MainWindowTest, ToolbarButtonsComeInOrderAndShareTheirMenuItemsCommands)
{
    start();
    const struct {
        const char *key;
        const char *tooltip;
        const char *menuItem;
    } buttons[] = {
        {"New", "New", "mnuFileNew"},
        {"Open", "Open", "mnuFileOpen"},
        {"Close", "Close", "mnuFileClose"},
        {"Load", "Load Game", "mnuFileLoad"},
        {"Save", "Save", "mnuFileSave"},
        {"SaveAll", "Save All", "mnuFileSaveAll"},
        {"Print", "Print", "mnuFilePrint"},
        {"Delete", "Delete", "mnuEditmarkDeleted"},
        {"Copy", "Copy Game To Clipboard", "mnuEditCopyClipboard"},
        {"Find", "Find", "mnuEditFind"},
        {"Cycle", "Reverse View", "mnuBoardReverse"},
        {"Variation", "Variation Board", "mnuToolsVariationBoard"},
        {"Prev", "Previous Game", "mnuPlayerPreviousGame"},
        {"Start", "Move First", "mnuPlayerMoveFirst"},
        {"Back", "Move Previous", "mnuPlayerMovePrevious"},
        {"Forward", "Move Next", "mnuPlayerMoveNext"},
        {"End", "Move Last", "mnuPlayerMoveLast"},
        {"Next", "Next Game", "mnuPlayerNextGame"},
        {"StartAP", "Start Auto Play", "mnuPlayerStartAP"},
        {"StopAP", "Stop Auto Play", "mnuPlayerStopAP"},
    };
    // Only actions shown as a `QToolButton` are collected, so the filter widgets after the buttons
    // are skipped and `shown` keeps the buttons in toolbar order.
    auto *toolbar = control<QToolBar>("Toolbar1");
    QList<std::pair<QAction *, QToolButton *>> shown;
    for (QAction *action : toolbar->actions()) {
        // The quick filter and its count follow the buttons.
        if (auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(action)))
            shown.append({action, button});
    }
    // Equal counts let `shown[i]` pair with `buttons[i]` without running past either array.
    ASSERT_EQ(shown.size(), int(std::size(buttons)));
    for (int i = 0; i < shown.size(); ++i) {
        const auto &row = buttons[i];
        const auto [place, button] = shown[i];
        EXPECT_EQ(button->objectName(), QLatin1String(row.key));
        EXPECT_EQ(button->toolTip(), QLatin1String(row.tooltip)) << row.key;
        EXPECT_FALSE(button->icon().pixmap(16, 16).isNull()) << row.key;
        EXPECT_TRUE(place->isVisible()) << row.key; // also while its menu item is hidden
        QAction *item = m_window->menuItem(QLatin1String(row.menuItem));
        // `toolbarButton(key)` must give the very action the button shows.
        EXPECT_EQ(button->defaultAction(), m_window->toolbarButton(QLatin1String(row.key))) << row.key;
        // Close and Find stay in the menus when their buttons are disabled.
        const bool own = row.key == std::string_view("Close") || row.key == std::string_view("Find");
        // Every other button shows its menu item's own `QAction`. Close and Find have separate
        // actions, so disabling them leaves the menu items enabled.
        EXPECT_EQ(button->defaultAction() == item, !own) << row.key;
    }
    // Running the command of a button enabled on its own runs the menu item's command.
    QSignalSpy findRuns(m_window->menuItem(QStringLiteral("mnuEditFind")), &QAction::triggered);
    QAction *findButton = m_window->toolbarButton(QStringLiteral("Find"));
    // Enabled by hand because, with no games loaded, Find's button action starts disabled.
    findButton->setEnabled(true); // it needs games
    findButton->trigger();
    // Exactly one trigger: the button's own action forwards once to the menu item's action.
    EXPECT_EQ(findRuns.size(), 1);
    // An unknown key does nothing.
    m_window->Toolbar1_ButtonClick(QStringLiteral("Nothing"));
}

TEST_F(MainWindowTest, StatusBarShowsFourPanelsWithTodaysDate)
{
    start();
    // Panels are numbered from 1; the first two are empty until a file is loaded.
    EXPECT_EQ(m_window->statusBar()->objectName(), QStringLiteral("sbStatusBar"));
    EXPECT_EQ(m_window->statusPanelText(1), QString());
    EXPECT_EQ(m_window->statusPanelText(2), QString());
    // Panel 3 holds today's date in the current locale's short format, so the expectation is built
    // the same way.
    EXPECT_EQ(m_window->statusPanelText(3), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_FALSE(m_window->statusPanelText(4).isEmpty());
}

TEST_F(MainWindowTest, TheBoardTakesTheRoomTheBoxesAndListsFollow)
{
    START_WINDOW();
    m_window->show();
    const QSize designed = m_window->size();
    m_window->resize(900, 700);
    // `processEvents` lets the resize and the layout run before anything is measured.
    QApplication::processEvents();
    const int width = m_window->width();
    QWidget *board = control("Tolvar1");
    const int square = control("picBoard1")->width();
    EXPECT_GT(square, 32);
    // Picture1 frames the grown squares, square as the board is.
    const QRect frame = control("Picture1")->geometry();
    EXPECT_EQ(frame.width(), frame.height());
    // Picture1 sits exactly where the board background is drawn, offset by the board's own
    // position inside the window.
    EXPECT_EQ(frame.topLeft(), board->pos() + control("picBoardBackground")->pos());
    EXPECT_EQ(frame.width(), control("picBoardBackground")->width() + 1);
    // The window is wide enough: the height limits the board, and the game list keeps
    // its designed height below it, with what is left of a board step.
    EXPECT_GE(gameList()->height(), 76);
    // In integer arithmetic `76 + 344 / 32 + 1` is `76 + 10 + 1`, so the list is 76 to 86 pixels
    // tall.
    EXPECT_LT(gameList()->height(), 76 + 344 / 32 + 1);
    const int grownBy = board->width() - 300;
    const int tallerBy = board->height() - 344;
    EXPECT_EQ(control("lblPly")->x(), 304 + grownBy);
    EXPECT_EQ(control("lstTags")->pos(), QPoint(396 + grownBy, 28));
    EXPECT_EQ(control("txtMoveList")->height(), 101 + tallerBy);
    EXPECT_EQ(control("txtAnnotation")->pos(), QPoint(396 + grownBy, 256 + tallerBy));
    EXPECT_EQ(control("cmdSetAnno")->pos(), QPoint(468 + grownBy, 316 + tallerBy));
    // The right boxes stretch to 20 pixels short of the window's right edge: at width 900 with
    // lstTags at x 476, its width is 404.
    for (const char *name : {"lstTags", "txtMoveList", "txtAnnotation"})
        EXPECT_EQ(control(name)->width(), width - control(name)->x() - 20) << name;
    EXPECT_EQ(gameList()->width(), width - 117);
    EXPECT_EQ(gameList()->y(), 356 + tallerBy);
    // `mapTo` gives the list's bottom in window coordinates, so it can be compared with the status
    // bar's y, which sits 5 pixels below.
    const int listBottom = gameList()->mapTo(m_window.get(), QPoint(0, gameList()->height())).y();
    EXPECT_EQ(listBottom + 5, m_window->statusBar()->y());
    EXPECT_EQ(control("txtPreview")->height(), gameList()->height());

    // Hiding a bar gives its room to the board and the list, the board by whole steps.
    auto room = [this, board] { return board->height() + gameList()->height(); };
    const int before = room();
    const int toolbarHeight = control("Toolbar1")->height();
    trigger("mnuViewToolbar");
    QApplication::processEvents();
    EXPECT_FALSE(control("Toolbar1")->isVisible());
    // Hiding the toolbar hands exactly its height to the board and the list.
    EXPECT_EQ(room(), before + toolbarHeight);
    // The board never shrinks below the height it had before the toolbar was hidden.
    EXPECT_GE(board->height(), 344 + tallerBy);
    trigger("mnuViewToolbar");
    QApplication::processEvents();
    EXPECT_TRUE(control("Toolbar1")->isVisible());
    EXPECT_EQ(room(), before);

    trigger("mnuViewStatusBar");
    QApplication::processEvents();
    EXPECT_FALSE(m_window->statusBar()->isVisible());
    EXPECT_FALSE(m_window->menuItem(QStringLiteral("mnuViewStatusBar"))->isChecked());
    // Only growth is checked for the status bar, not by how much.
    EXPECT_GT(room(), before);
    // Shown again so the designed-size checks below run with both bars present.
    trigger("mnuViewStatusBar");

    // Back at the designed size everything is where it was designed.
    m_window->resize(designed);
    QApplication::processEvents();
    // Growing and then shrinking leaves nothing behind: the designed geometry comes back exactly.
    EXPECT_EQ(control("Picture1")->geometry(), QRect(22, 28, 269, 269));
    EXPECT_EQ(control("lstTags")->pos(), QPoint(396, 28));
    EXPECT_EQ(control("txtMoveList")->height(), 101);
    EXPECT_EQ(gameList()->pos(), QPoint(104, 356));

    // Narrower than the boxes' left edge: they keep their last valid width.
    const int lastWidth = control("lstTags")->width();
    // At 200 wide the boxes' left edge, x 396, lies beyond the window.
    m_window->resize(200, 200);
    QApplication::processEvents();
    EXPECT_EQ(control("lstTags")->width(), lastWidth);
    // The board falls back to its designed 300 by 344 and does not shrink below it.
    EXPECT_EQ(board->size(), QSize(300, 344));
}
