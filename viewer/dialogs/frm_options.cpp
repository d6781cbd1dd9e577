/*
 * Keeps a dialog's controls and the viewer's auto-play, move-list, colour and promotion settings
 * in step. buildControls makes the radio groups, speed box, colour samples and buttons, and sets
 * the defaults every new dialog starts with. GetInitialValues then loads the settings in force and
 * keeps a copy. UpdateValues writes the controls back to the state and to both boards, and
 * UndoValues restores the copy. The speed pair is the exception: each of its handlers writes the
 * state at once. Clicks on the colour samples reach eventFilter, which opens the colour prompt.
 */
#include "frm_options.h"
#include "edit_host.h"
#include "speed_text.h"

#include "platform/prompts.h"
#include "platform/system_colors.h"
#include "viewer/board/board_proxy.h"
#include "viewer/database/viewer_state.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>

namespace {

// The colours the Defaults button puts on the samples; they match the member initialisers in the
// header.
constexpr quint32 DefaultLight = 0xFFFFFF; // white
constexpr quint32 DefaultDark = 0xC0C0C0;  // silver

// True only for one of the four letters: "Q" passes, while "" and "QR" fail. An empty remembered
// promotion therefore leaves the promotion untouched on Cancel.
bool isPromotionLetter(const QString &letter) { return letter.size() == 1 && QStringLiteral("QRBN").contains(letter); }

// Every box gets a QVBoxLayout, so callers can add widgets through box->layout() and cast it back
// to QVBoxLayout.
QGroupBox *group(QWidget *parent, const QString &caption)
{
    auto *box = new QGroupBox(caption, parent);
    new QVBoxLayout(box);
    return box;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    return result;
}

} // namespace

FrmOptions::FrmOptions(EditHost &host, const platform::Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window), m_host(host), m_services(services)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    GetInitialValues();
}

