/*
 * Builds and lays out the board control: a surface designed in twips and scaled so that every
 * square is a whole number of pixels, holding the board panel, the file and rank labels and two
 * name labels. Each resize calls layoutSurface, which picks the cell size and sizes the panel and
 * the label fonts, then calls placeLabels. Fonts come first because label widths decide where the
 * name labels are centred. Engine events come back through engineEvent, which syncs the panel's
 * cells before passing the event to the host's sink. Turning the board swaps every cell's place
 * with its mirror and relabels the coordinates, and which side is at the bottom is read back from
 * the labels' own text.
 */
#include "tolvar_control.h"

#include "board_panel.h"
#include "control/typelib/tolvar_typelib.h"
#include "notice_messages.h"
#include "platform/desktop.h"
#include "platform/system_colors.h"
#include "platform/units.h"
#include "resources/pieces/piece_images.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace tolvar {
namespace {

using platform::twipsToPixels;

// The designed surface; the control scales it to the room it is given.
constexpr QSize ControlSize(twipsToPixels(4500), twipsToPixels(5160));
// Label positions below are in designed twips and only become pixels through scaled() and
// scaledPoint().
constexpr int NameLabelLeft = 2085;
constexpr int NameLabelWidth = 525;
constexpr int BottomNameTop = 4860;
constexpr int TopNameTop = 120;
constexpr std::array<int, 8> FileLabelLefts = {570, 1065, 1515, 2010, 2505, 2985, 3450, 3915};
constexpr int FileLabelTop = 4500;
constexpr int RankLabelLeft = 120;
// The rank tops fall as the index rises: label 0 sits lowest on the board at 3990 and label 7
// highest at 630.
constexpr std::array<int, 8> RankLabelTops = {3990, 3510, 3030, 2550, 2070, 1590, 1110, 630};
constexpr int PanelLeftTwips = 330;
constexpr int PanelTopTwips = 420;
// Below this a square cannot show its piece.
constexpr int MinimumCellSize = 8;
constexpr quint32 WindowTextColor = 0x80000008;
// The forms' 9.75-point "MS Sans Serif" becomes the desktop's default sans at that size.
constexpr qreal LabelPointSize = 9.75;

// Labels let mouse events pass through, so a click on a caption reaches the control beneath it.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, Qt::Alignment alignment, bool bold)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    // adjustSize fits the width to the new text; placeNameLabel centres the label by that width.
    label->adjustSize();
}

void setPointSize(QLabel *label, qreal pointSize)
{
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    label->setFont(font);
    label->adjustSize();
}

} // namespace

