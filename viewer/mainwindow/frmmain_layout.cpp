// The main window's controls, menus, toolbar and status bar, and its resize rules.

#include "frmmain.h"
#include "hosted_board.h"
#include "toolbar_icons.h"
#include "viewer/dialogs/board_growth.h"

#include "platform/units.h"

#include <QAction>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using platform::twipsToPixels;

// The designed window places picMain right below the toolbar at 360 twips; here the
// toolbar sits outside the central widget, so central coordinates start there.
constexpr int ToolbarTwips = 360;
// The status labels reach up to the tag list.
constexpr int StatusLabelTwips = 5940 - 60 - 4560;

// Each value is converted on its own, so the pixel width comes from the twip width rather than
// from the difference of the two edges.
QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// The widget is a child at a fixed geometry with no layout. growBoard and applyResizeRules move
// and size such widgets by hand.
template<typename Widget>
Widget *place(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel *label(QWidget *parent, const char *name, int left, int top, int width, const QString &text)
{
    // The designed labels have no size: one line high, as wide as the room they have.
    auto *result = place<QLabel>(parent, name, twipsRect(left, top, width, 240));
    // The label's height is fixed at 240 twips, one text line, and its width is whatever the
    // caller passes.
    result->setText(text);
    return result;
}

} // namespace

