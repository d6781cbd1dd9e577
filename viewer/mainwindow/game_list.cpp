// The game list: its columns, the quick filter and its count, the selection kept on
// the same game while the list is sorted, filtered or refilled, and the column widths
// kept between runs.

#include "frmmain.h"

#include "viewer/database/game_list_model.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>

namespace {

// The key in the ini file beside the startup file that holds the header's saved state.
const QString ColumnsKey = QStringLiteral("GameList/Columns");

// Draws a game marked as deleted struck through and greyed.
class DeletedGameDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base class fills the option first, so rows not marked as deleted keep the default
        // styling untouched.
        if (!index.data(pavisto::GameListModel::DeletedRole).toBool())
            return;
        option->font.setStrikeOut(true);
        option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Disabled, QPalette::Text));
    }
};

} // namespace

void FrmMain::buildGameList()
{
    QTableView *view = m_lstPGNFiles;
    view->setModel(m_gameList);
    view->setItemDelegate(new DeletedGameDelegate(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setShowGrid(false);
    view->setAlternatingRowColors(true);
    // Rows of one fixed height, so a list of a million games scrolls without
    // measuring any row.
    QHeaderView *rows = view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(view->fontMetrics().height() + 4);
    QHeaderView *columns = view->horizontalHeader();
    columns->setSectionsMovable(true);
    columns->setHighlightSections(false);
    columns->setStretchLastSection(true);
    // One default width per logical column, indexed by column number; the last section stretches
    // to fill the view whatever its width here.
    const int widths[pavisto::GameColumnCount] = {56, 150, 150, 56, 80, 150, 120, 50, 44, 50};
    for (int column = 0; column < pavisto::GameColumnCount; ++column)
        columns->resizeSection(column, widths[column]);
    // The indicator is set before sorting is enabled because enabling sorting sorts at once by the
    // current indicator, so the list opens on column 0 ascending.
    columns->setSortIndicator(0, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    // Runs after the defaults so that saved widths, column order and sort override them; with
    // nothing saved the defaults stay.
    restoreGameListColumns();

    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &FrmMain::lstPGNFiles_Click);
    connect(view, &QTableView::doubleClicked, this, [this] {
        // While a prompt is open, a double-click is ignored, so LoadGame is never re-entered from
        // inside a dialog's event loop.
        if (!m_prompts.isOpen())
            LoadGame();
    });
    // A sort, a filter or a refill rebuilds the rows; the selection follows the game,
    // and comes back to it when a filter that hid it is changed.
    connect(m_gameList, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // With no row selected, for example when a filter hid the game, the remembered game is
        // kept rather than cleared.
        if (selectedGame() > 0)
            m_listSelection = selectedGame();
    });
    connect(m_gameList, &QAbstractItemModel::modelReset, this, [this] {
        updateListCount();
        // An empty database forgets the remembered game; otherwise selectGame reselects it, or
        // clears the selection if the new rows do not hold it.
        if (m_gameList->totalCount() == 0)
            m_listSelection = -1;
        else if (m_listSelection > 0)
            selectGame(m_listSelection);
        UpdateCommandState();
    });

    m_txtQuickFilter = new QLineEdit(this);
    m_txtQuickFilter->setObjectName(QStringLiteral("txtQuickFilter"));
    m_txtQuickFilter->setPlaceholderText(QStringLiteral("Filter: player, event, site, ECO, date"));
    m_txtQuickFilter->setToolTip(QStringLiteral("Shows only the games whose players, event, site, ECO or date "
                                                "contain every word typed here"));
    m_txtQuickFilter->setClearButtonEnabled(true);
    m_txtQuickFilter->setMaximumWidth(260);
    // Each keystroke refilters the model; its reset then updates the count and restores the
    // selection.
    connect(m_txtQuickFilter, &QLineEdit::textChanged, m_gameList, &pavisto::GameListModel::setFilterText);
    m_lblListCount = new QLabel(this);
    m_lblListCount->setObjectName(QStringLiteral("lblListCount"));
    m_lblListCount->setContentsMargins(6, 0, 6, 0);
    auto *spacer = new QWidget(this);
    // The expanding spacer pushes the filter box and the count to the toolbar's far end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);
    m_toolbar->addWidget(m_txtQuickFilter);
    m_toolbar->addWidget(m_lblListCount);
    updateListCount();
}

void FrmMain::updateListCount()
{
    // Shows the rows the filter passes against all games, e.g. 12 rows of 340 games gives "12 of
    // 340 games".
    m_lblListCount->setText(QStringLiteral("%1 of %2 games").arg(m_gameList->rowCount()).arg(m_gameList->totalCount()));
}

int FrmMain::selectedGame() const
{
    const int game = m_gameList->gameAt(listIndex());
    // Any non-positive result from gameAt, as for no current row, becomes -1, so callers only test
    // for a value above zero.
    return game > 0 ? game : -1;
}

void FrmMain::selectGame(int game)
{
    // A negative row means the filter hides the game; the selection is then cleared so it does not
    // rest on another game.
    const int row = m_gameList->rowOf(game);
    if (row >= 0)
        selectListIndex(row);
    else
        m_lstPGNFiles->selectionModel()->clear();
}

QString FrmMain::gameListColumnsFile() const
{
    return QFileInfo(m_startupFile.filePath()).dir().filePath(QStringLiteral("pavisto-list.ini"));
}

void FrmMain::restoreGameListColumns()
{
    const QSettings settings(gameListColumnsFile(), QSettings::IniFormat);
    const QByteArray state = settings.value(ColumnsKey).toByteArray();
    QHeaderView *columns = m_lstPGNFiles->horizontalHeader();
    // Empty or unreadable state leaves the defaults; on success the model is sorted by the
    // restored indicator so the rows match the arrow the header shows.
    if (!state.isEmpty() && columns->restoreState(state))
        m_gameList->sort(columns->sortIndicatorSection(), columns->sortIndicatorOrder());
}

void FrmMain::saveGameListColumns() const
{
    QSettings settings(gameListColumnsFile(), QSettings::IniFormat);
    // The header state records the column widths, their order and the sort column and direction.
    settings.setValue(ColumnsKey, m_lstPGNFiles->horizontalHeader()->saveState());
}
