// Text typed into the tag editor: each input line picks a tag line, may first turn it
// into a line without quotes, and applies the rest as typed. A value applied to a
// quoted line reads back as typed; a line without quotes becomes a proper tag or is
// refused; and the game saved with those tags reads back with the same tag lines.
#include "fuzz_input.h"
#include "round_trip.h"

#include "viewer/database/pgn_tag.h"
#include "viewer/dialogs/tag_lines.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    QStringList tags = {QStringLiteral("[Event \"?\"]"),         QStringLiteral("[Site \"?\"]"),
                        QStringLiteral("[Date \"????.??.??\"]"), QStringLiteral("[Round \"?\"]"),
                        QStringLiteral("[White \"?\"]"),         QStringLiteral("[Black \"?\"]"),
                        QStringLiteral("[Result \"*\"]")};
    while (!input.atEnd()) {
        const std::uint8_t how = input.byte();
        const qsizetype row = how % tags.size();
        // The edit field holds one line: no line breaks reach it.
        QString typed = QString::fromUtf8(input.line());
        typed.remove(QLatin1Char('\r'));
        typed.remove(QChar(0));
        if (how & 0x80)
            tags[row] = QStringLiteral("[Tag%1 %2]").arg(row).arg(QString(typed).remove(QLatin1Char('"')));
        const bool quoted = tags[row].contains(QLatin1Char('"'));
        const std::optional<QString> line = pavisto::withTagValue(tags[row], typed);
        if (quoted && (!line || pavisto::tagValue(*line) != typed))
            std::abort();
        if (!line)
            continue;
        if (!pavisto::pgnTagName(*line) || !pavisto::pgnTagValue(*line))
            std::abort();
        tags[row] = *line;
    }
    tolvar::GameEngine engine;
    engine.LoadGame("1. e4 e5 *");
    fuzz::checkRoundTrip(engine, tags);
    return 0;
}
