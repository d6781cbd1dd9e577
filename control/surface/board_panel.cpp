/*
 * Shows the engine's square model as 64 cell widgets and turns mouse drags between them into
 * engine calls. Places are scaled from twips to pixels by the cell size. After each engine call,
 * syncCells copies every cell's place, look and visibility, then clears the engine's changed-cell
 * record. A drag runs to its end inside pressCell, while the cells report drag-over and drop
 * through dragOverCell and dropOnCell. endDrag then cancels the move, does nothing, or runs a
 * promotion deferred until the drag is over.
 */
#include "board_panel.h"

#include "last_move.h"
#include "promotion_picker.h"

#include "platform/system_colors.h"
#include "resources/pieces/piece_images.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include <cstdlib>

namespace tolvar {
namespace {

// The MIME type under which dragData stores its payload and sourceOfDrag looks for it.
const QString DragFormat = QStringLiteral("application/x-tolvar-square");

constexpr quint32 ApplicationWorkspace = 0x8000000C;

} // namespace

// Slot 0 of m_cells stays null, and cells are made for indices 1 to 64 to match picBoard. One sync
// then places them.
BoardPanel::BoardPanel(GameEngine &engine, QWidget *parent) : QFrame(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("picBoardBackground"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderPixels);
    setAutoFillBackground(true);
    QPalette colours = palette();
    // The background comes from the ApplicationWorkspace value, resolved by platform::toQColor
    // against the panel's own palette.
    colours.setColor(QPalette::Window, platform::toQColor(ApplicationWorkspace, colours));
    setPalette(colours);
    for (int index = 1; index <= 64; ++index)
        m_cells[size_t(index)] = new SquareCellWidget(index, *this);
    syncCells();
}

void BoardPanel::setCellSize(int size)
{
    // An unchanged size returns at once, skipping the resize and sync of all 64 cells.
    if (size == m_cellSize)
        return;
    m_cellSize = size;
    for (int index = 1; index <= 64; ++index)
        m_cells[size_t(index)]->setFixedSize(size, size);
    // Resizing alone does not move the cells; the sync recomputes their places at the new scale.
    syncCells();
}

// A place in the cell model's twips (480 to a square) at the current cell size.
int BoardPanel::scaled(int twips) const { return (twips * m_cellSize + CellSizeTwips / 2) / CellSizeTwips; }

void BoardPanel::syncCells()
{
    const std::optional<MoveCells> lastMove = lastMoveCells(m_engine);
    for (int index = 1; index <= 64; ++index) {
        const SquareCell &model = m_engine.picBoard[size_t(index)];
        SquareCellWidget *widget = m_cells[size_t(index)];
        // scaled rounds to the nearest pixel. At the default 32-pixel cells, a Left of 540 twips
        // gives (540 × 32 + 240) / 480 = 36, so the widget sits at 38 once the 2-pixel border is
        // added.
        widget->move(BorderPixels + scaled(model.Left), BorderPixels + scaled(model.Top));
        // The source and target cells of the last move, when lastMoveCells finds one, get the
        // marked look.
        const bool marked = lastMove && (lastMove->from == index || lastMove->to == index);
        widget->setLook({model.BackColor, model.Picture, model.BorderStyle, marked});
        widget->setVisible(model.Visible);
    }
    // All 64 cells were just written, so the engine's record of changed cells is reset.
    m_engine.clearChangedCells();
}

void BoardPanel::mousePressEvent(QMouseEvent *event) { event->accept(); }

void BoardPanel::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }

void BoardPanel::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

SquareCellWidget *BoardPanel::cell(int index) const
{
    // Returns null for indices outside 1 to 64, including the unused slot 0.
    return index >= 1 && index <= 64 ? m_cells[size_t(index)] : nullptr;
}

void BoardPanel::pressCell(int index)
{
    // There is no range check here, so index must lie in 1 to 64. Only cells with drag mode
    // Automatic start a drag.
    const SquareCell &model = m_engine.picBoard[size_t(index)];
    if (model.DragMode != DragMode::Automatic)
        return;
    auto *drag = new QDrag(m_cells[size_t(index)]);
    drag->setMimeData(dragData(index));
    drag->setPixmap(pieceImage(pieceCodeOfImage(model.DragIcon), devicePixelRatioF(), m_cellSize));
    drag->setHotSpot(QPoint(m_cellSize / 2, m_cellSize / 2));
    // Reset before the drag, so a flag left by an earlier drag cannot stop the cancel in endDrag.
    m_dropped = false;
    // exec blocks until the drop or the cancel. dropOnCell may run inside it and set m_dropped,
    // and only that flag, not exec's return value, tells endDrag the outcome.
    drag->exec(Qt::MoveAction);
    endDrag(index, m_dropped);
}

