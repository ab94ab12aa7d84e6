/*
 * Checks that sorting a statistics grid gives the right row order and leaves the row numbers in
 * place. Each table test makes a grid, fills it from a short text, sorts it in place and compares
 * the data rows as joined strings. Row 0 holds the headings and column 0 the row number, so data
 * starts at row 1 and a grid without data has one row. Rows with equal counts are expected in
 * descending order of their words after a frequency sort, while the word sorts ascend.
 */
#include "stat_sort.h"
#include "stat_tables.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qvr::analysis;

namespace {

// Takes one column from row 1 down, so the heading never gets into the comparison.
QStringList column(const StatGrid& g, int c)
{
    QStringList out;
    for (int r = 1; r < g.rowCount(); ++r)
        out.append(g.cell(r, c));
    return out;
}

// Data rows from "Кол-во" on, joined by '|'.
QStringList rowsOf(const StatGrid& g)
{
    // Column 0 is left out because row numbers belong to positions, not to contents; tests check
    // them apart from the rows.
    QStringList out;
    for (int r = 1; r < g.rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < g.columnCount(); ++c)
            cells.append(g.cell(r, c));
        out.append(cells.join(u'|'));
    }
    return out;
}

// Three sentences whose trigrams differ in each position: В Б А (2), А В Б, Б А В.
const char* kTrigramText = "в б а. в б а. а в б. б а в.";

} // namespace

// One sort and the rows it must give, top to bottom. The name becomes the last part of the test's
// name, so it must be unique and made of letters and digits.
struct TrigramSortCase {
    const char* name;
    StatSort sort;
    std::vector<const char*> rows;
};

class TrigramSorts : public testing::TestWithParam<TrigramSortCase> { };

TEST_P(TrigramSorts, KeyOrderDecides)
{
    // The text has four sentences of three words, so four trigrams: В Б А twice gives 50%, the
    // other two 25% each.
    StatGrid g = makeStatGrid(StatTable::Trigrams);
    ASSERT_TRUE(fillTrigramTable(U(kTrigramText), g));
    sortStatGrid(g, GetParam().sort);
    QStringList expected;
    for (const char* row : GetParam().rows)
        expected.append(U(row));
    EXPECT_EQ(rowsOf(g), expected);
    // After any of the sorts the numbers still run 1, 2, 3 from the top, so they don't travel with
    // their rows.
    EXPECT_EQ(column(g, 0), UL({ "1", "2", "3" }));
}

// All four cases use the same three rows. Each word position holds А, Б and В once across them, so
// every word sort gives an order of its own and a sort on the wrong word would fail.
INSTANTIATE_TEST_SUITE_P(All, TrigramSorts,
    testing::Values(TrigramSortCase { "ByFrequency", StatSort::TrigramsByFrequency,
                        { "2| 50.00000|В|Б|А", "1| 25.00000|Б|А|В", "1| 25.00000|А|В|Б" } },
        TrigramSortCase { "ByFirstWord", StatSort::TrigramsByFirstWord,
            { "1| 25.00000|А|В|Б", "1| 25.00000|Б|А|В", "2| 50.00000|В|Б|А" } },
        TrigramSortCase { "BySecondWord", StatSort::TrigramsBySecondWord,
            { "1| 25.00000|Б|А|В", "2| 50.00000|В|Б|А", "1| 25.00000|А|В|Б" } },
        TrigramSortCase { "ByThirdWord", StatSort::TrigramsByThirdWord,
            { "2| 50.00000|В|Б|А", "1| 25.00000|А|В|Б", "1| 25.00000|Б|А|В" } }),
    [](const testing::TestParamInfo<TrigramSortCase>& info) { return std::string(info.param.name); });

TEST(StatSort, BigramWordSortsBreakTiesWithTheOtherWord)
{
    // Five pairs, with Б А twice: 2 of 5 is 40%. Sorting by second word puts А А before Б А
    // because both end in А and the first word decides; Б А before А Б shows that the second word
    // comes first in the key.
    StatGrid g = makeStatGrid(StatTable::Bigrams);
    ASSERT_TRUE(fillBigramTable(U("б а. а б. а а. б б. б а."), g));
    sortStatGrid(g, StatSort::BigramsByFirstWord);
    EXPECT_EQ(rowsOf(g), UL({ "1| 20.00000|А|А", "1| 20.00000|А|Б", "2| 40.00000|Б|А", "1| 20.00000|Б|Б" }));
    sortStatGrid(g, StatSort::BigramsBySecondWord);
    EXPECT_EQ(rowsOf(g), UL({ "1| 20.00000|А|А", "2| 40.00000|Б|А", "1| 20.00000|А|Б", "1| 20.00000|Б|Б" }));
    // Here the count leads, and the three single pairs follow from the highest words to the
    // lowest: Б Б, А Б, А А.
    sortStatGrid(g, StatSort::BigramsByFrequency);
    EXPECT_EQ(rowsOf(g), UL({ "2| 40.00000|Б|А", "1| 20.00000|Б|Б", "1| 20.00000|А|Б", "1| 20.00000|А|А" }));
}

