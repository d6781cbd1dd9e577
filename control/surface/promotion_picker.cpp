/*
 * A popup column of four piece buttons that choose(), and so its caller, waits on through a nested
 * event loop. A button click or a matching key calls pick, which stores the letter and closes the
 * popup. Closing hides it, and hideEvent quits the loop, so choose returns whatever pick stored,
 * or none.
 */
#include "promotion_picker.h"

#include "resources/pieces/piece_images.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvar {
namespace {

QString pieceName(char piece)
{
    switch (piece) {
    case 'Q': return QStringLiteral("Queen");
    case 'R': return QStringLiteral("Rook");
    case 'B': return QStringLiteral("Bishop");
    // Any letter other than Q, R and B is named Knight, 'N' among them.
    default: return QStringLiteral("Knight");
    }
}

} // namespace

// Qt::Popup makes Qt close the frame when the user clicks outside it. That close ends the wait in
// choose with no choice.
PromotionPicker::PromotionPicker(char side, int size, QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("PromotionPicker"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    for (const char piece : PromotionPieces) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Promote%1").arg(QLatin1Char(piece)));
        button->setToolTip(QStringLiteral("%1 (%2)").arg(pieceName(piece)).arg(QLatin1Char(piece)));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(size, size));
        // The image code is side then piece, such as "WQ" or "BN", the form pieceImage takes.
        const QString code = QString(QLatin1Char(side)) + QLatin1Char(piece);
        button->setIcon(QIcon(pieceImage(code, devicePixelRatioF(), size)));
        // The lambda captures its own letter, so each button picks the piece it shows.
        connect(button, &QToolButton::clicked, this, [this, piece] { pick(piece); });
        column->addWidget(button);
    }
}

std::optional<char> PromotionPicker::choose(QWidget *square, bool downward)
{
    adjustSize();
    const QPoint corner = square->mapToGlobal(QPoint(0, 0));
    // The picker is centred across the square; an odd difference rounds toward zero. Example:
    // square 32 wide and picker 34 wide give x = corner - 1. Going down, its top meets the
    // square's top; going up, its bottom meets the square's bottom.
    const QPoint centred(corner.x() + (square->width() - width()) / 2,
                         downward ? corner.y() : corner.y() + square->height() - height());
    move(centred);
    // Cleared here so that a choice left over from an earlier call is not returned when this call
    // closes with nothing.
    m_choice.reset();
    QEventLoop loop;
    m_loop = &loop;
    show();
    setFocus();
    // Blocks here until hideEvent quits the loop; events keep flowing meanwhile.
    loop.exec();
    m_loop = nullptr;
    return m_choice;
}

void PromotionPicker::pick(char piece)
{
    m_choice = piece;
    close();
}

void PromotionPicker::keyPressEvent(QKeyEvent *event)
{
    // Upper-cased so that 'q' chooses the queen as 'Q' does.
    const QString text = event->text().toUpper();
    for (const char piece : PromotionPieces) {
        if (text == QLatin1Char(piece)) {
            pick(piece);
            return;
        }
    }
    // Escape closes a popup by itself and chooses nothing.
    QFrame::keyPressEvent(event);
}

void PromotionPicker::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // m_loop is null when the picker is hidden outside choose, and then there is no loop to quit.
    if (m_loop)
        m_loop->quit();
}

} // namespace tolvar
