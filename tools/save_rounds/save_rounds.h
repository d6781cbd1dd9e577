#pragma once

#include "control/game/game_engine.h"
#include "viewer/database/game_database.h"

#include <QStringList>

#include <functional>
#include <string>
#include <vector>

// Games taken round the viewer's save path without a window: Load Game onto the board
// control's engine, Save Game into the database, Save All into bytes, Open of those
// bytes; and what a user sees of a game, to compare before and after.
namespace save_rounds {

// What a game shows on the board: its plies, the position after each, its comments
// (line breaks and the blanks around them read as one blank), tag lines and result.
// The tag lines are those Save Game writes: the movetext line the tag list shows for
// a game without tags is part of the moves, and follows their line breaks.
struct GameView {
    std::vector<std::string> sans;
    std::vector<std::string> fens;
    std::vector<std::string> comments;
    QStringList tags;
    std::string result;

    friend bool operator==(const GameView &, const GameView &) = default;
};

// Loads game `game` onto the engine as Load Game does and returns its tag lines.
QStringList loadGame(tolvar::GameEngine &engine, const pavisto::GameDatabase &games, int game);

GameView viewOf(const tolvar::GameEngine &engine, const QStringList &tags);

// Save Game: the board's game, with these tag lines, replaces game `game`.
void saveGame(pavisto::GameDatabase &games, int game, tolvar::GameEngine &engine, const QStringList &tags);

// Save All, then Open of the bytes written.
pavisto::GameDatabase savedAndOpened(const pavisto::GameDatabase &games);

// Called on the loaded game before it is saved, to change it as a user would.
using Edit = std::function<void(tolvar::GameEngine &engine, QStringList &tags, int game)>;

// Takes every game through `rounds` rounds of Load Game, edit, Save Game, Save All and
// Open; returns the numbers of the games whose view after a round differs from the
// view saved in it.
std::vector<int> changedGames(pavisto::GameDatabase games, int rounds, const Edit &edit);

// The edit of the round-trip checks: a comment added on the middle ply that the
// annotated list has to wrap, holding braces, a result and a "%" word on odd games.
void addAnnotation(tolvar::GameEngine &engine, QStringList &tags, int game);

} // namespace save_rounds
