// Start-up, shut-down and the routing of menu, toolbar and board events to the commands.

#include "frm_load_file.h"
#include "frmmain.h"
#include "hosted_board.h"
#include "variation_link.h"
#include "viewer/dialogs/frm_variation.h"
#include "window_keys.h"

#include "toolbar_icons.h"
#include "viewer/database/database_commands.h"
#include "viewer/database/game_list_model.h"

#include "platform/desktop.h"
#include "platform/property_bag.h"
#include "platform/units.h"
#include "platform/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <utility>

namespace {

// The main board's stored design-time settings.
platform::PropertyBag mainBoardSettings()
{
    platform::PropertyBag bag;
    bag.write(QStringLiteral("DarkSquareColor"), QVariant::fromValue<quint32>(0xC0C0C0),
              QVariant::fromValue<quint32>(0x8000000F));
    bag.write(QStringLiteral("LightSquareColor"), QVariant::fromValue<quint32>(0xFFFFFF),
              QVariant::fromValue<quint32>(0x80000005));
    bag.write(QStringLiteral("GameResult"), QStringLiteral("*"), QVariant::fromValue<qint16>(0));
    return bag;
}

} // namespace

// m_services is built from m_prompts rather than from services.prompts, so every prompt the window
// and its board show passes through ModalPrompts and is counted by isOpen(). This works only
// because m_prompts is declared before m_services in the class, so it is already constructed here.
FrmMain::FrmMain(const platform::Services &services, const pavisto::StartupFileLocation &startupFile, QWidget *parent)
    : QMainWindow(parent), m_prompts(services.prompts), m_services{m_prompts, services.desktop},
      m_startupFile(startupFile)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Ludrin Basics"));
    // The bag is a local of this constructor, so the pointer handed to HostedBoard stays valid
    // only until the constructor returns.
    const platform::PropertyBag settings = mainBoardSettings();
    // The board comes before buildControls, which places board().widget() on picMain and falls
    // back to a label when there is none.
    m_board = new HostedBoard(this, m_services, &settings);
    connect(m_board, &HostedBoard::boardEvent, this, &FrmMain::onBoardEvent);

    buildControls();
    buildMenus();
    buildToolbar();
    buildStatusBar();
    // The model wraps m_state.Games and must exist before DatabaseCommands, which takes a
    // reference to it.
    m_gameList = new pavisto::GameListModel(m_state.Games, this);
    // DatabaseHost is a private base, so only a member of FrmMain can make this cast. The commands
    // call back into the window through the host overrides in file_commands.cpp.
    m_commands = std::make_unique<pavisto::DatabaseCommands>(
        m_state, *m_gameList, static_cast<pavisto::DatabaseHost &>(*this), m_prompts, services.desktop);
    m_loadFile = new FrmLoadFile(this);
    buildGameList();

    // The designed size is 9210 by 7215 twips for the client area; the menu bar's height is added
    // on top of it.
    resize(platform::twipsToPixels(9210), platform::twipsToPixels(7215) + menuBar()->sizeHint().height());
    new WindowKeys(this);
    // startUp comes last because it clears the game list and calls SetupNewGame, ShowBoardStatus
    // and UpdateCommandState, which need the controls, the model and the commands built above.
    startUp();
}

FrmMain::~FrmMain()
{
    // Auto play's timer stops before the shared state is marked as having no main window.
    m_timer1->stop();
    // m_state is shared with the variation board, which startUp created with a reference to it.
    m_state.MainWindowOpen = false;

    // The variation board was loaded after the main window; it goes first.
    delete m_variation;
}

// const protects only the m_board pointer, so const members such as gameChanged can still reach
// the proxy and the board behind it.
pavisto::BoardProxy &FrmMain::board() const { return m_board->proxy(); }

