/*
 * Paints a cartoon face in code, with no image files, on a transparent square. The zone number
 * becomes a gaze direction of -1, 0 or 1 per axis, and each feature is placed relative to the head
 * centre, so shifts add up from head to eye to iris. Painting runs back to front, later shapes
 * covering earlier ones.
 */
#include "frame/AboutBox.h"

#include <QPainter>
#include <QPainterPath>

namespace Frame {

QImage FaceImage(int zone)
{
    if (zone < 1 || zone > 9)
        zone = 5;
    // Gaze direction: -1, 0 or 1 on each axis.
    const int dx = (zone - 1) % 3 - 1;
    // Zone 6 gives dx = 5 % 3 - 1 = 1 and dy = 5 / 3 - 1 = 0, a look to the right.
    const int dy = (zone - 1) / 3 - 1;

    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Head, turned slightly towards the gaze.
    const QPointF centre(50 + 2 * dx, 52 + 2 * dy);
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x2b), 2));
    p.setBrush(QColor(0xf6, 0xd2, 0x9c));
    p.drawEllipse(centre, 40, 43);

    // Hair.
    QPainterPath hair;
    hair.moveTo(centre + QPointF(-40, -8));
    hair.cubicTo(centre + QPointF(-38, -52), centre + QPointF(38, -52), centre + QPointF(40, -8));
    hair.cubicTo(centre + QPointF(22, -28), centre + QPointF(-22, -28), centre + QPointF(-40, -8));
    p.setBrush(QColor(0x5b, 0x3a, 0x1e));
    p.setPen(Qt::NoPen);
    p.drawPath(hair);

    // Eyes: white, iris and pupil pushed towards the pointer.
    for (int side : { -1, 1 }) {
        // With dx = 1 the right eye's centre is 52 + 15 + 2 = 69 and its iris lies at 74, against
        // 65 for both when looking ahead.
        const QPointF eye = centre + QPointF(side * 15 + 2 * dx, -6 + 2 * dy);
        p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(eye, 10, 8);
        const QPointF iris = eye + QPointF(5.0 * dx, 3.5 * dy);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0x7d, 0xb8));
        p.drawEllipse(iris, 4.6, 4.6);
        p.setBrush(Qt::black);
        p.drawEllipse(iris, 2.2, 2.2);
        p.setBrush(Qt::white);
        p.drawEllipse(iris + QPointF(-1.2, -1.2), 0.9, 0.9);
        // Brows rise when looking up.
        p.setPen(QPen(QColor(0x5b, 0x3a, 0x1e), 2.5, Qt::SolidLine, Qt::RoundCap));
        // Smaller y is higher; the comparison counts as 1, lifting both ends by 2, while side * dx
        // tilts the brow.
        p.drawLine(eye + QPointF(-8, -12 - 2 * (dy < 0)), eye + QPointF(8, -12 - 2 * (dy < 0) - side * dx));
    }

    // Nose and smile follow the head.
    p.setPen(QPen(QColor(0xb0, 0x70, 0x40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(3 * dx, 2 + 2 * dy), centre + QPointF(3 * dx - 2, 12 + 2 * dy));
    QPainterPath mouth;
    const QPointF m = centre + QPointF(3 * dx, 22 + 2 * dy);
    mouth.moveTo(m + QPointF(-14, 0));
    mouth.quadTo(m + QPointF(0, 10), m + QPointF(14, 0));
    p.setPen(QPen(QColor(0xa0, 0x30, 0x30), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Without this the open mouth curve would be filled with the white brush left from the eyes.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    return image;
}

} // namespace Frame
