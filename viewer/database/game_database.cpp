/*
 * Keeps the games of a read file as spans into its bytes, and normalizes and decodes a game's text
 * only when it is asked for. An import calls adoptSource, then appendImported for each game in
 * file order, then endImport. The bytes before, between and after the games stay reachable through
 * prelude, originalBytes and tail. A game that is added or replaced gets an OwnedText, which every
 * accessor prefers over its spans. Column values come from offsets found once per game, and the
 * filter searches a block of folded values.
 */
#include "game_database.h"

#include "line_reader.h"
#include "movetext_comments.h"

#include <cstring>

namespace pavisto {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// True when both encodings are Windows1252 or neither is; appendBytes then copies the stored bytes
// instead of decoding and encoding them again.
bool sameBytes(TextEncoding a, TextEncoding b)
{
    return (a == TextEncoding::Windows1252) == (b == TextEncoding::Windows1252);
}

// Imported text as the database stores it: every tag line trimmed and followed by
// CR LF; every movetext line trimmed and followed by one space and CR LF, escape
// lines left out.
void appendNormalized(QByteArray &out, QByteArrayView span, bool moves)
{
    LineReader reader(span, false);
    MovetextComments comments;
    while (!reader.atEnd()) {
        const QByteArrayView line = trimBlanks(reader.next());
        if (moves) {
            // A '%' line is left out only when it does not lie inside a comment, which follow()
            // tracks over the lines kept.
            if (!comments.inComment() && line.startsWith('%'))
                continue;
            comments.follow(line);
        }
        out.append(line);
        // For example the movetext line "  e4 e5  " becomes "e4 e5 \r\n"; a tag line ends the same
        // way, without the space.
        out.append(moves ? " \r\n" : "\r\n");
    }
}

QByteArray normalizedLines(QByteArrayView span, bool moves)
{
    QByteArray out;
    out.reserve(span.size() + 64);
    appendNormalized(out, span, moves);
    return out;
}

// The first line end of the bytes, CR LF when there is none.
QByteArrayView firstLineEnd(QByteArrayView bytes)
{
    // An empty view may carry a null pointer, which memchr must never see.
    if (bytes.isEmpty())
        return "\r\n";
    const char *begin = bytes.data();
    const char *end = begin + bytes.size();
    const auto *lf = static_cast<const char *>(std::memchr(begin, '\n', bytes.size()));
    // The CR is looked for only before the first LF: "a\rb\n" gives CR, "a\r\nb" gives CR LF, and
    // "a\nb" gives LF.
    const auto *cr = static_cast<const char *>(std::memchr(begin, '\r', (lf ? lf : end) - begin));
    if (cr)
        return cr + 1 == lf ? QByteArrayView("\r\n") : QByteArrayView("\r");
    return lf ? QByteArrayView("\n") : QByteArrayView("\r\n");
}

} // namespace

void GameDatabase::clear(TextEncoding encoding)
{
    m_allocated = true;
    m_encoding = encoding;
    m_source.clear();
    m_preludeEnd = 0;
    m_tail = {};
    m_lineEnd = firstLineEnd({});
    m_entries.clear();
    m_owned.clear();
    m_searchText.clear();
}

void GameDatabase::adoptSource(QByteArray bytes, TextEncoding encoding)
{
    clear(encoding);
    m_source = std::move(bytes);
    m_lineEnd = firstLineEnd(m_source);
    // Room for a game in every 400 bytes, with 64 bytes of filter text each, so a large
    // file is read without moving these tables; room never used costs no memory pages.
    const int games = int(qMin<qsizetype>(m_source.size() / 400, 1 << 24));
    m_entries.reserve(std::size_t(games));
    m_searchText.reserve(qsizetype(games) * 64, games);
}

void GameDatabase::appendImported(Span tags, Span moves)
{
    // Each game's end is set when the next game arrives, to that game's first tag byte, so the
    // bytes between two games belong to the first; the bytes before the first game form the
    // prelude.
    if (m_entries.empty())
        m_preludeEnd = tags.begin;
    else
        m_entries.back().end = tags.begin;
    const Span text{tags.begin, qMax(tags.end, moves.end)};
    // A game in a file read as Windows-1252 whose bytes are valid UTF-8 is decoded as UTF-8,
    // through encodingOf.
    const bool utf8 = m_encoding == TextEncoding::Windows1252 && spanBytes(text).isValidUtf8();
    const QByteArrayView tagBytes = spanBytes(tags);
    // The entry ends at its own text until the next game or endImport moves its end; its tag
    // values are placed only when the tags fit in MaxIndexedTags bytes.
    m_entries.push_back(
        {tags, moves, text.end, -1, false, utf8, tagBytes.size() <= MaxIndexedTags, placeValues(tagBytes)});
    // count() now includes the new entry, so it is that game's number.
    m_searchText.append(searchedValues(count()), encodingOf(m_entries.back()));
}

