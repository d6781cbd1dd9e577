// What the board looks like, checked on grabs of the widget.
#include "control/surface/square_cell.h"
#include "resources/pieces/piece_images.h"
#include "surface_fixture.h"

#include <QImage>
#include <QTest>

using namespace surfacetest;

namespace {

// Cells start 4 pixels inside the sunken 2-pixel border of picBoardBackground at 22, 28.
constexpr int BoardLeft = 28;
constexpr int BoardTop = 34;
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Grey(0xC0, 0xC0, 0xC0);

// The square colour shown at column, row of the screen (0, 0 is top left): a pixel in
// the cell's corner, which no piece covers.
QColor squareAt(const QImage &image, int column, int row)
{
    return image.pixelColor(BoardLeft + 32 * column + 1, BoardTop + 32 * row + 1);
}

class BoardDrawing : public HostedBoard {
protected:
    QImage grab() const { return board.widget->grab().toImage(); }
};

} // namespace

TEST_F(BoardDrawing, ControlAndBoardHaveTheirPlacesAndSizes)
{
    EXPECT_EQ(board.widget->size(), QSize(300, 344));
    EXPECT_EQ(child("picBoardBackground")->geometry(), QRect(22, 28, 268, 268));
    EXPECT_EQ(child("picBoard1")->geometry(), QRect(6, 6, 32, 32));
    EXPECT_EQ(child("picBoard64")->geometry(), QRect(6 + 7 * 32, 6 + 7 * 32, 32, 32));
    EXPECT_EQ(label("lbl1")->y(), 266);
    EXPECT_EQ(label("lbl8")->y(), 42);
    EXPECT_EQ(label("lbla")->pos(), QPoint(38, 300));
    EXPECT_EQ(label("lblBlackPlayer")->y(), 8);
    EXPECT_EQ(label("lblWhitePlayer")->y(), 324);
}

TEST_F(BoardDrawing, A8IsLightInBothViewsAndH1TopLeftAfterTurning)
{
    QImage image = grab();
    EXPECT_EQ(squareAt(image, 0, 0), White); // a8
    EXPECT_EQ(squareAt(image, 1, 0), Grey);  // b8
    EXPECT_EQ(squareAt(image, 0, 1), Grey);  // a7

    const QPoint a8 = child("picBoard1")->pos();
    const QPoint h1 = child("picBoard64")->pos();
    call(id::ViewBlack);
    call(id::ViewBlack); // a second turn to the same side changes nothing
    EXPECT_EQ(child("picBoard64")->pos(), a8);
    EXPECT_EQ(child("picBoard1")->pos(), h1);
    image = grab();
    EXPECT_EQ(squareAt(image, 7, 7), White); // a8, now bottom right
    EXPECT_EQ(squareAt(image, 0, 0), White); // h1
    EXPECT_EQ(squareAt(image, 1, 0), Grey);  // g1

    const struct {
        const char *name;
        const char *caption;
    } captions[] = {{"lbl1", "8"}, {"lbl8", "1"}, {"lbla", "h"}, {"lblh", "a"}, {"lble", "d"}};
    for (const auto &row : captions)
        EXPECT_EQ(label(row.name)->text(), row.caption) << row.name;
    EXPECT_EQ(label("lblWhitePlayer")->y(), 8);
    EXPECT_EQ(label("lblBlackPlayer")->y(), 324);
    EXPECT_EQ(label("lbl1")->y(), 266); // the labels stay, their captions turn

    call(id::ViewWhite);
    EXPECT_EQ(child("picBoard1")->pos(), a8);
    EXPECT_EQ(label("lbla")->text(), "a");

    // A new setup on a turned board comes back whole in White's view.
    call(id::ViewBlack);
    call(id::DoInitialSetup);
    EXPECT_EQ(child("picBoard1")->pos(), a8);
    EXPECT_EQ(label("lbl1")->text(), "1");
    EXPECT_EQ(squareAt(grab(), 0, 0), White);
}

