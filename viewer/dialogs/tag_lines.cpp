/*
 * Reads the value of a tag line and rewrites it for the tag editor, and collects the Result, White
 * and Black values that go to the main board. The tag syntax itself (names, quoting, escapes) is
 * left to the pgnTag helpers, and no state is kept between calls.
 */
#include "tag_lines.h"

#include "viewer/database/pgn_tag.h"

namespace pavisto {

QString tagValue(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    if (open < 0)
        return line;
    // When the quoted value cannot be read, the rest after the first quote is taken, so [Event
    // "Open gives "Open".
    return pgnTagValue(line).value_or(line.mid(open + 1));
}

std::optional<QString> withTagValue(const QString &line, const QString &value)
{
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    // Anything after the first quote is replaced, so [Site "x"] with value y becomes [Site "y"].
    if (open >= 0)
        return line.left(open + 1) + escapedTagValue(value) + QStringLiteral("\"]");
    if (const std::optional<QString> name = pgnTagName(value)) {
        if (const std::optional<QString> quoted = pgnTagValue(value))
            return pgnTagLine(*name, *quoted);
        const QString typed = value.trimmed();
        // Should the name be Event, "[Event Open]" gives valueStart 6 and valueEnd 11, hence
        // "Open". Without a closing bracket, the value runs to the end.
        const qsizetype valueStart = typed.indexOf(*name) + name->size();
        qsizetype valueEnd = typed.lastIndexOf(QLatin1Char(']'));
        if (valueEnd < valueStart)
            valueEnd = typed.size();
        return pgnTagLine(*name, typed.mid(valueStart, valueEnd - valueStart).trimmed());
    }
    // Typed text with no tag name becomes the value of the line's own tag.
    if (const std::optional<QString> name = pgnTagName(line))
        return pgnTagLine(*name, value);
    return std::nullopt;
}

QString newTagLine(const QString &name) { return pgnTagLine(name, QString()); }

bool anyLineContains(const QStringList &lines, const QString &text)
{
    for (const QString &line : lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

BoardTagValues boardTagValues(const QStringList &lines)
{
    BoardTagValues values;
    for (const QString &line : lines) {
        if (!line.contains(QLatin1Char('"')))
            continue;
        const QString value = tagValue(line);
        // These are substring tests anywhere in the line, values included, so [Event "White Open"]
        // also sets white. The trailing blank keeps [WhiteElo ...] out.
        if (line.contains(QLatin1String("Result")))
            values.result = value;
        if (line.contains(QLatin1String("White ")))
            values.white = value;
        if (line.contains(QLatin1String("Black ")))
            values.black = value;
    }
    return values;
}

} // namespace pavisto
