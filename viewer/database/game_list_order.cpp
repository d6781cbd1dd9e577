#include "game_list_order.h"

#include "game_database.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace pavisto {
namespace {

// The columns the quick filter looks at, in the order their values are kept.
constexpr std::array<GameColumn, 6> FilterColumns{GameColumn::White, GameColumn::Black, GameColumn::Event,
                                                  GameColumn::Site,  GameColumn::Eco,   GameColumn::Date};

// A sort key of one distinct value: its first bytes, lower-cased and packed so that
// comparing two numbers compares the bytes, and the whole value for ties. A Round's key
// packs the number it starts with, so round 10 follows round 9.
struct SortKey {
    quint64 prefix = 0;
    QByteArrayView text;
    int value = 0; // the value's number in the order the games first show it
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

// True when every game holding all of `to` holds all of `from`: each word of `from`
// is part of a word of `to`, as when the user types on.
bool narrows(const std::vector<QByteArray> &from, const std::vector<QByteArray> &to)
{
    return !from.empty() && std::all_of(from.begin(), from.end(), [&](const QByteArray &old) {
        return std::any_of(to.begin(), to.end(), [&](const QByteArray &word) { return word.contains(old); });
    });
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
    for (int game = 1; game <= count; ++game) {
        const qsizetype start = m_text.size();
        for (const GameColumn column : FilterColumns) {
            m_text.append(games.columnValue(game, column).bytes);
            m_text.append('\n');
        }
        // Names outside ASCII are folded as text, in UTF-8 like the words searched for.
        if (lowerAscii(m_text.data() + start, m_text.size() - start)) {
            const QString folded =
                decodeText(QByteArrayView(m_text).sliced(start), games.tagSection(game).encoding).toCaseFolded();
            m_text.truncate(start);
            m_text.append(folded.toUtf8());
        }
        m_starts.push_back(m_text.size());
    }
}

bool FilterText::gameContainsAll(int game, const std::vector<QByteArray> &words) const
{
    return std::all_of(words.begin(), words.end(), [&](const QByteArray &word) { return gameContains(game, word); });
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
        if (gameContainsAll(game, words))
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
    m_filteredBy.clear();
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

// Each distinct value is sorted once; the games then take their places by their
// value's rank, in file order, so games with equal values keep the file's order in
// both directions.
void GameListOrder::applySort()
{
    // The list is filtered afresh in the new order.
    m_filteredBy.clear();
    std::iota(m_sorted.begin(), m_sorted.end(), 1);
    if (m_sortColumn == GameColumn::Number) {
        if (m_descending)
            std::reverse(m_sorted.begin(), m_sorted.end());
        return;
    }
    const bool numeric = m_sortColumn == GameColumn::Round;
    std::unordered_map<std::string_view, int> numbers;
    std::vector<SortKey> values;
    std::vector<int> valueOf(m_sorted.size());
    for (std::size_t i = 0; i < valueOf.size(); ++i) {
        const QByteArrayView text = m_games.columnValue(int(i) + 1, m_sortColumn).bytes;
        const auto [found, added] =
            numbers.try_emplace(std::string_view(text.data(), std::size_t(text.size())), int(values.size()));
        if (added)
            values.push_back({numeric ? numberPrefix(text) : textPrefix(text), text, found->second});
        valueOf[i] = found->second;
    }
    std::sort(values.begin(), values.end(), keyLess);
    // Values equal but for letter case share a rank.
    std::vector<int> rank(values.size());
    int ranks = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k > 0 && keyLess(values[k - 1], values[k]))
            ++ranks;
        rank[std::size_t(values[k].value)] = ranks;
    }
    if (m_descending) {
        for (int &r : rank)
            r = ranks - r;
    }
    // A counting sort by rank: each rank's games in file order.
    std::vector<int> next(std::size_t(ranks) + 2, 0);
    for (const int value : valueOf)
        ++next[std::size_t(rank[std::size_t(value)]) + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    for (std::size_t i = 0; i < valueOf.size(); ++i)
        m_sorted[std::size_t(next[std::size_t(rank[std::size_t(valueOf[i])])]++)] = int(i) + 1;
}

void GameListOrder::applyFilter()
{
    if (m_words.empty()) {
        m_filteredBy.clear();
        m_visible = m_sorted;
        return;
    }
    if (!m_text.isBuilt())
        m_text.build(m_games);
    // Typing on only narrows the list: the games listed are tried again, not all.
    if (narrows(m_filteredBy, m_words)) {
        std::erase_if(m_visible, [&](int game) { return !m_text.gameContainsAll(game, m_words); });
        m_filteredBy = m_words;
        return;
    }
    std::vector<char> matches(m_sorted.size(), 0);
    m_text.markMatches(m_words, matches);
    m_visible.clear();
    for (const int game : m_sorted) {
        if (matches[std::size_t(game) - 1])
            m_visible.push_back(game);
    }
    m_filteredBy = m_words;
}

} // namespace pavisto
