/*
 * Drives the morphology window, which lists each word of a text with its analysis in a table and
 * as tab-separated lines in a memo. Begin1Click takes the text and sizes the grid, then each timer
 * tick adds up to 20 words until the listing is done. Most tests call the tick themselves: without
 * a running event loop the real timer can't fire in between, so the steps stay exact. The tests
 * change the fixture's text after the window is built and expect the next Begin1Click to see it.
 */
#include "TEditor_Info.h"
#include "morphology_fixture.h"

#include "qt_printers.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The morphology is built once for the suite and shared, while each test gets a window of its own.
// The text is declared before the window, so it outlives the window that reads it.
class TEditorInfoWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { morphology = new MorphologyFixture; }
    static void TearDownTestSuite()
    {
        delete morphology;
        morphology = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // against a morphology that didn't load.
        ASSERT_TRUE(morphology->ok());
        window = std::make_unique<TEditor_Info>(text, morphology->info());
    }

    QPlainTextEdit* memo() { return window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")); }
    QString status() { return window->findChild<QLabel*>(QStringLiteral("StatusPanel0"))->text(); }
    // Splitting an empty memo still gives one empty string, so tests for an empty memo look at the
    // plain text and not at the number of lines.
    QStringList memoLines() { return memo()->toPlainText().split(u'\n'); }
    QString shown(int row, int column)
    {
        // Rows are counted as in the window's grid, where row 0 is the heading. The model behind
        // the view has data rows only, so row 45 here is its row 44.
        const QAbstractItemModel* m = window->findChild<QTableView*>(QStringLiteral("StringGrid1"))->model();
        return m->index(row - 1, column).data().toString();
    }

    static MorphologyFixture* morphology;
    QString text;
    std::unique_ptr<TEditor_Info> window;
};

MorphologyFixture* TEditorInfoWindow::morphology = nullptr;

QString words(int n, const char* word)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out.append(U(word));
    return out.join(QStringLiteral(", "));
}

} // namespace

