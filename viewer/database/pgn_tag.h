#pragma once

#include "text_encoding.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace pavisto {

// A tag line as PGN writes it: [Name "value"], with \ and " inside the value written
// as \\ and \".
QString pgnTagLine(const QString &name, const QString &value);
QString escapedTagValue(const QString &value);

// The value of a tag line: the text from its first double quote to the last one
// before the closing bracket (or the last one of the line when none comes before it),
// with \" and \\ read as " and \. A value another program wrote without escaping its
// quotes reads whole; a backslash before any other character stays. Nothing when the
// line has fewer than two double quotes.
std::optional<QString> pgnTagValue(const QString &line);

// The same reading over a line's bytes, for the game list and the quick filter, which
// read tags straight from the file: the name runs from "[" to the first blank, the
// value is left as written (escapes unread). Nothing for a line that is not
// `[name "value"]` with its name before the first quote.
struct TagLine {
    QByteArrayView name;
    QByteArrayView value;
};
std::optional<TagLine> parseTagLine(QByteArrayView line);

// The value of the first line of a tag section named `name` (parseTagLine); nothing
// (a null view) when no line has that name or its value has no closing quote.
QByteArrayView tagValue(QByteArrayView tags, QByteArrayView name);

// A value as parseTagLine gives it, as text: \" and \\ read as " and \.
QString tagText(QByteArrayView value, TextEncoding encoding);

// The name of a line that opens as a tag, "[" and a name followed by a blank, "\"" or
// "]"; nothing for any other line.
std::optional<QString> pgnTagName(const QString &line);

} // namespace pavisto