TEST_F(BoardDrawing, LightSquareColourRepaintsExactlyTheLightSquaresUnderThePieces)
{
    const QImage before = grab();
    put(id::LightSquareColor, color(0x000000FF)); // red as 0x00BBGGRR
    const QImage after = grab();
    int red = 0;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const bool light = (row + column) % 2 == 0;
            EXPECT_EQ(squareAt(after, column, row), light ? QColor(Qt::red) : squareAt(before, column, row));
            red += squareAt(after, column, row) == QColor(Qt::red);
        }
    }
    EXPECT_EQ(red, 32);
    // The pieces are still drawn: the middle of a8, the rook's foot, is as before.
    const QPoint middle(BoardLeft + 16, BoardTop + 26);
    EXPECT_EQ(after.pixelColor(middle), before.pixelColor(middle));

    put(id::DarkSquareColor, color(0x80000005)); // a system colour: the palette's base
    EXPECT_EQ(squareAt(grab(), 1, 0), board.widget->palette().color(QPalette::Base));
}

TEST_F(BoardDrawing, PieceImagesAreCrispAtTheDevicePixelRatio)
{
    const QImage king = tolvar::pieceImage(QStringLiteral("WK"), 2.0).toImage();
    EXPECT_EQ(king.size(), QSize(64, 64));
    EXPECT_EQ(king.devicePixelRatio(), 2.0);
    EXPECT_EQ(king.pixelColor(0, 0).alpha(), 0); // transparent surroundings
    bool light = false;
    bool dark = false;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QColor pixel = king.pixelColor(x, y);
            light |= pixel.alpha() == 255 && pixel.lightness() > 240;
            dark |= pixel.alpha() == 255 && pixel.lightness() < 40;
        }
    }
    EXPECT_TRUE(light && dark) << "a white piece is white inside a dark outline";

    const QImage blank = tolvar::pieceImage(QStringLiteral("E")).toImage();
    EXPECT_EQ(blank.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(blank.pixelColor(x, y).alpha(), 0);
    EXPECT_EQ(tolvar::pieceImageName(QStringLiteral("WN")), "imgWNight");
    EXPECT_EQ(tolvar::pieceImageName(QStringLiteral("Bp")), "imgBpawn");
    EXPECT_EQ(tolvar::pieceImageName(QStringLiteral("Xx")), "imgNoImage");
}

