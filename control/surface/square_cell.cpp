/*
 * Draws one board square from its CellLook and passes left presses, drags and drops to the board
 * panel by cell index. The panel decides what a drag carries and what a drop does. setLook
 * repaints only on change, and paintEvent draws in layers: fill, then piece image, then border.
 */
#include "square_cell.h"

#include "board_panel.h"
#include "platform/system_colors.h"
#include "resources/pieces/piece_images.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace tolvar {

QString pieceCodeOfImage(PieceImage image)
{
    // Indexed by the PieceImage value cast to a number, so this order must match the enum's order.
    // Any value past the table's 13 entries gives the blank image "E".
    static constexpr std::array<const char *, 13> codes = {
        "E", "WK", "WQ", "WR", "WB", "WN", "Wp", "BK", "BQ", "BR", "BB", "BN", "Bp",
    };
    const auto value = static_cast<size_t>(image);
    return QString::fromLatin1(value < codes.size() ? codes[value] : "E");
}

QColor lastMoveColor(const QColor &square)
{
    // Half the square's colour and half a warm yellow: plain on white and on grey squares,
    // and the pieces stay as they are.
    static const QColor tint(0xF2, 0xD8, 0x3C);
    // Each channel is the average of the two colours, rounded down. A white square (255, 255, 255)
    // gives (248, 235, 157).
    return QColor((square.red() + tint.red()) / 2, (square.green() + tint.green()) / 2,
                  (square.blue() + tint.blue()) / 2);
}

SquareCellWidget::SquareCellWidget(int index, BoardPanel &panel) : QWidget(&panel), m_index(index), m_panel(panel)
{
    setObjectName(QStringLiteral("picBoard%1").arg(index));
    setFixedSize(PieceImageSize, PieceImageSize);
    setAcceptDrops(true);
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SquareCellWidget::setLook(const CellLook &look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void SquareCellWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor square = platform::toQColor(m_look.backColor, palette());
    painter.fillRect(rect(), m_look.lastMove ? lastMoveColor(square) : square);
    if (m_look.picture != PieceImage::imgNoImage)
        painter.drawPixmap(0, 0, pieceImage(pieceCodeOfImage(m_look.picture), devicePixelRatioF(), width()));
    // The rectangle is shrunk by one pixel on the right and bottom so that a one-pixel pen stays
    // inside the widget.
    if (m_look.border == CellBorder::Single) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SquareCellWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_panel.pressCell(m_index);
}

// Entering is handled as a move, so the cell accepts or refuses a drag from the moment it arrives.
void SquareCellWidget::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void SquareCellWidget::dragMoveEvent(QDragMoveEvent *event)
{
    const int source = m_panel.sourceOfDrag(event->mimeData());
    // A source of 0 is no cell, as cells run 1..64. The mime data is not a drag the panel knows,
    // so the drag is refused.
    if (source == 0) {
        event->ignore();
        return;
    }
    m_panel.dragOverCell(source);
    event->acceptProposedAction();
}

void SquareCellWidget::dropEvent(QDropEvent *event)
{
    const int source = m_panel.sourceOfDrag(event->mimeData());
    if (source == 0) {
        event->ignore();
        return;
    }
    // Accepted before dropOnCell, so the drag source sees the drop as taken whatever the panel
    // then does with it.
    event->acceptProposedAction();
    m_panel.dropOnCell(source, m_index);
}

} // namespace tolvar