void FrmMain::startUp()
{
    pavisto::ViewerState &state = m_state;
    // These defaults are set before readStartupFile, which copies them into the settings as
    // starting values; they stay in effect for whatever the file does not change.
    state.AutoPlayOn = false;
    m_gameList->clear();
    state.AutoPlaySpeed = 1;
    state.MoveListStyle = pavisto::ListStyle::List;
    state.AutoPlayMode = pavisto::PlayMode::NextGame;
    readStartupFile();

    // The link must exist before FrmVariation, which is given a reference to it.
    m_variationLink = std::make_unique<VariationLink>(*this);
    m_variation = new FrmVariation(m_state, *m_variationLink, m_services);
    state.MainWindowOpen = true;
    pavisto::BoardProxy &second = m_variation->board();
    // The colours and promotion choices are copied after readStartupFile has applied them to the
    // main board, so both boards start alike.
    second.setLightSquareColor(board().LightSquareColor());
    second.setDarkSquareColor(board().DarkSquareColor());
    second.setPromotionPiece(board().PromotionPiece());
    second.setAskPromotionPiece(board().AskPromotionPiece());

    // The new game is set up first; the status and the enabled commands are then refreshed to
    // describe it.
    SetupNewGame();
    ShowBoardStatus();
    UpdateCommandState();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    // A close request while a prompt's event loop is running is refused, so nothing is torn down
    // under the prompt.
    if (m_prompts.isOpen()) {
        event->ignore();
        return;
    }
    // The commands can refuse the exit, and the window then stays open with nothing written.
    if (!m_commands->mayExit()) {
        event->ignore();
        return;
    }
    // The settings file and the list columns are written only for a close that is accepted.
    m_timer1->stop();
    writeStartupFile();
    saveGameListColumns();
    // The variation board has no parent here, so it is only hidden; the destructor deletes it.
    if (m_variation)
        m_variation->hide();
    event->accept();
}

void FrmMain::readStartupFile()
{
    pavisto::StartupSettings settings;
    settings.promotionPiece = board().PromotionPiece();
    // The colours go into the settings as qint32 and come back through quint32, so all 32 bits
    // survive the round trip.
    settings.lightSquareColor = qint32(board().LightSquareColor());
    settings.darkSquareColor = qint32(board().DarkSquareColor());
    settings.autoPlayMode = pavisto::letters(m_state.AutoPlayMode);
    settings.autoPlaySpeed = m_state.AutoPlaySpeed;
    settings.moveListStyle = pavisto::letters(m_state.MoveListStyle);
    pavisto::ReadStartupFile(settings, m_startupFile);
    // Letters the viewer does not know (a hand-edited file) leave the defaults in place.
    m_state.AutoPlayMode = pavisto::playModeOf(settings.autoPlayMode).value_or(m_state.AutoPlayMode);
    m_state.MoveListStyle = pavisto::listStyleOf(settings.moveListStyle).value_or(m_state.MoveListStyle);
    board().setPromotionPiece(settings.promotionPiece);
    // The file stores alwaysPromote, which is the inverse of the board's AskPromotionPiece.
    board().setAskPromotionPiece(!settings.alwaysPromote);
    board().setLightSquareColor(quint32(settings.lightSquareColor));
    board().setDarkSquareColor(quint32(settings.darkSquareColor));
    m_state.AutoPlaySpeed = settings.autoPlaySpeed;
}

// This mirrors readStartupFile, including the signed colour casts and the inverted promotion flag.
void FrmMain::writeStartupFile()
{
    pavisto::StartupSettings settings;
    settings.promotionPiece = board().PromotionPiece();
    settings.alwaysPromote = !board().AskPromotionPiece();
    settings.autoPlayMode = pavisto::letters(m_state.AutoPlayMode);
    settings.autoPlaySpeed = m_state.AutoPlaySpeed;
    settings.moveListStyle = pavisto::letters(m_state.MoveListStyle);
    settings.lightSquareColor = qint32(board().LightSquareColor());
    settings.darkSquareColor = qint32(board().DarkSquareColor());
    pavisto::WriteStartupFile(settings, m_startupFile);
}

