#include "game_columns.h"

#include "line_reader.h"

#include <array>

namespace pavisto {
namespace {

struct ColumnInfo {
    QByteArrayView tag;
    const char *title;
};

constexpr std::array<ColumnInfo, GameColumnCount> Columns{{
    {{}, "#"},
    {"White", "White"},
    {"Black", "Black"},
    {"Result", "Result"},
    {"Date", "Date"},
    {"Event", "Event"},
    {"Site", "Site"},
    {"Round", "Round"},
    {"ECO", "ECO"},
}};

} // namespace

QByteArrayView columnTag(GameColumn column) { return Columns[std::size_t(column)].tag; }

QString columnTitle(GameColumn column) { return QLatin1String(Columns[std::size_t(column)].title); }

std::optional<TagLine> parseTagLine(QByteArrayView line)
{
    line = trimBlanks(line);
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype space = line.indexOf(' ');
    const qsizetype open = line.indexOf('"');
    const qsizetype close = line.lastIndexOf('"');
    if (space < 2 || open <= space || close <= open)
        return std::nullopt;
    return TagLine{line.sliced(1, space - 1), line.sliced(open + 1, close - open - 1)};
}

QByteArrayView tagValue(QByteArrayView tags, QByteArrayView name)
{
    if (name.isEmpty())
        return {};
    LineReader reader(tags, false);
    while (!reader.atEnd()) {
        const std::optional<TagLine> tag = parseTagLine(reader.next());
        if (tag && tag->name == name)
            return tag->value;
    }
    return {};
}

QString tagText(QByteArrayView value, TextEncoding encoding)
{
    if (!value.contains('\\'))
        return decodeText(value, encoding);
    QByteArray plain;
    plain.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == '"' || value[i + 1] == '\\'))
            ++i;
        plain.append(value[i]);
    }
    return decodeText(plain, encoding);
}

// Written without branches, so the compiler can run it over many bytes at once.
bool lowerAscii(char *bytes, qsizetype size)
{
    auto *p = reinterpret_cast<unsigned char *>(bytes);
    unsigned char seen = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = p[i];
        seen |= c;
        p[i] = static_cast<unsigned char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 0x20 : 0));
    }
    return (seen & 0x80) != 0;
}

} // namespace pavisto
