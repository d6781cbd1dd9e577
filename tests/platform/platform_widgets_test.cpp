/*
 * Tests the platform layer against real Qt: components found and created from a probe plugin by
 * class identifier, system-colour mapping, file-filter strings, the wait cursor, desktop services
 * and the QtPrompts dialogs. Modal dialogs are answered from inside their own event loop. A
 * zero-delay QTimer::singleShot queued before the prompt runs once that loop starts, finds the box
 * as the active modal widget, and clicks a button, presses Escape or closes it. The
 * ComponentFramework fixture adds the probe plugin folder once per suite and supplies scripted
 * prompts, so a component's own prompts are recorded instead of shown.
 */
#include "platform/busy_pointer.h"
#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/desktop.h"
#include "platform/property_bag.h"
#include "platform/qt_prompts.h"
#include "platform/scripted_prompts.h"
#include "platform/services.h"
#include "platform/system_colors.h"
#include "platform/window_placement.h"
#include "tests/platform/widget_test_app.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Logs events and property-change names as text, in the order they arrive.
struct RecordingSink final : EventSink {
    QStringList log;
    void componentEvent(DispId id) override { log.append(QStringLiteral("event %1").arg(id)); }
    void propertyChanged(const QString &name) override { log.append(QStringLiteral("changed ") + name); }
};

class ComponentFramework : public testing::Test {
protected:
    // Runs once, before any component is looked up, so the probe plugin can be found.
    static void SetUpTestSuite() { addComponentSearchPath(QStringLiteral(PROBE_PLUGIN_DIR)); }
    ScriptedPrompts prompts;
    QtDesktop desktop;
    Services services{prompts, desktop};
    QWidget host;
};

} // namespace

TEST_F(ComponentFramework, FindsThePluginByItsClassIdentifier)
{
    // The plugin's metadata supplies its type library and description.
    const auto info = findComponent(QStringLiteral("Pavisto.Probe"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->typeLibrary, "ProbeLib");
    EXPECT_EQ(info->description, "Component framework probe");
    EXPECT_FALSE(findComponent(QStringLiteral("Pavisto.Nothing")));
    // An unknown or empty class identifier creates nothing, and the result tests false.
    EXPECT_FALSE(createComponent(QStringLiteral("Pavisto.Nothing"), &host, services));
    EXPECT_FALSE(createComponent(QString(), &host, services));
}

TEST_F(ComponentFramework, NewInstanceHearsItsInitialisationAndIsCalledByIdentifier)
{
    RecordingSink sink;
    // With no property bag, the instance is initialised as new, which sets its text to "new" and
    // raises event 1 through the sink passed here.
    const Component probe = createComponent(QStringLiteral("Pavisto.Probe"), &host, services, &sink);
    ASSERT_TRUE(probe);
    // The widget is parented to the host, which then owns and deletes it.
    EXPECT_EQ(probe.widget->parent(), &host);
    EXPECT_EQ(probe.dispatch->getProperty(1), QVariant(QStringLiteral("new")));
    // An unknown identifier gives an empty optional.
    EXPECT_FALSE(probe.dispatch->getProperty(99));

    // The probe announces "Text" before it stores the value.
    EXPECT_TRUE(probe.dispatch->putProperty(1, QStringLiteral("set")));
    QVariantList arguments{21};
    // The argument list is passed by reference, so the doubled value shows up in arguments: 21
    // becomes 42.
    EXPECT_TRUE(probe.dispatch->invoke(2, arguments));
    EXPECT_EQ(arguments[0].toInt(), 42);
    // The helper passes no arguments, and the probe refuses any count other than one.
    EXPECT_FALSE(invoke(*probe.dispatch, 2)); // wrong argument count
    // The log holds creation's event 1, the announcement from putProperty and event 7 from invoke,
    // in that order; the failed call raised nothing.
    EXPECT_EQ(sink.log, (QStringList{"event 1", "changed Text", "event 7"}));

    // The component asks through the prompts of the host that created it.
    QVariantList none;
    // Method 3 raises a message box through the Services given to createComponent, so it lands in
    // the fixture's scripted prompts.
    EXPECT_TRUE(probe.dispatch->invoke(3, none));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].title, "Probe");
}

TEST_F(ComponentFramework, LoadedInstanceReadsItsBagAndSavesOnlyChanges)
{
    PropertyBag bag;
    bag.write("Text", QStringLiteral("stored"), QStringLiteral("new"));
    // Given a bag, the probe's text comes from it; with no sink, nothing is logged.
    const Component probe = createComponent(QStringLiteral("Pavisto.Probe"), &host, services, nullptr, &bag);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe.dispatch->getProperty(1), QVariant(QStringLiteral("stored")));

    // Putting back the default makes the text equal to "new" again.
    probe.dispatch->putProperty(1, QStringLiteral("new"));
    PropertyBag saved;
    probe.dispatch->save(saved);
    // A value equal to the default given to write is left out, so the saved bag stays empty.
    EXPECT_TRUE(saved.isEmpty());
}

