#pragma once

#include "game_list_order.h"

#include <QAbstractTableModel>

namespace pavisto {

class GameDatabase;

// The game list lstPGNFiles: one row per game the quick filter keeps, in the order of
// the sort column, one column per GameColumn. A row's texts are built from the game's
// tag section when the view asks for them, so the list costs a few bytes per game
// whatever the size of the database.
class GameListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // True for a game marked as deleted (any column).
    static constexpr int DeletedRole = Qt::UserRole;
    // The game's number (any column).
    static constexpr int GameRole = Qt::UserRole + 1;

    explicit GameListModel(const GameDatabase &games, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // One row per game of the database the filter keeps.
    void refill();
    // No rows.
    void clear();
    // Keeps the rows of the games whose players, event, site, ECO or date hold every
    // word of the text.
    void setFilterText(const QString &text);
    QString filterText() const { return m_order.filter(); }

    // Games in the database.
    int totalCount() const { return m_order.total(); }
    // The game a row shows, 0 for none; the row of a game, -1 when it is not listed.
    int gameAt(int row) const { return m_order.gameAt(row); }
    int rowOf(int game) const { return m_order.rowOf(game); }
    // Repaints the row of a game whose deleted mark changed.
    void gameMarked(int game);

    qsizetype memoryUsage() const { return m_order.memoryUsage(); }

private:
    const GameDatabase &m_games;
    GameListOrder m_order;
};

} // namespace pavisto
