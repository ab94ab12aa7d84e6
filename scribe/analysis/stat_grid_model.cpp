/*
 * Presents a borrowed grid as a table model in which model row r is grid row r + 1, because grid
 * row 0 supplies the header texts. The row count reported to the view is held in shownRows_ and
 * moves only between a begin and end notification. After the grid changes, sync() brings that
 * count up to date, while rowsChanged() only announces new texts.
 */
#include "stat_grid_model.h"

#include <QGuiApplication>
#include <QPalette>

namespace qvr::analysis {

StatGridModel::StatGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void StatGridModel::setGrid(const StatGrid* grid)
{
    beginResetModel();
    grid_ = grid;
    shownRows_ = grid ? grid->rowCount() - 1 : 0;
    endResetModel();
}

void StatGridModel::sync()
{
    const int rows = grid_ ? grid_->rowCount() - 1 : 0;
    if (rows > shownRows_) {
        // With 3 rows shown and 5 data rows in the grid, rows 3..4 are announced; Qt wants the
        // range before the count changes.
        beginInsertRows({}, shownRows_, rows - 1);
        shownRows_ = rows;
        endInsertRows();
    } else if (rows < shownRows_) {
        beginRemoveRows({}, rows, shownRows_ - 1);
        shownRows_ = rows;
        endRemoveRows();
    }
    // Rows that stayed may hold new texts too, so the whole table is reported.
    if (shownRows_ > 0 && grid_->columnCount() > 0)
        emit dataChanged(index(0, 0), index(shownRows_ - 1, grid_->columnCount() - 1));
}

void StatGridModel::rowsChanged(int first, int last)
{
    if (!grid_ || first > last || first < 1 || last > shownRows_)
        return;
    emit dataChanged(index(first - 1, 0), index(last - 1, grid_->columnCount() - 1));
}

int StatGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int StatGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !grid_ ? 0 : grid_->columnCount();
}

QVariant StatGridModel::data(const QModelIndex& index, int role) const
{
    // The grid may have shrunk before sync() runs, so the row is checked against the grid itself,
    // not shownRows_.
    if (!grid_ || !index.isValid() || index.row() + 1 >= grid_->rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return grid_->cell(index.row() + 1, index.column());
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QGuiApplication::palette().button();
    return {};
}

QVariant StatGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!grid_ || role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < grid_->columnCount() ? QVariant(grid_->cell(0, section)) : QVariant();
    return section + 1;
}

Qt::ItemFlags StatGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The fixed column cannot be selected, as in a grid with a fixed column.
    return index.column() == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace qvr::analysis