TEST(SystemColors, MapOntoPaletteRolesAndPlainValuesAreBlueGreenRed)
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    palette.setColor(QPalette::WindowText, QColor(7, 8, 9));
    palette.setColor(QPalette::Dark, QColor(10, 11, 12));

    // The assertions map values with the top bit set onto palette roles, and a value with no role
    // gives black.
    EXPECT_EQ(toQColor(0x80000005u, palette), QColor(1, 2, 3));
    EXPECT_EQ(toQColor(0x8000000Fu, palette), QColor(4, 5, 6));
    EXPECT_EQ(toQColor(0x80000008u, palette), QColor(7, 8, 9));
    EXPECT_EQ(toQColor(0x8000000Cu, palette), QColor(10, 11, 12));
    EXPECT_EQ(toQColor(0x80000099u, palette), QColor(Qt::black));
    // Plain values are read low byte first as red: 0x00C0FF10 gives red 0x10, green 0xFF and blue
    // 0xC0, and fromQColor packs them back the same way.
    EXPECT_EQ(toQColor(0x00C0FF10u, palette), QColor(0x10, 0xFF, 0xC0));
    EXPECT_EQ(fromQColor(QColor(0x10, 0xFF, 0xC0)), 0x00C0FF10u);
    // A negative index has no role, while 0x12 maps to ButtonText.
    EXPECT_FALSE(systemColorRole(-1));
    EXPECT_EQ(systemColorRole(0x12), QPalette::ButtonText);
}

TEST(QtPromptsFilter, PairsOfCaptionAndPatternBecomeQtFilters)
{
    const struct {
        const char *in;
        const char *out;
    } rows[] = {
        {"PGN Files (*.pgn)|*.pgn|All Files (*.*)|*.*", "PGN Files (*.pgn);;All Files (*.*)"},
        {"Text|*.txt|All|*.*", "Text (*.txt);;All (*.*)"},
        {"Games|*.pgn;*.txt", "Games (*.pgn *.txt)"},
        {"|*.pgn", "*.pgn (*.pgn)"},
        {"Dangling", ""},
        {"", ""},
    };
    // Captions and patterns alternate between bars, and each pair becomes "caption (patterns)",
    // with pairs joined by ";;". A caption already ending in its pattern is not given it twice,
    // and ';' between patterns becomes a space. An empty caption takes the pattern, and a caption
    // with no pattern gives an empty filter.
    for (const auto &row : rows)
        EXPECT_EQ(toQtFileFilter(QString::fromLatin1(row.in)), QString::fromLatin1(row.out)) << row.in;
}

TEST(Desktop, TheHourglassIsTheWaitCursorWhileGuarded)
{
    QtDesktop desktop;
    {
        // While the guard lives, an override cursor with the wait shape is set; leaving the scope
        // removes it, leaving no override at all.
        const BusyGuard busy(desktop);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Desktop, RealServicesNameTheProgramAndRefuseAnEmptyCommand)
{
    QtDesktop desktop;
    EXPECT_FALSE(desktop.programVersion().isEmpty());
    // An empty command starts nothing and returns false.
    EXPECT_FALSE(desktop.startProgram(QString(), {}));
    // The program folder is the folder of the running executable.
    EXPECT_EQ(desktop.programFolder(), QCoreApplication::applicationDirPath());
}

TEST(QtPromptsDialogs, MessageBoxShowsTheRequestAndMapsThePressedButton)
{
    QtPrompts prompts;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    // Answer the modal box from inside its own event loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttonCount = int(box->buttons().size());
        // Clicking No ends the modal loop, so message() returns.
        box->button(QMessageBox::No)->click();
    });
    const MessageAnswer answer =
        prompts.message({"Save changes to the game?", "Pavisto", MessageIcon::Question, MessageButtons::YesNoCancel});
    EXPECT_EQ(answer, MessageAnswer::No);
    EXPECT_EQ(title, "Pavisto");
    EXPECT_EQ(text, "Save changes to the game?");
    EXPECT_EQ(icon, QMessageBox::Question);
    // YesNoCancel shows three buttons.
    EXPECT_EQ(buttonCount, 3);
}

