#include "game_list_order.h"

#include "game_database.h"
#include "line_reader.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace pavisto {
namespace {

// The tags the quick filter looks at, in the order their values are kept.
constexpr std::array<QByteArrayView, 6> FilterTags{"White", "Black", "Event", "Site", "ECO", "Date"};

// A sort key: the first bytes of the value, lower-cased and packed so that comparing
// two numbers compares the bytes, and the whole value for ties. A Round's key packs
// the number it starts with, so round 10 follows round 9.
struct SortKey {
    quint64 prefix = 0;
    QByteArrayView text;
    int game = 0;
};

quint64 textPrefix(QByteArrayView text)
{
    quint64 prefix = 0;
    for (int i = 0; i < 8; ++i) {
        unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        if (c >= 'A' && c <= 'Z')
            c += 0x20;
        prefix = prefix << 8 | c;
    }
    return prefix;
}

quint64 numberPrefix(QByteArrayView text)
{
    if (text.isEmpty() || text[0] < '0' || text[0] > '9')
        return ~quint64(0);
    quint64 number = 0;
    for (qsizetype i = 0; i < text.size() && i < 18 && text[i] >= '0' && text[i] <= '9'; ++i)
        number = number * 10 + quint64(text[i] - '0');
    return number;
}

// Compares ignoring the letter case of ASCII letters.
int compareFolded(QByteArrayView a, QByteArrayView b)
{
    const qsizetype size = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < size; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        x += (static_cast<unsigned char>(x - 'A') < 26) ? 0x20 : 0;
        y += (static_cast<unsigned char>(y - 'A') < 26) ? 0x20 : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool keyLess(const SortKey &a, const SortKey &b)
{
    if (a.prefix != b.prefix)
        return a.prefix < b.prefix;
    return compareFolded(a.text, b.text) < 0;
}

// The quick filter's words: the text split at blanks, each case-folded as UTF-8.
std::vector<QByteArray> filterWords(const QString &text)
{
    std::vector<QByteArray> words;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &word : text.toCaseFolded().split(blanks, Qt::SkipEmptyParts))
        words.push_back(word.toUtf8());
    return words;
}

} // namespace

void FilterText::clear()
{
    m_text = QByteArray();
    m_starts = {};
}

void FilterText::build(const GameDatabase &games)
{
    clear();
    const int count = games.count();
    m_starts.reserve(std::size_t(count) + 1);
    m_starts.push_back(0);
    m_text.reserve(qsizetype(count) * 64);
    QByteArray scratch;
    for (int game = 1; game <= count; ++game) {
        const GameDatabase::TagSection section = games.tagSection(game, scratch);
        std::array<QByteArrayView, FilterTags.size()> values;
        LineReader reader(section.bytes, false);
        while (!reader.atEnd()) {
            const std::optional<TagLine> tag = parseTagLine(reader.next());
            if (!tag)
                continue;
            const auto *field = std::find(FilterTags.begin(), FilterTags.end(), tag->name);
            if (field != FilterTags.end() && !values[field - FilterTags.begin()].data())
                values[field - FilterTags.begin()] = tag->value;
        }
        const qsizetype start = m_text.size();
        for (const QByteArrayView value : values) {
            m_text.append(value);
            m_text.append('\n');
        }
        // Names outside ASCII are folded as text, in UTF-8 like the words searched for.
        if (lowerAscii(m_text.data() + start, m_text.size() - start)) {
            const QString folded = decodeText(QByteArrayView(m_text).sliced(start), section.encoding).toCaseFolded();
            m_text.truncate(start);
            m_text.append(folded.toUtf8());
        }
        m_starts.push_back(m_text.size());
    }
}

bool FilterText::gameContains(int game, const QByteArray &word) const
{
    const qsizetype start = m_starts[std::size_t(game) - 1];
    const qsizetype end = m_starts[std::size_t(game)];
    return memmem(m_text.constData() + start, std::size_t(end - start), word.constData(), std::size_t(word.size()));
}

