/*
 * Stores a table as one flat list of strings that begins with the column headers.
 */
#include "stat_grid.h"

#include <utility>

namespace qvr::analysis {

StatGrid::StatGrid(const QStringList& headers)
    : columns_(int(headers.size()))
    , cells_(headers.begin(), headers.end())
{
}

void StatGrid::setRowCount(int rows)
{
    // The headers take up one row, so the table keeps at least that.
    if (rows < 1)
        rows = 1;
    rows_ = rows;
    cells_.resize(std::size_t(rows) * std::size_t(columns_));
}

void StatGrid::clearRow(int row)
{
    for (int c = 0; c < columns_; ++c)
        cells_[index(row, c)].clear();
}

// Columns before fromColumn stay in place while the rest of the two rows trade contents.
void StatGrid::swapRows(int a, int b, int fromColumn)
{
    for (int c = fromColumn; c < columns_; ++c)
        std::swap(cells_[index(a, c)], cells_[index(b, c)]);
}

} // namespace qvr::analysis