void FrmMain::buildControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(central);

    // picMain spans the designed window width of 9210 twips and the 5265 twips above the game
    // list, in the central widget's coordinates.
    m_picMain = place<QWidget>(central, "picMain", twipsRect(0, 0, 9210, 5265));
    auto *frame = place<QFrame>(m_picMain, "Picture1", twipsRect(330, 420, 4035, 4035));
    frame->setFrameShape(QFrame::Box);
    // The control fills the top left of picMain: its own board panel lies exactly on
    // the frame, its name labels above and below it.
    if (QWidget *boardWidget = board().widget()) {
        // When the control has no widget, the else branch puts a message inside the frame instead,
        // and growBoard then leaves the layout at its designed size.
        boardWidget->setObjectName(QStringLiteral("Tolvar1"));
        // A click on the board takes the focus from a text box, so the keys step the game.
        boardWidget->setFocusPolicy(Qt::ClickFocus);
        boardWidget->setParent(m_picMain);
        // The widget's size hint is its designed size; growBoard measures all growth from this
        // baseline.
        boardWidget->setGeometry(QRect(QPoint(0, 0), boardWidget->sizeHint()));
        // It is raised so that it lies above Picture1, which was created first.
        boardWidget->raise();
    } else {
        auto *frameLayout = new QVBoxLayout(frame);
        auto *missing = new QLabel(tr("The board control \"Vostra.Tolvar\" could not be loaded."), frame);
        missing->setObjectName(QStringLiteral("Tolvar1Missing"));
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        frameLayout->addWidget(missing);
    }

    // Each status label is StatusLabelTwips = 5940 - 60 - 4560 = 1320 twips wide. It ends 60 twips
    // before lstTags at 5940, and the rows stand 240 twips apart, from 420 to 2100.
    m_lblMoveNumber = label(m_picMain, "lblMoveNumber", 4560, 420, StatusLabelTwips, QStringLiteral("Move #:"));
    m_lblMoveText = label(m_picMain, "lblMoveText", 4560, 660, StatusLabelTwips, QStringLiteral("Move:"));
    m_lblOnMove = label(m_picMain, "lblOnMove", 4560, 900, StatusLabelTwips, QStringLiteral("On Move:"));
    m_lblEPSquare = label(m_picMain, "lblEPSquare", 4560, 1140, StatusLabelTwips, QStringLiteral("EP Square:"));
    m_lblFifty = label(m_picMain, "lblFifty", 4560, 1380, StatusLabelTwips, QStringLiteral("50 Move:"));
    m_lblCastle = label(m_picMain, "lblCastle", 4560, 1620, StatusLabelTwips, QStringLiteral("Castle:"));
    m_lblPly = label(m_picMain, "lblPly", 4560, 1860, StatusLabelTwips, QStringLiteral("Ply:"));
    m_lblGameLength = label(m_picMain, "lblGameLength", 4560, 2100, StatusLabelTwips, QStringLiteral("Length:"));

    m_lstTags = place<QListWidget>(m_picMain, "lstTags", twipsRect(5940, 420, 2835, 1425));
    // Mouse events reach the viewport rather than the list itself, so the filter goes there to
    // catch double clicks.
    m_lstTags->viewport()->installEventFilter(this);
    m_txtMoveList = place<QPlainTextEdit>(m_picMain, "txtMoveList", twipsRect(5940, 1920, 2835, 1515));
    m_txtMoveList->setReadOnly(true);
    // The move list is read-only, and its double clicks reach eventFilter, which runs the move
    // jump.
    m_txtMoveList->viewport()->installEventFilter(this);
    auto *annotationLabel = label(m_picMain, "Label1", 6000, 3600, 2775, QStringLiteral("Annotation:"));
    m_txtAnnotation = place<QPlainTextEdit>(m_picMain, "txtAnnotation", twipsRect(5940, 3840, 2835, 795));
    annotationLabel->setBuddy(m_txtAnnotation);
    m_cmdClearAnnotation = place<QPushButton>(m_picMain, "cmdClearAnnotation", twipsRect(6120, 4740, 795, 375));
    m_cmdClearAnnotation->setText(QStringLiteral("Clear"));
    // The designed button has no width: as wide as its caption needs.
    m_cmdSetAnno = place<QPushButton>(m_picMain, "cmdSetAnno", twipsRect(7020, 4740, 1575, 375));
    m_cmdSetAnno->setText(QStringLiteral("Apply Annotation"));
    // These buttons do not go through runCommand, so they make their own check for an open prompt.
    connect(m_cmdClearAnnotation, &QPushButton::clicked, this, [this] {
        if (!m_prompts.isOpen())
            cmdClearAnnotation_Click();
    });
    connect(m_cmdSetAnno, &QPushButton::clicked, this, [this] {
        if (!m_prompts.isOpen())
            cmdSetAnno_Click();
    });

    // The lists' designed top is 5700 twips in the window. The central widget starts below the
    // 360-twip toolbar, so 5700 - 360 = 5340 twips here.
    const int listTop = 5700 - ToolbarTwips;
    m_txtPreview = place<QPlainTextEdit>(central, "txtPreview", twipsRect(60, listTop, 1455, 1155));
    m_txtPreview->setReadOnly(true);
    m_txtPreview->setToolTip(QStringLiteral("Preview of game that is selected"));
    m_lstPGNFiles = place<QTableView>(central, "lstPGNFiles", twipsRect(1560, listTop, 7530, 1140));
    m_lstPGNFiles->setToolTip(QStringLiteral("Games loaded into database"));

    // The designed places of what moves when the board grows.
    m_besideBoard = {m_lblMoveNumber, m_lblMoveText, m_lblOnMove,     m_lblEPSquare, m_lblFifty,
                     m_lblCastle,     m_lblPly,      m_lblGameLength, m_lstTags,     m_txtMoveList};
    m_belowMoveList = {annotationLabel, m_txtAnnotation, m_cmdClearAnnotation, m_cmdSetAnno};
    // The geometries are recorded before any resize. growBoard always positions widgets from these
    // records plus an offset, so repeated resizes never add up.
    for (QWidget *widget : m_besideBoard + m_belowMoveList + QList<QWidget *>{m_txtPreview, m_lstPGNFiles})
        m_designed.insert(widget, widget->geometry());

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    // Timer1 ticks each second into AutoPlay; it is created stopped.
    connect(m_timer1, &QTimer::timeout, this, &FrmMain::AutoPlay);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(500);
    // Timer2 fires once, 500 ms after it is started, to run CaptureScreen.
    m_timer2->setSingleShot(true);
    connect(m_timer2, &QTimer::timeout, this, &FrmMain::CaptureScreen);
}

