/*
 * Builds a fixed-size modal dialog with nine picture labels stacked on one spot and keeps one of
 * them shown according to where the mouse is. A 100 ms timer and the show event both pass the
 * global cursor position to followPointer, which gets a zone from AboutBoxZone and toggles the
 * labels. The zone is measured from the box's current position, so moving the box changes the
 * picture as well.
 */
#include "frame/AboutBox.h"

#include <QCursor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace Frame {

namespace {
    constexpr int PictureLeft = 5;
    constexpr int PictureTop = 16;
    constexpr int PictureSize = 100;
} // namespace

// Comparisons are half-open: with the picture at (105, 216) sized 100 × 100, pointer (205, 250)
// gives column 2 and row 1, so 1 * 3 + 2 + 1 = 6.
int AboutBoxZone(const QPoint& pointer, const QRect& picture)
{
    const int left = picture.x();
    const int top = picture.y();
    const int column = pointer.x() < left ? 0 : pointer.x() < left + picture.width() ? 1 : 2;
    const int row = pointer.y() < top ? 0 : pointer.y() < top + picture.height() ? 1 : 2;
    return row * 3 + column + 1;
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    setModal(true);
    setFixedSize(320, 232);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(8, 8, 304, 177);

    // Index i holds the face for zone i + 1; followPointer and visibleImage rely on this order.
    for (int i = 0; i < 9; ++i) {
        auto* image = new QLabel(panel);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(PictureLeft, PictureTop, PictureSize, PictureSize);
        image->setPixmap(QPixmap::fromImage(FaceImage(i + 1)));
        image->hide();
        m_images[i] = image;
    }

    m_product = new QLabel(QStringLiteral("КВР \"Лексорама\""), panel);
    m_product->setObjectName(QStringLiteral("ProductName"));
    QFont bold = m_product->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    m_product->setFont(bold);
    m_product->setGeometry(118, 40, 180, 24);

    m_version = new QLabel(panel);
    m_version->setObjectName(QStringLiteral("Version"));
    m_version->setGeometry(118, 72, 180, 20);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setGeometry(122, 195, 76, 27);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &TAboutBox::Timer1Timer);
    m_timer->start();
}

QRect TAboutBox::zoneRectangle() const
{
    const QPoint outer = frameGeometry().topLeft();
    return QRect(outer.x() + PictureLeft, outer.y() + PictureTop, PictureSize, PictureSize);
}

void TAboutBox::followPointer(const QPoint& globalPointer)
{
    const int zone = AboutBoxZone(globalPointer, zoneRectangle());
    for (int i = 0; i < 9; ++i)
        m_images[i]->setVisible(i + 1 == zone);
}

int TAboutBox::visibleImage() const
{
    for (int i = 0; i < 9; ++i) {
        // isHidden tells the label's own state; isVisible would be false for all nine while the
        // dialog itself is not shown.
        if (!m_images[i]->isHidden())
            return i + 1;
    }
    return 0;
}

void TAboutBox::showEvent(QShowEvent* event)
{
    setWindowTitle(QStringLiteral("О программе"));
    m_version->setText(QStringLiteral("Версия 3.1"));
    if (parentWidget())
        move(parentWidget()->window()->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    // Must come after the move, because the zone depends on where the box stands.
    followPointer(QCursor::pos());
    QDialog::showEvent(event);
}

void TAboutBox::Timer1Timer() { followPointer(QCursor::pos()); }

} // namespace Frame
