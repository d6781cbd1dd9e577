#pragma once

#include <QString>

#include <optional>

namespace pavisto {

// A tag line as PGN writes it: [Name "value"], with \ and " inside the value written
// as \\ and \".
QString pgnTagLine(const QString &name, const QString &value);
QString escapedTagValue(const QString &value);

// The value of a tag line: the text from its first double quote to the last one
// before the closing bracket, with \" and \\ read as " and \. A value another program
// wrote without escaping its quotes reads whole; a backslash before any other
// character stays. Nothing when the line has fewer than two double quotes.
std::optional<QString> pgnTagValue(const QString &line);

// The name of a line that opens as a tag, "[" and a name followed by a blank, "\"" or
// "]"; nothing for any other line.
std::optional<QString> pgnTagName(const QString &line);

} // namespace pavisto