TEST_F(BoardDrawing, ClicksOnTheMarginOnlyRaiseClickAndDblClick)
{
    sink.take();
    QTest::mouseClick(board.widget, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(board.widget, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(sink.take(), (QStringList{event(2), event(1)}));
    // On the panel's margin and on a name label nothing reaches the surface but the label's click.
    QTest::mouseClick(child("picBoardBackground"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(sink.take().isEmpty());
    QTest::mouseClick(label("lblWhitePlayer"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(sink.take(), QStringList{event(2)});

    // A double click as the window system delivers it: press, release, press, double
    // click, release. The second release is part of the double click, not a Click.
    const QPoint margin(5, 5);
    auto send = [this, margin](QEvent::Type type) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent mouse(type, margin, board.widget->mapToGlobal(margin), Qt::LeftButton, held, {});
        QCoreApplication::sendEvent(board.widget, &mouse);
    };
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        send(type);
    EXPECT_EQ(sink.take(), (QStringList{event(2), event(1)}));
}

TEST_F(BoardDrawing, EnabledIsTheControlsOwnSetting)
{
    host.setEnabled(false);
    EXPECT_EQ(get(id::Enabled), int16(-1)); // the host's state is not the control's
    EXPECT_FALSE(board.widget->isEnabled());
    host.setEnabled(true);
    put(id::Enabled, int16(0));
    EXPECT_EQ(get(id::Enabled), int16(0));
    EXPECT_FALSE(board.widget->isEnabled());
    put(id::Enabled, int16(-1));
    EXPECT_TRUE(board.widget->isEnabled());
}

namespace {

// The rows of a cell's grab that hold the dark ink of a piece: the figure's height.
int figureHeight(const QImage &image, const QRect &cell)
{
    int top = -1;
    int bottom = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 60) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

TEST_F(BoardDrawing, TheBoardGrowsWithTheControlBySquaresOfWholePixels)
{
    const struct {
        QSize control;
        int square;
    } sizes[] = {{{300, 344}, 32}, {{600, 688}, 64}, {{450, 400}, 37}, {{900, 500}, 46}};
    host.show(); // a hidden widget hears of its size only when shown
    for (const auto &row : sizes) {
        SCOPED_TRACE(row.square);
        board.widget->resize(row.control);
        const int q = row.square;
        const QRect panel = child("picBoardBackground")->geometry();
        EXPECT_EQ(child("picBoard1")->size(), QSize(q, q));
        const int margin = child("picBoard1")->x() - 2;
        EXPECT_EQ(panel.width(), 2 * 2 + 2 * margin + 8 * q);
        EXPECT_EQ(child("picBoard64")->pos(), child("picBoard1")->pos() + QPoint(7 * q, 7 * q));
        // The designed surface scaled from the top left corner.
        auto scaled = [q](int twips) { return (twips * q + 240) / 480; };
        EXPECT_EQ(panel.topLeft(), QPoint(scaled(330), scaled(420)));
        EXPECT_LE(scaled(4500), row.control.width());

        // The king on e1 is drawn at the square's size: 29 of 32 pixels high.
        const QImage image = grab();
        const QRect e1(child("picBoard61")->mapTo(board.widget, QPoint()), QSize(q, q));
        EXPECT_NEAR(figureHeight(image, e1), 29.0 * q / 32, 1.5);
        EXPECT_EQ(tolvar::pieceImage(QStringLiteral("WK"), 1.0, q).size(), QSize(q, q));

        // Coordinates and names scale with the squares and keep their places beside them.
        EXPECT_NEAR(label("lbla")->font().pointSizeF(), 9.75 * q / 32, 0.01);
        const QRect a1 = child("picBoard57")->geometry().translated(panel.topLeft());
        EXPECT_LT(label("lbl1")->geometry().right(), panel.left());
        EXPECT_NEAR(label("lbl1")->geometry().center().y(), a1.center().y(), q / 4.0);
        EXPECT_GT(label("lbla")->y(), panel.bottom());
        EXPECT_LT(label("lblBlackPlayer")->geometry().bottom(), panel.top());
        EXPECT_GT(label("lblWhitePlayer")->y(), label("lbla")->y());
    }
    // Turned at a large size, the squares swap places as at the designed size.
    board.widget->resize(600, 688);
    const QPoint a8 = child("picBoard1")->pos();
    call(id::ViewBlack);
    EXPECT_EQ(child("picBoard64")->pos(), a8);
    EXPECT_LT(label("lblWhitePlayer")->geometry().bottom(), child("picBoardBackground")->y());
}

TEST_F(BoardDrawing, TheLastMoveIsMarkedAfterReplayNavigationAndInBothViews)
{
    const QColor markedWhite = tolvar::lastMoveColor(White);
    const QColor markedGrey = tolvar::lastMoveColor(Grey);
    ASSERT_NE(markedWhite, White);
    auto marked = [this](const QImage &image) {
        QStringList squares;
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                const QColor colour = squareAt(image, column, row);
                if (colour != White && colour != Grey)
                    squares << QStringLiteral("%1%2").arg(QChar(u'a' + column)).arg(8 - row);
            }
        }
        return squares;
    };
    EXPECT_TRUE(marked(grab()).isEmpty());

    call(id::LoadGame, {QStringLiteral("1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. O-O Nxe4 *")});
    EXPECT_TRUE(marked(grab()).isEmpty()); // a loaded game stands at its start
    call(id::MoveLast);
    EXPECT_EQ(marked(grab()), (QStringList{"f6", "e4"})); // Nxe4, a capture
    EXPECT_EQ(squareAt(grab(), 4, 4), markedWhite);       // e4 is light, f6 dark
    EXPECT_EQ(squareAt(grab(), 5, 2), markedGrey);
    call(id::MovePrevious);
    EXPECT_EQ(marked(grab()), (QStringList{"e1", "g1"})); // castling: the king's squares
    call(id::NavigatePly, {int16(2)});
    EXPECT_EQ(marked(grab()), (QStringList{"e7", "e5"}));
    call(id::ViewBlack);
    // Black's view: e7 is the fifth column of the second row from the bottom.
    EXPECT_NE(squareAt(grab(), 3, 6), White);
    EXPECT_NE(squareAt(grab(), 3, 6), Grey);
    call(id::MoveFirst);
    EXPECT_TRUE(marked(grab()).isEmpty());
}
