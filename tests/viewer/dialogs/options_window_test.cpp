// The Options dialog over a main window: filling, the live speed, Apply, OK, Cancel
// and Defaults.

#include "edit_windows_fixture.h"
#include "tests/platform/widget_test_app.h"
#include "viewer/dialogs/frm_variation.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using testsupport::EditWindowsTest;

namespace {

// Reports whether the radio button with the given object name is checked.
bool checked(QWidget *window, const char *option)
{
    return window->findChild<QRadioButton *>(QLatin1String(option))->isChecked();
}

} // namespace

// Opens the Options dialog through its menu command and finds the auto-play speed scroll bar, so
// the tests can reach both.
class OptionsTest : public EditWindowsTest {
protected:
    QWidget *openOptions() { return open("mnuOptionsOptions", "frmOptions"); }
    QScrollBar *speedBar(QWidget *options) const { return in<QScrollBar>(options, "vsAPSpeed"); }
};

// The dialog is filled from the settings in force: Repeat mode checks optPR, Annotated style
// checks optA, and promotion piece B checks optB. A speed of 17 shows in both the text box and the
// scroll bar.
TEST_F(OptionsTest, OpensOnceWithTheSettingsInForce)
{
    START_WINDOW();
    m_window->state().AutoPlayMode = pavisto::PlayMode::Repeat;
    m_window->state().MoveListStyle = pavisto::ListStyle::Annotated;
    m_window->state().AutoPlaySpeed = 17;
    m_window->board().setPromotionPiece(QStringLiteral("B"));
    QWidget *options = openOptions();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Options"));
    EXPECT_FALSE(options->isModal());
    EXPECT_TRUE(checked(options, "optPR") && checked(options, "optA") && checked(options, "optB"));
    EXPECT_EQ(in<QLineEdit>(options, "txtAPSpeed")->text(), QStringLiteral("17"));
    EXPECT_EQ(speedBar(options)->value(), 17);

    // Choosing the command again only brings the open dialog to the front.
    in<QRadioButton>(options, "optPS")->setChecked(true);
    EXPECT_EQ(openOptions(), options);
    // The unsaved radio change survives, which shows the same dialog was raised and not refilled.
    EXPECT_TRUE(checked(options, "optPS"));
    EXPECT_EQ(m_window->findChildren<QWidget *>(QStringLiteral("frmOptions")).size(), 1);
}

// Speed changes reach the main window's state as soon as they are typed or scrolled, and the text
// box and scroll bar mirror each other. "7.5" is rounded to 8. Cancel puts back the 3 found when
// the dialog opened.
TEST_F(OptionsTest, SpeedTakesEffectAtOnceAndCancelRestoresIt)
{
    START_WINDOW();
    m_window->state().AutoPlaySpeed = 3;
    QWidget *options = openOptions();
    type(options, "txtAPSpeed", QStringLiteral("25"));
    EXPECT_EQ(m_window->state().AutoPlaySpeed, 25);
    EXPECT_EQ(speedBar(options)->value(), 25);
    speedBar(options)->setValue(40);
    EXPECT_EQ(m_window->state().AutoPlaySpeed, 40);
    EXPECT_EQ(in<QLineEdit>(options, "txtAPSpeed")->text(), QStringLiteral("40"));
    type(options, "txtAPSpeed", QStringLiteral("7.5"));
    EXPECT_EQ(m_window->state().AutoPlaySpeed, 8);
    EXPECT_TRUE(m_prompts.records().isEmpty());
    press(options, "cmdCancel");
    EXPECT_EQ(m_window->state().AutoPlaySpeed, 3);
    EXPECT_FALSE(options->isVisible());
}

