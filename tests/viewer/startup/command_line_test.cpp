/*
 * Checks how the program reads its command line and opens the file it names. `parse` builds the
 * parser with `describeCommandLine`, and `fileArgument` turns the first positional argument into
 * an absolute, cleaned path, or an empty string when there is none. `StartWithFile` shows a window
 * first and then hands the parsed arguments to `openFileArgument`. The file is read only once the
 * event loop runs, so the tests wait with `QTRY_COMPARE` or `qWait` before they look at the games.
 */
#include "viewer/command_line.h"

#include "../mainwindow/main_window_fixture.h"
#include "tests/platform/widget_test_app.h"

#include <QCommandLineParser>
#include <QTest>

namespace {

using testsupport::MainWindowTest;

const char London[] = "pgn2tex/London1851.pgn";

// The program's command line with these arguments after the program's name.
void parse(QCommandLineParser &parser, QStringList arguments)
{
    // The parser must be described before `parse`, or the positional argument and the `--`
    // handling checked below would not exist.
    pavisto::describeCommandLine(parser);
    // `QCommandLineParser` treats the first element as the program's name, so the arguments would
    // otherwise lose their first entry.
    arguments.prepend(QStringLiteral("pavisto"));
    EXPECT_TRUE(parser.parse(arguments)) << parser.errorText().toStdString();
}

TEST(CommandLine, NamesTheFileToOpenAsAnAbsolutePath)
{
    // Relative paths are resolved against the test's current folder, so the expected paths are
    // built from it rather than written out.
    const QString here = QDir::currentPath() + QLatin1Char('/');
    const struct {
        QStringList arguments;
        QString file;
    } cases[] = {
        {{}, QString()},
        {{QStringLiteral("games.pgn")}, here + QStringLiteral("games.pgn")},
        {{QStringLiteral("../x/./games one.pgn")}, QDir::cleanPath(here + QStringLiteral("../x/games one.pgn"))},
        {{QStringLiteral("/data/games.pgn")}, QStringLiteral("/data/games.pgn")},
        {{QStringLiteral("--"), QStringLiteral("-games.pgn")}, here + QStringLiteral("-games.pgn")},
        {{QStringLiteral("a.pgn"), QStringLiteral("b.pgn")}, here + QStringLiteral("a.pgn")},
    };
    // Cases: no argument gives an empty string; `./` is dropped and `..` is resolved by
    // `cleanPath`; `--` ends the options so `-games.pgn` counts as a file; of two files only the
    // first is used.
    for (const auto &c : cases) {
        QCommandLineParser parser;
        parse(parser, c.arguments);
        EXPECT_EQ(pavisto::fileArgument(parser), c.file) << c.arguments.join(' ').toStdString();
    }
}

// Starts the window as the program does, with a command line naming `file`.
class StartWithFile : public MainWindowTest {
protected:
    // Shows the window before opening the file, as the program does. Returns false without the
    // board plugin so the caller can fail the test.
    bool startWith(const QStringList &arguments)
    {
        if (!start())
            return false;
        m_window->show();
        QCommandLineParser parser;
        parse(parser, arguments);
        pavisto::openFileArgument(*m_window, parser);
        return true;
    }
};

TEST_F(StartWithFile, ListsTheFilesGamesAfterTheStartUpOrder)
{
    // The startup file is read first: its move-list style is in effect when the file opens.
    writeFile(startupFile(), "Q\r\nPNP\r\n 1 \r\nP\r\n 16777215\r\n 12632256\r\n");
    const QString path = copyOfData(QLatin1String(London));
    if (!startWith({QDir::current().relativeFilePath(path)}))
        FAIL() << "the board control plugin did not load";
    EXPECT_EQ(m_window->state().MoveListStyle, pavisto::ListStyle::Paragraph);
    // Nothing is read before the event loop runs, when the window is on the screen.
    EXPECT_FALSE(m_window->state().Games.isAllocated());

    // Waits for the event loop to read the file, until all 251 games are listed.
    QTRY_COMPARE(gameList()->model()->rowCount(), 251);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Ludrin Basics - ") + path);
    EXPECT_EQ(m_window->state().PGNFileName, path);
    EXPECT_EQ(m_window->statusPanelText(1), QStringLiteral("Game 1 Of 251"));
    EXPECT_TRUE(gameList()
                    ->model()
                    ->index(0, 0)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("[Event \"London2\"] [Site \"London\"] ")));
    EXPECT_FALSE(m_window->state().FileChanged);
    EXPECT_TRUE(m_prompts.records().isEmpty()); // no file dialog, no message
}

TEST_F(StartWithFile, AFileThatCannotBeReadGivesTheMessageAndAnEmptyDatabase)
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.pgn"));
    // A missing file and a folder are both unreadable and must each give one message and no games.
    for (const QString &path : {missing, m_dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        m_prompts.clearRecords();
        if (!startWith({path}))
            FAIL() << "the board control plugin did not load";
        QTRY_COMPARE(m_prompts.records().size(), 1);
        const auto &message = m_prompts.records()[0];
        EXPECT_EQ(message.kind, platform::ScriptedPrompts::Kind::Message);
        EXPECT_FALSE(message.text.isEmpty());
        EXPECT_EQ(gameList()->model()->rowCount(), 0);
        EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Ludrin Basics"));
        EXPECT_FALSE(m_window->state().FileChanged);
        // Destroys the window so the next pass starts a new one with a fresh record of prompts.
        m_window.reset();
    }
}

TEST_F(StartWithFile, NoFileOpensNothing)
{
    if (!startWith({}))
        FAIL() << "the board control plugin did not load";
    // Gives the event loop 20 ms, time enough for a deferred open to have run had one been queued.
    QTest::qWait(20);
    EXPECT_FALSE(m_window->state().Games.isAllocated());
    EXPECT_TRUE(m_prompts.records().isEmpty());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Ludrin Basics"));
}

} // namespace
