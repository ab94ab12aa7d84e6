#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace qvr::scribe {

// The status bar's seven panels, 150, 120, 150, 150, 150, 150 and 50 pixels wide. When the
// window is narrower than their sum (the editor's own 795 pixels are), the room a panel's text
// does not use goes first, so that no figure is cut; only then do all shrink in proportion,
// which keeps the encoding panel in sight instead of cut off at the window's edge.
class TStatusPanels : public QWidget {
    Q_OBJECT
public:
    static constexpr std::array<int, 7> Widths = { 150, 120, 150, 150, 150, 150, 50 };

    explicit TStatusPanels(QWidget* parent = nullptr);

    void setText(int panel, const QString& text); // panel 1–7
    QString text(int panel) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int neededWidth(size_t panel) const;
    void placePanels(bool fresh); // fresh: forget the room made for earlier texts

    std::array<QLabel*, 7> panels {};
    std::array<int, 7> placedNeeds {}; // what placePanels last made room for
};

} // namespace qvr::scribe
