/*
 * Runs a second board beside the main window: Synchronize copies the main game, its position,
 * players and view onto it, the user plays or steps through moves there, and Send writes the moves
 * back to the main board. Synchronize also records the main game's identity and whether it starts
 * from a set-up position, and Send reuses both. The board's completion events arrive through
 * componentEvent and keep the move list box and the navigation buttons current. Controls are
 * placed at designed twip coordinates, and growBoard hands any room beyond the minimum size to the
 * board and the list.
 */
#include "frm_variation.h"
#include "board_growth.h"

#include "game_print_text.h"
#include "variation_host.h"

#include "platform/desktop.h"
#include "platform/prompts.h"
#include "platform/units.h"
#include "viewer/database/game_text.h"
#include "viewer/database/pgn_export.h"
#include "viewer/database/viewer_state.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolBar>

#include <algorithm>

namespace {

using platform::twipsToPixels;

// Converts a rectangle given in twips, the unit of the designed layout, into pixels.
QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

struct VariationButton {
    const char *key;
    const char *tooltip;
    const char *themeIcon;
    const char *fallbackIcon; // the main toolbar's built-in picture
    // When set, a separator is put on the toolbar before this button.
    bool groupStart = false;
};

// The key names each action and is the text Toolbar1_ButtonClick dispatches on; the separators
// split file commands, the view and navigation.
constexpr VariationButton Buttons[] = {
    {"New", "New", "document-new", "new"},
    {"Save", "Save", "document-save-as", "save"},
    {"Print", "Print", "document-print", "print"},
    {"Cycle", "Rotate View", "object-flip-vertical", "cycle", true},
    {"Start", "Start Of Game", "go-first", "start", true},
    {"Back", "Back", "go-previous", "back"},
    {"Forward", "Forward", "go-next", "forward"},
    {"End", "End Of Game", "go-last", "end"},
};

// Pairs of description and pattern, all joined by bars, in the form the save prompt takes them.
const QString SaveFilter = QStringLiteral("PGN files (*.pgn) | *.pgn") + QStringLiteral("|Text files (*.txt) | *.txt")
                           + QStringLiteral("|All files (*.*) | *.*");

} // namespace

FrmVariation::FrmVariation(const pavisto::ViewerState &state, VariationHost &host, const platform::Services &services,
                           QWidget *parent)
    : QMainWindow(parent), m_state(state), m_host(host), m_services(services)
{
    setObjectName(QStringLiteral("frmVariation"));
    setWindowTitle(QStringLiteral("Variation Board"));
    buildControls();
    buildToolbar();
    buildMenu();
    // The designed client area holds the toolbar and Picture1; the menu bar comes on top.
    const int toolbarHeight = findChild<QToolBar *>(QStringLiteral("Toolbar1"))->sizeHint().height();
    // The width adds the 15 twips between the designed window (7470) and Picture1 (7455) to
    // Picture1's minimum, which already includes any widening for the captions.
    resize(m_picture1->minimumWidth() + twipsToPixels(7470 - 7455),
           twipsToPixels(5355) + toolbarHeight + menuBar()->sizeHint().height());
    // Sets the navigation buttons from the board as it starts out.
    SetVarPlayerState();
}

FrmVariation::~FrmVariation()
{
    // Detaches this window from the board's event dispatch before the window goes away.
    if (m_board.isValid())
        m_board.dispatch()->connectEvents(nullptr);
}

