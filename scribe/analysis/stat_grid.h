#pragma once

// The cells of one statistics table, laid out as the window shows them: row 0 holds the headers,
// column 0 the row number. Kept apart from the widgets so the tables can be filled, sorted and
// checked without a window.

#include <QString>
#include <QStringList>
#include <vector>

namespace qvr::analysis {

class StatGrid {
public:
    explicit StatGrid(const QStringList& headers = {});

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }
    // Rows kept keep their cells; added rows start empty.
    void setRowCount(int rows);

    const QString& cell(int row, int column) const { return cells_[index(row, column)]; }
    QString& cell(int row, int column) { return cells_[index(row, column)]; }
    void setCell(int row, int column, const QString& text) { cells_[index(row, column)] = text; }

    // Empties every cell of one row.
    void clearRow(int row);
    // Swaps the contents of two rows from the given column on.
    void swapRows(int a, int b, int fromColumn);

private:
    std::size_t index(int row, int column) const { return std::size_t(row) * std::size_t(columns_) + column; }

    int rows_ = 1;
    int columns_ = 0;
    std::vector<QString> cells_;
};

} // namespace qvr::analysis
