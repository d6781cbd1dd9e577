/*
 * Edits a chess position and starts a new game from it on the main board. A toolbar of 13
 * exclusive-optional buttons picks a piece or deletion. 64 label cells, backed by m_cells, receive
 * it on a mouse press through eventFilter. Castling, side to move, en-passant square and counters
 * come from the side panel. OK first validates cells and status with setupError. It then builds
 * the FEN into a hidden field and hands it to startGameFromPosition, which replaces the game and
 * its SetUp and Forsyth tags.
 */
#include "frm_setup.h"
#include "edit_host.h"

#include "platform/desktop.h"
#include "platform/prompts.h"
#include "resources/pieces/piece_images.h"
#include "viewer/board/board_proxy.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The editor's own square colours, the basic palette's white and light grey.
const QColor CellWhite(0xFF, 0xFF, 0xFF);
const QColor CellGrey(0xC0, 0xC0, 0xC0);
// Each cell is 8 pixels larger than a piece image, leaving a margin around the pixmap.
constexpr int CellSize = tolvar::PieceImageSize + 8;

// Indexed like PaletteCodes and like the toolbar buttons 1 to 13. The last entry is the delete
// button, which picBoard_Click treats apart from the others.
const char *const PaletteTips[13] = {"White King",   "White Queen", "White Rook",  "White Bishop", "White Knight",
                                     "White Pawn",   "Black King",  "Black Queen", "Black Rook",   "Black Bishop",
                                     "Black Knight", "Black Pawn",  "Delete"};

// Puts a caption and its field in one grid row; the label is the field's buddy, so its mnemonic
// focuses the field.
QLineEdit *statusField(QGridLayout *grid, int row, const char *name, const QString &caption, const QString &text,
                       const QString &tip)
{
    auto *field = new QLineEdit(text);
    field->setObjectName(QLatin1String(name));
    field->setToolTip(tip);
    field->setMaximumWidth(80);
    auto *label = new QLabel(caption);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

// Every castling box starts checked. The parent must already have a layout.
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QString &tip)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(tip);
    box->setChecked(true);
    parent->layout()->addWidget(box);
    return box;
}

// What the user reads when a status field cannot go into the position.
QString faultText(pavisto::SetupStatusFault fault, const pavisto::SetupStatus &status)
{
    // %1 and %2 come from the first arg call, %3 and %4 from the next two. For example,
    // move-number text "abc" gives: Move # "abc" is not valid. Enter a whole number from 1 to
    // MaxSetupCounter's value.
    const QString counter = QStringLiteral("%1 \"%2\" is not valid. Enter a whole number from %3 to %4.");
    switch (fault) {
    case pavisto::SetupStatusFault::EnPassantSquare:
        return QStringLiteral("EP Square \"%1\" is not valid. Enter - or the square a pawn has just passed over: "
                              "on rank 6 with White on move, on rank 3 with Black on move, with the pawn in "
                              "front of it.")
            .arg(status.epSquare);
    case pavisto::SetupStatusFault::HalfmoveClock:
        return counter.arg(QStringLiteral("50 Move"), status.fiftyMove).arg(0).arg(pavisto::MaxSetupCounter);
    case pavisto::SetupStatusFault::MoveNumber:
        return counter.arg(QStringLiteral("Move #"), status.moveNumber).arg(1).arg(pavisto::MaxSetupCounter);
    }
    // Reached only for a fault value not listed in the switch.
    return {};
}

// Why the position cannot be set up, in words; nothing when it can.
std::optional<QString> setupError(const pavisto::SetupCells &cells, const pavisto::SetupStatus &status)
{
    // A missing king is reported before any status-field fault, so the user sees that message
    // first.
    if (std::optional<QString> king = pavisto::missingKing(cells))
        return king;
    if (const std::optional<pavisto::SetupStatusFault> fault = pavisto::checkSetupStatus(cells, status))
        return faultText(*fault, status);
    return std::nullopt;
}

} // namespace

