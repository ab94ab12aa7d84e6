#pragma once

#include <QPixmap>
#include <QTabBar>

#include <array>

namespace qvr::scribe {

// The editor's owner-drawn tab strip: a state picture, the caption and a close glyph per tab;
// a press on the rightmost 16 pixels asks to close, a drag of 15 pixels or more moves a tab.
class TTabStrip : public QTabBar {
    Q_OBJECT
public:
    static constexpr int CloseZone = 16;
    static constexpr int DragThreshold = 15;

    explicit TTabStrip(QWidget* parent = nullptr);

    // Which picture a tab shows: the saved one or the modified one.
    void setTabSaved(int index, bool saved);
    bool tabSaved(int index) const;

signals:
    void closeClicked();
    // A drag ended over tab `target` (-1 when over no tab).
    void dragEnded(int target);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::array<QPixmap, 3> images; // saved, modified, close
    QPoint pressPos;
    bool pressed = false;
    bool dragging = false;
};

} // namespace qvr::scribe