// The longest word is searched through the whole block; only the games it is found in
// are tried for the other words. No word holds a line feed, so no match runs from one
// value or game into the next.
void FilterText::markMatches(const std::vector<QByteArray> &words, std::vector<char> &matches) const
{
    if (words.empty() || !isBuilt())
        return;
    const QByteArray &longest = *std::max_element(
        words.begin(), words.end(), [](const QByteArray &a, const QByteArray &b) { return a.size() < b.size(); });
    const char *const base = m_text.constData();
    const qsizetype size = m_text.size();
    auto gameEnd = m_starts.begin() + 1;
    qsizetype from = 0;
    while (from < size) {
        const void *hit =
            memmem(base + from, std::size_t(size - from), longest.constData(), std::size_t(longest.size()));
        if (!hit)
            break;
        const qsizetype position = static_cast<const char *>(hit) - base;
        gameEnd = std::upper_bound(gameEnd, m_starts.end(), position);
        const int game = int(gameEnd - m_starts.begin());
        const bool all = std::all_of(words.begin(), words.end(), [&](const QByteArray &word) {
            return &word == &longest || gameContains(game, word);
        });
        if (all)
            matches[std::size_t(game) - 1] = 1;
        from = *gameEnd;
    }
}

qsizetype FilterText::memoryUsage() const
{
    return m_text.capacity() + qsizetype(m_starts.capacity() * sizeof(qsizetype));
}

void GameListOrder::reload()
{
    m_text.clear();
    m_sorted.resize(std::size_t(m_games.isAllocated() ? m_games.count() : 0));
    applySort();
    applyFilter();
}

void GameListOrder::clear()
{
    m_text.clear();
    m_sorted = {};
    m_visible = {};
}

void GameListOrder::sort(GameColumn column, bool descending)
{
    m_sortColumn = column;
    m_descending = descending;
    applySort();
    applyFilter();
}

void GameListOrder::setFilter(const QString &text)
{
    m_filter = text;
    m_words = filterWords(text);
    applyFilter();
}

int GameListOrder::gameAt(int row) const { return row >= 0 && row < size() ? m_visible[std::size_t(row)] : 0; }

int GameListOrder::rowOf(int game) const
{
    const auto found = std::find(m_visible.begin(), m_visible.end(), game);
    return found == m_visible.end() ? -1 : int(found - m_visible.begin());
}

qsizetype GameListOrder::memoryUsage() const
{
    return m_text.memoryUsage() + qsizetype((m_sorted.capacity() + m_visible.capacity()) * sizeof(int));
}

void GameListOrder::applySort()
{
    std::iota(m_sorted.begin(), m_sorted.end(), 1);
    if (m_sortColumn != GameColumn::Number) {
        const QByteArrayView tag = columnTag(m_sortColumn);
        const bool numeric = m_sortColumn == GameColumn::Round;
        std::vector<SortKey> keys(m_sorted.size());
        // A changed game's tags are built for the sort; moving the buffer into
        // `built` keeps the bytes where the key's view points.
        std::vector<QByteArray> built;
        QByteArray scratch;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const GameDatabase::TagSection section = m_games.tagSection(int(i) + 1, scratch);
            const QByteArrayView value = tagValue(section.bytes, tag);
            keys[i] = {numeric ? numberPrefix(value) : textPrefix(value), value, int(i) + 1};
            if (!scratch.isEmpty())
                built.push_back(std::move(scratch));
            scratch = QByteArray();
        }
        // The keys are sorted themselves, not their games' numbers, so each comparison
        // reads two keys side by side in memory.
        if (m_descending)
            std::stable_sort(keys.begin(), keys.end(),
                             [](const SortKey &a, const SortKey &b) { return keyLess(b, a); });
        else
            std::stable_sort(keys.begin(), keys.end(), keyLess);
        std::transform(keys.begin(), keys.end(), m_sorted.begin(), [](const SortKey &key) { return key.game; });
    } else if (m_descending) {
        std::reverse(m_sorted.begin(), m_sorted.end());
    }
}

void GameListOrder::applyFilter()
{
    if (m_words.empty()) {
        m_visible = m_sorted;
        return;
    }
    if (!m_text.isBuilt())
        m_text.build(m_games);
    std::vector<char> matches(m_sorted.size(), 0);
    m_text.markMatches(m_words, matches);
    m_visible.clear();
    for (const int game : m_sorted) {
        if (matches[std::size_t(game) - 1])
            m_visible.push_back(game);
    }
}

} // namespace pavisto
