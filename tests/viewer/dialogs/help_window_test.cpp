// The help viewer and the About box as the Help menu opens them.
#include "board_windows_fixture.h"

#include "viewer/dialogs/frm_about.h"
#include "viewer/dialogs/frm_help.h"

#include "platform/units.h"
#include "tests/platform/widget_test_app.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace testsupport;

namespace {

// Helpers that open the help window through its menu command and reach its controls by object
// name.
class HelpWindow : public BoardWindowsTest {
protected:
    FrmHelp *openHelp()
    {
        trigger("mnuHelpHelp");
        // The help window is a child of the main window, so findChild finds it; the result is null
        // if the command made none.
        return m_window->findChild<FrmHelp *>();
    }
    // The help file is read from the test directory under this name; the tests below rely on that
    // for both the error and the success paths.
    void writeHelpFile(const QByteArray &bytes) { writeFile(m_dir.filePath(QStringLiteral("pvshelp.txt")), bytes); }
    void shipHelpFile()
    {
        // QFile::copy does not overwrite an existing file, so each test ships the file at most
        // once.
        ASSERT_TRUE(QFile::copy(QStringLiteral(PAVISTO_HELP_FILE), m_dir.filePath(QStringLiteral("pvshelp.txt"))));
    }
    // Exactly one list entry must match the topic. Making it current is what moves the selection
    // in the text area.
    void choose(FrmHelp *help, const QString &topic)
    {
        auto *list = help->findChild<QListWidget *>(QStringLiteral("List1"));
        const QList<QListWidgetItem *> items = list->findItems(topic, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        list->setCurrentItem(items.first());
    }
    QPlainTextEdit *text1(FrmHelp *help) { return help->findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }
};

} // namespace

// With no file present, one exclamation prompt appears with an OK button. The window still shows,
// but with empty text and no topics in the list.
TEST_F(HelpWindow, WithoutAHelpFileItSaysSoAndStaysEmpty)
{
    START_WINDOW();
    FrmHelp *help = openHelp();
    ASSERT_TRUE(help);
    ASSERT_EQ(m_prompts.records().size(), 1);
    const auto &record = m_prompts.records().first();
    EXPECT_EQ(record.text, QStringLiteral("There was an error trying to open the help file."));
    EXPECT_EQ(record.title, QStringLiteral("Help Error"));
    EXPECT_EQ(record.icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(record.buttons, platform::MessageButtons::Ok);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(text1(help)->toPlainText().isEmpty());
    EXPECT_EQ(help->findChild<QListWidget *>(QStringLiteral("List1"))->count(), 0);
}

// A help file too large for a help text, or one that is not text, is refused at once.
TEST_F(HelpWindow, ALargeOrBinaryHelpFileIsRefused)
{
    START_WINDOW();
    // 2 << 20 is 2,097,152 bytes.
    QByteArray large(2 << 20, 'x');
    QByteArray binary = "Introduction:\r\n";
    // Because 37 is odd, i * 37 % 256 runs through all 256 byte values, including zero and control
    // bytes. Over 4096 steps each value comes 16 times, after a valid first heading line.
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 37 % 256);
    QByteArray controls(1000, 'a');
    // Twenty 0x01 bytes sit at positions 0, 50, …, 950 in otherwise plain text.
    for (int i = 0; i < 20; ++i)
        controls[i * 50] = '\x01';
    for (const QByteArray &bytes : {large, binary, controls}) {
        writeHelpFile(bytes);
        m_prompts.clearRecords();
        FrmHelp *help = openHelp();
        ASSERT_TRUE(help);
        ASSERT_EQ(m_prompts.records().size(), 1);
        EXPECT_EQ(m_prompts.records().first().title, QStringLiteral("Help Error"));
        EXPECT_TRUE(text1(help)->toPlainText().isEmpty());
        help->close();
        // Closing the window queues its deletion. Running the deferred deletes lets the next
        // openHelp build a fresh window that reads the new file, instead of returning the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The shipped file opens with no prompt, and the topic list holds the same 36 entries that
// help_text::topics() has.
TEST_F(HelpWindow, ChoosingATopicSelectsItsHeadingAndScrollsToIt)
{
    START_WINDOW();
    shipHelpFile();
    FrmHelp *help = openHelp();
    ASSERT_TRUE(help);
    EXPECT_TRUE(m_prompts.records().isEmpty());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Ludrin Basics Help"));
    EXPECT_EQ(help->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Help Topics:"));
    EXPECT_EQ(help->findChild<QListWidget *>(QStringLiteral("List1"))->count(), 36);
    QPlainTextEdit *text = text1(help);
    QScrollBar *scroll = text->verticalScrollBar();
    EXPECT_EQ(scroll->value(), 0);

    // A section far down the file.
    choose(help, QStringLiteral("Tag Editor"));
    // The selection covers the heading with its colon and starts at its first occurrence. The view
    // has scrolled down far enough that the cursor is inside the viewport.
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("Tag Editor:"));
    EXPECT_EQ(text->textCursor().selectionStart(), text->toPlainText().indexOf(QLatin1String("Tag Editor:")));
    EXPECT_GT(scroll->value(), 0);
    EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect()));
    // Focus is only checked when some window is active, because focus cannot land without one.
    EXPECT_TRUE(text->hasFocus() || !QApplication::activeWindow());

    // Going back to the first topic scrolls up again so that its heading is visible.
    choose(help, QStringLiteral("Introduction"));
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("Introduction:"));
    EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect()));
}