TEST_F(TEditorInfoWindow, LayoutAsCreated)
{
    EXPECT_EQ(window->windowTitle(), U("Морфология"));
    window->show();
    // Sizes are final only once the window is on screen and laid out, so the wait must come before
    // the size check.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The client area, between the menu and the status bar.
    EXPECT_EQ(window->centralWidget()->size(), QSize(635, 299));
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    EXPECT_EQ(pages->tabText(0), U("Табличный вид"));
    EXPECT_EQ(pages->tabText(1), U("Текстовый вид"));
    // The text page is the one in front at the start, though it is second in order.
    EXPECT_EQ(pages->currentIndex(), 1);
    const QAbstractItemModel* m = window->findChild<QTableView*>(QStringLiteral("StringGrid1"))->model();
    QStringList headers;
    for (int c = 0; c < m->columnCount(); ++c)
        headers.append(m->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(headers, UL({ "№", "Слово", "Исх.форма", "Часть речи", "Доп.инф." }));
    EXPECT_EQ(window->findChild<QTableView*>(QStringLiteral("StringGrid1"))->columnWidth(4), 300);
    EXPECT_EQ(window->menuBar()->actions().at(0)->text(), U("Файл"));
    EXPECT_FALSE(window->listing());
}

TEST_F(TEditorInfoWindow, FortyFiveWordsInThreeTicks)
{
    text = words(45, "столы");
    window->Begin1Click();
    EXPECT_TRUE(window->listing());
    // The grid gets its full height, the heading plus 45 rows, before any word has been analysed.
    EXPECT_EQ(window->grid().rowCount(), 46);
    // Totals after each tick: 20 words, 20 more, then the last 5.
    const int expectedLines[] = { 20, 40, 45 };
    for (int tick = 0; tick < 3; ++tick) {
        window->Timer1Timer();
        EXPECT_EQ(memoLines().size(), expectedLines[tick]) << tick;
        // The listing ends within the tick that reaches the last word; no further empty tick is
        // needed to notice the end.
        EXPECT_EQ(window->listing(), tick < 2) << tick;
    }
    EXPECT_EQ(status(), U("Всего записей: 45"));
    EXPECT_EQ(shown(45, 0), U("45"));
    EXPECT_EQ(shown(45, 1), U("столы"));
    EXPECT_EQ(shown(45, 2), U("СТОЛ"));
    EXPECT_EQ(shown(45, 3), U("1"));
    EXPECT_TRUE(shown(45, 4).contains(U("множественное число")));
    // A memo line holds the same cells as the table row without the number, joined by TABs.
    EXPECT_EQ(memoLines().at(0), U("столы\tСТОЛ\t1\t") + shown(1, 4));
}

TEST_F(TEditorInfoWindow, TheTimerListsOnItsOwn)
{
    text = words(45, "книга");
    window->show();
    window->Begin1Click();
    // Waiting this way runs the event loop, so the window's own timer does the ticks. The limit of
    // 5000 ms only bounds a failure; the wait ends as soon as the listing does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->listing(); }, 5000));
    EXPECT_EQ(status(), U("Всего записей: 45"));
    EXPECT_EQ(memoLines().size(), 45);
}

TEST_F(TEditorInfoWindow, UnknownWordsGetOnlyNumberAndWord)
{
    text = U("столы столы");
    // Two words fit into one tick, so a single call finishes the listing.
    window->Begin1Click();
    window->Timer1Timer();
    ASSERT_EQ(shown(2, 2), U("СТОЛ"));

    // A new listing over the same rows: the unknown word shows none of the old analysis.
    text = U("стол абвгд");
    window->Begin1Click();
    window->Timer1Timer();
    EXPECT_FALSE(window->listing());
    EXPECT_EQ(shown(2, 0), U("2"));
    EXPECT_EQ(shown(2, 1), U("абвгд"));
    EXPECT_TRUE(shown(2, 2).isEmpty());
    EXPECT_TRUE(shown(2, 3).isEmpty());
    EXPECT_TRUE(shown(2, 4).isEmpty());
    // An unknown word's memo line is the word alone, with no trailing TABs for the empty cells.
    EXPECT_EQ(memoLines().at(1), U("абвгд"));
    EXPECT_EQ(status(), U("Всего записей: 2"));
}

TEST_F(TEditorInfoWindow, TextWithoutWords)
{
    // A full listing first, so that the blank cells and empty memo below prove that old contents
    // were cleared.
    text = U("стол стол стол");
    window->Begin1Click();
    window->Timer1Timer();
    text = U(" ... , ");
    window->Begin1Click();
    // With nothing to list the request ends at once, without a tick. The grid keeps one blank data
    // row under the heading.
    EXPECT_FALSE(window->listing());
    EXPECT_EQ(window->grid().rowCount(), 2);
    for (int c = 0; c < 5; ++c)
        EXPECT_TRUE(shown(1, c).isEmpty()) << c;
    EXPECT_TRUE(memo()->toPlainText().isEmpty());
    EXPECT_EQ(status(), U("Всего записей: 0"));
}

TEST_F(TEditorInfoWindow, NewRequestRestartsTheListing)
{
    text = words(45, "книга");
    window->Begin1Click();
    window->Timer1Timer();
    // The first listing is stopped in the middle, at 20 of 45 words.
    ASSERT_EQ(memoLines().size(), 20);
    text = U("стол и лампа");
    window->Begin1Click();
    // The memo is cleared and the grid resized by the request itself, before the next tick. The
    // tick must then start from the first word: going on from position 20 would lie beyond the
    // three new ones.
    EXPECT_TRUE(memo()->toPlainText().isEmpty());
    EXPECT_EQ(window->grid().rowCount(), 4);
    window->Timer1Timer();
    EXPECT_FALSE(window->listing());
    EXPECT_EQ(memoLines().size(), 3);
    EXPECT_EQ(shown(3, 1), U("лампа"));
    EXPECT_EQ(shown(3, 2), U("ЛАМПА"));
    EXPECT_EQ(status(), U("Всего записей: 3"));
}

TEST_F(TEditorInfoWindow, SavedInUtf8WithMark)
{
    text = U("столы абвгд");
    window->Begin1Click();
    window->Timer1Timer();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("морфология.txt"));
    ASSERT_TRUE(window->saveListing(path));
    QFile f(path);
    // Opened without text mode, so line ends arrive as they were written and can be compared as CR
    // LF.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Skips the three bytes of the UTF-8 mark. Every line in the file ends with CR LF, the last
    // one too, while the memo has no line end after its last line.
    const QString saved = QString::fromUtf8(bytes.mid(3));
    EXPECT_EQ(saved, memoLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_TRUE(saved.endsWith(U("\r\nабвгд\r\n")));

    // A folder that doesn't exist makes the save return false.
    EXPECT_FALSE(window->saveListing(dir.filePath(QStringLiteral("нет/такого/каталога.txt"))));
}