QString FrmMain::statusPanelText(int panel) const
{
    // Panels are numbered from 1. A number outside 1..4, such as 0 or 5, gives an empty string.
    return panel >= 1 && panel <= 4 ? m_panels[panel - 1]->text() : QString();
}

void FrmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The base handler runs first, so the rules read the window's new size.
    applyResizeRules();
}

void FrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The bars have their real heights only once shown.
    applyResizeRules();
}

bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // While a prompt is open, double clicks are not handled here and go on to the base filter.
    if (event->type() == QEvent::MouseButtonDblClick && !m_prompts.isOpen()) {
        if (watched == m_txtMoveList->viewport()) {
            // Let the box select the word under the pointer first, as the jump reads it.
            m_txtMoveList->viewport()->removeEventFilter(this);
            QCoreApplication::sendEvent(watched, event);
            m_txtMoveList->viewport()->installEventFilter(this);
            txtMoveList_DblClick();
            // Returning true keeps the box from receiving the double click a second time.
            return true;
        }
        if (watched == m_lstTags->viewport()) {
            // A double click on the tag list opens the tag editor.
            mnuToolsEditTags_Click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::onBoardEvent(int eventId)
{
    using Event = pavisto::BoardProxy::Event;
    switch (Event(eventId)) {
    // Loads and single steps refresh only the status and the commands, because the move list text
    // is unchanged.
    case Event::LoadMoveComplete:
    case Event::LoadSetupComplete:
    case Event::LoadFENComplete:
    case Event::MoveFirstComplete:
    case Event::MoveLastComplete:
    case Event::MoveNextComplete:
    case Event::MovePreviousComplete:
        ShowBoardStatus();
        UpdateCommandState();
        break;
    // Only a move made on the board changes the move list, so only this event rebuilds it.
    case Event::MoveComplete:
        ShowBoardStatus();
        ShowMoveList();
        UpdateCommandState();
        break;
    // Any other board event is ignored.
    default: break;
    }
}

void FrmMain::Toolbar1_ButtonClick(const QString &key)
{
    // The button's routine runs whatever its enabled state; a click flips a check mark
    // before the routine runs.
    QAction *command = toolbarButton(key);
    // An unknown key does nothing.
    if (!command)
        return;
    // The routine is called directly rather than through trigger(), so the check mark is flipped
    // here, as a real click would flip it.
    if (command->isCheckable())
        command->toggle();
    runCommand(m_handlers.value(command));
}

void FrmMain::runCommand(void (FrmMain::*handler)())
{
    // No command runs inside the event loop of an open prompt, and a failing command
    // simply ends.
    if (m_prompts.isOpen())
        return;
    try {
        (this->*handler)();
    } catch (...) {}
}

// close() goes through closeEvent, so Exit gets the same prompt and save checks as closing the
// window.
void FrmMain::mnuFileExit_Click() { close(); }

void FrmMain::mnuViewToolbar_Click()
{
    // The check mark has flipped already; the toolbar follows it, and the lists below
    // the board move with the central widget.
    m_toolbar->setVisible(menuItem(QStringLiteral("mnuViewToolbar"))->isChecked());
    applyResizeRules();
}

void FrmMain::mnuViewStatusBar_Click()
{
    statusBar()->setVisible(menuItem(QStringLiteral("mnuViewStatusBar"))->isChecked());
    applyResizeRules();
}

void FrmMain::mnuBoardReverse_Click()
{
    // Only W and B are swapped; any other view value is left as it is.
    const QString view = board().ColorView();
    if (view == QLatin1String("W"))
        board().setColorView(QStringLiteral("B"));
    else if (view == QLatin1String("B"))
        board().setColorView(QStringLiteral("W"));
}

void FrmMain::openVariationBoard()
{
    // Placed over the main window the first time; later it stays where the user put it.
    if (!std::exchange(m_variationPlaced, true))
        platform::placeOver(m_variation, this);
    m_variation->show();
    m_variation->raise();
    m_variation->activateWindow();
}
