#pragma once

#include "game_database.h"

#include <QString>

namespace pavisto {

// What a text taken from the clipboard holds.
enum class PastedKind {
    Fen,     // one position: a FEN line with both kings
    Pgn,     // one or more games: tag sections and/or movetext
    Nothing, // neither
};

PastedKind pastedKind(const QString &text);

// Adds the games of a PGN text to the database as new games, split as a file's games
// are split on Open. Returns the number of games added.
int appendPgnGames(GameDatabase &games, const QString &text);

} // namespace pavisto
