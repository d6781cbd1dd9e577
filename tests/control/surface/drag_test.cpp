// Moves made by dragging, through the drag events of the square cells.
#include "control/surface/board_panel.h"
#include "control/surface/tolvar_control.h"
#include "surface_fixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace surfacetest;
using tolvar::CellBorder;
using tolvar::PieceImage;

namespace {

// Cell indices of the squares used below. They fit index = (8 - rank) * 8 + file, with file a
// counted as 1, so e2 is 6 * 8 + 5 = 53.
constexpr int E2 = 53, E4 = 37, E7 = 13, E5 = 29;

// SetUp wires the recorder, starts a new game and shows the control, then takes the events raised
// so far, so each test sees only its own.
class BoardDrag : public testing::Test {
protected:
    void SetUp() override
    {
        control.connectEvents(&sink);
        control.initNew();
        control.show();
        sink.take();
    }

    tolvar::SquareCellWidget *cell(int index) { return control.boardPanel().cell(index); }

    // A drag from cell source passing over cell target, as Qt delivers it.
    void dragOver(int source, int target, tolvar::BoardPanel *from = nullptr)
    {
        // The drag data comes from the panel that the piece leaves, another board's panel when
        // from is given, so the target cell can tell whose drag it is.
        std::unique_ptr<QMimeData> data((from ? from : &control.boardPanel())->dragData(source));
        QDragEnterEvent enter(QPoint(16, 16), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(cell(target), &enter);
    }
    void drop(int source, int target)
    {
        std::unique_ptr<QMimeData> data(control.boardPanel().dragData(source));
        QDropEvent dropped(QPointF(16, 16), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(cell(target), &dropped);
        // endDrag receives whether the target accepted the drop; on a refusal the source cell must
        // get its piece back.
        control.boardPanel().endDrag(source, dropped.isAccepted());
    }

    RecordingSink sink;
    tolvar::TolvarControl control;
};

} // namespace

TEST_F(BoardDrag, TheSourceLooksLiftedWhileThePieceIsDragged)
{
    // The source only looks lifted: its cell shows no piece and a single border, while the
    // engine's board still holds the white pawn.
    dragOver(E2, E4);
    EXPECT_EQ(cell(E2)->look().border, CellBorder::Single);
    EXPECT_EQ(cell(E2)->look().picture, PieceImage::imgNoImage);
    EXPECT_EQ(control.engine().picBoard[E2].Tag, tolvar::PieceCode('W', 'p'));
}

TEST_F(BoardDrag, AnAcceptedDropMakesAndRecordsTheMove)
{
    dragOver(E2, E4);
    drop(E2, E4);
    EXPECT_EQ(cell(E4)->look().picture, PieceImage::imgWpawn);
    // Both squares of the move carry the last-move mark.
    EXPECT_EQ(cell(E2)->look(),
              (tolvar::CellLook{cell(E2)->look().backColor, PieceImage::imgNoImage, CellBorder::None, true}));
    EXPECT_TRUE(cell(E4)->look().lastMove);
    EXPECT_FALSE(cell(E7)->look().lastMove);
    // A made move raises event 7 once, and the control reports the move as e4 at ply 1.
    EXPECT_EQ(sink.take(), QStringList{event(7)});
    EXPECT_EQ(control.getProperty(id::MoveText), QStringLiteral("e4"));
    EXPECT_EQ(control.getProperty(id::Ply), int16(1));
}

TEST_F(BoardDrag, ARefusedDropPutsThePieceBack)
{
    // Black is not on move.
    dragOver(E7, E5);
    drop(E7, E5);
    EXPECT_EQ(cell(E7)->look().picture, PieceImage::imgBpawn);
    EXPECT_EQ(cell(E7)->look().border, CellBorder::None);
    EXPECT_EQ(cell(E5)->look().picture, PieceImage::imgNoImage);
    // A pawn cannot go three squares.
    dragOver(E2, 29);
    drop(E2, 29);
    EXPECT_EQ(cell(E2)->look().picture, PieceImage::imgWpawn);
    EXPECT_TRUE(sink.take().isEmpty());
    EXPECT_EQ(control.getProperty(id::Ply), int16(0));
}

TEST_F(BoardDrag, AReleaseOutsideTheSquaresRestoresTheSource)
{
    dragOver(E2, E4);
    // Ending the drag with no drop stands for a release off the board.
    control.boardPanel().endDrag(E2, false);
    EXPECT_EQ(cell(E2)->look().picture, PieceImage::imgWpawn);
    EXPECT_EQ(cell(E2)->look().border, CellBorder::None);
    EXPECT_TRUE(sink.take().isEmpty());
}

TEST_F(BoardDrag, DragsFromAnotherBoardAreNotTaken)
{
    tolvar::TolvarControl other;
    other.initNew();
    // A drag started on another control is not taken as a lift of this board's e2, and
    // sourceOfDrag gives 0 for its data.
    dragOver(E2, E4, &other.boardPanel());
    EXPECT_EQ(cell(E2)->look().picture, PieceImage::imgWpawn);
    const std::unique_ptr<QMimeData> data(other.boardPanel().dragData(E2));
    EXPECT_EQ(control.boardPanel().sourceOfDrag(data.get()), 0);
}

namespace {

// B7 is 8 + 2 = 10 by the same rule as above.
constexpr int B7 = 10, B8 = 2, A8 = 1;
// White promotes on b8 or by taking the rook on a8.
const QString PromotionFen = QStringLiteral("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1");

class PromotionDrag : public BoardDrag {
protected:
    void SetUp() override
    {
        BoardDrag::SetUp();
        QVariantList fen{PromotionFen};
        control.invoke(id::LoadFEN, fen);
        // -1 switches the promotion picker on; a later 0 switches it off.
        control.putProperty(id::AskPromotionPiece, int16(-1));
        sink.take();
    }

