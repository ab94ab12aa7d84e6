#pragma once

// The character grid of the clean-up window: 16 x 14 cells of 18 x 18 pixels over the
// Windows-1251 codes 32 to 255; a marked cell is filled red before its character is drawn.

#include <QWidget>

namespace scribe {

class SymbolMarks;

class SymbolGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCell = 18;
    static constexpr int kLine = 1; // grid line between cells

    explicit SymbolGrid(const SymbolMarks* marks, QWidget* parent = nullptr);
    QRect cellRect(int column, int row) const;
    // -1 outside every cell (on a grid line or past the grid).
    int codeAt(const QPoint& pos) const;
    QSize sizeHint() const override;

signals:
    void cellClicked(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const SymbolMarks* marks_;
};

} // namespace scribe
