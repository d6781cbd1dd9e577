#pragma once

#include "game_columns.h"
#include "search_text.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace pavisto {

class GameDatabase;

// The order of the game list: the games of the database sorted by a column (stable,
// so games with equal values keep their file order) and narrowed by the quick filter.
// Row r of the list shows game gameAt(r).
class GameListOrder final {
public:
    explicit GameListOrder(const GameDatabase &games) : m_games(games) {}

    // Every game of the database again, sorted and filtered as before; games added or
    // changed since are sorted and filtered by their new texts.
    void reload();
    // No games.
    void clear();

    void sort(GameColumn column, bool descending);
    GameColumn sortColumn() const { return m_sortColumn; }
    bool sortDescending() const { return m_descending; }

    // Keeps the games whose players, event, site, ECO or date hold every word of the
    // text, ignoring letter case; a text of blanks keeps all.
    void setFilter(const QString &text);
    QString filter() const { return m_filter; }

    // Games in the list and in the database.
    int size() const { return int(m_visible.size()); }
    int total() const { return int(m_sorted.size()); }
    // The game of a row; 0 for a row outside the list.
    int gameAt(int row) const;
    // The row of a game; -1 when the game is not in the list.
    int rowOf(int game) const;

    // The plies of a game's movetext, counted the first time they are asked for.
    int plies(int game) const;

    // Bytes held beyond the database.
    qsizetype memoryUsage() const;

private:
    void applySort();
    void applyFilter();
    // For every game (index game - 1) its place among the sort column's values: games
    // that compare equal share one.
    std::vector<int> valueRanks() const;

    const GameDatabase &m_games;
    GameColumn m_sortColumn = GameColumn::Number;
    bool m_descending = false;
    QString m_filter;
    SearchWords m_words;
    SearchWords m_filteredBy;         // the words m_visible was narrowed by; none for all games
    std::vector<int> m_sorted;        // all games in sort order
    std::vector<int> m_visible;       // those the filter keeps, in sort order
    mutable std::vector<int> m_plies; // per game, -1 until counted
};

} // namespace pavisto
