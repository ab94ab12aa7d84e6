/*
 * Tests the about box in three layers: the zone calculation, the drawn pictures and the live
 * dialog. Zones are numbered 1 to 9 row by row around the picture's rectangle, with 5 inside it,
 * and the dialog must show the picture whose number is the pointer's zone. The dialog tests wait
 * for exposure before they read geometry or send input. Zones are first chosen by direct
 * followPointer() calls, then by moving the real pointer.
 */
#include "frame/AboutBox.h"
#include "qt_printers.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

TEST(AboutBoxZone, EachZoneAndItsBorders)
{
    // Covers x from 100 to 199 and y from 200 to 299, so 199 is still inside across and 200 is
    // already outside.
    const QRect picture(100, 200, 100, 100);
    struct Case {
        QPoint pointer;
        int zone;
    };
    // The far points show that only the side counts, not the distance: (5000, -1) is right of and
    // above the rectangle, hence 3.
    const Case cases[] = {
        { { 99, 199 }, 1 },
        { { 100, 199 }, 2 },
        { { 199, 199 }, 2 },
        { { 200, 199 }, 3 },
        { { 99, 200 }, 4 },
        { { 100, 200 }, 5 },
        { { 150, 250 }, 5 },
        { { 199, 299 }, 5 },
        { { 200, 250 }, 6 },
        { { 99, 300 }, 7 },
        { { 150, 300 }, 8 },
        { { 200, 300 }, 9 },
        { { -5000, -5000 }, 1 },
        { { 5000, -1 }, 3 },
        { { -1, 5000 }, 7 },
        { { 5000, 5000 }, 9 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Frame::AboutBoxZone(c.pointer, picture), c.zone) << c.pointer.x() << "," << c.pointer.y();
}

TEST(FaceImage, NineDistinctPicturesOfTheRightSize)
{
    QSet<QByteArray> seen;
    for (int zone = 1; zone <= 9; ++zone) {
        const QImage face = Frame::FaceImage(zone);
        EXPECT_EQ(face.size(), QSize(100, 100));
        EXPECT_NE(face.pixelColor(50, 60).alpha(), 0) << "the face is drawn";
        // The bytes are copied, so they outlive the image, and the set drops equal ones: two
        // identical faces would leave fewer than nine entries.
        seen.insert(QByteArray(reinterpret_cast<const char*>(face.constBits()), int(face.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 9);
}

namespace {

// Returns every visible number rather than the first, so two pictures shown at once fail the
// comparison. A missing label counts as hidden.
QList<int> visibleImages(const Frame::TAboutBox& box)
{
    QList<int> visible;
    for (int i = 1; i <= 9; ++i) {
        auto* image = box.findChild<QLabel*>(QStringLiteral("Image%1").arg(i));
        if (image && image->isVisible())
            visible.append(i);
    }
    return visible;
}

} // namespace

TEST(TAboutBox, ShowsCaptionLabelsAndOnePictureForThePointer)
{
    QWidget main;
    // A fixed place and size give the centring check a known owner.
    main.setGeometry(200, 150, 800, 600);
    main.show();
    Frame::TAboutBox box(&main);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(box.size(), QSize(320, 232));
    auto* version = box.findChild<QLabel*>(QStringLiteral("Version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Версия 3.1"));
    auto* product = box.findChild<QLabel*>(QStringLiteral("ProductName"));
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->text(), QStringLiteral("КВР \"Лексорама\""));
    EXPECT_TRUE(product->font().bold());
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    // Centred on the main window.
    EXPECT_LE((box.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);

    const QRect zone = box.zoneRectangle();
    EXPECT_EQ(zone, QRect(box.frameGeometry().topLeft() + QPoint(5, 16), QSize(100, 100)));
    // Entry i lies in zone i + 1. QRect's right() and bottom() are the last pixels inside, so
    // adding 1 gives the first one outside: with left 205 and width 100, right() is 304 and 305
    // belongs to the next column.
    const QPoint probes[9] = {
        zone.topLeft() - QPoint(30, 30),
        QPoint(zone.center().x(), zone.top() - 1),
        QPoint(zone.right() + 1, zone.top() - 40),
        QPoint(zone.left() - 1, zone.center().y()),
        zone.center(),
        QPoint(zone.right() + 500, zone.center().y()),
        QPoint(zone.left() - 2, zone.bottom() + 1),
        QPoint(zone.left(), zone.bottom() + 1),
        zone.bottomRight() + QPoint(1, 1),
    };
    for (int i = 0; i < 9; ++i) {
        box.followPointer(probes[i]);
        // Checks the labels on screen as well as the number the box reports, since the two could
        // disagree.
        EXPECT_EQ(visibleImages(box), QList<int> { i + 1 });
        EXPECT_EQ(box.visibleImage(), i + 1);
    }
}

TEST(TAboutBox, TimerFollowsTheRealPointer)
{
    Frame::TAboutBox box;
    box.move(400, 300);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QRect zone = box.zoneRectangle();

    QCursor::setPos(zone.center());
    // Some platforms ignore setPos, which would make the waits below fail for no fault of the box.
    if (QCursor::pos() != zone.center())
        GTEST_SKIP() << "this platform cannot move the pointer";
    // qWaitFor processes events while it waits, so the box can react; it gives up after 1000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.visibleImage() == 5; }, 1000));
    QCursor::setPos(zone.bottomRight() + QPoint(50, 50));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.visibleImage() == 9; }, 1000));
    QCursor::setPos(zone.topLeft() - QPoint(50, 50));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.visibleImage() == 1; }, 1000));
}

TEST(TAboutBox, OkClosesWithAccepted)
{
    Frame::TAboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    // The click is delivered before mouseClick returns, so the result can be checked without
    // waiting. The box lives on the stack and can still be queried once closed.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}