std::array<QByteArrayView, 6> GameDatabase::searchedValues(int game) const
{
    const auto value = [&](GameColumn column) { return columnValue(game, column).bytes; };
    return {value(GameColumn::White), value(GameColumn::Black), value(GameColumn::Event),
            value(GameColumn::Site),  value(GameColumn::Eco),   value(GameColumn::Date)};
}

void GameDatabase::markMatches(const SearchWords &words, std::vector<char> &matches) const
{
    // matches is indexed by game number minus one; the owned games are then tested on their own
    // search text.
    m_searchText.markMatches(words, matches);
    // A changed game's text in the block is the one it was read with.
    for (const OwnedText &owned : m_owned)
        matches[std::size_t(owned.game) - 1] = containsAll(owned.searchText, words);
}

bool GameDatabase::matchesAll(int game, const SearchWords &words) const
{
    const Entry *e = entry(game);
    if (!e)
        return false;
    return e->owned >= 0 ? containsAll(m_owned[e->owned].searchText, words) : m_searchText.containsAll(game - 1, words);
}

GameDatabase::ValuePlaces GameDatabase::placeValues(QByteArrayView tags)
{
    ValuePlaces places{};
    // Such an entry is not indexed, so columnValue searches its tags with tagValue each time.
    if (tags.size() > MaxIndexedTags)
        return places;
    std::array<bool, TagColumnCount> seen{};
    LineReader reader(tags, false);
    while (!reader.atEnd()) {
        const std::optional<TagLine> tag = parseTagLine(reader.next());
        if (!tag)
            continue;
        for (int i = 0; i < TagColumnCount; ++i) {
            // Column i + 1 runs from White to Eco. Only the first tag of a name counts, and a
            // missing tag leaves the place {0, 0}, which is an empty value.
            if (!seen[i] && tag->name == columnTag(GameColumn(i + 1))) {
                seen[i] = true;
                places[i] = {quint16(tag->value.data() - tags.data()), quint16(tag->value.size())};
                break;
            }
        }
    }
    return places;
}

void GameDatabase::endImport(qsizetype gamesEnd, qsizetype tailEnd)
{
    // With no games, everything up to gamesEnd is prelude; otherwise the last game ends there, and
    // the tail runs on to tailEnd.
    if (m_entries.empty())
        m_preludeEnd = gamesEnd;
    else
        m_entries.back().end = gamesEnd;
    m_tail = {gamesEnd, tailEnd};
}

int GameDatabase::appendGame(const QString &tags, const QString &moves)
{
    if (!m_allocated)
        clear();
    m_entries.push_back(Entry{});
    setOwned(count(), tags, moves);
    return count();
}

void GameDatabase::setOwned(int game, const QString &tags, const QString &moves)
{
    Entry &e = m_entries[std::size_t(game) - 1];
    if (e.owned < 0) {
        e.owned = qint32(m_owned.size());
        m_owned.append(OwnedText{});
    }
    OwnedText &owned = m_owned[e.owned];
    // A game that is already owned reuses its slot. Its tags are also kept as UTF-8, the bytes
    // that the column places point into.
    owned = {tags, moves, tags.toUtf8(), {}, game};
    e.indexed = owned.tagBytes.size() <= MaxIndexedTags;
    // The values must be placed before searchedValues runs below, because columnValue reads
    // through them.
    e.values = placeValues(owned.tagBytes);
    appendFolded(owned.searchText, searchedValues(game), TextEncoding::Utf8);
}

void GameDatabase::replaceGame(int game, const QString &tags, const QString &moves)
{
    if (!contains(game))
        return;
    setOwned(game, tags, moves);
}

QByteArrayView GameDatabase::spanBytes(Span span) const
{
    return QByteArrayView(m_source.constData() + span.begin, span.end - span.begin);
}

TextEncoding GameDatabase::encodingOf(const Entry &e) const { return e.utf8 ? TextEncoding::Utf8 : m_encoding; }

const GameDatabase::Entry *GameDatabase::entry(int game) const
{
    // Game n is m_entries[n - 1]; a number outside the database gives null, which each caller
    // below checks first.
    return contains(game) ? &m_entries[game - 1] : nullptr;
}

GameRecord GameDatabase::record(int game) const { return {tags(game), moves(game), isDeleted(game)}; }

QString GameDatabase::tags(int game) const
{
    const Entry *e = entry(game);
    if (!e)
        return {};
    if (e->owned >= 0)
        return m_owned[e->owned].tags;
    return decodeText(normalizedLines(spanBytes(e->tags), false), encodingOf(*e));
}

QString GameDatabase::moves(int game) const
{
    const Entry *e = entry(game);
    if (!e)
        return {};
    if (e->owned >= 0)
        return m_owned[e->owned].moves;
    return decodeText(normalizedLines(spanBytes(e->moves), true), encodingOf(*e));
}

bool GameDatabase::isDeleted(int game) const
{
    const Entry *e = entry(game);
    return e && e->deleted;
}

void GameDatabase::setDeleted(int game, bool deleted)
{
    if (contains(game))
        m_entries[game - 1].deleted = deleted;
}