// The toolbar is built before the board, and ResetSetupBoard runs last, because setCell needs both
// m_picBoard and the palette actions to exist.
FrmSetup::FrmSetup(EditHost &host, const platform::Services &services, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_host(host), m_services(services)
{
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Setup Pieces"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildMenus();
    buildPalette();

    auto *central = new QWidget(this);
    auto *board = new QWidget(central);
    board->setObjectName(QStringLiteral("picSetupBoard"));
    CreateSetupSquares(board);
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(board, 0, Qt::AlignTop);
    layout->addWidget(buildStatusControls(), 0, Qt::AlignTop);
    setCentralWidget(central);
    ResetSetupBoard();
}

void FrmSetup::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *close = file->addAction(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("mnuFileClose"));
    // With WA_DeleteOnClose, closing deletes the editor and drops any unsaved setup.
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu *tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    QAction *clear = tools->addAction(QStringLiteral("Clear Board"));
    clear->setObjectName(QStringLiteral("mnuToolsClear"));
    connect(clear, &QAction::triggered, this, &FrmSetup::mnuToolsClear_Click);
    QAction *reset = tools->addAction(QStringLiteral("Reset Board"));
    reset->setObjectName(QStringLiteral("mnuToolsReset"));
    connect(reset, &QAction::triggered, this, &FrmSetup::ResetSetupBoard);
}

void FrmSetup::buildPalette()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(tolvar::PieceImageSize, tolvar::PieceImageSize));
    // Hides the toolbar's toggle action, so the palette cannot be switched off from a context
    // menu.
    m_toolbar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    // At most one button is pressed; pressing it again releases it.
    auto *group = new QActionGroup(this);
    // At most one button can be checked, and clicking the checked one clears it.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // Button n uses PaletteCodes[n - 1] and PaletteTips[n - 1] and is named Toolbar1ButtonN.
    // m_palette is filled in the same order, and picBoard_Click depends on that order.
    for (int button = 1; button <= 13; ++button) {
        const QChar code = QLatin1Char(pavisto::PaletteCodes[button - 1]);
        QAction *action = m_toolbar->addAction(QLatin1String(PaletteTips[button - 1]));
        // The empty-cell code gets no icon and is shown by its text.
        if (code != pavisto::EmptyCell)
            action->setIcon(QIcon(tolvar::pieceImage(pavisto::pieceCodeOf(code), devicePixelRatioF())));
        action->setObjectName(QStringLiteral("Toolbar1Button%1").arg(button));
        action->setToolTip(QLatin1String(PaletteTips[button - 1]));
        action->setCheckable(true);
        group->addAction(action);
        m_palette.append(action);
    }
}