TEST(StatSort, CountsSortAsNumbersNotText)
{
    // 10 occurrences must come before 9 and 2, which a plain text order would not give.
    QString text;
    // The counts have to differ in length to tell the orders apart: as text, descending, they
    // would come out as 9, 2, 10.
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("а ");
    for (int i = 0; i < 9; ++i)
        text += QStringLiteral("б ");
    text += QStringLiteral("в в");
    StatGrid g = makeStatGrid(StatTable::Words);
    ASSERT_TRUE(fillWordTable(text, g));
    sortStatGrid(g, StatSort::WordsByFrequency);
    EXPECT_EQ(column(g, 1), UL({ "10", "9", "2" }));
    sortStatGrid(g, StatSort::WordsAlphabetically);
    EXPECT_EQ(column(g, 3), UL({ "а", "б", "в" }));
    EXPECT_EQ(column(g, 1), UL({ "10", "9", "2" }));
}

TEST(StatSort, SymbolsByCodeUndoesTheFrequencySort)
{
    // Six characters: б three times, а twice and one TAB, so these take rows 1, 2 and 3 after the
    // frequency sort.
    StatGrid g = makeStatGrid(StatTable::Symbols);
    ASSERT_TRUE(fillSymbolTable(U("ббба\tа"), g));
    // The rows are kept as filled, in byte order, to prove at the end that sorting by code
    // restores each of them exactly.
    const QStringList byCode = rowsOf(g);
    sortStatGrid(g, StatSort::SymbolsByFrequency);
    EXPECT_EQ(g.cell(1, 3), U("б"));
    EXPECT_EQ(g.cell(1, 1), U("3"));
    EXPECT_EQ(g.cell(2, 3), U("а"));
    EXPECT_EQ(g.cell(3, 4), U("9")); // the TAB's row, shown as a line feed, keeps its cells together
    EXPECT_EQ(g.cell(3, 3), U("\n"));
    EXPECT_EQ(g.cell(3, 5), U(" 9"));
    // Zero counts follow in descending order of their remaining fields: the highest character,
    // ™ (byte 153), first.
    EXPECT_EQ(g.cell(4, 3), U("™"));
    EXPECT_EQ(g.cell(4, 4), U("153"));
    sortStatGrid(g, StatSort::SymbolsByCode);
    EXPECT_EQ(rowsOf(g), byCode);
}

TEST(StatSort, ReverseKeepsRowNumbers)
{
    // Covers the empty grid, a single row, and odd and even counts. With 4 rows the values 10, 20,
    // 30, 40 become 40, 30, 20, 10, so row r must hold (5 - r) * 10; with 3 rows the middle one
    // stays.
    for (int rows : { 0, 1, 2, 3, 4 }) {
        StatGrid g(UL({ "№", "Кол-во", "%", "Слово" }));
        g.setRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            g.setCell(r, 0, QString::number(r));
            g.setCell(r, 3, QString::number(r * 10));
        }
        reverseStatGrid(g);
        for (int r = 1; r <= rows; ++r) {
            EXPECT_EQ(g.cell(r, 0), QString::number(r)) << rows;
            EXPECT_EQ(g.cell(r, 3), QString::number((rows + 1 - r) * 10)) << rows;
        }
    }
}

TEST(StatSort, EmptyBigramRowReadsAsZero)
{
    // A single word forms no pair, so the fill leaves one empty data row. Sorting rewrites that
    // row from its key: the empty count comes back as 0 and the word stays empty.
    StatGrid g = makeStatGrid(StatTable::Bigrams);
    ASSERT_TRUE(fillBigramTable(U("Одно."), g));
    sortStatGrid(g, StatSort::BigramsByFrequency);
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(1, 1), U("0"));
    EXPECT_TRUE(g.cell(1, 3).isEmpty());
    // A grid that was never filled has only its heading row, and sorting must not add or remove
    // one.
    StatGrid header = makeStatGrid(StatTable::Lines);
    sortStatGrid(header, StatSort::LinesByFrequency);
    EXPECT_EQ(header.rowCount(), 1);
}
