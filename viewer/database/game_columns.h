#pragma once

#include "text_encoding.h"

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

// A tag line's name and value (the bytes between its first and last double quote,
// escapes unresolved); nothing for a line that is not `[name "value"]`.
struct TagLine {
    QByteArrayView name;
    QByteArrayView value;
};
std::optional<TagLine> parseTagLine(QByteArrayView line);

// The value of the first line `[name "value"]` of a tag section: the bytes between
// the line's first and last double quote, escapes unresolved; nothing when no line
// starts with "[name " or its value has no closing quote.
QByteArrayView tagValue(QByteArrayView tags, QByteArrayView name);

// A value as text: \" and \\ resolved.
QString tagText(QByteArrayView value, TextEncoding encoding);

// Lower-cases ASCII letters in place; true when a byte outside ASCII was seen.
bool lowerAscii(char *bytes, qsizetype size);

} // namespace pavisto
