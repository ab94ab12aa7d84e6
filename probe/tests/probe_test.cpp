/*
 * Shows a TProbe window and, once it is exposed on screen, checks its size, its title and that it
 * has no child widgets.
 */
#include "TProbe.h"
#include "qt_printers.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(TProbe, EmptyWindowWithItsClientArea)
{
    TProbe window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.size(), QSize(635, 299));
    EXPECT_EQ(window.contentsRect().size(), QSize(635, 299));
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty()) << "the analyzer has no controls yet";
    EXPECT_FALSE(window.windowTitle().isEmpty());
}