// Empty text, 0, a negative number, 95 (above 90) and non-numbers each raise one Information
// prompt, and both the box and the state fall back to 1. Typing 30 again before the next case
// makes each case a real change from a valid value.
TEST_F(OptionsTest, RefusedSpeedsShowTheMessageAndPutOneBack)
{
    START_WINDOW();
    m_window->state().AutoPlaySpeed = 30;
    QWidget *options = openOptions();
    for (const char *text : {"", "0", "-2", "95", "fast"}) {
        m_prompts.clearRecords();
        type(options, "txtAPSpeed", QString::fromLatin1(text));
        ASSERT_EQ(m_prompts.records().size(), 1) << text;
        const auto &record = m_prompts.records().first();
        EXPECT_EQ(record.title, QStringLiteral("Incorrect Entry"));
        EXPECT_EQ(record.text, QStringLiteral("AutoPlay speed must be a number between 1 and 90.\r\n\r\n"
                                              "Please enter another value and try again."));
        EXPECT_EQ(record.icon, platform::MessageIcon::Information);
        EXPECT_EQ(in<QLineEdit>(options, "txtAPSpeed")->text(), QStringLiteral("1"));
        EXPECT_EQ(m_window->state().AutoPlaySpeed, 1);
        type(options, "txtAPSpeed", QStringLiteral("30"));
    }
}

// OK writes the choices: optK gives promotion N, optPPP gives the PreviousGame mode, and optP
// gives the Paragraph style. The chosen dark colour goes to both the main board and the variation
// board.
TEST_F(OptionsTest, OkSetsBothBoardsAndTheGlobalsAndReopensWithThem)
{
    START_WINDOW();
    QWidget *options = openOptions();
    in<QRadioButton>(options, "optK")->setChecked(true);
    in<QRadioButton>(options, "optPPP")->setChecked(true);
    in<QRadioButton>(options, "optP")->setChecked(true);
    m_prompts.queueColor(0x123456);
    QTest::mouseClick(in<QFrame>(options, "picDSC"), Qt::LeftButton);
    ASSERT_EQ(m_prompts.records().size(), 1);
    // The recorded colour prompt carries its starting colour in decimal in its fileName field.
    EXPECT_EQ(m_prompts.records().first().fileName, QString::number(0xC0C0C0)); // starts from the board's colour
    EXPECT_EQ(m_window->board().DarkSquareColor(), 0xC0C0C0u);                  // not before OK
    press(options, "cmdOK");
    EXPECT_FALSE(options->isVisible());
    for (pavisto::BoardProxy *board : {&m_window->board(), &variation()}) {
        EXPECT_EQ(board->PromotionPiece(), QStringLiteral("N"));
        EXPECT_EQ(board->DarkSquareColor(), 0x123456u);
        EXPECT_EQ(board->LightSquareColor(), 0xFFFFFFu);
    }
    EXPECT_EQ(m_window->state().AutoPlayMode, pavisto::PlayMode::PreviousGame);
    EXPECT_EQ(m_window->state().MoveListStyle, pavisto::ListStyle::Paragraph);

    settle();
    QWidget *again = openOptions();
    ASSERT_TRUE(again);
    // The reopened dialog is filled from what OK stored, not from its defaults.
    EXPECT_TRUE(checked(again, "optK") && checked(again, "optPPP") && checked(again, "optP"));
}

// Apply writes to both boards and the state but keeps the dialog open. Cancel afterwards restores
// what the dialog found at opening: a white light colour, a Q promotion and the List style.
TEST_F(OptionsTest, ApplyKeepsTheDialogOpenAndCancelUndoesIt)
{
    START_WINDOW();
    QWidget *options = openOptions();
    m_prompts.queueColor(0x00FF00);
    QTest::mouseClick(in<QFrame>(options, "picLSC"), Qt::LeftButton);
    in<QRadioButton>(options, "optA")->setChecked(true);
    in<QRadioButton>(options, "optR")->setChecked(true);
    press(options, "cmdApply");
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(m_window->board().LightSquareColor(), 0x00FF00u);
    EXPECT_EQ(variation().LightSquareColor(), 0x00FF00u);
    EXPECT_EQ(m_window->state().MoveListStyle, pavisto::ListStyle::Annotated);

    press(options, "cmdCancel");
    for (pavisto::BoardProxy *board : {&m_window->board(), &variation()}) {
        EXPECT_EQ(board->LightSquareColor(), 0xFFFFFFu);
        EXPECT_EQ(board->PromotionPiece(), QStringLiteral("Q"));
    }
    EXPECT_EQ(m_window->state().MoveListStyle, pavisto::ListStyle::List);
}

