#pragma once

#include "pgn_tag.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace pavisto {

// The columns of the game list: the game's number in the file, then tag values.
enum class GameColumn { Number, White, Black, Result, Date, Event, Site, Round, Eco };
inline constexpr int GameColumnCount = int(GameColumn::Eco) + 1;

// The tag a column shows ("White", ...); empty for Number.
QByteArrayView columnTag(GameColumn column);
// The column's heading.
QString columnTitle(GameColumn column);

// Lower-cases ASCII letters in place; true when a byte outside ASCII was seen.
bool lowerAscii(char *bytes, qsizetype size);

} // namespace pavisto
