#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace qvr::scribe {

// The status bar's seven panels, 150, 120, 150, 150, 150, 150 and 50 pixels wide. When the
// window is narrower than their sum they shrink in proportion, so that the encoding panel stays
// in sight instead of being cut off at the window's edge.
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

private:
    std::array<QLabel*, 7> panels {};
};

} // namespace qvr::scribe