    // Drops the pawn and answers the picker with `answer` once it is open; the picker
    // is closed after a while in any case, so that no test waits for ever.
    void promote(int target, const std::function<void(QWidget *)> &answer)
    {
        // Scheduled before the drag, so that they are already pending when the drop opens the
        // picker.
        QTimer::singleShot(0, &control, [answer] {
            if (QWidget *picker = QApplication::activePopupWidget())
                answer(picker);
        });
        QTimer::singleShot(3000, &control, [] {
            if (QWidget *picker = QApplication::activePopupWidget())
                picker->close();
        });
        dragOver(B7, target);
        drop(B7, target);
    }
};

} // namespace

// Each row drops the b7 pawn on b8 or takes on a8, then answers by clicking a named button or by
// pressing a key; the lower-case q key still gives a queen. A check mark appears where the new
// piece attacks the e8 king along the eighth rank: the rook after bxa8 and the queen on b8.
TEST_F(PromotionDrag, ThePickerGivesEachPieceByKeyOrClick)
{
    const struct {
        int target;
        const char *answer; // a key, or the name of the picker's button
        const char *piece;
        const char *move;
    } rows[] = {
        {B8, "N", "WN", "b8=N"},
        {A8, "PromoteR", "WR", "bxa8=R+"},
        {B8, "q", "WQ", "b8=Q+"},
        {B8, "PromoteB", "WB", "b8=B"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.move);
        QVariantList fen{PromotionFen};
        control.invoke(id::LoadFEN, fen);
        sink.take();
        QString offered;
        promote(row.target, [&row, &offered](QWidget *picker) {
            for (const QToolButton *button : picker->findChildren<QToolButton *>())
                offered += button->objectName().right(1);
            if (auto *button = picker->findChild<QToolButton *>(QLatin1String(row.answer)))
                button->click();
            else
                QTest::keyClick(picker, row.answer[0]);
        });
        EXPECT_EQ(offered, QStringLiteral("QRBN"));
        EXPECT_EQ(control.engine().picBoard[size_t(row.target)].Tag, tolvar::PieceCode(row.piece[0], row.piece[1]));
        EXPECT_TRUE(control.engine().picBoard[B7].Tag.isEmpty());
        EXPECT_EQ(control.getProperty(id::MoveText), QLatin1String(row.move));
        EXPECT_EQ(sink.take(), QStringList{event(7)});
        // The choice was for that move: the setting is still the host's.
        EXPECT_EQ(control.getProperty(id::PromotionPiece), QStringLiteral("Q"));
    }
}

TEST_F(PromotionDrag, EscapePutsThePawnBackAndOtherMovesAskNothing)
{
    // Escape closes the picker without a choice, so the pawn goes back to b7 and no move or event
    // follows.
    promote(B8, [](QWidget *picker) { QTest::keyClick(picker, Qt::Key_Escape); });
    EXPECT_EQ(cell(B7)->look().picture, PieceImage::imgWpawn);
    EXPECT_EQ(cell(B7)->look().border, CellBorder::None);
    EXPECT_TRUE(control.engine().picBoard[B8].Tag.isEmpty());
    EXPECT_EQ(control.getProperty(id::Ply), int16(0));
    EXPECT_TRUE(sink.take().isEmpty());

    // A pawn that cannot reach the square is refused without a question.
    bool asked = false;
    // Cell 3 is c8, a diagonal step onto an empty square, which the pawn cannot make.
    promote(3, [&asked](QWidget *picker) {
        asked = true;
        picker->close();
    });
    EXPECT_FALSE(asked);
    EXPECT_EQ(cell(B7)->look().picture, PieceImage::imgWpawn);

    // With the picker off the pawn becomes the PromotionPiece, as before.
    control.putProperty(id::AskPromotionPiece, int16(0));
    control.putProperty(id::PromotionPiece, QStringLiteral("N"));
    promote(B8, [&asked](QWidget *picker) {
        asked = true;
        picker->close();
    });
    EXPECT_FALSE(asked);
    EXPECT_EQ(control.engine().picBoard[B8].Tag, tolvar::PieceCode('W', 'N'));
}