QWidget *FrmSetup::buildStatusControls()
{
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    auto *castling = new QGroupBox(QStringLiteral("Castling"), panel);
    castling->setObjectName(QStringLiteral("fraCastling"));
    auto *castlingRow = new QHBoxLayout(castling);
    auto side = [castling, castlingRow](const char *name, const QString &caption) {
        auto *frame = new QGroupBox(caption, castling);
        frame->setObjectName(QLatin1String(name));
        new QVBoxLayout(frame);
        castlingRow->addWidget(frame);
        return frame;
    };
    QGroupBox *white = side("fraWhite", QStringLiteral("White"));
    m_chkWCK = checkBox(white, "chkWCK", QStringLiteral("Kingside"), QStringLiteral("White can castle Kingside"));
    m_chkWCQ = checkBox(white, "chkWCQ", QStringLiteral("Queenside"), QStringLiteral("White can castle Queenside"));
    QGroupBox *black = side("fraBlack", QStringLiteral("Black"));
    m_chkBCK = checkBox(black, "chkBCK", QStringLiteral("Kingside"), QStringLiteral("Black can castle Kingside"));
    m_chkBCQ = checkBox(black, "chkBCQ", QStringLiteral("Queenside"), QStringLiteral("Black can castle Queenside"));

    auto *onMove = new QGroupBox(QStringLiteral("Color On Move"), panel);
    onMove->setObjectName(QStringLiteral("fraOnMove"));
    auto *onMoveRow = new QHBoxLayout(onMove);
    m_optMoveWhite = new QRadioButton(QStringLiteral("White"), onMove);
    m_optMoveWhite->setObjectName(QStringLiteral("optMoveWhite"));
    m_optMoveWhite->setToolTip(QStringLiteral("Shows White On Move"));
    // White starts on move. Together with the checked castling boxes and the default fields, this
    // matches the starting position that ResetSetupBoard loads.
    m_optMoveWhite->setChecked(true);
    m_optMoveBlack = new QRadioButton(QStringLiteral("Black"), onMove);
    m_optMoveBlack->setObjectName(QStringLiteral("optMoveBlack"));
    m_optMoveBlack->setToolTip(QStringLiteral("Shows Black On Move"));
    onMoveRow->addWidget(m_optMoveWhite);
    onMoveRow->addWidget(m_optMoveBlack);

    auto *status = new QGroupBox(QStringLiteral("Game Status"), panel);
    status->setObjectName(QStringLiteral("fraGameStatus"));
    auto *grid = new QGridLayout(status);
    m_txtEPSquare = statusField(grid, 0, "txtEPSquare", QStringLiteral("EP Square:"), QStringLiteral("-"),
                                QStringLiteral("En passant square"));
    m_txtMoveNumber = statusField(grid, 1, "txtMoveNumber", QStringLiteral("Move #:"), QStringLiteral("1"),
                                  QStringLiteral("Move number"));
    m_txtFiftyMove = statusField(grid, 2, "txtFiftyMove", QStringLiteral("50 Move:"), QStringLiteral("0"),
                                 QStringLiteral("Fifty move rule"));

    // The FEN is built only on the way to the main board, so the field stays hidden.
    m_txtSetupForsyth = new QLineEdit(panel);
    m_txtSetupForsyth->setObjectName(QStringLiteral("txtSetupForsyth"));
    m_txtSetupForsyth->setVisible(false);

    auto *ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), panel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(ok, &QPushButton::clicked, this, &FrmSetup::cmdOK_Click);
    // Cancel closes without touching the main board.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    column->addWidget(castling);
    column->addWidget(onMove);
    column->addWidget(status);
    column->addStretch();
    column->addLayout(buttons);
    return panel;
}

void FrmSetup::CreateSetupSquares(QWidget *board)
{
    const platform::BusyGuard busy(m_services.desktop);
    auto *grid = new QGridLayout(board);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // Cells run 1 to 64 across each row from the top. For example, cell 10 gives row 1, file 1; (1
    // + 1) % 2 == 0, so it is white, like cell 1 at row 0, file 0.
    for (int cell = 1; cell <= 64; ++cell) {
        const int row = (cell - 1) / 8;
        const int file = (cell - 1) % 8;
        auto *square = new QLabel(board);
        square->setObjectName(QStringLiteral("picBoard%1").arg(cell));
        square->setFixedSize(CellSize, CellSize);
        square->setAlignment(Qt::AlignCenter);
        square->setAutoFillBackground(true);
        QPalette palette = square->palette();
        palette.setColor(QPalette::Window, (row + file) % 2 == 0 ? CellWhite : CellGrey);
        square->setPalette(palette);
        // Presses on each cell are routed through eventFilter to picBoard_Click.
        square->installEventFilter(this);
        grid->addWidget(square, row, file);
        m_picBoard[cell - 1] = square;
    }
}

// The cell number is 1-based. The code in m_cells and the pixmap are set together, so the board
// shown and the FEN built from m_cells stay the same.
void FrmSetup::setCell(int cell, QChar code)
{
    m_cells[cell - 1] = code;
    m_picBoard[cell - 1]->setPixmap(tolvar::pieceImage(pavisto::pieceCodeOf(code), devicePixelRatioF()));
}

