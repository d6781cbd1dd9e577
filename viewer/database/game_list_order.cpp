#include "game_list_order.h"

#include "game_database.h"
#include "movetext_plies.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace pavisto {
namespace {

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
bool narrows(const SearchWords &from, const SearchWords &to)
{
    return !from.empty() && std::all_of(from.begin(), from.end(), [&](const QByteArray &old) {
        return std::any_of(to.begin(), to.end(), [&](const QByteArray &word) { return word.contains(old); });
    });
}

// The quick filter's words: the text split at blanks, each case-folded as UTF-8.
SearchWords filterWords(const QString &text)
{
    SearchWords words;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &word : text.toCaseFolded().split(blanks, Qt::SkipEmptyParts))
        words.push_back(word.toUtf8());
    return words;
}

} // namespace

void GameListOrder::reload()
{
    m_sorted.resize(std::size_t(m_games.isAllocated() ? m_games.count() : 0));
    m_plies.assign(m_sorted.size(), -1);
    applySort();
    applyFilter();
}

void GameListOrder::clear()
{
    m_filteredBy.clear();
    m_sorted = {};
    m_visible = {};
    m_plies = {};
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
    return qsizetype((m_sorted.capacity() + m_visible.capacity()) * sizeof(int));
}

int GameListOrder::plies(int game) const
{
    if (game < 1 || std::size_t(game) > m_plies.size())
        return 0;
    int &plies = m_plies[std::size_t(game) - 1];
    if (plies < 0)
        plies = movetextPlies(m_games.moves(game));
    return plies;
}

// Each distinct value is sorted once, then every game takes its value's rank.
std::vector<int> GameListOrder::valueRanks() const
{
    const bool numeric = m_sortColumn == GameColumn::Round;
    std::unordered_map<std::string_view, int> numbers;
    std::vector<SortKey> values;
    std::vector<int> ranks(m_sorted.size());
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const QByteArrayView text = m_games.columnValue(int(i) + 1, m_sortColumn).bytes;
        const auto [found, added] =
            numbers.try_emplace(std::string_view(text.data(), std::size_t(text.size())), int(values.size()));
        if (added)
            values.push_back({numeric ? numberPrefix(text) : textPrefix(text), text, found->second});
        ranks[i] = found->second;
    }
    std::sort(values.begin(), values.end(), keyLess);
    // Values equal but for letter case share a rank.
    std::vector<int> rankOf(values.size());
    int rank = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k > 0 && keyLess(values[k - 1], values[k]))
            ++rank;
        rankOf[std::size_t(values[k].value)] = rank;
    }
    for (int &r : ranks)
        r = rankOf[std::size_t(r)];
    return ranks;
}

// Games take their places by rank, each rank's games in file order, so games with
// equal values keep the file's order in both directions.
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
    std::vector<int> ranks;
    if (m_sortColumn == GameColumn::Plies) {
        std::transform(m_sorted.begin(), m_sorted.end(), std::back_inserter(ranks),
                       [this](int game) { return plies(game); });
    } else {
        ranks = valueRanks();
    }
    const int top = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
    if (m_descending) {
        for (int &r : ranks)
            r = top - r;
    }
    // A counting sort by rank.
    std::vector<int> next(std::size_t(top) + 2, 0);
    for (const int r : ranks)
        ++next[std::size_t(r) + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    for (std::size_t i = 0; i < ranks.size(); ++i)
        m_sorted[std::size_t(next[std::size_t(ranks[i])]++)] = int(i) + 1;
}

void GameListOrder::applyFilter()
{
    if (m_words.empty()) {
        m_filteredBy.clear();
        m_visible = m_sorted;
        return;
    }
    // Typing on only narrows the list: when few games are listed, those are tried
    // again rather than all.
    if (narrows(m_filteredBy, m_words) && m_visible.size() <= m_sorted.size() / 8) {
        std::erase_if(m_visible, [&](int game) { return !m_games.matchesAll(game, m_words); });
        m_filteredBy = m_words;
        return;
    }
    std::vector<char> matches(m_sorted.size(), 0);
    m_games.markMatches(m_words, matches);
    m_visible.clear();
    for (const int game : m_sorted) {
        if (matches[std::size_t(game) - 1])
            m_visible.push_back(game);
    }
    m_filteredBy = m_words;
}

} // namespace pavisto