void FrmVariation::buildControls()
{
    // The toolbar sits above the central widget, which is Picture1.
    m_picture1 = new QWidget(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    setCentralWidget(m_picture1);

    // The board may have no widget, so each use of its widget below is checked.
    m_board = pavisto::BoardProxy::create(m_picture1, m_services, this);
    if (QWidget *boardWidget = m_board.widget()) {
        boardWidget->setObjectName(QStringLiteral("Tolvar1"));
        boardWidget->setGeometry(twipsRect(0, 0, 4575, 5175));
    }

    m_txtMoveList = new QPlainTextEdit(m_picture1);
    m_txtMoveList->setObjectName(QStringLiteral("txtMoveList"));
    m_txtMoveList->setGeometry(twipsRect(4800, 420, 2355, 3315));
    m_txtMoveList->setReadOnly(true);
    m_txtMoveList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter on the viewport lets a double-click in the list jump the board to a move.
    m_txtMoveList->viewport()->installEventFilter(this);

    m_cmdSync = new QPushButton(QStringLiteral("Synchronize Variation To Main"), m_picture1);
    m_cmdSync->setObjectName(QStringLiteral("cmdSync"));
    m_cmdSync->setGeometry(twipsRect(4740, 3960, 2475, 375));
    connect(m_cmdSync, &QPushButton::clicked, this, &FrmVariation::cmdSync_Click);
    m_cmdSend = new QPushButton(QStringLiteral("Send Variation To Main"), m_picture1);
    m_cmdSend->setObjectName(QStringLiteral("cmdSend"));
    m_cmdSend->setGeometry(twipsRect(4740, 4440, 2475, 375));
    connect(m_cmdSend, &QPushButton::clicked, this, &FrmVariation::cmdSend_Click);

    // The designed buttons are narrower than their captions in the desktop's font: the
    // right-hand column and the window widen to show them whole.
    const int extra = std::max(0, m_cmdSync->sizeHint().width() - m_cmdSync->width());
    for (QWidget *widget : std::initializer_list<QWidget *>{m_cmdSync, m_cmdSend, m_txtMoveList})
        widget->resize(widget->width() + extra, widget->height());
    m_picture1->setMinimumSize(twipsToPixels(7455) + extra, twipsToPixels(5355));
    // The designed geometries are taken after the widening, and growBoard always works outward
    // from them.
    if (QWidget *boardWidget = m_board.widget())
        m_designedBoard = boardWidget->geometry();
    m_designedList = m_txtMoveList->geometry();
    m_designedSync = m_cmdSync->pos();
    m_designedSend = m_cmdSend->pos();
}

void FrmVariation::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    growBoard();
}

void FrmVariation::growBoard()
{
    QWidget *boardWidget = m_board.widget();
    if (!boardWidget)
        return;
    // How far Picture1 exceeds its minimum size, with no side below zero.
    const QSize extra = (m_picture1->size() - m_picture1->minimumSize()).expandedTo(QSize(0, 0));
    const QSize designed = m_designedBoard.size();
    // The board never comes out smaller than its designed size.
    const QSize size = grownBoardSize(boardWidget->sizeHint(), designed + extra).expandedTo(designed);
    boardWidget->resize(size);
    const int dw = size.width() - designed.width();
    const int dh = size.height() - designed.height();
    // The width the board does not take widens the list.
    m_txtMoveList->setGeometry(m_designedList.translated(dw, 0).adjusted(0, 0, std::max(0, extra.width() - dw), dh));
    // The buttons follow the board's growth in both directions.
    m_cmdSync->move(m_designedSync + QPoint(dw, dh));
    m_cmdSend->move(m_designedSend + QPoint(dw, dh));
}

void FrmVariation::buildToolbar()
{
    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(16, 16));
    // With the toggle action hidden and the window's context menu off, the user has no way to hide
    // the toolbar.
    toolbar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(Qt::TopToolBarArea, toolbar);
    for (const VariationButton &button : Buttons) {
        if (button.groupStart)
            toolbar->addSeparator();
        const QString key = QLatin1String(button.key);
        const QIcon fallback(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(button.fallbackIcon)));
        // A theme icon is used when the desktop has one, otherwise the built-in picture of the
        // same button.
        const QIcon icon = QIcon::fromTheme(QLatin1String(button.themeIcon), fallback);
        QAction *action = toolbar->addAction(icon, QLatin1String(button.tooltip));
        action->setObjectName(key);
        action->setToolTip(QLatin1String(button.tooltip));
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        // m_buttons lets SetVarPlayerState find the navigation actions by key.
        m_buttons.insert(key, action);
    }
}

