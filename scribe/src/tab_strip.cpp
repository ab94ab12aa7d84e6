/*
 * Draws the tabs itself and turns left-button mouse events into close requests and drags. A press
 * outside the close zone records pressPos and pressed, a move past the threshold sets dragging,
 * and the release clears both flags before it reports where the drag ended. The strip does not
 * reorder tabs itself; that is left to whoever receives dragEnded.
 */
#include "tab_strip.h"

#include "icons.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace qvr::scribe {

TTabStrip::TTabStrip(QWidget* parent)
    : QTabBar(parent)
    , images { glyphPixmap(Glyph::Saved), glyphPixmap(Glyph::Modified), glyphPixmap(Glyph::Close) }
{
    setObjectName(QStringLiteral("TabControl1"));
    setExpanding(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setDrawBase(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void TTabStrip::setTabSaved(int index, bool saved)
{
    if (index < 0 || index >= count())
        return;
    setTabData(index, saved);
    update(tabRect(index));
}

// A tab whose data was never set gives an invalid QVariant, which reads as false, so it shows the
// modified picture.
bool TTabStrip::tabSaved(int index) const { return tabData(index).toBool(); }

QSize TTabStrip::tabSizeHint(int index) const
{
    // Room for the picture on the left; the caption's trailing spaces leave room for the glyph.
    const QFontMetrics fm = fontMetrics();
    // The 24 is also the caption's offset in paintEvent, so the two must change together.
    return QSize(24 + fm.horizontalAdvance(tabText(index)) + 6, qMax(20, fm.height() + 8));
}

QSize TTabStrip::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void TTabStrip::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    const int current = currentIndex();
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.text.clear();
        option.icon = QIcon();
        const QRect r = option.rect;
        if (!r.intersects(rect()))
            continue;
        p.drawControl(QStyle::CE_TabBarTabShape, option);
        p.drawPixmap(r.left() + 3, r.top() + 1, images[tabSaved(i) ? 0 : 1]);
        p.setPen(palette().color(i == current ? QPalette::WindowText : QPalette::Text));
        const QFontMetrics fm = fontMetrics();
        p.drawText(QPoint(r.left() + 24, r.top() + 4 + fm.ascent()), tabText(i));
        p.drawPixmap(r.right() + 1 - 18, r.top() + 1, images[2]);
    }
}

void TTabStrip::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first: where the style selects on press, the tab is already current when
    // closeClicked, which carries no index, is emitted.
    QTabBar::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const int index = tabAt(pos);
    // right() is the last pixel inside the tab, so a tab covering x 0 to 99 closes on 84 to 99.
    if (index >= 0 && pos.x() > tabRect(index).right() - CloseZone) {
        emit closeClicked();
        return;
    }
    pressPos = pos;
    pressed = index >= 0;
    dragging = false;
}

void TTabStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (pressed && (event->buttons() & Qt::LeftButton)) {
        const QPoint d = event->position().toPoint() - pressPos;
        // The longer axis decides, not the sum: 10 across and 14 down is no drag yet.
        if (!dragging && qMax(qAbs(d.x()), qAbs(d.y())) >= DragThreshold) {
            dragging = true;
            setCursor(Qt::DragMoveCursor);
        }
        if (dragging)
            return;
    }
    QTabBar::mouseMoveEvent(event);
}

void TTabStrip::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasDragging = dragging;
    pressed = false;
    dragging = false;
    if (wasDragging) {
        unsetCursor();
        emit dragEnded(tabAt(event->position().toPoint()));
        update();
        return;
    }
    QTabBar::mouseReleaseEvent(event);
}

} // namespace qvr::scribe