TEST_F(HelpWindow, AHeadingFoundEarlierWinsAndAMissingOneDoesNothing)
{
    START_WINDOW();
    // Lone CR, CR LF and LF line ends: selections stay on the heading all the same.
    writeHelpFile("Menus:\rsee Find: below\r\nFind:\nsearches\n");
    FrmHelp *help = openHelp();
    QPlainTextEdit *text = text1(help);
    // The editor reports each CR LF of the shown text as a single LF.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Menus:\nsee Find: below\nFind:\nsearches\n"));
    choose(help, QStringLiteral("Find"));
    // "Menus:\n" is 7 characters and "see " is 4 more, so the mid-line "Find:" at 11 is chosen,
    // not the heading line.
    EXPECT_EQ(text->textCursor().selectionStart(), 11);
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("Find:"));
    // Tag Editor has no heading in this file, so the selection stays at 11 and no prompt appears.
    choose(help, QStringLiteral("Tag Editor"));
    EXPECT_EQ(text->textCursor().selectionStart(), 11);
    EXPECT_TRUE(m_prompts.records().isEmpty());
}

// After a resize, the text area keeps its top-left corner. Its width is the window width minus its
// x and a 135-twip margin, and its height is the window height minus 540 twips. Below 2415 twips
// of width it keeps its last size, and the list never changes size.
TEST_F(HelpWindow, TheTextAreaFollowsTheWindowSizeUntilItWouldVanish)
{
    START_WINDOW();
    shipHelpFile();
    FrmHelp *help = openHelp();
    QPlainTextEdit *text = text1(help);
    auto *list = help->findChild<QListWidget *>(QStringLiteral("List1"));
    const QPoint corner = text->pos();
    const QSize listSize = list->size();

    help->resize(800, 500);
    EXPECT_EQ(text->pos(), corner);
    // The text area's left edge and a margin of 2415 twips in all in the designed layout.
    EXPECT_EQ(text->size(),
              QSize(800 - text->x() - platform::twipsToPixels(2415 - 2280), 500 - platform::twipsToPixels(540)));
    const QSize before = text->size();
    help->resize(platform::twipsToPixels(2415) - 10, 500);
    EXPECT_EQ(text->size(), before);
    EXPECT_EQ(list->size(), listSize);
}

// A second open returns the same window without reading the file again, which is why only one
// missing-file prompt appears. After close and deletion, a new open rereads the now-present file.
// The main window stays enabled, so the help window does not block it.
TEST_F(HelpWindow, EachWindowExistsOnceAndStartsAfreshAfterClosing)
{
    START_WINDOW();
    FrmHelp *help = openHelp();
    EXPECT_EQ(openHelp(), help);
    EXPECT_EQ(m_window->findChildren<FrmHelp *>().size(), 1);
    EXPECT_EQ(m_prompts.records().size(), 1); // the help file was read once
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window->findChildren<FrmHelp *>().isEmpty());
    shipHelpFile();
    help = openHelp();
    EXPECT_EQ(help->findChild<QListWidget *>(QStringLiteral("List1"))->count(), 36);
    EXPECT_TRUE(m_window->isEnabled()); // modeless
}

// The version label comes from the desktop services' programVersion. A second About command does
// not add a box, and OK hides it.
TEST_F(HelpWindow, TheAboutBoxShowsTheProgramsOwnVersion)
{
    START_WINDOW();
    m_desktop.m_version = QStringLiteral("7.8.9");
    trigger("mnuHelpAbout");
    auto *about = m_window->findChild<FrmAbout *>();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Ludrin Basics PGN Viewer"));
    EXPECT_EQ(about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version: 7.8.9"));
    QStringList texts;
    for (const QLabel *label : about->findChildren<QLabel *>())
        texts << label->text();
    for (const char *text : {"Ludrin", "Basics", "PGN Viewer", "Win95/98"})
        EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
    trigger("mnuHelpAbout");
    EXPECT_EQ(m_window->findChildren<FrmAbout *>().size(), 1);
    about->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    EXPECT_FALSE(about->isVisible());

    // The real services give the version the build was made with.
    EXPECT_EQ(platform::QtDesktop().programVersion(), QStringLiteral("1.2.0"));
}
