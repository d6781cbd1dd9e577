#include "pasted_text.h"

#include "pgn_import.h"

#include <QRegularExpression>

namespace pavisto {
namespace {

// Eight ranks of piece letters and counts, with one king of each colour.
bool isFenPlacement(const QString &field)
{
    static const QRegularExpression rank(QStringLiteral("^[pnbrqkPNBRQK1-8]{1,8}$"));
    const QStringList ranks = field.split(QLatin1Char('/'));
    if (ranks.size() != 8)
        return false;
    for (const QString &each : ranks) {
        if (!rank.match(each).hasMatch())
            return false;
    }
    return field.count(QLatin1Char('K')) == 1 && field.count(QLatin1Char('k')) == 1;
}

} // namespace

PastedKind pastedKind(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return PastedKind::Nothing;
    const QStringList fields = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!trimmed.contains(QLatin1Char('\n')) && fields.size() <= 6 && isFenPlacement(fields.first()))
        return PastedKind::Fen;
    // A game starts with its tag section or with its first move number.
    static const QRegularExpression gameStart(QStringLiteral("^(\\[\\w+\\s+\"|\\d+\\s*\\.)"));
    return gameStart.match(trimmed).hasMatch() ? PastedKind::Pgn : PastedKind::Nothing;
}

int appendPgnGames(GameDatabase &games, const QString &text)
{
    GameDatabase pasted;
    const ImportResult imported = importPgn(pasted, text.toUtf8());
    for (int game = 1; game <= imported.count; ++game)
        games.appendGame(pasted.tags(game), pasted.moves(game));
    return imported.count;
}

} // namespace pavisto
