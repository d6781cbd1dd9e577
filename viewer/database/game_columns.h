#pragma once

#include "pgn_tag.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace pavisto {

// The columns of the game list: the game's number in the file, tag values, and the
// plies of the movetext.
enum class GameColumn { Number, White, Black, Result, Date, Event, Site, Round, Eco, Plies };
inline constexpr int GameColumnCount = int(GameColumn::Plies) + 1;
// The columns that show a tag's value, White to Eco.
inline constexpr int TagColumnCount = int(GameColumn::Eco);
constexpr bool isTagColumn(GameColumn column) { return column >= GameColumn::White && column <= GameColumn::Eco; }

// The tag a column shows ("White", ...); empty for Number and Plies.
QByteArrayView columnTag(GameColumn column);
// The column's heading.
QString columnTitle(GameColumn column);

// Lower-cases ASCII letters in place; true when a byte outside ASCII was seen.
bool lowerAscii(char *bytes, qsizetype size);

} // namespace pavisto
