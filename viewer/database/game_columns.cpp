/*
 * Maps each game-list column to the tag it shows and to its heading, through a table indexed by
 * the column's value, and lower-cases ASCII letters in place.
 */
#include "game_columns.h"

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
    {{}, "Plies"},
}};

} // namespace

QByteArrayView columnTag(GameColumn column) { return Columns[std::size_t(column)].tag; }

QString columnTitle(GameColumn column) { return QLatin1String(Columns[std::size_t(column)].title); }

// Written without branches, so the compiler can run it over many bytes at once.
bool lowerAscii(char *bytes, qsizetype size)
{
    auto *p = reinterpret_cast<unsigned char *>(bytes);
    unsigned char seen = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = p[i];
        seen |= c;
        // Subtracting 'A' wraps any byte below it to a large value, so one compare picks out 'A'
        // to 'Z': 'Z' gives 25 and becomes 'z', while '@' gives 255 and stays.
        p[i] = static_cast<unsigned char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 0x20 : 0));
    }
    return (seen & 0x80) != 0;
}

} // namespace pavisto