void FrmVariation::buildMenu()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    auto item = [this, file](const char *name, const QString &caption, void (FrmVariation::*handler)()) {
        QAction *action = file->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        m_items.insert(QLatin1String(name), action);
    };
    item("mnuFileNew", QStringLiteral("New"), &FrmVariation::mnuFileNew_Click);
    item("mnuFileSaveAs", QStringLiteral("Save As..."), &FrmVariation::mnuFileSaveAs_Click);
    file->addSeparator();
    item("mnuFilePrint", QStringLiteral("Print"), &FrmVariation::mnuFilePrint_Click);
    file->addSeparator();
    item("mnuFileClose", QStringLiteral("Close"), &FrmVariation::mnuFileClose_Click);
}

void FrmVariation::componentEvent(platform::DispId eventId)
{
    using Event = pavisto::BoardProxy::Event;
    // Events other than these are ignored.
    switch (Event(eventId)) {
    case Event::MoveComplete:
        // Only a completed move changes the moves, so only then is the list text rebuilt.
        showMoveList();
        SetVarPlayerState();
        break;
    case Event::MoveFirstComplete:
    case Event::MoveLastComplete:
    case Event::MoveNextComplete:
    case Event::MovePreviousComplete: SetVarPlayerState(); break;
    default: break;
    }
}

void FrmVariation::showMoveList()
{
    // This window always shows the column layout, whatever the main window's style.
    m_txtMoveList->setPlainText(game_text::boxText(m_board.MoveList_L()));
}

void FrmVariation::CheckVarForsyth()
{
    // The set-up flag and FEN come from the main window's tag lines at the time of the call.
    const game_text::SetupPosition setup = game_text::checkForForsyth(m_host.mainTagLines());
    m_varSetUp = setup.isSetupGame;
    m_varForsyth = setup.fen;
}

void FrmVariation::SetVarPlayerState()
{
    const qint16 ply = m_board.Ply();
    const qint16 length = m_board.GameLength();
    // Example: at ply 0 of a 10-ply game Start and Back are off and Forward and End on; at ply 10
    // the reverse.
    for (const char *key : {"Start", "Back"})
        m_buttons.value(QLatin1String(key))->setEnabled(ply >= 1);
    for (const char *key : {"Forward", "End"})
        m_buttons.value(QLatin1String(key))->setEnabled(ply < length);
}

void FrmVariation::cmdSync_Click()
{
    // The busy cursor lasts until the guard goes out of scope at the end of the call.
    const platform::BusyGuard busy(m_services.desktop);
    CheckVarForsyth();
    pavisto::BoardProxy &main = m_host.mainBoard();
    // A set-up game is loaded from its FEN with the main moves; otherwise the moves are played
    // from the start.
    if (m_varSetUp)
        m_board.LoadSetup(m_varForsyth, main.MoveList_A());
    else
        m_board.LoadGame(main.MoveList_A());
    // Remembered so cmdSend_Click can refuse when the main window has since moved to another game.
    m_syncedGame = m_host.mainGame();
    // The variation starts at the same ply as the main board.
    m_board.NavigatePly(main.Ply());
    showMoveList();
    m_board.setWhitePlayer(main.WhitePlayer());
    m_board.setBlackPlayer(main.BlackPlayer());
    m_board.setColorView(main.ColorView());
    SetVarPlayerState();
}

void FrmVariation::cmdSend_Click()
{
    // A variation of one game never replaces the moves of another the main window has
    // moved on to since.
    if (m_syncedGame && *m_syncedGame != m_host.mainGame()) {
        platform::messageBox(m_services.prompts,
                             QStringLiteral("The main board now shows another game than the one this board was "
                                            "synchronized with. Go back to that game, or Synchronize, before "
                                            "sending."),
                             platform::MessageButtons::Ok, platform::MessageIcon::Exclamation,
                             QStringLiteral("Send Variation To Main"));
        return;
    }
    // Before any Synchronize no game is recorded, so the send goes ahead.
    const platform::BusyGuard busy(m_services.desktop);
    pavisto::BoardProxy &main = m_host.mainBoard();
    // The set-up position is the one of the last Synchronize; it is not looked up again.
    if (m_varSetUp)
        main.LoadSetup(m_varForsyth, m_board.MoveList_A());
    else
        main.LoadGame(m_board.MoveList_A());
    main.NavigatePly(m_board.Ply());
    // The main window's move list text is rebuilt from the main board, which is then marked
    // changed.
    m_host.setMainMoveListText(main.MoveList_L());
    main.setGameChanged(true);
    m_host.refreshAfterSend();
    update();
}

