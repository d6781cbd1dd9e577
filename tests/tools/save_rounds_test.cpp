// Games taken round the save path (Load Game, an added comment, Save Game, Save All,
// Open) two and three times come back with the same plies, positions, comments, tags
// and result: the small inputs that once split or changed, and every real file.

#include "tools/save_rounds/save_rounds.h"

#include "viewer/database/pgn_import.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace save_rounds;

namespace {

pavisto::GameDatabase imported(const QByteArray &bytes)
{
    pavisto::GameDatabase games;
    pavisto::importPgn(games, bytes);
    return games;
}

QStringList dataFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(PAVISTO_TEST_DATA_DIR), {"*.pgn"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QLatin1String("/big/")))
            files << path;
    }
    files.sort();
    return files;
}

} // namespace

TEST(SaveRounds, SmallGamesThatOnceChangedStayTheSame)
{
    const char *const rows[] = {
        // A comment the annotated list wraps, read back with its line break.
        "[Event \"E\"]\n\n1. e4 {abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd} e5 *\n",
        "[Event \"E\"]\n\n1. e4 {abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd   } e5 *\n",
        // A line comment holding a closing brace.
        "[Event \"E\"]\n\n1. e4 ;}\n",
        "[Event \"E\"]\n\n1. e4 ;see 2} below\n1... e5 *\n",
        // Quotes and backslashes in tag values, escaped and not.
        "[Event \"A \\\"quote\\\" B\"]\n[Site \"C:\\\\dir\"]\n[Round \"A \"quote\" B\"]\n\n1. e4 *\n",
        // A comment with an empty line inside, and one before the first move.
        "[Event \"E\"]\n\n{before} 1. e4 {one\n\ntwo} e5 $1 !? *\n",
        // Games without tags: the tag list shows their first movetext line, which the
        // annotated list breaks elsewhere, and a comment may come to open their movetext.
        ("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6\n8. c3 O-O *\n\n"
         "[Event \"E\"]\n\n1. d4 *\n"),
        "{before} 1. e4 e5 *\n\n1. d4 d5 *\n",
    };
    // A comment before the first move, the one place where a game without tags would
    // read back with its movetext taken for tags.
    const Edit openingComment = [](tolvar::GameEngine &engine, QStringList &, int) {
        engine.NavigatePly(0);
        engine.WriteAnnotation("opening comment");
        engine.GameChanged = true;
    };
    for (const char *row : rows) {
        SCOPED_TRACE(row);
        for (const Edit &edit : {Edit(), Edit(addAnnotation), openingComment})
            EXPECT_EQ(changedGames(imported(row), 3, edit), std::vector<int>());
    }
}

TEST(SaveRounds, EveryGameOfTheRealFiles)
{
    const QStringList files = dataFiles();
    ASSERT_GE(files.size(), 57);
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const pavisto::GameDatabase games = imported(file.readAll());
        EXPECT_EQ(changedGames(games, 2, addAnnotation), std::vector<int>());
        EXPECT_EQ(changedGames(games, 3, {}), std::vector<int>());
    }
}
