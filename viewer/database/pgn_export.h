#pragma once

#include "game_database.h"

#include <QStringList>

#include <optional>

class QIODevice;

namespace pavisto {

// The text with every line end (CR LF, lone CR, lone LF) made CR LF.
QString withCrLf(const QString &text);

// `Tags` of a game saved from the board: every tag-list line followed by CR LF, then
// one more CR LF. The tag list shows a game read without tags by its first movetext
// line, which is left out: a line that starts with a digit (no tag section holds one,
// so tags added to such a game make a tag section of their own), and one that starts
// with "{" when no tag line is listed (written as a tag section, it would take the
// movetext's opening comment and moves off the board).
QString savedGameTags(const QStringList &tagLines);

// `Moves` of a game saved from the board: the annotated move list followed by CR LF.
QString savedGameMoves(const QString &annotatedMoveList);

// The file Save Game As writes: the tag lines, an empty line, the move-list text as
// shown, CR LF.
QString gameFileText(const QStringList &tagLines, const QString &moveListText);

// Writes every game not marked deleted, in order, as GameDatabase describes: the
// file's own bytes for the prelude, the tail and every untouched game, the export
// layout for changed and new games.
void writeDatabase(const GameDatabase &games, QIODevice &out);

// Save All's write: returns the failure's description, nothing on success.
std::optional<QString> saveDatabase(const GameDatabase &games, const QString &path);

// Writes one text file in `encoding`, or UTF-8 when the text does not fit it.
std::optional<QString> saveText(const QString &text, TextEncoding encoding, const QString &path);

} // namespace pavisto