QMimeData *BoardPanel::dragData(int source) const
{
    auto *data = new QMimeData;
    // The payload is the panel's address and the source index joined by a colon, in Latin-1. QDrag
    // takes ownership of the data once it is set.
    data->setData(DragFormat, QStringLiteral("%1:%2").arg(quintptr(this)).arg(source).toLatin1());
    return data;
}

int BoardPanel::sourceOfDrag(const QMimeData *data) const
{
    if (!data || !data->hasFormat(DragFormat))
        return 0;
    const QList<QByteArray> parts = data->data(DragFormat).split(':');
    // A drag from another panel carries a different address and is rejected, as is any payload
    // that does not split into exactly two parts.
    if (parts.size() != 2 || parts[0].toULongLong() != quintptr(this))
        return 0;
    const int source = parts[1].toInt();
    // toInt gives 0 for unreadable text, and the range check turns that into "no source" too.
    return source >= 1 && source <= 64 ? source : 0;
}

void BoardPanel::dragOverCell(int source)
{
    m_engine.picBoard_DragOver(source);
    syncCells();
}

void BoardPanel::dropOnCell(int source, int target)
{
    // Set first, even for a deferred promotion, so endDrag does not cancel the move.
    m_dropped = true;
    if (m_asksPromotionPiece && isPromotionDrop(source, target)) {
        // Asked when the drag is over: a window opened inside the drop would wait on it.
        m_pendingPromotion = {source, target};
        return;
    }
    // The engine takes the target before the source.
    m_engine.picBoard_DragDrop(target, source);
    syncCells();
}

bool BoardPanel::isPromotionDrop(int source, int target) const
{
    // This only decides whether to ask for a piece; picBoard_DragDrop still judges the move. For
    // example, a white pawn going from rank 7 to rank 8 on the next file counts only if that
    // square holds a black piece, while straight ahead the square must be empty.
    const PieceCode mover = m_engine.picBoard[size_t(source)].Tag;
    if (mover.piece() != 'p' || mover.color() != m_engine.OnMove)
        return false;
    const bool white = mover.color() == 'W';
    if (rankOfIndex(source) != (white ? 7 : 2) || rankOfIndex(target) != (white ? 8 : 1))
        return false;
    const PieceCode taken = m_engine.picBoard[size_t(target)].Tag;
    const int files = std::abs(fileOfIndex(target) - fileOfIndex(source));
    return files == 0 ? taken.isEmpty() : files == 1 && !taken.isEmpty() && taken.color() != mover.color();
}

void BoardPanel::promote(int source, int target)
{
    const char side = m_engine.picBoard[size_t(source)].Tag.color();
    PromotionPicker picker(side, m_cellSize, this);
    // The picker opens downward when the target cell's top is above the panel's middle.
    const bool downward = m_cells[size_t(target)]->y() < height() / 2;
    const std::optional<char> piece = picker.choose(m_cells[size_t(target)], downward);
    if (!piece) {
        // With no piece chosen, the engine puts the pawn back on its source.
        m_engine.picBoard_DragCancel(source);
        syncCells();
        return;
    }
    // The choice is for this move only; the setting stays what the host made it.
    const std::string setting = m_engine.PromotionPiece;
    // The engine reads the one-letter PromotionPiece during the drop, so it is set before the call
    // and put back right after.
    m_engine.PromotionPiece.assign(1, *piece);
    m_engine.picBoard_DragDrop(target, source);
    m_engine.PromotionPiece = setting;
    syncCells();
}

void BoardPanel::endDrag(int source, bool dropped)
{
    // exchange empties the pending promotion before promote runs, so a later endDrag cannot repeat
    // it.
    if (const auto pending = std::exchange(m_pendingPromotion, std::nullopt)) {
        promote(pending->first, pending->second);
        return;
    }
    // A drop has already handled the move, and a source out of range has no cell to restore.
    if (dropped || source < 1 || source > 64)
        return;
    // Released outside the squares: nothing took the drop, so the piece goes back.
    m_engine.picBoard_DragCancel(source);
    syncCells();
}

} // namespace tolvar