void FrmSetup::ResetSetupBoard()
{
    const pavisto::SetupCells start = pavisto::startingCells();
    // The cells are hidden while all 64 pixmaps change, so the new position appears at once.
    for (QLabel *square : m_picBoard)
        square->hide();
    for (int cell = 1; cell <= 64; ++cell)
        setCell(cell, start[cell - 1]);
    for (QLabel *square : m_picBoard)
        square->show();
}

// Only the pieces are cleared; the castling, side-to-move and counter controls keep their values.
void FrmSetup::mnuToolsClear_Click()
{
    for (int cell = 1; cell <= 64; ++cell)
        setCell(cell, pavisto::EmptyCell);
}

bool FrmSetup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Looks up which of the 64 cells received the press and consumes the event. Presses
        // elsewhere go to the base class.
        for (int cell = 1; cell <= 64; ++cell) {
            if (watched == m_picBoard[cell - 1]) {
                picBoard_Click(cell);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmSetup::picBoard_Click(int cell)
{
    // With the delete button checked the cell is emptied. Otherwise the first checked piece button
    // fills it, and with no button checked the press does nothing.
    if (m_palette.last()->isChecked()) {
        setCell(cell, pavisto::EmptyCell);
        return;
    }
    for (int button = 1; button <= 12; ++button) {
        if (m_palette[button - 1]->isChecked()) {
            setCell(cell, QLatin1Char(pavisto::PaletteCodes[button - 1]));
            return;
        }
    }
}

// Collects the side panel as entered, with the text fields trimmed; validation happens in
// setupError and writeForsyth.
pavisto::SetupStatus FrmSetup::status() const
{
    pavisto::SetupStatus status;
    status.whiteOnMove = m_optMoveWhite->isChecked();
    status.whiteKingside = m_chkWCK->checkState() == Qt::Checked;
    status.whiteQueenside = m_chkWCQ->checkState() == Qt::Checked;
    status.blackKingside = m_chkBCK->checkState() == Qt::Checked;
    status.blackQueenside = m_chkBCQ->checkState() == Qt::Checked;
    status.epSquare = m_txtEPSquare->text().trimmed();
    status.fiftyMove = m_txtFiftyMove->text().trimmed();
    status.moveNumber = m_txtMoveNumber->text().trimmed();
    return status;
}

// Writes the FEN of the cells and panel into the hidden field, from which cmdOK_Click reads it.
void FrmSetup::WriteForsyth() { m_txtSetupForsyth->setText(pavisto::writeForsyth(m_cells, status())); }

void FrmSetup::cmdOK_Click()
{
    // An invalid position or status shows the reason, and the editor stays open for correction.
    if (const std::optional<QString> error = setupError(m_cells, status())) {
        platform::messageBox(m_services.prompts, *error, platform::MessageButtons::Ok,
                             platform::MessageIcon::Information, QStringLiteral("Setup Error"));
        return;
    }
    WriteForsyth();
    // A cancelled unsaved-game prompt keeps the old game; the editor stays open rather
    // than put the new position's tags on it.
    if (startGameFromPosition(m_host, m_txtSetupForsyth->text()))
        close();
}

// Returns false and changes nothing when newGame refuses. Otherwise it loads the FEN and keeps
// every tag line without "SetUp" or "Forsyth" anywhere in it. It then appends fresh SetUp and
// Forsyth tags, marks the game changed so it counts as unsaved, and refreshes the command state.
bool startGameFromPosition(EditHost &host, const QString &fen)
{
    if (!host.newGame())
        return false;
    pavisto::BoardProxy &board = host.mainBoard();
    board.LoadFEN(fen);
    QStringList tags;
    for (const QString &line : host.tagLines()) {
        if (!line.contains(QLatin1String("SetUp")) && !line.contains(QLatin1String("Forsyth")))
            tags << line;
    }
    tags << QStringLiteral("[SetUp \"1\"]") << QStringLiteral("[Forsyth \"") + fen + QStringLiteral("\"]");
    host.setTagLines(tags);
    board.setGameChanged(true);
    host.UpdateCommandState();
    return true;
}
