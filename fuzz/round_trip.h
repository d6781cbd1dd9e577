#pragma once

#include "tools/save_rounds/save_rounds.h"

#include "viewer/database/pgn_export.h"

#include <cstdlib>

namespace fuzz {

// Saves the board's game with these tag lines as Save Game does into a new database,
// writes it as Save All does, opens the bytes again and loads the game back: it must
// show the same plies, positions, comments, tags and result. Aborts when it does not.
inline void checkRoundTrip(tolvar::GameEngine &engine, const QStringList &tags)
{
    const save_rounds::GameView saved = save_rounds::viewOf(engine, tags);
    pavisto::GameDatabase games;
    games.clear();
    games.appendGame(pavisto::savedGameTags(tags),
                     pavisto::savedGameMoves(QString::fromStdString(engine.MoveList_A())));
    const pavisto::GameDatabase opened = save_rounds::savedAndOpened(games);
    if (opened.count() != 1)
        std::abort();
    tolvar::GameEngine reloaded;
    const QStringList readTags = save_rounds::loadGame(reloaded, opened, 1);
    if (save_rounds::viewOf(reloaded, readTags) != saved)
        std::abort();
}

} // namespace fuzz
