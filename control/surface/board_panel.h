#pragma once

#include "control/game/game_engine.h"
#include "square_cell.h"

#include <QFrame>

#include <array>
#include <optional>
#include <utility>

QT_BEGIN_NAMESPACE
class QMimeData;
QT_END_NAMESPACE

namespace tolvar {

// picBoardBackground: the sunken frame holding the 64 square cells. It draws the
// engine's cell model and turns drags between its cells into calls of the engine:
// the widget reports "from cell S to cell T", the engine decides and changes the cells.
class BoardPanel final : public QFrame {
    Q_OBJECT

public:
    // Width of the sunken border; the cells' places count from inside it.
    static constexpr int BorderPixels = 2;

    BoardPanel(GameEngine &engine, QWidget *parent);

    // Whether a pawn dropped on its last rank asks for its piece (the promotion picker);
    // otherwise it becomes the engine's PromotionPiece.
    bool asksPromotionPiece() const { return m_asksPromotionPiece; }
    void setAsksPromotionPiece(bool ask) { m_asksPromotionPiece = ask; }

    // The side of every square cell in pixels; the cells' places scale with it.
    void setCellSize(int size);
    int cellSize() const { return m_cellSize; }

    // Brings every cell widget in line with the cell model: place, visibility, look.
    void syncCells();

    SquareCellWidget *cell(int index) const;

    // The drag protocol, as the cells' mouse and drag events call it.
    // A press on a cell whose drag mode is automatic starts a drag at once.
    void pressCell(int index);
    // What a drag carries: this panel and the source cell.
    QMimeData *dragData(int source) const;
    // The source cell of a drag started by this panel, or 0 for any other drag.
    int sourceOfDrag(const QMimeData *data) const;
    // DragOver on any cell: the source cell looks lifted (single border, blank image).
    void dragOverCell(int source);
    void dropOnCell(int source, int target);
    // After the drag: when no cell took the drop, the source cell shows its piece again;
    // a promotion waiting for its piece asks for it now.
    void endDrag(int source, bool dropped);

protected:
    // Presses, clicks and double clicks on the board never reach the control's surface.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int scaled(int twips) const;
    // A pawn of the side on move reaching its last rank by a step or a capture.
    bool isPromotionDrop(int source, int target) const;
    // Asks for the piece, then makes the move with it; no piece puts the pawn back.
    void promote(int source, int target);

    GameEngine &m_engine;
    std::array<SquareCellWidget *, 65> m_cells{};
    int m_cellSize = 32;
    bool m_dropped = false;
    bool m_asksPromotionPiece = false;
    std::optional<std::pair<int, int>> m_pendingPromotion; // source, target
};

} // namespace tolvar
