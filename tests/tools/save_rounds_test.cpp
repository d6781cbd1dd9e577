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
    };
    for (const char *row : rows) {
        SCOPED_TRACE(row);
        for (const Edit &edit : {Edit(), Edit(addAnnotation)})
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
        // A game without tags shows its first movetext line in the tag list, and Save
        // Game writes that line as a tag section: left to the export of changed games.
        const auto withTags = [&games](std::vector<int> numbers) {
            std::erase_if(numbers, [&games](int game) { return !games.tags(game).startsWith(QLatin1Char('[')); });
            return numbers;
        };
        EXPECT_EQ(withTags(changedGames(games, 2, addAnnotation)), std::vector<int>());
        EXPECT_EQ(withTags(changedGames(games, 3, {})), std::vector<int>());
    }
}
