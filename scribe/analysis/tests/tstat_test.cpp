/*
 * Drives the statistics window, which has five pages with a table each for symbols, words, lines,
 * pairs and triples of words. A test sets the text, calls a fill command and then a sort command,
 * or triggers the same actions from the menus, and reads back what the view shows. The window
 * keeps looking at the fixture's text, so a changed text takes effect at the next fill. The radio
 * mark in each table's menu must agree with the last sort, and reversing the rows must not move
 * it.
 */
#include "TStat.h"

#include "qt_printers.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using qvr::analysis::StatTable;

namespace {

// What the view shows: one string per data row, cells from "№" on joined by '|'.
QStringList shown(const QTableView* view)
{
    // The view's model has no heading row, so its row 0 is the first data row. The number column
    // is included, which lets the tests see that rows are renumbered after a sort.
    QStringList out;
    const QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells.append(m->index(r, c).data().toString());
        out.append(cells.join(u'|'));
    }
    return out;
}

QStringList headers(const QTableView* view)
{
    QStringList out;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        out.append(view->model()->headerData(c, Qt::Horizontal).toString());
    return out;
}

QAction* item(QMenu* menu, const char* name)
{
    auto* a = menu->findChild<QAction*>(QString::fromLatin1(name));
    // A non-fatal check, because the fatal kind can only be used in functions that return nothing.
    EXPECT_NE(a, nullptr) << name;
    return a;
}

QString checkedItem(QMenu* menu)
{
    // Gives the object name of the first checked entry, or an empty string if none is checked.
    // Plain commands such as reverse and refresh are not checkable and are passed over.
    for (QAction* a : menu->actions()) {
        if (a->isCheckable() && a->isChecked())
            return a->objectName();
    }
    return {};
}

// The text must stay declared before the window: members are built in order and destroyed in
// reverse, so the window is given a finished string and is gone before the string is.
class TStatWindow : public testing::Test {
protected:
    QString text;
    TStat stat { text };