// Without services the engine gets no desktop, and the prompts fall back to m_silentPrompts. That
// member is declared before m_prompts, so taking its address here is well defined.
TolvarControl::TolvarControl(QWidget *parent, const platform::Services *services)
    : QWidget(parent), m_engine(services ? &services->desktop : nullptr),
      m_prompts(services ? &services->prompts : &m_silentPrompts)
{
    setObjectName(QStringLiteral("Tolvar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The panel and labels must exist before layoutSurface, which sizes and moves them all.
    m_panel = new BoardPanel(m_engine, this);
    createLabels();
    resize(ControlSize);
    layoutSurface();
    // The handlers are set last, so no engine event reaches a control whose panel or labels are
    // not yet built.
    m_engine.setEventHandler([this](EngineEvent event) { engineEvent(event); });
    m_engine.setNoticeHandler([this](EngineNotice notice) { showNoticeMessage(*m_prompts, notice); });
}

// The handler captures this. Clearing it first means nothing the engine raises while the members
// are torn down reaches engineEvent.
TolvarControl::~TolvarControl() { m_engine.setEventHandler({}); }

QSize TolvarControl::sizeHint() const { return ControlSize; }

// Layouts never squeeze the board below its designed size; a host that places it by
// hand may still make it smaller.
QSize TolvarControl::minimumSizeHint() const { return ControlSize; }

// Rounds half up and mirrors negative values, so -x scales to minus the scale of x. With 480 twips
// to a square and 32-pixel cells, 570 twips give (570 * 32 + 240) / 480 = 38 pixels.
int TolvarControl::scaled(int twips) const
{
    // 480 twips are one square: 32 pixels at the designed size.
    return twips >= 0 ? (twips * m_cellSize + CellSizeTwips / 2) / CellSizeTwips : -scaled(-twips);
}

QPoint TolvarControl::scaledPoint(int leftTwips, int topTwips) const { return {scaled(leftTwips), scaled(topTwips)}; }

void TolvarControl::createLabels()
{
    m_lblWhitePlayer = makeLabel(this, QStringLiteral("lblWhitePlayer"), m_fields.whitePlayer, Qt::AlignCenter, false);
    m_lblBlackPlayer = makeLabel(this, QStringLiteral("lblBlackPlayer"), m_fields.blackPlayer, Qt::AlignCenter, false);
    QPalette coordinates = palette();
    coordinates.setColor(QPalette::WindowText, platform::toQColor(WindowTextColor, coordinates));
    for (int i = 0; i < 8; ++i) {
        const QString file(QChar(u'a' + i));
        const QString rank = QString::number(i + 1);
        m_fileLabels[size_t(i)] = makeLabel(this, QStringLiteral("lbl") + file, file, Qt::AlignCenter, true);
        m_rankLabels[size_t(i)] =
            makeLabel(this, QStringLiteral("lbl") + rank, rank, Qt::AlignRight | Qt::AlignVCenter, true);
        m_fileLabels[size_t(i)]->setPalette(coordinates);
        m_rankLabels[size_t(i)]->setPalette(coordinates);
    }
}

void TolvarControl::resizeEvent(QResizeEvent *) { layoutSurface(); }

void TolvarControl::layoutSurface()
{
    // The designed surface scaled to fit from the top left corner, by whole pixels per
    // square so that every square has the same size.
    const qreal scale = std::min(qreal(width()) / ControlSize.width(), qreal(height()) / ControlSize.height());
    // The size is truncated to whole pixels so that all 64 squares are equal. The 1e-9 keeps a
    // product such as 63.9999999 from dropping to 63. Example: a control twice the designed size
    // gives scale 2 and 64-pixel cells; a tiny one still gets 8.
    m_cellSize = std::max(MinimumCellSize, int(scale * PieceImageSize + 1e-9));

    // The panel has a border on each side, a margin on each side and eight cells across.
    const int panelSide = 2 * BoardPanel::BorderPixels + 2 * scaled(CellMarginTwips) + 8 * m_cellSize;
    m_panel->setGeometry(QRect(scaledPoint(PanelLeftTwips, PanelTopTwips), QSize(panelSide, panelSide)));
    m_panel->setCellSize(m_cellSize);
    // Fonts grow with the squares: 48-pixel cells give 9.75 * 48 / 32 = 14.625 points.
    const qreal pointSize = LabelPointSize * m_cellSize / PieceImageSize;
    for (QLabel *label : {m_lblWhitePlayer, m_lblBlackPlayer})
        setPointSize(label, pointSize);
    for (int i = 0; i < 8; ++i) {
        setPointSize(m_fileLabels[size_t(i)], pointSize);
        setPointSize(m_rankLabels[size_t(i)], pointSize);
    }
    // Placed after the fonts change, because setPointSize resizes each label and the name labels
    // are centred by their new width.
    placeLabels();
}

void TolvarControl::placeLabels()
{
    for (int i = 0; i < 8; ++i) {
        m_fileLabels[size_t(i)]->move(scaledPoint(FileLabelLefts[size_t(i)], FileLabelTop));
        m_rankLabels[size_t(i)]->move(scaledPoint(RankLabelLeft, RankLabelTops[size_t(i)]));
    }
    // The name labels sit above and below the board, the side at the bottom below it.
    const bool turned = blackAtBottom();
    placeNameLabel(m_lblWhitePlayer, turned ? TopNameTop : BottomNameTop);
    placeNameLabel(m_lblBlackPlayer, turned ? BottomNameTop : TopNameTop);
}

// A name label grows with its text about the middle of its place (2085 + 525 / 2 twips,
// the middle of the board), and never past the control's edges.
void TolvarControl::placeNameLabel(QLabel *label, int topTwips)
{
    // The middle is 2085 + 262 = 2347 twips, 157 pixels at 32-pixel cells. std::max keeps the
    // upper bound from falling below 0 when a label is wider than the control, since std::clamp
    // needs low <= high. Such a label is then pinned at the left edge.
    const QPoint middle = scaledPoint(NameLabelLeft + NameLabelWidth / 2, topTwips);
    const int left = std::clamp(middle.x() - label->width() / 2, 0, std::max(0, width() - label->width()));
    label->move(left, middle.y());
}

void TolvarControl::engineEvent(EngineEvent event)
{
    // A new game puts the default names on the labels without touching the properties.
    if (event == EngineEvent::GameInitialize)
        setNameCaptions(QStringLiteral("White"), QStringLiteral("Black"));
    m_panel->syncCells();
    // The engine event's enum value is the event id the host receives.
    raise(int(event));
}

void TolvarControl::raise(int eventId)
{
    // Until connectEvents gives a sink, events are dropped.
    if (m_sink)
        m_sink->componentEvent(eventId);
}

void TolvarControl::announce(const QString &propertyName)
{
    if (m_sink)
        m_sink->propertyChanged(propertyName);
}

void TolvarControl::setNameCaptions(const QString &white, const QString &black)
{
    setCaption(m_lblWhitePlayer, white);
    setCaption(m_lblBlackPlayer, black);
    placeLabels();
}

void TolvarControl::DoInitialSetup()
{
    // BuildSquares lays the cells out in White's view; the labels must say so too, or
    // the ColorView write below would turn a board that was turned before only halfway.
    ViewWhite();
    m_engine.BuildSquares();
    m_engine.PlaceStartingPieces();
    m_engine.SetupNewGame();
    // Written through putProperty as a host would write them, so each write is applied as well as
    // stored.
    putProperty(dispid::ColorView, QStringLiteral("W"));
    putProperty(dispid::WhitePlayer, QStringLiteral("White"));
    putProperty(dispid::BlackPlayer, QStringLiteral("Black"));
    // A final sync shows the new colours and pieces in the cells.
    m_panel->syncCells();
}

bool TolvarControl::whiteAtBottom() const
{
    // Judged from the first labels' text. During a half-done turn neither this nor blackAtBottom
    // holds, and both views then swap again.
    return m_rankLabels[0]->text() == QStringLiteral("1") && m_fileLabels[0]->text() == QStringLiteral("a");
}

bool TolvarControl::blackAtBottom() const
{
    return m_rankLabels[0]->text() == QStringLiteral("8") && m_fileLabels[0]->text() == QStringLiteral("h");
}

void TolvarControl::swapCellPlaces()
{
    // The places are copied first because the loop overwrites them in place. Slot 0 stays unused,
    // as cells run 1..64.
    std::array<std::pair<std::int32_t, std::int32_t>, 65> places{};
    for (int index = 1; index <= 64; ++index)
        places[size_t(index)] = {m_engine.picBoard[size_t(index)].Left, m_engine.picBoard[size_t(index)].Top};
    // Cell i takes the old place of cell 65 - i: cell 1 goes to where cell 64 was. The swap is its
    // own inverse, so doing it twice restores the board.
    for (int index = 64; index >= 1; --index) {
        SquareCell &cell = m_engine.picBoard[size_t(index)];
        std::tie(cell.Left, cell.Top) = places[size_t(65 - index)];
    }
    m_panel->syncCells();
}

void TolvarControl::ViewBlack()
{
    // This check keeps a second ViewBlack from swapping the cells back to White's view.
    if (blackAtBottom())
        return;
    swapCellPlaces();
    for (int i = 0; i < 8; ++i) {
        // Rank label 0, the lowest, now reads 8, and file label 0, the leftmost, reads h.
        setCaption(m_rankLabels[size_t(i)], QString::number(8 - i));
        setCaption(m_fileLabels[size_t(i)], QString(QChar(u'h' - i)));
    }
    placeLabels();
}

void TolvarControl::ViewWhite()
{
    if (whiteAtBottom())
        return;
    swapCellPlaces();
    for (int i = 0; i < 8; ++i) {
        setCaption(m_rankLabels[size_t(i)], QString::number(i + 1));
        setCaption(m_fileLabels[size_t(i)], QString(QChar(u'a' + i)));
    }
    placeLabels();
}

void TolvarControl::SetCoordinates()
{
    // A value other than VbTrue or VbFalse leaves the labels as they are.
    if (m_fields.displayCoordinates != platform::VbTrue && m_fields.displayCoordinates != platform::VbFalse)
        return;
    const bool visible = m_fields.displayCoordinates == platform::VbTrue;
    for (int i = 0; i < 8; ++i) {
        m_fileLabels[size_t(i)]->setVisible(visible);
        m_rankLabels[size_t(i)]->setVisible(visible);
    }
}

void TolvarControl::SetNameLabels()
{
    if (m_fields.displayNameLabels != platform::VbTrue && m_fields.displayNameLabels != platform::VbFalse)
        return;
    const bool visible = m_fields.displayNameLabels == platform::VbTrue;
    m_lblWhitePlayer->setVisible(visible);
    m_lblBlackPlayer->setVisible(visible);
    // The captions are set again from the fields, and that also places the labels, whatever the
    // visibility.
    setNameCaptions(m_fields.whitePlayer, m_fields.blackPlayer);
}

void TolvarControl::paintSquares(bool light, quint32 color)
{
    for (int index = 1; index <= 64; ++index) {
        // Only squares of the chosen shade change; the panel then shows all of them at once.
        if (isLightCell(index) == light)
            m_engine.picBoard[size_t(index)].BackColor = color;
    }
    m_panel->syncCells();
}

void TolvarControl::SetLightSquareColor() { paintSquares(true, m_fields.lightSquareColor); }

void TolvarControl::SetDarkSquareColor() { paintSquares(false, m_fields.darkSquareColor); }

void TolvarControl::SetBorderStyle()
{
    const quint32 background = m_surface.backColor;
    // Only styles 0 and 1 are taken; any other value leaves the surface as it is.
    if (m_fields.borderStyle != 0 && m_fields.borderStyle != 1)
        return;
    m_surface.borderStyle = m_fields.borderStyle;
    m_surface.backColor = background;
    update();
}

// paintEvent reads m_surface.backColor, so a repaint is all the new colour needs.
void TolvarControl::SetBackColor() { update(); }

void TolvarControl::SetMyValues()
{
    // Every stored field is written back through putProperty, which applies it again, with the
    // view first, before the names and colours.
    putProperty(dispid::ColorView, m_fields.colorView);
    putProperty(dispid::WhitePlayer, m_fields.whitePlayer);
    putProperty(dispid::BlackPlayer, m_fields.blackPlayer);
    putProperty(dispid::DarkSquareColor, m_fields.darkSquareColor);
    putProperty(dispid::LightSquareColor, m_fields.lightSquareColor);
    putProperty(dispid::DisplayNameLabels, m_fields.displayNameLabels);
    putProperty(dispid::DisplayCoordinates, m_fields.displayCoordinates);
}

void TolvarControl::Refresh()
{
    m_panel->syncCells();
    // repaint draws at once, where update would wait for the event loop.
    repaint();
}

void TolvarControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), platform::toQColor(m_surface.backColor, palette()));
    if (m_surface.borderStyle == 1) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TolvarControl::mousePressEvent(QMouseEvent *event)
{
    // A fresh press starts a new click, so any double-click mark left from before is cleared.
    if (event->button() == Qt::LeftButton)
        m_doubleClicked = false;
}

void TolvarControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Reads the mark and clears it in one step: the release that ends a double click raises
    // nothing.
    if (std::exchange(m_doubleClicked, false))
        return;
    // A release outside the control raises no Click, so pressing and dragging out cancels the
    // click.
    if (rect().contains(event->position().toPoint()))
        raise(int(EngineEvent::Click));
}

// A double click is a click, a double click and a second release: Click, then DblClick.
void TolvarControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Marked here so that the release that follows does not raise a second Click.
    m_doubleClicked = true;
    raise(int(EngineEvent::DblClick));
}

} // namespace tolvar