TEST_F(OptionsTest, CancelledColourDialogAndDefaultsFollowedByCancel)
{
    START_WINDOW();
    m_window->state().AutoPlaySpeed = 12;
    m_window->state().AutoPlayMode = pavisto::PlayMode::Stop;
    m_window->board().setDarkSquareColor(0x404040);
    QWidget *options = openOptions();
    // A cancelled colour dialog returns no colour, so the swatch keeps the board's 0x404040.
    m_prompts.queueColor(std::nullopt);
    QTest::mouseClick(in<QFrame>(options, "picDSC"), Qt::LeftButton);
    EXPECT_EQ(in<QFrame>(options, "picDSC")->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));

    // Defaults checks the default buttons and resets the swatch to 0xC0C0C0. The speed changes at
    // once, as typing does, but the play mode only changes at Apply or OK.
    press(options, "cmdDefaults");
    EXPECT_TRUE(checked(options, "optPNP") && checked(options, "optL") && checked(options, "optQ"));
    EXPECT_EQ(in<QLineEdit>(options, "txtAPSpeed")->text(), QStringLiteral("1"));
    EXPECT_EQ(m_window->state().AutoPlaySpeed, 1);
    EXPECT_EQ(in<QFrame>(options, "picDSC")->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(m_window->state().AutoPlayMode, pavisto::PlayMode::Stop); // only at Apply or OK
    press(options, "cmdCancel");
    EXPECT_EQ(m_window->state().AutoPlaySpeed, 12);
    EXPECT_EQ(m_window->board().DarkSquareColor(), 0x404040u);
    // Defaults itself raises no prompt.
    EXPECT_TRUE(m_prompts.records().size() == 1); // the colour dialog only
}

// "Q " with a trailing space matches no promotion button, so Q is checked. A speed of 0 raises no
// prompt at opening; OK stores Q and clamps the speed to 1.
TEST_F(OptionsTest, UnknownPromotionLetterOpensWithQueenAndOkSetsIt)
{
    START_WINDOW();
    m_window->board().setPromotionPiece(QStringLiteral("Q "));
    m_window->state().AutoPlaySpeed = 0; // from a hand-edited startup file
    QWidget *options = openOptions();
    EXPECT_TRUE(checked(options, "optQ"));
    EXPECT_TRUE(m_prompts.records().isEmpty());
    press(options, "cmdOK");
    EXPECT_EQ(m_window->board().PromotionPiece(), QStringLiteral("Q"));
    EXPECT_EQ(m_window->state().AutoPlaySpeed, 1);
}

// Checking Always Promote with Apply makes both boards stop asking for the piece and use the
// chosen one (optK gives N). Cancel turns asking back on. After OK the setting stays, a reopened
// dialog shows it checked, and Defaults unchecks it.
TEST_F(OptionsTest, AlwaysPromoteTurnsThePickerOffOnBothBoards)
{
    START_WINDOW();
    pavisto::BoardProxy &variation = m_window->variationBoard().board();
    EXPECT_TRUE(m_window->board().AskPromotionPiece()); // the picker asks by default
    EXPECT_TRUE(variation.AskPromotionPiece());
    QWidget *options = openOptions();
    auto *always = in<QCheckBox>(options, "chkAlwaysPromote");
    EXPECT_FALSE(always->isChecked());
    in<QRadioButton>(options, "optK")->setChecked(true);
    always->setChecked(true);
    QTest::mouseClick(in<QPushButton>(options, "cmdApply"), Qt::LeftButton);
    EXPECT_FALSE(m_window->board().AskPromotionPiece());
    EXPECT_FALSE(variation.AskPromotionPiece());
    EXPECT_EQ(variation.PromotionPiece(), QStringLiteral("N"));

    // Cancel puts back what the dialog found when it opened, as for every option.
    QTest::mouseClick(in<QPushButton>(options, "cmdCancel"), Qt::LeftButton);
    EXPECT_TRUE(m_window->board().AskPromotionPiece());
    EXPECT_TRUE(variation.AskPromotionPiece());
    // OK keeps it; Defaults unchecks the box.
    settle();
    options = openOptions();
    always = in<QCheckBox>(options, "chkAlwaysPromote");
    always->setChecked(true);
    QTest::mouseClick(in<QPushButton>(options, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(m_window->board().AskPromotionPiece());
    settle();
    options = openOptions();
    always = in<QCheckBox>(options, "chkAlwaysPromote");
    EXPECT_TRUE(always->isChecked());
    QTest::mouseClick(in<QPushButton>(options, "cmdDefaults"), Qt::LeftButton);
    EXPECT_FALSE(always->isChecked());
}
