#include "pgn_export.h"

#include "file_io.h"
#include "line_reader.h"
#include "pgn_import.h"

#include <QIODevice>

#include <algorithm>

namespace pavisto {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// Bytes collected before they go to the file, so a large database is written in
// pieces instead of being built whole in memory.
constexpr qsizetype WriteChunk = 1 << 16;

bool startsWithDigit(QStringView line)
{
    line = line.trimmed();
    return !line.isEmpty() && line.front() >= u'0' && line.front() <= u'9';
}

// Where game `game` of the bytes begins, or -1 when they hold fewer games; the number
// of games goes to `count`. The bytes are read as the middle of a file, where leading
// mark bytes are text and not a byte-order mark.
qsizetype gameAt(QByteArrayView bytes, int game, int *count)
{
    QByteArray text;
    text.reserve(bytes.size() + 1);
    text.append('\n');
    text.append(bytes);
    GameDatabase games;
    *count = importPgn(games, std::move(text)).count;
    const std::optional<QByteArrayView> found = games.originalBytes(game);
    return found ? found->data() - games.source().data() - 1 : -1;
}

// True when the two texts, written one after the other, read back as the games each
// holds on its own: as many games, the second text's first game starting where it did.
bool readApart(QByteArrayView first, QByteArrayView second)
{
    int firstCount = 0;
    int secondCount = 0;
    int bothCount = 0;
    gameAt(first, 1, &firstCount);
    const qsizetype secondAt = gameAt(second, 1, &secondCount);
    QByteArray both;
    both.reserve(first.size() + second.size());
    both.append(first);
    both.append(second);
    const qsizetype bothAt = gameAt(both, firstCount + 1, &bothCount);
    return bothCount == firstCount + secondCount && (secondAt < 0 || bothAt == first.size() + secondAt);
}

bool endsAtLineStart(QByteArrayView bytes) { return bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r'); }

// True when the bytes end with a line end that closes a blank line.
bool endsWithEmptyLine(QByteArrayView bytes)
{
    if (!endsAtLineStart(bytes))
        return false;
    bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return endsAtLineStart(bytes);
}

// Writes the pieces of a database (see GameDatabase) in chunks. Pieces that were
// neighbours in the file are written as they were; between pieces that were not,
// just enough is added to keep them apart when the file is read again.
class DatabaseWriter final {
public:
    DatabaseWriter(const GameDatabase &games, QIODevice &out) : m_games(games), m_out(out)
    {
        m_chunk.reserve(WriteChunk + 4096);
        m_chunk.append(games.prelude());
        m_previousText = games.prelude();
    }

    void writeGame(int game)
    {
        const std::optional<QByteArrayView> original = m_games.originalBytes(game);
        QByteArray exported = original ? QByteArray() : m_games.exportBytes(game);
        const QByteArrayView text = original ? *original : QByteArrayView(exported);
        if (!original || !m_previousOriginal || m_previous != game - 1)
            separate(text);
        append(text);
        m_previous = game;
        m_previousOriginal = original.has_value();
        m_previousExport = std::move(exported);
        m_previousText = original ? *original : QByteArrayView(m_previousExport);
    }

    void finish()
    {
        append(m_games.tail());
        flush();
    }

private:
    // Keeps the game that follows from reading as part of what was written before it.
    void separate(QByteArrayView next)
    {
        // A line end written after a lone CR must not make a CR LF with it.
        const QByteArrayView lineEnd = m_previousText.endsWith('\r') ? QByteArrayView("\r") : m_games.lineEnd();
        if (m_previous == 0) {
            // After the prelude, blank and escape lines are skipped and any other line
            // starts a game: the game only needs a line of its own, and at the very
            // start of the file leading mark bytes must not read as a byte-order mark.
            const bool fileStart = m_previousText.isEmpty();
            if (fileStart ? next.startsWith(Utf8ByteOrderMark)
                          : !endsAtLineStart(m_previousText) && m_previousText != Utf8ByteOrderMark)
                append(lineEnd);
            return;
        }
        // An empty line ends a tag section or a movetext; a game without movetext
        // that a movetext would still join is closed by its result, "*".
        QByteArray gap;
        if (!endsAtLineStart(m_previousText))
            gap.append(lineEnd);
        if (!endsWithEmptyLine(m_previousText))
            gap.append(lineEnd);
        if (!readApart(m_previousText.toByteArray() + gap, next)) {
            gap.append("*");
            gap.append(lineEnd);
            gap.append(lineEnd);
        }
        append(gap);
    }

    void append(QByteArrayView bytes)
    {
        m_chunk.append(bytes);
        if (m_chunk.size() >= WriteChunk)
            flush();
    }

    // After a failed write nothing more is written; the device keeps the error.
    void flush()
    {
        m_ok = m_ok && writeAll(m_out, m_chunk);
        m_chunk.clear();
    }

    const GameDatabase &m_games;
    QIODevice &m_out;
    QByteArray m_chunk;
    bool m_ok = true;
    int m_previous = 0; // the game written last; 0 for the prelude
    bool m_previousOriginal = true;
    QByteArray m_previousExport;
    QByteArrayView m_previousText;
};

} // namespace

QString withCrLf(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += CrLf;
        } else if (c == QLatin1Char('\n')) {
            out += CrLf;
        } else {
            out += c;
        }
    }
    return out;
}

QString savedGameTags(const QStringList &tagLines)
{
    const auto startsWith = [](const QString &line, QChar c) { return line.trimmed().startsWith(c); };
    const bool tagListed =
        std::any_of(tagLines.begin(), tagLines.end(), [&](const QString &line) { return startsWith(line, u'['); });
    QString tags;
    for (const QString &line : tagLines) {
        if (!startsWithDigit(line) && (tagListed || !startsWith(line, u'{')))
            tags += line + CrLf;
    }
    return tags + CrLf;
}

QString savedGameMoves(const QString &annotatedMoveList) { return withCrLf(annotatedMoveList) + CrLf; }

QString gameFileText(const QStringList &tagLines, const QString &moveListText)
{
    return savedGameTags(tagLines) + withCrLf(moveListText) + CrLf;
}

void writeDatabase(const GameDatabase &games, QIODevice &out)
{
    DatabaseWriter writer(games, out);
    for (int game = 1; game <= games.count(); ++game) {
        if (!games.isDeleted(game))
            writer.writeGame(game);
    }
    writer.finish();
}

std::optional<QString> saveDatabase(const GameDatabase &games, const QString &path)
{
    return writeFileAtomically(path, [&](QIODevice &out) { writeDatabase(games, out); });
}

std::optional<QString> saveText(const QString &text, TextEncoding encoding, const QString &path)
{
    std::optional<QByteArray> bytes = encodeText(text, encoding);
    if (!bytes) {
        encoding = TextEncoding::Utf8;
        bytes = encodeText(text, encoding);
    }
    if (encoding == TextEncoding::Utf8Bom)
        bytes->prepend(Utf8ByteOrderMark.data(), Utf8ByteOrderMark.size());
    return writeFileAtomically(path, [&](QIODevice &out) { writeAll(out, *bytes); });
}

} // namespace pavisto