// Escape and the title bar's close box never answer No where Cancel is offered: No
// goes on and throws the unsaved work away.
TEST(QtPromptsDialogs, EscapeAndTheCloseBoxAnswerTheCancellingButton)
{
    struct Case {
        MessageButtons buttons;
        MessageAnswer closed;
    };
    // The expected answer for Escape and the close box for each button set: Cancel wherever it is
    // offered, otherwise No for Yes/No, Ok when it stands alone, and Abort for Abort/Retry/Ignore.
    const Case cases[] = {
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel}, {MessageButtons::YesNo, MessageAnswer::No},
        {MessageButtons::OkCancel, MessageAnswer::Cancel},    {MessageButtons::Ok, MessageAnswer::Ok},
        {MessageButtons::RetryCancel, MessageAnswer::Cancel}, {MessageButtons::AbortRetryIgnore, MessageAnswer::Abort},
    };
    enum class Way { Escape, CloseBox };
    QtPrompts prompts;
    for (const Case &each : cases) {
        // escapeAnswer must give the same answer without any dialog.
        EXPECT_EQ(escapeAnswer(each.buttons), each.closed) << int(each.buttons);
        for (const Way way : {Way::Escape, Way::CloseBox}) {
            bool answered = false;
            // A fresh timer for each prompt, and the flag shows that the lambda really ran inside
            // the box's loop.
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                if (way == Way::Escape) {
                    // The key reaches the button that has the focus and goes on to the box.
                    QWidget *focus = box->focusWidget();
                    // Sent to the focused button when there is one, so the key takes the path a
                    // real key press takes.
                    QTest::keyClick(focus ? focus : box, Qt::Key_Escape);
                } else {
                    // close() acts like the title bar's close box.
                    box->close();
                }
                answered = true;
            });
            const MessageAnswer answer =
                prompts.message({"Save changes?", "Pavisto", MessageIcon::Question, each.buttons});
            EXPECT_TRUE(answered);
            EXPECT_EQ(answer, each.closed)
                << "buttons " << int(each.buttons) << (way == Way::Escape ? " Escape" : " close box");
        }
    }
}

TEST(QtPromptsDialogs, CancelledInputIsNoAnswer)
{
    QtPrompts prompts;
    // Escape in the text field and the close box both cancel.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QWidget *focus = dialog->focusWidget();
        // Escape in the focused text field rejects the dialog.
        QTest::keyClick(focus ? focus : dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(prompts.input({"Name?", "Tag", "x"}), std::nullopt);
    QTimer::singleShot(0, [] {
        // The cast is checked rather than asserted here, so a missing dialog only makes the answer
        // come out wrong.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->close();
    });
    EXPECT_EQ(prompts.input({"Name?", "Tag", "x"}), std::nullopt);
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    EXPECT_EQ(prompts.input({"Name?", "Tag", "preset"}), QStringLiteral("preset"));
}

// A prompt raised while a dialog is in use opens over that dialog, not over the main
// window, and shows its whole title.
TEST(QtPromptsDialogs, APromptBelongsToTheDialogThatAsksAndShowsItsWholeTitle)
{
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 900, 700);
    // The main window is the prompts' default owner, yet the box must open over the active dialog
    // instead.
    QtPrompts prompts(&mainWindow);
    mainWindow.show();
    QWidget dialog(&mainWindow, Qt::Window);
    dialog.setGeometry(500, 300, 300, 200);
    dialog.show();
    dialog.activateWindow();
    // Waits until the window system has made the dialog active, so it is the active window when
    // the prompt opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    const QString title = QStringLiteral("Setup Error in the position you have built");
    QWidget *owner = nullptr;
    QPoint centre;
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        owner = box->parentWidget();
        centre = box->frameGeometry().center();
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    prompts.message({"No", title, MessageIcon::Information, MessageButtons::Ok});
    EXPECT_EQ(owner, &dialog);
    // The box's centre lies inside the dialog's frame, so the box opened over the dialog.
    EXPECT_TRUE(dialog.frameGeometry().contains(centre));
    // The box is wider than the title's text in the application font, so the title is not cut off.
    EXPECT_GT(width, QFontMetrics(QApplication::font()).horizontalAdvance(title));
    // The focus going back to the owner is the window system's work for a box parented
    // to it; the offscreen platform has none, so it is looked at under X (closing note).
}

TEST(WindowPlacement, AWindowOpensOverItsOwnerOnItsScreen)
{
    QWidget owner;
    owner.setGeometry(200, 150, 600, 400);
    owner.show();
    QWidget window(&owner, Qt::Window);
    window.resize(200, 100);
    // placeOver centres the window's frame on the owner's frame, so both centres match.
    platform::placeOver(&window, &owner);
    EXPECT_EQ(window.frameGeometry().center(), owner.frameGeometry().center());
    // Never off the screen, however far the owner went.
    owner.move(-2000, -2000);
    platform::placeOver(&window, &owner);
    // The window's top-left corner still lies inside the available area of the owner's screen.
    EXPECT_TRUE(owner.screen()->availableGeometry().contains(window.frameGeometry().topLeft()));
}
