#pragma once

#include <QFrame>

#include <optional>

QT_BEGIN_NAMESPACE
class QEventLoop;
QT_END_NAMESPACE

namespace tolvar {

// The small piece picker shown when a pawn reaches its last rank: queen, rook, bishop
// and knight in a column over the square, running from it toward the board's middle.
// A click or the key Q, R, B or N chooses; Escape, a click elsewhere or closing the
// picker chooses nothing.
class PromotionPicker final : public QFrame {
    Q_OBJECT
public:
    // side: 'W' or 'B', the colour of the pieces shown; size: the side of one square.
    PromotionPicker(char side, int size, QWidget *parent);

    // Shows the picker over the square and waits: the piece letter chosen ('Q', 'R',
    // 'B', 'N'), or none. downward: the column runs down from the square, else up.
    std::optional<char> choose(QWidget *square, bool downward);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void pick(char piece);

    std::optional<char> m_choice;
    QEventLoop *m_loop = nullptr;
};

// The piece letters the picker offers, in its order.
inline constexpr char PromotionPieces[] = {'Q', 'R', 'B', 'N'};

} // namespace tolvar
