#pragma once

// The About box every program but the analyzer shows from "О программе": product name, version and
// a face whose eyes follow the mouse pointer over the whole screen.

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>

class QLabel;
class QPushButton;
class QTimer;

namespace Frame {

// Which of Image1..Image9 (1-based, row by row from the top left) shows for a pointer at pointer
// when the picture is taken to lie at picture: left / middle / right of its columns, above /
// middle / below its rows; the picture's own right and bottom edges belong to the outer zones.
int AboutBoxZone(const QPoint& pointer, const QRect& picture);

// The 100 × 100 face looking towards zone 1..9 (5 looks at the viewer).
QImage FaceImage(int zone);

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The rectangle the zones are measured against: the box's outer position plus the picture's
    // offset inside the panel (border and panel offsets are deliberately not added).
    QRect zoneRectangle() const;
    // Shows the picture for this pointer position and hides the other eight.
    void followPointer(const QPoint& globalPointer);
    // 1..9, or 0 before the first tick.
    int visibleImage() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Timer1Timer();

    QLabel* m_images[9];
    QLabel* m_product;
    QLabel* m_version;
    QPushButton* m_ok;
    QTimer* m_timer;
};

} // namespace Frame