void FrmOptions::buildControls()
{
    // Each row is an object name, a caption and a code. Buttons are added in row order. Radio
    // buttons sharing a box are auto-exclusive, so at most one per group is checked.
    auto choices = [](QGroupBox *box, std::initializer_list<std::array<const char *, 3>> rows) {
        Choices result;
        for (const auto &[name, caption, code] : rows) {
            auto *option = new QRadioButton(QLatin1String(caption), box);
            option->setObjectName(QLatin1String(name));
            box->layout()->addWidget(option);
            result.append({option, QLatin1String(code)});
        }
        return result;
    };

    QGroupBox *styleBox = group(this, QStringLiteral("Move List Style"));
    m_styles = choices(styleBox, {{"optL", "List", "L"}, {"optP", "Para", "P"}, {"optA", "Anno", "A"}});
    QGroupBox *promotionBox = group(this, QStringLiteral("Promotion Piece"));
    m_promotions =
        choices(promotionBox,
                {{"optQ", "Queen", "Q"}, {"optR", "Rook", "R"}, {"optB", "Bishop", "B"}, {"optK", "Knight", "N"}});
    // Unchecked, a pawn dragged to its last rank asks for its piece.
    m_chkAlwaysPromote = new QCheckBox(QStringLiteral("Always promote to this piece"), promotionBox);
    m_chkAlwaysPromote->setObjectName(QStringLiteral("chkAlwaysPromote"));
    promotionBox->layout()->addWidget(m_chkAlwaysPromote);
    QGroupBox *modeBox = group(this, QStringLiteral("AutoPlay"));
    m_modes = choices(modeBox, {{"optPS", "Play - Stop", "PS"},
                                {"optPR", "Play - Repeat", "PR"},
                                {"optPNP", "Play - Next - Play", "PNP"},
                                {"optPPP", "Play - Prev - Play", "PPP"}});

    auto *speedRow = new QHBoxLayout;
    auto *speedLabel = new QLabel(QStringLiteral("Speed:"), modeBox);
    m_txtAPSpeed = new QLineEdit(modeBox);
    m_txtAPSpeed->setObjectName(QStringLiteral("txtAPSpeed"));
    // Wide enough for four digits plus padding.
    m_txtAPSpeed->setFixedWidth(m_txtAPSpeed->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    speedLabel->setBuddy(m_txtAPSpeed);
    m_vsAPSpeed = new QScrollBar(Qt::Vertical, modeBox);
    m_vsAPSpeed->setObjectName(QStringLiteral("vsAPSpeed"));
    // Page step and single step are both 1, so every click on the bar moves the speed by exactly
    // one.
    m_vsAPSpeed->setRange(pavisto::MinAutoPlaySpeed, pavisto::MaxAutoPlaySpeed);
    m_vsAPSpeed->setSingleStep(1);
    m_vsAPSpeed->setPageStep(1);
    m_vsAPSpeed->setFixedHeight(m_txtAPSpeed->sizeHint().height() + 8);
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(m_txtAPSpeed);
    speedRow->addWidget(m_vsAPSpeed);
    speedRow->addStretch();
    // The cast holds because group() gave the box a QVBoxLayout.
    static_cast<QVBoxLayout *>(modeBox->layout())->addLayout(speedRow);

    QGroupBox *colorBox = group(this, QStringLiteral("Board Square Colors"));
    auto *colorGrid = new QGridLayout;
    // A plain framed box with background fill on, so the Window colour that paintSample sets is
    // what the user sees; the pointing cursor marks it as clickable.
    auto sample = [colorBox, colorGrid](const char *name, const QString &caption, int row) {
        auto *frame = new QFrame(colorBox);
        frame->setObjectName(QLatin1String(name));
        frame->setFrameShape(QFrame::Box);
        frame->setFixedSize(40, 24);
        frame->setAutoFillBackground(true);
        frame->setCursor(Qt::PointingHandCursor);
        colorGrid->addWidget(new QLabel(caption, colorBox), row, 0);
        colorGrid->addWidget(frame, row, 1);
        return frame;
    };
    m_picDSC = sample("picDSC", QStringLiteral("Dark Square Color:"), 0);
    m_picLSC = sample("picLSC", QStringLiteral("Light Square Color:"), 1);
    // Clicks on the samples are caught in eventFilter, since QFrame has no clicked signal.
    m_picDSC->installEventFilter(this);
    m_picLSC->installEventFilter(this);
    static_cast<QVBoxLayout *>(colorBox->layout())->addLayout(colorGrid);

    auto *buttons = new QHBoxLayout;
    QPushButton *ok = button(this, "cmdOK", QStringLiteral("OK"));
    QPushButton *apply = button(this, "cmdApply", QStringLiteral("Apply"));
    QPushButton *cancel = button(this, "cmdCancel", QStringLiteral("Cancel"));
    QPushButton *defaults = button(this, "cmdDefaults", QStringLiteral("Defaults"));
    for (QPushButton *each : {ok, apply, cancel, defaults})
        buttons->addWidget(each);
    connect(ok, &QPushButton::clicked, this, &FrmOptions::cmdOK_Click);
    connect(apply, &QPushButton::clicked, this, &FrmOptions::cmdApply_Click);
    connect(cancel, &QPushButton::clicked, this, &FrmOptions::cmdCancel_Click);
    connect(defaults, &QPushButton::clicked, this, &FrmOptions::cmdDefaults_Click);

    auto *grid = new QGridLayout(this);
    grid->addWidget(styleBox, 0, 0);
    grid->addWidget(colorBox, 0, 1);
    grid->addWidget(promotionBox, 1, 0);
    grid->addWidget(modeBox, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // The window takes the layout's size and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // The states every new dialog starts with, before the settings are read.
    select(m_styles, QStringLiteral("L"));
    select(m_promotions, QStringLiteral("Q"));
    select(m_modes, QStringLiteral("PNP"));
    m_vsAPSpeed->setValue(1);
    m_txtAPSpeed->setText(QStringLiteral("1"));
    paintSample(m_picLSC, m_lightColor);
    paintSample(m_picDSC, m_darkColor);
    // Connected only after the initial value 1 is set, so building the dialog writes no speed into
    // the state.
    connect(m_vsAPSpeed, &QScrollBar::valueChanged, this, &FrmOptions::vsAPSpeed_Change);
    connect(m_txtAPSpeed, &QLineEdit::textChanged, this, &FrmOptions::txtAPSpeed_Change);
}

// Checks the first choice whose code matches. On no match it returns false and leaves the buttons
// as they were.
bool FrmOptions::select(const Choices &choices, const QString &code)
{
    for (const Choice &choice : choices) {
        if (choice.code == code) {
            choice.button->setChecked(true);
            return true;
        }
    }
    return false;
}

// Gives an empty code when no button in the group is checked.
QString FrmOptions::selected(const Choices &choices)
{
    for (const Choice &choice : choices) {
        if (choice.button->isChecked())
            return choice.code;
    }
    return {};
}

void FrmOptions::GetInitialValues()
{
    pavisto::ViewerState &state = m_host.state();
    const QString promotion = m_host.mainBoard().PromotionPiece();
    // Only a letter that matches a button is remembered; otherwise m_rememberedPromotion stays
    // empty.
    if (select(m_promotions, promotion))
        m_rememberedPromotion = promotion;
    // The board stores "ask", the checkbox shows "always", so the flag is inverted both ways.
    m_rememberedAlwaysPromote = !m_host.mainBoard().AskPromotionPiece();
    m_chkAlwaysPromote->setChecked(m_rememberedAlwaysPromote);
    m_rememberedMode = state.AutoPlayMode;
    select(m_modes, pavisto::letters(m_rememberedMode));
    m_rememberedSpeed = state.AutoPlaySpeed;
    // Goes through showSpeed so a stored speed is shown without triggering the handlers or their
    // range message.
    showSpeed(m_rememberedSpeed);
    m_rememberedStyle = state.MoveListStyle;
    select(m_styles, pavisto::letters(m_rememberedStyle));
    m_rememberedLight = m_host.mainBoard().LightSquareColor();
    m_rememberedDark = m_host.mainBoard().DarkSquareColor();
    m_lightColor = m_rememberedLight;
    m_darkColor = m_rememberedDark;
    paintSample(m_picLSC, m_lightColor);
    paintSample(m_picDSC, m_darkColor);
}

// The style is set before ShowMoveList so the list is redrawn in the new style. value_or keeps the
// current mode or style when the selected code converts to nothing.
void FrmOptions::UpdateValues()
{
    pavisto::ViewerState &state = m_host.state();
    state.AutoPlayMode = pavisto::playModeOf(selected(m_modes)).value_or(state.AutoPlayMode);
    // The scroll bar, not the text, supplies the speed; QScrollBar keeps its value within its
    // range.
    state.AutoPlaySpeed = qint16(m_vsAPSpeed->value());
    setBoardColors(m_lightColor, m_darkColor);
    state.MoveListStyle = pavisto::listStyleOf(selected(m_styles)).value_or(state.MoveListStyle);
    m_host.ShowMoveList();
    setPromotionPiece(selected(m_promotions));
    setAlwaysPromote(m_chkAlwaysPromote->isChecked());
}

// Restores the controls and the state from the copy GetInitialValues made, for both boards.
void FrmOptions::UndoValues()
{
    pavisto::ViewerState &state = m_host.state();
    if (isPromotionLetter(m_rememberedPromotion)) {
        select(m_promotions, m_rememberedPromotion);
        setPromotionPiece(m_rememberedPromotion);
    }
    m_chkAlwaysPromote->setChecked(m_rememberedAlwaysPromote);
    setAlwaysPromote(m_rememberedAlwaysPromote);
    select(m_modes, pavisto::letters(m_rememberedMode));
    state.AutoPlayMode = m_rememberedMode;
    state.AutoPlaySpeed = m_rememberedSpeed;
    showSpeed(m_rememberedSpeed);
    select(m_styles, pavisto::letters(m_rememberedStyle));
    state.MoveListStyle = m_rememberedStyle;
    setBoardColors(m_rememberedLight, m_rememberedDark);
}

// A speed read from a hand-edited startup file may lie outside the scroll bar's range;
// showing it must not refuse it as if it had been typed.
void FrmOptions::showSpeed(qint16 speed)
{
    const QSignalBlocker blockBar(m_vsAPSpeed);
    const QSignalBlocker blockText(m_txtAPSpeed);
    // QScrollBar clamps the value to its range, but the text shows the number as given. For
    // example, a speed above the maximum leaves the bar at its end and the text at the stored
    // number.
    m_vsAPSpeed->setValue(speed);
    m_txtAPSpeed->setText(QString::number(speed));
}

void FrmOptions::setBoardColors(quint32 light, quint32 dark)
{
    // The main board is a reference and always present. The variation board is a pointer and is
    // skipped when null.
    for (pavisto::BoardProxy *board : {&m_host.mainBoard(), m_host.variationBoard()}) {
        if (!board)
            continue;
        board->setLightSquareColor(light);
        board->setDarkSquareColor(dark);
    }
}

void FrmOptions::setPromotionPiece(const QString &letter)
{
    m_host.mainBoard().setPromotionPiece(letter);
    if (pavisto::BoardProxy *variation = m_host.variationBoard())
        variation->setPromotionPiece(letter);
}

void FrmOptions::setAlwaysPromote(bool always)
{
    m_host.mainBoard().setAskPromotionPiece(!always);
    if (pavisto::BoardProxy *variation = m_host.variationBoard())
        variation->setAskPromotionPiece(!always);
}

void FrmOptions::cmdApply_Click()
{
    UpdateValues();
    // Repaints the dialog after the settings change.
    update();
}

void FrmOptions::cmdOK_Click()
{
    cmdApply_Click();
    // WA_DeleteOnClose makes this close delete the dialog.
    close();
}

void FrmOptions::cmdCancel_Click()
{
    UndoValues();
    close();
}

// Resets the controls. Of the settings, only the speed changes now, through the text handler and
// the explicit write; the rest wait for Apply or OK.
void FrmOptions::cmdDefaults_Click()
{
    select(m_modes, QStringLiteral("PNP"));
    select(m_styles, QStringLiteral("L"));
    select(m_promotions, QStringLiteral("Q"));
    m_chkAlwaysPromote->setChecked(false);
    m_txtAPSpeed->setText(QStringLiteral("1"));
    m_vsAPSpeed->setValue(1);
    m_host.state().AutoPlaySpeed = 1;
    m_lightColor = DefaultLight;
    m_darkColor = DefaultDark;
    paintSample(m_picLSC, m_lightColor);
    paintSample(m_picDSC, m_darkColor);
}

void FrmOptions::vsAPSpeed_Change(int value)
{
    m_host.state().AutoPlaySpeed = qint16(value);
    // Setting the text runs txtAPSpeed_Change, which sets the bar to the same value. The bar emits
    // no valueChanged when the value is unchanged, so the loop stops there.
    m_txtAPSpeed->setText(QString::number(value));
}

void FrmOptions::txtAPSpeed_Change(const QString &text)
{
    // A valid speed goes straight into the state and moves the bar, which then echoes it back into
    // the text.
    if (const std::optional<qint16> speed = pavisto::autoPlaySpeedFromText(text)) {
        m_host.state().AutoPlaySpeed = *speed;
        m_vsAPSpeed->setValue(*speed);
        return;
    }
    platform::messageBox(m_services.prompts,
                         QStringLiteral("AutoPlay speed must be a number between 1 and 90.\r\n\r\n"
                                        "Please enter another value and try again."),
                         platform::MessageButtons::Ok, platform::MessageIcon::Information,
                         QStringLiteral("Incorrect Entry"));
    // Setting "1" runs this handler again with that text.
    m_txtAPSpeed->setText(QStringLiteral("1"));
}

bool FrmOptions::eventFilter(QObject *watched, QEvent *event)
{
    // A release over either sample opens the colour prompt and consumes the event. Everything else
    // goes to the base class.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_picDSC) {
            // The prompt starts from the main board's current colour, not from the colour the
            // sample shows.
            pickColor(m_picDSC, m_darkColor, m_host.mainBoard().DarkSquareColor());
            return true;
        }
        if (watched == m_picLSC) {
            pickColor(m_picLSC, m_lightColor, m_host.mainBoard().LightSquareColor());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmOptions::pickColor(QFrame *sample, quint32 &color, quint32 initial)
{
    // When the prompt gives no colour, the stored colour and the sample are left unchanged.
    if (const std::optional<quint32> chosen = m_services.prompts.color(initial)) {
        color = *chosen;
        paintSample(sample, color);
    }
}

void FrmOptions::paintSample(QFrame *sample, quint32 color)
{
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, platform::toQColor(color));
    sample->setPalette(palette);
}
