/*
 * Draws small pictures in code on a 16×16 grid of logical units. glyphPixmap and glyphIcon prepare
 * a transparent pixmap and an antialiased painter, then hand the painter to paint, which picks the
 * drawing by glyph and builds it from shared helpers. Helpers and cases leave behind the pen,
 * brush or font they set, so a drawing depends on the order of its calls. Later shapes cover
 * earlier ones. The application object must exist first, since a QPixmap can't be made without it.
 */
#include "icons.h"

#include <QPainter>
#include <QPainterPath>

namespace qvr::scribe {

namespace {

    const QColor ink(40, 40, 40);
    const QColor paper(250, 250, 246);

    // Coordinates ending in .5 keep outlines sharp: a pen 1 wide centred on x = 2.5 covers exactly
    // the pixel from 2 to 3, while one centred on a whole number would smear over two. The top
    // right corner is cut off by 4 units.
    void page(QPainter& p, QRectF r)
    {
        QPainterPath path;
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right() - 4, r.top());
        path.lineTo(r.right(), r.top() + 4);
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.bottom());
        path.closeSubpath();
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawPath(path);
    }

    // Nothing is clipped, so the caller must choose n to suit the height: n lines reach 4 + (n -
    // 1) * 3 below the top. Three lines need 10, which is just the height Copy passes, and land at
    // 8.5, 11.5 and 14.5 there.
    void lines(QPainter& p, QRectF r, int n)
    {
        p.setPen(QPen(QColor(120, 120, 140), 1));
        for (int i = 0; i < n; ++i) {
            const qreal y = r.top() + 4 + i * 3;
            p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
        }
    }

    void magnifier(QPainter& p, QPointF c, qreal radius)
    {
        p.setPen(QPen(ink, 1.6));
        p.setBrush(QColor(200, 225, 255));
        p.drawEllipse(c, radius, radius);
        p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
        // The handle starts at the rim, since 0.7 along both axes is about one radius on the
        // diagonal. For Find, with centre 6.5 and radius 4.5, it runs from 9.65 to 15.05, so a
        // larger radius would push it off the grid.
        p.drawLine(c + QPointF(radius * 0.7, radius * 0.7), c + QPointF(radius * 1.9, radius * 1.9));
    }

    void label(QPainter& p, QRectF r, const QString& text, QColor color, int pixelSize)
    {
        QFont f = p.font();
        // A pixel size, unlike a point size, doesn't depend on the screen's DPI, so the text keeps
        // its proportion to the 16-unit grid.
        f.setPixelSize(pixelSize);
        f.setBold(true);
        p.setFont(f);
        p.setPen(color);
        p.drawText(r, Qt::AlignCenter, text);
    }

    void book(QPainter& p, const QString& text)
    {
        p.setPen(QPen(QColor(60, 30, 10), 1));
        p.setBrush(QColor(150, 60, 30));
        p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 12.5, 9, 2));
        // Longer labels drop from 8 to 6 pixels to fit the cover. The text box ends at y = 12,
        // just above the strip of pages at 12.5. An empty text leaves the cover plain.
        label(p, QRectF(2, 1, 12, 11), text, Qt::white, text.size() > 1 ? 6 : 8);
    }

    void paint(QPainter& p, Glyph glyph, const QString& text)
    {
        // There is no default, so a glyph added to the enum without a case here comes out fully
        // transparent. Only Dictionary and Statistics use the text argument; the other glyphs
        // ignore it.
        switch (glyph) {
        case Glyph::Saved:
            p.setPen(QPen(QColor(20, 110, 40), 1));
            p.setBrush(QColor(70, 180, 90));
            p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
            p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({ QPointF(5, 8), QPointF(7.3, 10.5), QPointF(11, 5.5) }));
            break;
        case Glyph::Modified:
            p.setPen(QPen(QColor(150, 40, 20), 1));
            p.setBrush(QColor(230, 90, 50));
            p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
            p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 4.5), QPointF(8, 8.5));
            // The round cap turns this point into a dot 2 units wide, the pen's width.
            p.drawPoint(QPointF(8, 11));
            break;
        case Glyph::Close:
            p.setPen(QPen(QColor(110, 110, 110), 1));
            p.setBrush(QColor(235, 235, 235));
            p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
            p.setPen(QPen(QColor(170, 30, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
            p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
            break;
        case Glyph::New:
            page(p, QRectF(3.5, 1.5, 9, 13));
            p.setPen(QPen(QColor(230, 170, 0), 2));
            p.drawLine(QPointF(11, 1), QPointF(11, 6));
            p.drawLine(QPointF(8.5, 3.5), QPointF(13.5, 3.5));
            break;
        case Glyph::Open:
            p.setPen(QPen(QColor(140, 100, 20), 1));
            p.setBrush(QColor(240, 200, 90));
            p.drawRect(QRectF(1.5, 4.5, 12, 9));
            p.setBrush(QColor(250, 220, 130));
            p.drawPolygon(
                QPolygonF({ QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5) }));
            break;
        case Glyph::Save:
            p.setPen(QPen(QColor(20, 40, 90), 1));
            p.setBrush(QColor(60, 100, 190));
            p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
            p.setBrush(paper);
            p.drawRect(QRectF(4.5, 1.5, 7, 5));
            p.setBrush(QColor(200, 210, 230));
            p.drawRect(QRectF(3.5, 9.5, 9, 5));
            break;
        case Glyph::Undo: {
            p.setPen(QPen(QColor(30, 90, 160), 2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
            // This one starts at the top, at (8, 4), and sweeps 240 degrees clockwise to the lower
            // left; the arrowhead is then placed by its start.
            p.drawArc(QRectF(3, 4, 10, 9), 90 * 16, -240 * 16);
            p.setBrush(QColor(30, 90, 160));
            // Without this the 2-unit pen would thicken the arrowhead.
            p.setPen(Qt::NoPen);
            p.drawPolygon(QPolygonF({ QPointF(1, 4), QPointF(7, 1), QPointF(7, 7.5) }));
            break;
        }
        case Glyph::Copy:
            page(p, QRectF(1.5, 1.5, 8, 10));
            // The front page must come second: its paper fill hides the overlapped part of the
            // back one.
            page(p, QRectF(6.5, 4.5, 8, 10));
            lines(p, QRectF(6.5, 4.5, 8, 10), 3);
            break;
        case Glyph::Cut:
            p.setPen(QPen(ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(1.5, 10, 4.5, 4.5));
            p.drawEllipse(QRectF(10, 10, 4.5, 4.5));
            p.setPen(QPen(QColor(120, 120, 130), 1.6));
            p.drawLine(QPointF(5, 11), QPointF(12, 1.5));
            p.drawLine(QPointF(11, 11), QPointF(4, 1.5));
            break;
        case Glyph::Paste:
            p.setPen(QPen(QColor(100, 70, 30), 1));
            p.setBrush(QColor(190, 140, 70));
            p.drawRoundedRect(QRectF(1.5, 2.5, 11, 12), 1.5, 1.5);
            p.setBrush(QColor(160, 160, 160));
            p.drawRect(QRectF(4.5, 1.5, 5, 3));
            page(p, QRectF(6.5, 6.5, 8, 9));
            break;
        case Glyph::SelectAll:
            p.setPen(QPen(QColor(30, 90, 160), 1, Qt::DashLine));
            p.setBrush(QColor(200, 220, 250));
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            lines(p, QRectF(2, 1.5, 12, 13), 4);
            break;
        case Glyph::Find:
            magnifier(p, QPointF(6.5, 6.5), 4.5);
            break;
        case Glyph::FindNext:
            magnifier(p, QPointF(6, 6), 4);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 140, 60));
            p.drawPolygon(QPolygonF({ QPointF(10, 1), QPointF(16, 4), QPointF(10, 7) }));
            break;
        case Glyph::Replace:
            magnifier(p, QPointF(5.5, 5.5), 4);
            label(p, QRectF(8, 8, 8, 8), QStringLiteral("ab"), QColor(160, 40, 40), 7);
            break;
        case Glyph::Font:
            // The box is raised by one unit to make room for the underline, which covers y from 14
            // to 16.
            label(p, QRectF(0, -1, 16, 16), QStringLiteral("A"), QColor(30, 30, 120), 14);
            p.setPen(QPen(QColor(200, 40, 40), 2));
            p.drawLine(QPointF(2, 15), QPointF(14, 15));
            break;
        case Glyph::Dictionary:
            book(p, text);
            break;
        case Glyph::Statistics:
            p.setPen(QPen(ink, 1));
            p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
            p.setBrush(QColor(60, 130, 200));
            // In all three bars top plus height gives 14.5, the baseline: 8.5 + 6, 3.5 + 11 and
            // 6.5 + 8. Change both numbers together.
            p.drawRect(QRectF(2.5, 8.5, 3, 6));
            p.setBrush(QColor(230, 150, 40));
            p.drawRect(QRectF(6.5, 3.5, 3, 11));
            p.setBrush(QColor(90, 170, 80));
            p.drawRect(QRectF(10.5, 6.5, 3, 8));
            label(p, QRectF(0, 0, 16, 8), text, ink, 6);
            break;
        case Glyph::Morphology:
            page(p, QRectF(2.5, 1.5, 11, 13));
            label(p, QRectF(2, 2, 12, 12), QStringLiteral("М"), QColor(120, 40, 140), 9);
            break;
        case Glyph::Declension:
            page(p, QRectF(2.5, 1.5, 11, 13));
            label(p, QRectF(2, 2, 12, 12), QStringLiteral("П"), QColor(20, 110, 110), 9);
            break;
        case Glyph::Rtf:
        case Glyph::Html:
            p.setPen(QPen(ink, 1));
            p.setBrush(glyph == Glyph::Rtf ? QColor(250, 235, 200) : QColor(215, 240, 215));
            p.drawRoundedRect(QRectF(0.5, 2.5, 15, 11), 2, 2);
            label(p, QRectF(0, 2, 16, 12), glyph == Glyph::Rtf ? QStringLiteral("RTF") : QStringLiteral("<>"),
                glyph == Glyph::Rtf ? QColor(160, 70, 0) : QColor(0, 110, 30), 6);
            break;
        case Glyph::Filter:
            p.setPen(QPen(QColor(30, 60, 120), 1));
            p.setBrush(QColor(90, 150, 220));
            p.drawPolygon(QPolygonF({ QPointF(1.5, 2.5), QPointF(14.5, 2.5), QPointF(9.5, 8.5), QPointF(9.5, 14.5),
                QPointF(6.5, 12.5), QPointF(6.5, 8.5) }));
            break;
        case Glyph::Launcher:
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 4; ++i) {
                static const QColor colors[]
                    = { QColor(220, 70, 60), QColor(70, 160, 70), QColor(60, 110, 210), QColor(230, 180, 40) };
                p.setBrush(colors[i]);
                // The remainder gives the column and the integer quotient the row: i = 2 lands at
                // (1.5, 8.5), i = 3 at (8.5, 8.5).
                p.drawRoundedRect(QRectF(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6), 1.5, 1.5);
            }
            break;
        case Glyph::Help:
        case Glyph::About:
            p.setPen(QPen(QColor(20, 60, 130), 1));
            p.setBrush(glyph == Glyph::Help ? QColor(70, 130, 220) : QColor(60, 160, 160));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            label(p, QRectF(1, 1, 14, 14), glyph == Glyph::Help ? QStringLiteral("?") : QStringLiteral("i"), Qt::white,
                10);
            break;
        }
    }

} // namespace

QPixmap glyphPixmap(Glyph glyph, const QString& text)
{
    QPixmap pixmap(16, 16);
    // A new QPixmap holds undefined pixels, so it has to be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, glyph, text);
    return pixmap;
}

QIcon glyphIcon(Glyph glyph, const QString& text)
{
    QIcon icon;
    for (int scale : { 1, 2 }) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.fill(Qt::transparent);
        // Set before the painter starts, so that paint can use the same coordinates at both
        // scales: at scale 2 the 32×32 pixels still measure 16×16 logical units.
        pixmap.setDevicePixelRatio(scale);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, glyph, text);
        // Painting has to end before the icon takes its copy of the pixmap.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace qvr::scribe
