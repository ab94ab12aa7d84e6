/*
 * Draws the character codes as a fixed grid and turns left clicks into codes. cellRect and codeAt
 * use the same pitch, so painting and hit testing agree. The widget only reads the marks: a click
 * emits cellClicked, and the receiver has to change the marks and ask for a repaint.
 */
#include "SymbolGrid.h"

#include "QVR_StringList.h"
#include "SymbolMarks.h"

#include <QMouseEvent>
#include <QPainter>

namespace scribe {

namespace {

    constexpr int kPitch = SymbolGrid::kCell + SymbolGrid::kLine;
    const QColor kMarked(220, 0, 0);

} // namespace

SymbolGrid::SymbolGrid(const SymbolMarks* marks, QWidget* parent)
    : QWidget(parent)
    , marks_(marks)
{
    setObjectName(QStringLiteral("DrawGrid1"));
    setFixedSize(sizeHint());
    // Qt skips erasing the background, which holds only while paintEvent fills the whole rectangle
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize SymbolGrid::sizeHint() const
{
    return { SymbolMarks::kColumns * kPitch + kLine, SymbolMarks::kRows * kPitch + kLine };
}

QRect SymbolGrid::cellRect(int column, int row) const
{
    return { kLine + column * kPitch, kLine + row * kPitch, kCell, kCell };
}

int SymbolGrid::codeAt(const QPoint& pos) const
{
    const int x = pos.x() - kLine;
    const int y = pos.y() - kLine;
    // Tested before dividing, since integer division rounds toward zero and -1 / 19 would land in
    // column 0.
    if (x < 0 || y < 0)
        return -1;
    const int column = x / kPitch;
    const int row = y / kPitch;
    // A remainder of 18 in the pitch of 19 is the grid line.
    if (column >= SymbolMarks::kColumns || row >= SymbolMarks::kRows || x % kPitch >= kCell || y % kPitch >= kCell)
        return -1;
    return SymbolMarks::codeAt(column, row);
}

void SymbolGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().mid());
    for (int row = 0; row < SymbolMarks::kRows; ++row) {
        for (int column = 0; column < SymbolMarks::kColumns; ++column) {
            const int code = SymbolMarks::codeAt(column, row);
            const QRect cell = cellRect(column, row);
            p.fillRect(cell, marks_ && marks_->isMarked(code) ? kMarked : palette().base().color());
            const QString ch = qvr::decodeWindows1251(QByteArray(1, char(code)));
            p.setPen(palette().text().color());
            p.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, ch);
        }
    }
}

void SymbolGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int code = codeAt(event->position().toPoint());
    if (code >= 0)
        emit cellClicked(code);
}

} // namespace scribe