    QTableView* grid(const char* name) { return stat.findChild<QTableView*>(QString::fromLatin1(name)); }
    QMenu* menu(const char* name) { return stat.findChild<QMenu*>(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(TStatWindow, LayoutAsCreated)
{
    EXPECT_EQ(stat.windowTitle(), U("Статистика"));
    EXPECT_EQ(stat.size(), QSize(710, 426));
    auto* pages = stat.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_NE(pages, nullptr);
    // Fatal, because the titles below are read by page index.
    ASSERT_EQ(pages->count(), 5);
    QStringList titles;
    for (int i = 0; i < pages->count(); ++i)
        titles.append(pages->tabText(i));
    EXPECT_EQ(titles, UL({ "Символы", "Слова", "Строки", "Биграммы", "Триграммы" }));

    QTableView* symbols = grid("StringGrid1");
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(headers(symbols), UL({ "№", "Кол-во", "%", "Символ", "Код", "HEX" }));
    EXPECT_EQ(symbols->columnWidth(0), 60);
    EXPECT_EQ(symbols->columnWidth(5), 100);
    EXPECT_EQ(symbols->verticalHeader()->defaultSectionSize(), 20);
    EXPECT_EQ(headers(grid("StringGrid5")), UL({ "№", "Кол-во", "%", "Слово 1", "Слово 2", "Слово 3" }));
    EXPECT_EQ(grid("StringGrid3")->columnWidth(3), 1200);
    EXPECT_EQ(grid("StringGrid2")->columnWidth(3), 400);

    // Each menu starts with a sort already marked, before any table is filled.
    EXPECT_EQ(checkedItem(menu("PopupMenu2")), U("N7"));
    EXPECT_EQ(checkedItem(menu("PopupMenu3")), U("N11"));
    EXPECT_EQ(checkedItem(menu("PopupMenu4")), U("N15"));
    EXPECT_EQ(checkedItem(menu("PopupMenu5")), U("N19"));
    EXPECT_EQ(checkedItem(menu("PopupMenu6")), U("N24"));
    QStringList texts;
    // Separators have no text of their own, so a dash stands for them and their position is
    // checked too.
    for (QAction* a : menu("PopupMenu6")->actions())
        texts.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts,
        UL({ "Сортировка по частоте", "Сортировка по первому слову", "Сортировка по второму слову",
            "Сортировка по третьему слову", "-", "Обратный порядок", "-", "Обновить" }));
    EXPECT_EQ(stat.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(), QString());
}

TEST_F(TStatWindow, EditorCommandFillsSortsAndShowsThePage)
{
    text = U("Мама мыла раму. Мама мыла окно.");
    // Filling and sorting are two steps: N5Click counts the pairs and N19Click orders them by
    // frequency. After both, the pairs page, index 3, is in front.
    stat.N5Click();
    stat.N19Click();
    EXPECT_EQ(stat.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex(), 3);
    EXPECT_EQ(shown(grid("StringGrid4")),
        UL({ "1|2| 50.00000|МАМА|МЫЛА", "2|1| 25.00000|МЫЛА|РАМУ", "3|1| 25.00000|МЫЛА|ОКНО" }));

    // From the grid's own menu: the radio mark moves with the sort, reverse leaves it alone.
    item(menu("PopupMenu5"), "N21")->trigger();
    EXPECT_EQ(checkedItem(menu("PopupMenu5")), U("N21"));
    EXPECT_EQ(shown(grid("StringGrid4")),
        UL({ "1|2| 50.00000|МАМА|МЫЛА", "2|1| 25.00000|МЫЛА|ОКНО", "3|1| 25.00000|МЫЛА|РАМУ" }));
    // Reversing turns the current rows upside down, so РАМУ comes first, but the numbers still
    // read 1 to 3 from the top.
    item(menu("PopupMenu5"), "N23")->trigger();
    EXPECT_EQ(checkedItem(menu("PopupMenu5")), U("N21"));
    EXPECT_EQ(shown(grid("StringGrid4")),
        UL({ "1|1| 25.00000|МЫЛА|РАМУ", "2|1| 25.00000|МЫЛА|ОКНО", "3|2| 50.00000|МАМА|МЫЛА" }));
}

TEST_F(TStatWindow, RefreshReadsTheTextLastHandedOver)
{
    text = U("Дом дом ДОМ");
    stat.N3Click();
    // N11 is the alphabetical sort, where capitals come before small letters: ДОМ, Дом, дом.
    stat.N11Click();
    EXPECT_EQ(checkedItem(menu("PopupMenu3")), U("N11"));
    EXPECT_EQ(shown(grid("StringGrid2")), UL({ "1|1| 33.33333|ДОМ", "2|1| 33.33333|Дом", "3|1| 33.33333|дом" }));

    // The user resizes a column; new contents must not undo that.
    grid("StringGrid2")->setColumnWidth(3, 250);
    text = U("сад сад лес");
    // Moves to another page first, so that the check below proves the refresh brings the words
    // page back.
    stat.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
    // N33 counts the text again and sorts by frequency whatever sort was chosen before, so the
    // mark moves from N11 to N12. Two of three words are сад, hence 66.66667.
    item(menu("PopupMenu3"), "N33")->trigger();
    EXPECT_EQ(checkedItem(menu("PopupMenu3")), U("N12"));
    EXPECT_EQ(stat.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex(), 1);
    EXPECT_EQ(shown(grid("StringGrid2")), UL({ "1|2| 66.66667|сад", "2|1| 33.33333|лес" }));
    EXPECT_EQ(grid("StringGrid2")->columnWidth(3), 250);

    // A text without words leaves the table as it was.
    text = U(" ... ");
    // With nothing counted the old rows stay, although the refresh still runs its sort over them.
    stat.N33Click();
    EXPECT_EQ(shown(grid("StringGrid2")), UL({ "1|2| 66.66667|сад", "2|1| 33.33333|лес" }));
}

TEST_F(TStatWindow, SymbolRowsThroughTheMenus)
{
    text = U("а\tа");
    auto* fills = menu("PopupMenu1");
    ASSERT_NE(fills, nullptr);
    // Three bytes are counted: а twice and a TAB. There is a row for every byte value, so the view
    // always has 256.
    item(fills, "N2")->trigger();
    EXPECT_EQ(grid("StringGrid1")->model()->rowCount(), 256);
    // View rows start at 0 and so match the byte value: index 9 is byte 9, numbered 10.
    EXPECT_EQ(shown(grid("StringGrid1")).at(9), U("10|1| 33.33333|\n|9| 9"));
    item(menu("PopupMenu2"), "N8")->trigger();
    const QStringList byFrequency = shown(grid("StringGrid1"));
    EXPECT_EQ(byFrequency.at(0), U("1|2| 66.66667|а|224|E0"));
    EXPECT_EQ(byFrequency.at(1), U("2|1| 33.33333|\n|9| 9"));
    // Reversing sends the zero counts to the top and the most frequent symbol to the last row,
    // index 255.
    item(menu("PopupMenu2"), "N10")->trigger();
    const QStringList reversed = shown(grid("StringGrid1"));
    EXPECT_TRUE(reversed.at(0).startsWith(U("1|0|")));
    EXPECT_EQ(reversed.at(255), U("256|2| 66.66667|а|224|E0"));
    item(menu("PopupMenu2"), "N7")->trigger();
    // Keeps only the fields from the fifth on, the code and the HEX code. Byte 0 in the first row
    // shows that the order by code is back.
    EXPECT_EQ(shown(grid("StringGrid1")).at(0).section(u'|', 4), U("0| 0"));
    EXPECT_EQ(checkedItem(menu("PopupMenu2")), U("N7"));
}

TEST_F(TStatWindow, LinesAndTrigramsFromTheEditor)
{
    text = U("раз два три четыре.\r\n  раз два три\r\n");
    stat.N4Click();
    stat.N16Click();
    // Each line occurs once in two, so 50% each. The tie is in descending order, and the line that
    // begins with spaces comes second because a space sorts below the letters. Its leading spaces
    // are kept.
    EXPECT_EQ(shown(grid("StringGrid3")), UL({ "1|1| 50.00000|раз два три четыре.", "2|1| 50.00000|  раз два три" }));
    stat.N6Click();
    stat.N24Click();
    EXPECT_EQ(stat.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex(), 4);
    // The four-word line gives two triples and the three-word line one, three in all, so РАЗ ДВА
    // ТРИ is 2 of 3.
    EXPECT_EQ(shown(grid("StringGrid5")), UL({ "1|2| 66.66667|РАЗ|ДВА|ТРИ", "2|1| 33.33333|ДВА|ТРИ|ЧЕТЫРЕ" }));
}

TEST_F(TStatWindow, ContextMenuOpensOnTheGrid)
{
    stat.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stat));
    QTableView* words = grid("StringGrid2");
    QMenu* popup = menu("PopupMenu3");
    // The event needs both positions: the one inside the viewport and the same point on the
    // screen, where a menu is placed.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), words->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(words->viewport(), &click);
    // The check can run only because the menu opens without waiting for a choice; a menu that
    // waited would hold up sendEvent until it was closed.
    EXPECT_TRUE(popup->isVisible());
    // Closes the popup so that it isn't left open over the tests that follow.
    popup->hide();
}

TEST(TStatLifetime, ClosingAShownFilledWindow)
{
    // The views outlive the tables while the window is torn down; they must not read them then.
    QString text = U("Мама мыла раму. Мама мыла окно.");
    // Each round fills two tables while the window is on screen, so their views have rows to lay
    // out and paint when the window goes.
    for (int i = 0; i < 3; ++i) {
        auto* stat = new TStat(text);
        stat->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stat));
        stat->N5Click();
        stat->N19Click();
        stat->N2Click();
        // Lets the views handle the updates caused by the new rows before the window is destroyed.
        QCoreApplication::processEvents();
        EXPECT_EQ(stat->view(StatTable::Bigrams)->model()->rowCount(), 3);
        EXPECT_EQ(stat->view(StatTable::Symbols)->model()->rowCount(), 256);
        // Deleted while still visible, without closing it first, which is the hardest order for
        // the views. The text lives outside the loop and outlasts each window.
        delete stat;
    }
}
