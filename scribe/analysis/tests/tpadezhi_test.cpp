/*
 * Drives the window that declines a phrase by case and conjugates a verb. The input goes into one
 * field, Enter or the button processes it, and the result fills one of two tables and brings its
 * page to the front. The headings are ordinary cells of the tables, so tests read, click and count
 * them like the results. Tests that depend on sizes or mouse positions show the window first,
 * because both are settled only after layout.
 */
#include "TPadezhi.h"
#include "morphology_fixture.h"

#include "qt_printers.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The morphology is loaded once and shared by all tests; the window is new for each. Widgets are
// found by object name, so renaming one in the window breaks these lookups.
class TPadezhiWindow : public testing::Test {
protected:
    // The added stem ДОМ is the noun of the phrases declined below.
    static void SetUpTestSuite() { morphology = new MorphologyFixture(QStringLiteral("ДОМ")); }
    static void TearDownTestSuite()
    {
        delete morphology;
        morphology = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(morphology->ok());
        window = std::make_unique<TPadezhi>(morphology->info());
    }

    QTableWidget* grid(const char* name) { return window->findChild<QTableWidget*>(QString::fromLatin1(name)); }
    QTabWidget* pages() { return window->findChild<QTabWidget*>(QStringLiteral("PageControl1")); }
    // Row 0 and column 0 hold headings, so in the first table cell 2, 1 is the genitive of the
    // masculine.
    QString cell(const char* name, int r, int c) { return grid(name)->item(r, c)->text(); }

    // Types the text the way a keyboard does (QTest::keyClicks cannot send Cyrillic).
    void type(QWidget* w, const QString& text)
    {
        // The key code is 0 and only the event's text carries the letter, which is what a line
        // edit inserts. Each event is handled before sendEvent returns, so the field is up to date
        // right after the loop.
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
        }
    }

    static MorphologyFixture* morphology;
    std::unique_ptr<TPadezhi> window;
};

MorphologyFixture* TPadezhiWindow::morphology = nullptr;

} // namespace

TEST_F(TPadezhiWindow, LayoutAsCreated)
{
    EXPECT_EQ(window->windowTitle(), U("Просклонять по падежам"));
    EXPECT_EQ(window->size(), QSize(705, 315));
    ASSERT_EQ(pages()->count(), 2);
    EXPECT_EQ(pages()->tabText(0), U("Склонение по падежам"));
    EXPECT_EQ(pages()->tabText(1), U("Спряжение глаголов"));
    // Seven rows are the heading and six cases. In the verb table the first four columns describe
    // the form and the last three hold the tenses.
    EXPECT_EQ(grid("StringGrid1")->rowCount(), 7);
    EXPECT_EQ(grid("StringGrid1")->columnCount(), 5);
    EXPECT_EQ(grid("StringGrid2")->rowCount(), 9);
    EXPECT_EQ(grid("StringGrid2")->columnCount(), 7);
    EXPECT_EQ(cell("StringGrid1", 0, 1), U("Мужской род"));
    EXPECT_EQ(cell("StringGrid1", 2, 0), U("Родительный (кого,чего?)"));
    EXPECT_EQ(cell("StringGrid2", 0, 4), U("Настоящее время"));
    EXPECT_EQ(cell("StringGrid2", 5, 3), U("Оно"));
    EXPECT_EQ(grid("StringGrid1")->columnWidth(0), 170);
    EXPECT_EQ(grid("StringGrid2")->columnWidth(3), 80);
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("Button1"))->text(), U("Обработать"));
    // Asks for isHidden and not for !isVisible, which would hold for any field here because the
    // window itself isn't shown.
    EXPECT_TRUE(window->findChild<QLineEdit*>(QStringLiteral("Edit2"))->isHidden());
}

TEST_F(TPadezhiWindow, EnterInTheInputFillsBothTables)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QLineEdit* edit = window->edit1();
    edit->setFocus();
    type(edit, U("новый дом"));
    EXPECT_EQ(edit->text(), U("новый дом"));
    // Return is no letter, so the ordinary key helper can send it.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(cell("StringGrid1", 2, 1), U("нового дома"));
    EXPECT_EQ(pages()->currentIndex(), 0);

    // An infinitive goes to the other table, and the window must switch pages by itself.
    edit->setText(U("читать"));
    window->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(pages()->currentIndex(), 1);
    EXPECT_EQ(cell("StringGrid2", 4, 4), U("читает"));
    EXPECT_EQ(cell("StringGrid2", 2, 5), U("читал"));
    // The previous phrase is gone from the declension table.
    EXPECT_TRUE(cell("StringGrid1", 2, 1).isEmpty());
    // Only the results are cleared; the case names in column 0 stay.
    EXPECT_EQ(cell("StringGrid1", 2, 0), U("Родительный (кого,чего?)"));
}

TEST_F(TPadezhiWindow, ClickCopiesTheCell)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The capital letter of the input is kept in the declined phrase, as the copied text shows.
    window->edit1()->setText(U("Новый дом"));
    window->Button1Click();
    QTableWidget* g = grid("StringGrid1");
    // The rectangle is in the viewport's coordinates, so the click has to go to the viewport and
    // not to the table, whose frame would shift it.
    const QRect r = g->visualItemRect(g->item(2, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), U("Нового дома"));
    EXPECT_EQ(window->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(),
        U("Скопировано в буфер обмена: Нового дома"));

    // Fixed cells copy too.
    const QRect header = g->visualItemRect(g->item(0, 3));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, header.center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), U("Средний род"));
}

TEST_F(TPadezhiWindow, ColumnsStretchWithTheWindow)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTableWidget* g = grid("StringGrid1");
    // Already when first shown.
    EXPECT_EQ(g->columnWidth(1), (g->width() - 170) / 4 - 3);
    window->resize(1005, 400);
    // The new size reaches the table through events, so they must be handled before its width is
    // read again.
    QApplication::processEvents();
    const int expected = (g->width() - 170) / 4 - 3;
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(g->columnWidth(c), expected) << c;
    // The verb table is measured only after its page is in front and laid out at the new window
    // size.
    pages()->setCurrentIndex(1);
    QApplication::processEvents();
    QTableWidget* v = grid("StringGrid2");
    EXPECT_EQ(v->width(), g->width());
    // Four fixed columns take 270 pixels and the three tenses share the rest in whole pixels: for
    // a width of 970, 700 / 3 is 233, less 6 is 227.
    const int verbExpected = (v->width() - (90 + 40 + 60 + 80)) / 3 - 6;
    for (int c = 4; c <= 6; ++c)
        EXPECT_EQ(v->columnWidth(c), verbExpected) << c;
    EXPECT_EQ(v->columnWidth(0), 90);
}