QAction *FrmMain::addItem(QMenu *menu, const QString &name, const QString &caption, void (FrmMain::*handler)(),
                          const QKeySequence &shortcut)
{
    // Each item is recorded by name for menuItem(), and its routine for the toolbar. A second item
    // with the same name would replace the first in m_items.
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    // The default empty key sequence leaves the item with no shortcut.
    item->setShortcut(shortcut);
    // Every item runs through runCommand, so no routine runs while a prompt is open, and
    // exceptions end there.
    connect(item, &QAction::triggered, this, [this, handler] { runCommand(handler); });
    m_handlers.insert(item, handler);
    m_items.insert(name, item);
    return item;
}

void FrmMain::addSeparator(QMenu *menu, const QString &name) { menu->addSeparator()->setObjectName(name); }

void FrmMain::buildMenus()
{
    auto menu = [this](const char *name, const QString &caption) {
        QMenu *result = menuBar()->addMenu(caption);
        result->setObjectName(QLatin1String(name));
        return result;
    };

    QMenu *file = menu("mnuFile", QStringLiteral("&File"));
    addItem(file, QStringLiteral("mnuFileNew"), QStringLiteral("&New"), &FrmMain::mnuFileNew_Click,
            QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(file, QStringLiteral("mnuFileOpen"), QStringLiteral("Open..."), &FrmMain::mnuFileOpen_Click,
            QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(file, QStringLiteral("mnuFileLoad"), QStringLiteral("Load Game"), &FrmMain::mnuFileLoad_Click);
    addItem(file, QStringLiteral("mnuFileClose"), QStringLiteral("&Close"), &FrmMain::mnuFileClose_Click,
            QKeySequence(Qt::CTRL | Qt::Key_W));
    addSeparator(file, QStringLiteral("mnuFileBar0"));
    addItem(file, QStringLiteral("mnuFileSave"), QStringLiteral("&Save Game"), &FrmMain::mnuFileSave_Click,
            QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(file, QStringLiteral("mnuFileSaveAs"), QStringLiteral("Save Game &As..."), &FrmMain::mnuFileSaveAs_Click);
    addItem(file, QStringLiteral("mnuFileSaveAll"), QStringLiteral("Save All"), &FrmMain::mnuFileSaveAll_Click,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addItem(file, QStringLiteral("mnuFileSaveAllAs"), QStringLiteral("Save All As..."),
            &FrmMain::mnuFileSaveAllAs_Click);
    addSeparator(file, QStringLiteral("mnuFileBar1"));
    addItem(file, QStringLiteral("mnuFilePrint"), QStringLiteral("&Print..."), &FrmMain::mnuFilePrint_Click,
            QKeySequence(Qt::CTRL | Qt::Key_P));
    addSeparator(file, QStringLiteral("mnuFileBar3"));
    addItem(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"), &FrmMain::mnuFileExit_Click,
            QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *edit = menu("mnuEdit", QStringLiteral("&Edit"));
    addItem(edit, QStringLiteral("mnuEditFind"), QStringLiteral("Find..."), &FrmMain::mnuEditFind_Click,
            QKeySequence(Qt::CTRL | Qt::Key_F));
    addSeparator(edit, QStringLiteral("mnuEditBar2"));
    addItem(edit, QStringLiteral("mnuEditCopyClipboard"), QStringLiteral("Copy Game To Clipboard"),
            &FrmMain::mnuEditCopyClipboard_Click);
    addItem(edit, QStringLiteral("mnuEditCopyBitmap"), QStringLiteral("Copy Board As Bitmap"),
            &FrmMain::mnuEditCopyBitmap_Click);
    addItem(edit, QStringLiteral("mnuEditCopyFEN"), QStringLiteral("Copy Position As FEN"),
            &FrmMain::mnuEditCopyFEN_Click, QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(edit, QStringLiteral("mnuEditPaste"), QStringLiteral("Paste FEN Or PGN Games"),
            &FrmMain::mnuEditPaste_Click, QKeySequence(Qt::CTRL | Qt::Key_V));
    addSeparator(edit, QStringLiteral("mnuEditBar3"));
    // A trigger flips this check mark before its routine runs; mnuEditmarkDeleted_Click flips it
    // back and leaves the change to the command.
    addItem(edit, QStringLiteral("mnuEditmarkDeleted"), QStringLiteral("Mark As Deleted"),
            &FrmMain::mnuEditmarkDeleted_Click)
        ->setCheckable(true);

    QMenu *view = menu("mnuView", QStringLiteral("&View"));
    for (QAction *item :
         {addItem(view, QStringLiteral("mnuViewToolbar"), QStringLiteral("&Toolbar"), &FrmMain::mnuViewToolbar_Click),
          addItem(view, QStringLiteral("mnuViewStatusBar"), QStringLiteral("Status &Bar"),
                  &FrmMain::mnuViewStatusBar_Click)}) {
        // Both items start checked because the toolbar and the status bar start visible.
        item->setCheckable(true);
        item->setChecked(true);
    }

    QMenu *options = menu("mnuOptions", QStringLiteral("&Options"));
    addItem(options, QStringLiteral("mnuOptionsOptions"), QStringLiteral("Setup Options"),
            &FrmMain::mnuOptionsOptions_Click);

    QMenu *boardMenu = menu("mnuBoard", QStringLiteral("&Board"));
    addItem(boardMenu, QStringLiteral("mnuBoardReverse"), QStringLiteral("Reverse View"),
            &FrmMain::mnuBoardReverse_Click, QKeySequence(Qt::Key_F));

    QMenu *player = menu("mnuPlayer", QStringLiteral("&Player"));
    addItem(player, QStringLiteral("mnuPlayerMoveFirst"), QStringLiteral("Move First"),
            &FrmMain::mnuPlayerMoveFirst_Click, QKeySequence(Qt::Key_Home));
    addItem(player, QStringLiteral("mnuPlayerMovePrevious"), QStringLiteral("Move Previous"),
            &FrmMain::mnuPlayerMovePrevious_Click, QKeySequence(Qt::Key_Left));
    addItem(player, QStringLiteral("mnuPlayerMoveNext"), QStringLiteral("Move Next"), &FrmMain::mnuPlayerMoveNext_Click,
            QKeySequence(Qt::Key_Right));
    addItem(player, QStringLiteral("mnuPlayerMoveLast"), QStringLiteral("Move Last"), &FrmMain::mnuPlayerMoveLast_Click,
            QKeySequence(Qt::Key_End));
    addSeparator(player, QStringLiteral("mnuPlayerBar1"));
    addItem(player, QStringLiteral("mnuPlayerPreviousGame"), QStringLiteral("Previous Game"),
            &FrmMain::mnuPlayerPreviousGame_Click)
        ->setShortcuts({QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_PageUp)});
    addItem(player, QStringLiteral("mnuPlayerNextGame"), QStringLiteral("Next Game"), &FrmMain::mnuPlayerNextGame_Click)
        ->setShortcuts({QKeySequence(Qt::Key_Down), QKeySequence(Qt::Key_PageDown)});
    addSeparator(player, QStringLiteral("mnuPlayerBar2"));
    addItem(player, QStringLiteral("mnuPlayerStartAP"), QStringLiteral("Start Auto Play"),
            &FrmMain::mnuPlayerStartAP_Click);
    addItem(player, QStringLiteral("mnuPlayerStopAP"), QStringLiteral("Stop Auto Play"),
            &FrmMain::mnuPlayerStopAP_Click);

    QMenu *tools = menu("mnuTools", QStringLiteral("&Tools"));
    addItem(tools, QStringLiteral("mnuToolsEditTags"), QStringLiteral("Edit Tags"), &FrmMain::mnuToolsEditTags_Click);
    // The item stays registered in m_items and m_handlers while hidden; openVariationBoard is its
    // routine.
    addItem(tools, QStringLiteral("mnuToolsVariationBoard"), QStringLiteral("Variation Board"),
            &FrmMain::openVariationBoard)
        ->setVisible(false);
    addItem(tools, QStringLiteral("mnuToolsSetup"), QStringLiteral("Setup Pieces"), &FrmMain::mnuToolsSetup_Click);
    QMenu *editors = tools->addMenu(QStringLiteral("Text Editors"));
    editors->setObjectName(QStringLiteral("mnuToolsEditorsMenu"));
    // The submenu is not made by addItem, so its action is named and registered by hand for
    // menuItem("mnuToolsEditors"). It has no entry in m_handlers.
    editors->menuAction()->setObjectName(QStringLiteral("mnuToolsEditors"));
    m_items.insert(QStringLiteral("mnuToolsEditors"), editors->menuAction());
    addItem(editors, QStringLiteral("mnuToolsEditorsWordPad"), QStringLiteral("WordPad"),
            &FrmMain::mnuToolsEditorsWordPad_Click);
    addItem(editors, QStringLiteral("mnuToolsEditorsNotepad"), QStringLiteral("Notepad"),
            &FrmMain::mnuToolsEditorsNotepad_Click);

    QMenu *help = menu("mnuHelp", QStringLiteral("&Help"));
    addItem(help, QStringLiteral("mnuHelpHelp"), QStringLiteral("Help"), &FrmMain::mnuHelpHelp_Click);
    addSeparator(help, QStringLiteral("mnuHelpBar0"));
    addItem(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About "), &FrmMain::mnuHelpAbout_Click);
}

void FrmMain::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    // With the toolbar's own toggle hidden and the window's context menu off, View > Toolbar is
    // the only switch for the toolbar.
    m_toolbar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(Qt::TopToolBarArea, m_toolbar);

    // Each button shows the QAction of its menu item, so the two are enabled, checked and
    // run as one command; a button enabled on its own shows an action that runs the menu
    // item's. The button is a widget of its own, named by its key, so it stays on the
    // toolbar while its menu item is hidden.
    for (const ToolbarButton &button : toolbarButtons()) {
        if (button.groupStart)
            m_toolbar->addSeparator();
        QAction *item = menuItem(button.menuItem);
        QAction *command = item;
        if (button.ownEnabledState) {
            command = new QAction(this);
            connect(command, &QAction::triggered, item, &QAction::trigger);
            // The extra action is given the same routine, so Toolbar1_ButtonClick can find it by
            // key.
            m_handlers.insert(command, m_handlers.value(item));
        }
        command->setIcon(toolbarIcon(button));
        command->setIconVisibleInMenu(false);
        command->setToolTip(button.tooltip);
        auto *widget = new QToolButton(m_toolbar);
        widget->setObjectName(button.key);
        widget->setAutoRaise(true);
        // A click on a button leaves the focus where it was, such as on the board, whose keys step
        // the game.
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setIconSize(m_toolbar->iconSize());
        widget->setDefaultAction(command);
        m_toolbar->addWidget(widget);
        // m_buttons maps each key to the action the button shows, not to the button widget.
        m_buttons.insert(button.key, command);
    }
}

void FrmMain::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("sbStatusBarPanel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        // The first two panels share the stretch on the left. The last two are permanent on the
        // right and hold the date and time.
        if (i < 2)
            bar->addWidget(panel, 1);
        else
            bar->addPermanentWidget(panel);
        m_panels[i] = panel;
    }
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &FrmMain::updateDateAndTime);
    m_clock->start(1000);
    // The clock is filled at once, so the panels are not empty for the first second.
    updateDateAndTime();
}

void FrmMain::updateDateAndTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    // Both values use the default locale's short formats.
    m_panels[2]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_panels[3]->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

// The board takes the room the window has beyond its designed size, as much as keeps
// it square: the boxes beside it move right, the move list grows with its height, and
// the game list below keeps at least its designed height.
void FrmMain::growBoard(int width, int centralHeight)
{
    QWidget *boardWidget = board().widget();
    // Without a board widget nothing grows, and the widgets keep their designed places.
    if (!boardWidget)
        return;
    const QSize designed = boardWidget->sizeHint();
    // The gap is 5700 - 360 - 5265 = 75 twips between the bottom of picMain and the lists.
    const int gap = twipsToPixels(5700 - ToolbarTwips - 5265);
    // The designed central height is picMain's 5265 twips plus a gap above and below the game list
    // plus the list's designed height.
    const int designedCentral = twipsToPixels(5265) + 2 * gap + m_designed.value(m_lstPGNFiles).height();
    // Only room beyond the design is added, through max(0, ...). For example, a window 100 px
    // wider and 40 px taller than designed offers the board its size plus 100 by 40; a smaller
    // window offers just the designed size.
    const QSize room(designed.width() + std::max(0, width - twipsToPixels(9210)),
                     designed.height() + std::max(0, centralHeight - designedCentral));
    const QSize size = grownBoardSize(designed, room);
    boardWidget->resize(size);
    // dw and dh are the board's growth; every widget below is placed at its designed spot shifted
    // by them.
    const int dw = size.width() - designed.width();
    const int dh = size.height() - designed.height();

    // picMain's width never shrinks here, and its height is the designed height plus dh.
    m_picMain->resize(std::max(m_picMain->width(), twipsToPixels(9210) + dw), twipsToPixels(5265) + dh);
    if (const auto *panel = boardWidget->findChild<QWidget *>(QStringLiteral("picBoardBackground"))) {
        // Picture1 frames the squares, one pixel wider than the panel as designed.
        auto *frame = m_picMain->findChild<QFrame *>(QStringLiteral("Picture1"));
        // The frame is placed in picMain's coordinates, as the board's position plus the panel's
        // position.
        frame->setGeometry(QRect(boardWidget->pos() + panel->pos(), panel->size() + QSize(1, 1)));
    }
    for (QWidget *widget : m_besideBoard)
        widget->move(m_designed.value(widget).topLeft() + QPoint(dw, 0));
    // The move list keeps its width and gains dh in height; the annotation widgets below it move
    // down by the same dh.
    m_txtMoveList->resize(m_txtMoveList->width(), m_designed.value(m_txtMoveList).height() + dh);
    for (QWidget *widget : m_belowMoveList)
        widget->move(m_designed.value(widget).topLeft() + QPoint(dw, dh));
    for (QWidget *widget : {static_cast<QWidget *>(m_txtPreview), static_cast<QWidget *>(m_lstPGNFiles)})
        widget->move(m_designed.value(widget).topLeft() + QPoint(0, dh));
}

// W and H are the size of the window's client area below the menu bar, and the bars'
// heights are the toolbar's and the status bar's; the game list fills the room between
// picMain and the status bar, less the designed gap above it.
void FrmMain::applyResizeRules()
{
    const int width = this->width();
    int bars = 0;
    if (m_toolbar->isVisible())
        bars += m_toolbar->height();
    if (statusBar()->isVisible())
        bars += statusBar()->height();
    // The client height excludes the menu bar only while the bar is shown.
    const int clientHeight = height() - (menuBar()->isVisible() ? menuBar()->height() : 0);
    // The board grows from the central height, which is the client height less the visible toolbar
    // and status bar.
    growBoard(width, clientHeight - bars);
    for (QWidget *box : std::initializer_list<QWidget *>{m_lstTags, m_txtMoveList, m_txtAnnotation}) {
        // Each box stretches to 300 twips from the window's right edge. A window too narrow for
        // that leaves the box's width unchanged.
        const int boxWidth = width - box->x() - twipsToPixels(300);
        if (boxWidth > 0)
            box->resize(boxWidth, box->height());
    }
    // picMain keeps its designed width; widening it with the window keeps the boxes
    // on it visible.
    if (width > m_picMain->width())
        m_picMain->resize(width, m_picMain->height());

    const int gap = twipsToPixels(5700 - ToolbarTwips - 5265);
    // The list starts at 1560 twips, so it ends 1760 - 1560 = 200 twips from the right edge.
    const int listWidth = width - twipsToPixels(1760);
    // The height is what is left after the bars, picMain, as grown by growBoard, and a gap above
    // and below.
    const int listHeight = clientHeight - bars - m_picMain->height() - 2 * gap;
    if (listWidth > 0)
        m_lstPGNFiles->resize(listWidth, m_lstPGNFiles->height());
    // At zero or less, both lists keep their last heights; the preview always takes the list's
    // height.
    if (listHeight > 0) {
        m_lstPGNFiles->resize(m_lstPGNFiles->width(), listHeight);
        m_txtPreview->resize(m_txtPreview->width(), listHeight);
    }
}
