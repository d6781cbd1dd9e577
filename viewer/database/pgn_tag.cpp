#include "pgn_tag.h"

#include "line_reader.h"

#include <utility>

namespace pavisto {
namespace {

// A character of the line's kind: bytes compare with char, text with QLatin1Char.
char in(QByteArrayView, char c) { return c; }
QLatin1Char in(QStringView, char c) { return QLatin1Char(c); }

// Where a line's value lies, between the quotes pgnTagValue describes: the indexes of
// its opening and closing quote. One reading for text and for bytes.
template<typename View>
std::optional<std::pair<qsizetype, qsizetype>> quotedRange(View line)
{
    const auto quote = in(line, '"');
    const qsizetype open = line.indexOf(quote);
    if (open < 0)
        return std::nullopt;
    const qsizetype bracket = line.lastIndexOf(in(line, ']'));
    // The closing quote is the last one before the last "]". For `[Event "A "B" C"]` the value is
    // `A "B" C` whole, because the inner quotes are never taken as the end.
    qsizetype close = bracket > open ? line.lastIndexOf(quote, bracket) : -1;
    if (close <= open)
        close = line.lastIndexOf(quote);
    if (close <= open)
        return std::nullopt;
    return std::pair{open, close};
}

// The value with \" and \\ read as " and \.
template<typename Out, typename View>
Out unescaped(View value)
{
    Out plain;
    plain.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const auto backslash = in(value, '\\');
        if (value[i] == backslash && i + 1 < value.size()
            && (value[i + 1] == in(value, '"') || value[i + 1] == backslash))
            ++i;
        plain.append(value[i]);
    }
    return plain;
}

} // namespace

QString escapedTagValue(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size() + 2);
    for (const QChar c : value) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QString pgnTagLine(const QString &name, const QString &value)
{
    return QLatin1Char('[') + name + QStringLiteral(" \"") + escapedTagValue(value) + QStringLiteral("\"]");
}

std::optional<QString> pgnTagValue(const QString &line)
{
    const auto range = quotedRange(QStringView(line));
    if (!range)
        return std::nullopt;
    return unescaped<QString>(QStringView(line).sliced(range->first + 1, range->second - range->first - 1));
}

std::optional<TagLine> parseTagLine(QByteArrayView line)
{
    line = trimBlanks(line);
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype space = line.indexOf(' ');
    const auto range = quotedRange(line);
    // `space < 2` needs a name of at least one character after "[". The next check rejects a first
    // quote that comes before the first space, so `[Event"A"]` gives nothing.
    if (space < 2 || !range || range->first <= space)
        return std::nullopt;
    return TagLine{line.sliced(1, space - 1), line.sliced(range->first + 1, range->second - range->first - 1)};
}

QByteArrayView tagValue(QByteArrayView tags, QByteArrayView name)
{
    if (name.isEmpty())
        return {};
    LineReader reader(tags, false);
    while (!reader.atEnd()) {
        const std::optional<TagLine> tag = parseTagLine(reader.next());
        // The first line with the name wins; later duplicates are never read.
        if (tag && tag->name == name)
            return tag->value;
    }
    return {};
}

QString tagText(QByteArrayView value, TextEncoding encoding)
{
    // A value with no backslash has nothing to unescape, so it is decoded as it stands without a
    // copy.
    if (!value.contains('\\'))
        return decodeText(value, encoding);
    return decodeText(unescaped<QByteArray>(value), encoding);
}

std::optional<QString> pgnTagName(const QString &line)
{
    const QString text = line.trimmed();
    if (!text.startsWith(QLatin1Char('[')))
        return std::nullopt;
    qsizetype end = 1;
    while (end < text.size() && !text.at(end).isSpace() && text.at(end) != QLatin1Char('"')
           && text.at(end) != QLatin1Char(']') && text.at(end) != QLatin1Char('['))
        ++end;
    // Gives nothing for `[` followed directly by a stop character, and for a name that runs to the
    // end of the line, as `[Event` does.
    if (end == 1 || end == text.size())
        return std::nullopt;
    return text.mid(1, end - 1);
}

} // namespace pavisto