void FrmVariation::Toolbar1_ButtonClick(const QString &key)
{
    // Keys not listed here do nothing.
    if (key == QLatin1String("New"))
        mnuFileNew_Click();
    else if (key == QLatin1String("Save"))
        mnuFileSaveAs_Click();
    else if (key == QLatin1String("Print"))
        mnuFilePrint_Click();
    else if (key == QLatin1String("Cycle"))
        cycleView();
    // The navigation buttons are brought up to date by the board's completion events.
    else if (key == QLatin1String("Start"))
        m_board.MoveFirst();
    else if (key == QLatin1String("Back"))
        m_board.MovePrevious();
    else if (key == QLatin1String("Forward"))
        m_board.MoveNext();
    else if (key == QLatin1String("End"))
        m_board.MoveLast();
}

void FrmVariation::cycleView()
{
    const QString view = m_board.ColorView();
    // Only W and B are swapped; any other view is left unchanged.
    if (view == QLatin1String("W"))
        m_board.setColorView(QStringLiteral("B"));
    else if (view == QLatin1String("B"))
        m_board.setColorView(QStringLiteral("W"));
}

void FrmVariation::mnuFileNew_Click()
{
    // Only this board and its list are reset; the main window is not touched.
    m_board.GameReset();
    m_txtMoveList->clear();
}

void FrmVariation::mnuFileSaveAs_Click()
{
    const std::optional<QString> path =
        m_services.prompts.saveFileName(platform::FileRequest{QString(), SaveFilter, QString()});
    if (!path || path->isEmpty())
        return;
    const platform::BusyGuard busy(m_services.desktop);
    // Writes the main window's tag lines with this board's move list text, its line ends turned
    // into CR LF.
    const QString text =
        pavisto::gameFileText(m_host.mainTagLines(), game_text::crlfText(m_txtMoveList->toPlainText()));
    // A failed write leaves any earlier file as it was and ends the command silently.
    (void)pavisto::saveText(text, pavisto::TextEncoding::Utf8, *path);
}

void FrmVariation::mnuFilePrint_Click()
{
    // Unlike the box, the printout uses the move list style set in the main window.
    game_print_text::printText(m_services.desktop,
                               game_print_text::gameText(m_host.mainTagLines(), game_print_text::moveListOfStyle(
                                                                                    m_board, m_state.MoveListStyle)));
}

// Close only hides the window, keeping the board and its moves for the next showing.
void FrmVariation::mnuFileClose_Click() { hide(); }

void FrmVariation::txtMoveList_DblClick()
{
    const std::optional<qint16> ply =
        game_text::jumpTargetPly(pavisto::ListStyle::Paragraph, m_txtMoveList->textCursor().selectedText());
    if (!ply)
        return;
    m_board.NavigatePly(*ply);
    SetVarPlayerState();
}

bool FrmVariation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtMoveList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The box selects the word under the pointer first; the jump reads that selection.
        m_txtMoveList->viewport()->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        m_txtMoveList->viewport()->installEventFilter(this);
        txtMoveList_DblClick();
        // Returning true stops the double-click reaching the viewport a second time.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmVariation::closeEvent(QCloseEvent *event)
{
    // While the main window is open, closing only hides this window; otherwise the close goes
    // ahead.
    if (m_state.MainWindowOpen) {
        hide();
        event->ignore();
        return;
    }
    event->accept();
}
