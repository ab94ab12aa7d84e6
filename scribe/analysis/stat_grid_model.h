#pragma once

// Shows a StatGrid in a table view: grid row 0 becomes the header, column 0 is drawn as the fixed
// column. The view asks only for the cells it paints, so tables of a few hundred thousand rows
// appear at once.

#include "stat_grid.h"

#include <QAbstractTableModel>

namespace qvr::analysis {

class StatGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StatGridModel(QObject* parent = nullptr);

    // The grid must outlive the model; call sync() after changing it. The column count of a grid
    // never changes, so the header keeps the widths the user gave the columns.
    void setGrid(const StatGrid* grid);
    void sync();
    // Grid rows first..last (1-based, as in the grid) have new contents; the row count is unchanged.
    void rowsChanged(int first, int last);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const StatGrid* grid_ = nullptr;
    int shownRows_ = 0;
};

} // namespace qvr::analysis
