/*
 * Serves the game list to Qt views from a GameDatabase it only reads, with a GameListOrder mapping
 * each row to a game number. data() first turns the row into a game, then answers the Number and
 * Plies columns itself and every other column from the value the database noted for that game.
 * Sort, refill, clear and setFilterText each wrap their change of the order in
 * beginResetModel/endResetModel, so attached views throw away all rows and ask again. gameMarked
 * only repaints one row, since a deleted mark changes no order.
 */
#include "game_list_model.h"

#include "game_database.h"

namespace pavisto {

GameListModel::GameListModel(const GameDatabase &games, QObject *parent)
    : QAbstractTableModel(parent), m_games(games), m_order(games)
{}

int GameListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_order.size(); }

int GameListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : GameColumnCount; }

QVariant GameListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // checkIndex has already rejected rows outside the list, so this never yields the 0 that
    // gameAt gives for such rows.
    const int game = m_order.gameAt(index.row());
    const auto column = GameColumn(index.column());
    switch (role) {
    case Qt::DisplayRole: {
        if (column == GameColumn::Number)
            return game;
        // Counted from the movetext the first time a row asks, then kept by m_order.
        if (column == GameColumn::Plies)
            return m_order.plies(game);
        const GameDatabase::EncodedBytes value = m_games.columnValue(game, column);
        return tagText(value.bytes, value.encoding);
    }
    // The game's tag lines as the list has always shown them.
    case Qt::ToolTipRole: return m_games.listText(game);
    case Qt::TextAlignmentRole:
        // Number and Plies hold counts, so they are right-aligned; the other columns keep the
        // view's alignment.
        if (!isTagColumn(column))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case DeletedRole: return m_games.isDeleted(game);
    case GameRole: return game;
    default: return {};
    }
}

QVariant GameListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= GameColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return columnTitle(GameColumn(section));
}

void GameListModel::sort(int column, Qt::SortOrder order)
{
    // An out-of-range column leaves the order and the views untouched, with no reset.
    if (column < 0 || column >= GameColumnCount)
        return;
    beginResetModel();
    m_order.sort(GameColumn(column), order == Qt::DescendingOrder);
    endResetModel();
}

void GameListModel::refill()
{
    beginResetModel();
    m_order.reload();
    endResetModel();
}

void GameListModel::clear()
{
    beginResetModel();
    m_order.clear();
    endResetModel();
}

void GameListModel::setFilterText(const QString &text)
{
    beginResetModel();
    m_order.setFilter(text);
    endResetModel();
}

void GameListModel::gameMarked(int game)
{
    // A game the quick filter hides has row -1, so nothing is emitted for it.
    const int row = m_order.rowOf(game);
    if (row >= 0)
        Q_EMIT dataChanged(index(row, 0), index(row, GameColumnCount - 1));
}

} // namespace pavisto
