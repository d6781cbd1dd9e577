#include "pgn_tag.h"

namespace pavisto {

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
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    if (open < 0)
        return std::nullopt;
    const qsizetype bracket = line.lastIndexOf(QLatin1Char(']'));
    qsizetype close = bracket > open ? line.lastIndexOf(QLatin1Char('"'), bracket) : -1;
    if (close <= open)
        close = line.lastIndexOf(QLatin1Char('"'));
    if (close <= open)
        return std::nullopt;
    QString value;
    value.reserve(close - open - 1);
    for (qsizetype i = open + 1; i < close; ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\') && i + 1 < close
            && (line.at(i + 1) == QLatin1Char('\\') || line.at(i + 1) == QLatin1Char('"')))
            ++i;
        value += line.at(i);
    }
    return value;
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
    if (end == 1 || end == text.size())
        return std::nullopt;
    return text.mid(1, end - 1);
}

} // namespace pavisto