QByteArrayView GameDatabase::tagBytes(const Entry &e) const
{
    return e.owned >= 0 ? QByteArrayView(m_owned[e.owned].tagBytes) : spanBytes(e.tags);
}

GameDatabase::EncodedBytes GameDatabase::tagSection(int game) const
{
    const Entry *e = entry(game);
    if (!e)
        return {};
    return {tagBytes(*e), e->owned >= 0 ? TextEncoding::Utf8 : encodingOf(*e)};
}

GameDatabase::EncodedBytes GameDatabase::columnValue(int game, GameColumn column) const
{
    const Entry *e = entry(game);
    if (!e || !isTagColumn(column))
        return {};
    const EncodedBytes tags = tagSection(game);
    if (!e->indexed)
        return {tagValue(tags.bytes, columnTag(column)), tags.encoding};
    const ValuePlace place = e->values[std::size_t(column) - 1];
    return {tags.bytes.sliced(place.offset, place.size), tags.encoding};
}

QString GameDatabase::listText(int game) const
{
    const Entry *e = entry(game);
    if (!e)
        return {};
    QString text;
    if (e->owned >= 0) {
        // Owned lines are joined with a space after each and empty lines dropped, like the trimmed
        // read lines below: "[A "1"]\r\n[B "2"]\r\n" gives "[A "1"] [B "2"] ".
        const QStringList lines = m_owned[e->owned].tags.split(CrLf, Qt::SkipEmptyParts);
        for (const QString &line : lines)
            text += line + QLatin1Char(' ');
    } else {
        QByteArray bytes;
        LineReader reader(spanBytes(e->tags), false);
        while (!reader.atEnd()) {
            const QByteArrayView line = trimBlanks(reader.next());
            if (!line.isEmpty()) {
                bytes.append(line);
                bytes.append(' ');
            }
        }
        text = decodeText(bytes, encodingOf(*e));
    }
    return text.isEmpty() ? QStringLiteral("??? No Tags Found ???") : text;
}

bool GameDatabase::appendBytes(int game, QByteArray &out, TextEncoding target, bool moves) const
{
    const Entry *e = entry(game);
    // A game outside the database appends nothing and counts as written.
    if (!e)
        return true;
    if (e->owned >= 0) {
        const OwnedText &owned = m_owned[e->owned];
        const std::optional<QByteArray> bytes = encodeText(moves ? owned.moves : owned.tags, target);
        if (!bytes)
            return false;
        out.append(*bytes);
        return true;
    }
    const QByteArrayView span = spanBytes(moves ? e->moves : e->tags);
    // Otherwise the bytes pass through a QString, and false means some character cannot be held in
    // the target encoding; an owned game fails the same way above.
    if (sameBytes(encodingOf(*e), target)) {
        appendNormalized(out, span, moves);
        return true;
    }
    const std::optional<QByteArray> converted =
        encodeText(decodeText(normalizedLines(span, moves), encodingOf(*e)), target);
    if (!converted)
        return false;
    out.append(*converted);
    return true;
}

bool GameDatabase::appendTagBytes(int game, QByteArray &out, TextEncoding target) const
{
    return appendBytes(game, out, target, false);
}

bool GameDatabase::appendMoveBytes(int game, QByteArray &out, TextEncoding target) const
{
    return appendBytes(game, out, target, true);
}

QByteArrayView GameDatabase::prelude() const { return spanBytes({0, m_preludeEnd}); }

QByteArrayView GameDatabase::tail() const { return spanBytes(m_tail); }

std::optional<QByteArrayView> GameDatabase::originalBytes(int game) const
{
    const Entry *e = entry(game);
    if (!e || e->owned >= 0)
        return std::nullopt;
    // The span runs from the game's tags to the next game's start, so the text between games comes
    // with it.
    return spanBytes({e->tags.begin, e->end});
}

QByteArray GameDatabase::exportBytes(int game) const
{
    const Entry *e = entry(game);
    if (!e || e->owned < 0)
        return {};
    const OwnedText &owned = m_owned[e->owned];
    // Tags, movetext and CR LF, in the database's encoding when it can hold them, otherwise as
    // UTF-8.
    const QString text = owned.tags + owned.moves + CrLf;
    if (std::optional<QByteArray> bytes = encodeText(text, m_encoding))
        return *bytes;
    return *encodeText(text, TextEncoding::Utf8);
}

QByteArrayView GameDatabase::lineEnd() const { return m_lineEnd; }

qsizetype GameDatabase::memoryUsage() const
{
    qsizetype bytes =
        m_source.capacity() + qsizetype(m_entries.capacity() * sizeof(Entry)) + m_searchText.memoryUsage();
    for (const OwnedText &owned : m_owned)
        bytes += (owned.tags.capacity() + owned.moves.capacity()) * qsizetype(sizeof(QChar)) + owned.tagBytes.capacity()
                 + owned.searchText.capacity();
    return bytes;
}

} // namespace pavisto
