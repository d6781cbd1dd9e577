/*
 * Runs games through the viewer's save path without a window. Each game is loaded onto a
 * GameEngine, optionally edited, captured as a GameView and saved back into the database. The
 * whole database is then written to memory and imported again. changedGames repeats this for a
 * number of rounds and compares each reloaded game's view with the one captured before saving. A
 * single engine is reused for every game, which is why loadGame resets it first.
 */
#include "save_rounds.h"

#include "control/game/comment_text.h"
#include "viewer/database/game_text.h"
#include "viewer/database/pgn_export.h"
#include "viewer/database/pgn_import.h"

#include <QBuffer>

namespace save_rounds {

QStringList loadGame(tolvar::GameEngine &engine, const pavisto::GameDatabase &games, int game)
{
    const QStringList tags = game_text::nonEmptyLines(games.tags(game));
    // When checkForForsyth finds a setup position in the tags, the moves are played from that FEN
    // through LoadSetup; otherwise they are played from the start.
    const game_text::SetupPosition setup = game_text::checkForForsyth(tags);
    // The board ignores an empty movetext; the window hands it a lone result instead.
    const QString movetext = games.moves(game);
    // Blank movetext becomes "*"; any other text is passed on untrimmed.
    const std::string moves = movetext.trimmed().isEmpty() ? std::string("*") : movetext.toStdString();
    // Reset first, so nothing of the previously loaded game remains on the shared engine.
    engine.GameReset();
    if (setup.isSetupGame)
        engine.LoadSetup(setup.fen.toStdString(), moves);
    else
        engine.LoadGame(moves);
    return tags;
}

GameView viewOf(const tolvar::GameEngine &engine, const QStringList &tags)
{
    GameView view;
    // GameLength is clamped to 0..MaxPly. The view holds one entry per ply plus ply 0, so a 3-ply
    // game gives 4 SANs, FENs and comments.
    const int last = std::clamp<int>(engine.GameLength, 0, tolvar::MaxPly);
    for (int ply = 0; ply <= last; ++ply) {
        const tolvar::PlyRecord &record = engine.PlyRecords[ply];
        view.sans.push_back(record.MoveSAN);
        view.fens.push_back(engine.fenOfPly(ply));
        // Comments are folded onto one line, so line breaks added by wrapping on save do not count
        // as a change.
        view.comments.push_back(tolvar::commentOnOneLine(record.Annotation));
    }
    // The tags are put in the form Save Game writes, so the views before and after compare like
    // with like.
    view.tags = game_text::nonEmptyLines(pavisto::savedGameTags(tags));
    // An empty result reads as "*".
    view.result = engine.GameResult.empty() ? "*" : engine.GameResult;
    return view;
}

void saveGame(pavisto::GameDatabase &games, int game, tolvar::GameEngine &engine, const QStringList &tags)
{
    games.replaceGame(game, pavisto::savedGameTags(tags),
                      pavisto::savedGameMoves(QString::fromStdString(engine.MoveList_A())));
}

pavisto::GameDatabase savedAndOpened(const pavisto::GameDatabase &games)
{
    // The database is written to and read back from memory; no file is touched.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    pavisto::writeDatabase(games, file);
    pavisto::GameDatabase opened;
    pavisto::importPgn(opened, file.data());
    return opened;
}

std::vector<int> changedGames(pavisto::GameDatabase games, int rounds, const Edit &edit)
{
    // Indexed by game number from 1; slot 0 goes unused.
    std::vector<bool> changed(std::size_t(games.count()) + 1, false);
    tolvar::GameEngine engine;
    for (int round = 0; round < rounds; ++round) {
        std::vector<GameView> saved(std::size_t(games.count()) + 1);
        for (int game = 1; game <= games.count(); ++game) {
            QStringList tags = loadGame(engine, games, game);
            if (edit)
                edit(engine, tags, game);
            saved[std::size_t(game)] = viewOf(engine, tags);
            saveGame(games, game, engine, tags);
        }
        // The count is taken before reopening, so games lost or added by the round trip can be
        // detected.
        const int count = games.count();
        games = savedAndOpened(games);
        for (int game = 1; game <= count; ++game) {
            // A game missing after reopening counts as changed.
            if (game > games.count()) {
                changed[std::size_t(game)] = true;
                continue;
            }
            const QStringList tags = loadGame(engine, games, game);
            if (viewOf(engine, tags) != saved[std::size_t(game)])
                changed[std::size_t(game)] = true;
        }
        // A game split in two shows as more games than were saved.
        if (games.count() != count)
            changed[std::size_t(std::min(games.count(), count))] = true;
    }
    // Game numbers come out in increasing order, and a game changed in several rounds appears only
    // once.
    std::vector<int> numbers;
    for (std::size_t game = 1; game < changed.size(); ++game) {
        if (changed[game])
            numbers.push_back(int(game));
    }
    return numbers;
}

void addAnnotation(tolvar::GameEngine &engine, QStringList &, int game)
{
    // Goes to the middle ply (a 9-ply game goes to ply 4) and appends to any comment already
    // there, separated by a blank.
    engine.NavigatePly(std::int16_t(engine.GameLength / 2));
    std::string comment;
    engine.ReadAnnotation(comment);
    if (!comment.empty())
        comment += ' ';
    comment += game % 2 == 1 ? "added in a save round: see {this} and } that, 1-0 or *  %not an escape  end"
                             : "added in a save round, long enough to be wrapped by the annotated list   ";
    engine.WriteAnnotation(comment);
    // Marks the game changed, as an edit on the board would.
    engine.GameChanged = true;
}

} // namespace save_rounds
