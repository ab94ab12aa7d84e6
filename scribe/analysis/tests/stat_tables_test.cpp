/*
 * Checks how texts are counted into the statistics tables: words, lines, pairs and triples of
 * words, and single bytes. A grid is made for a table kind, filled from a text and, unless a test
 * wants the fill's own order, sorted by frequency; then its rows are compared as joined strings.
 * The tests also fix what a text with nothing to count does, which differs from table to table.
 * Percentages are shares of everything counted, including items that get no row.
 */
#include "stat_sort.h"
#include "stat_tables.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace qvr::analysis;

namespace {

// The data rows of a grid, each as its cells from "Кол-во" on, joined by '|'.
QStringList rowsOf(const StatGrid& g)
{
    QStringList out;
    for (int r = 1; r < g.rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < g.columnCount(); ++c)
            cells.append(g.cell(r, c));
        out.append(cells.join(u'|'));
    }
    return out;
}

// Pass false to see the order the fill itself produces. The fill's result is dropped here, so
// tests that need it call the fill function directly.
StatGrid filled(StatTable table, const QString& text, bool frequencySorted = true)
{
    StatGrid g = makeStatGrid(table);
    fillStatTable(table, text, g);
    if (frequencySorted)
        sortStatGrid(g, frequencySort(table));
    return g;
}

} // namespace

TEST(StatFormats, PrintfShapes)
{
    // A percentage has five decimals and is padded to nine places, the length of 100.00000, so the
    // column lines up. For example 1 of 81 is 1.2345679, rounded to 1.23457 with two spaces in
    // front.
    EXPECT_EQ(formatPercent(1, 81), U("  1.23457"));
    EXPECT_EQ(formatPercent(2, 4), U(" 50.00000"));
    EXPECT_EQ(formatPercent(5, 5), U("100.00000"));
    EXPECT_EQ(formatPercent(0, 7), U("  0.00000"));
    // Hex codes take two places and are padded with a space, not a zero.
    EXPECT_EQ(formatHex(9), U(" 9"));
    EXPECT_EQ(formatHex(255), U("FF"));
    EXPECT_EQ(formatHex(0xC0), U("C0"));
    EXPECT_EQ(formatPadded(42, 9), U("       42"));
}

TEST(StatTables, HeadersAndWidths)
{
    const StatGrid symbols = makeStatGrid(StatTable::Symbols);
    EXPECT_EQ(symbols.rowCount(), 1);
    QStringList headers;
    for (int c = 0; c < symbols.columnCount(); ++c)
        headers.append(symbols.cell(0, c));
    EXPECT_EQ(headers, UL({ "№", "Кол-во", "%", "Символ", "Код", "HEX" }));
    const auto lines = statColumns(StatTable::Lines);
    // Fatal on purpose: the next lines read index 3, which must exist.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3].header, U("Строка"));
    EXPECT_EQ(lines[3].width, 1200);
    EXPECT_EQ(statColumns(StatTable::Trigrams).size(), 6);
}

TEST(BigramTable, PairsStayInsideSentences)
{
    // Two sentences of three words give two pairs each, so the total is 4 and МАМА МЫЛА makes 2 of
    // 4. Pairing across the full stop would add a fifth pair, РАМУ МАМА, and change every
    // percentage.
    const StatGrid g = filled(StatTable::Bigrams, U("Мама мыла раму. Мама мыла окно."));
    // Ties (count 1) come in descending order of the words after the frequency sort.
    EXPECT_EQ(rowsOf(g), UL({ "2| 50.00000|МАМА|МЫЛА", "1| 25.00000|МЫЛА|РАМУ", "1| 25.00000|МЫЛА|ОКНО" }));
    for (int r = 1; r < g.rowCount(); ++r)
        EXPECT_FALSE(g.cell(r, 3) == U("РАМУ") && g.cell(r, 4) == U("МАМА"));
    EXPECT_EQ(g.cell(1, 0), U("1"));
    EXPECT_EQ(g.cell(3, 0), U("3"));
}

TEST(BigramTable, ShortSentencesGiveNothing)
{
    // One word per sentence: no pair at all, so a single empty data row.
    StatGrid g = makeStatGrid(StatTable::Bigrams);
    fillStatTable(StatTable::Words, U("x"), g); // wrong table on purpose: gets replaced
    // The fill succeeds even though it found no pair. The grid then has the heading and one blank
    // row, and the loop sees that blank even in the number column.
    EXPECT_TRUE(fillBigramTable(U("Один. Два! Три?"), g));
    ASSERT_EQ(g.rowCount(), 2);
    for (int c = 0; c < g.columnCount(); ++c)
        EXPECT_TRUE(g.cell(1, c).isEmpty()) << c;

    // The first sentence has two words and adds no triple; the second has exactly three and gives
    // one, which is therefore 100%.
    const StatGrid tri = filled(StatTable::Trigrams, U("Белый дом. Красная площадь стоит."), false);
    EXPECT_EQ(rowsOf(tri), UL({ "1|100.00000|КРАСНАЯ|ПЛОЩАДЬ|СТОИТ" }));
}

TEST(WordTable, CaseMakesDistinctWords)
{
    // Words keep their case here, unlike the pairs and triples, which are shown in capitals. Three
    // spellings make three rows of 1 in 3 each.
    const StatGrid unsorted = filled(StatTable::Words, U("Дом дом ДОМ"), false);
    // Code-unit order: О (U+041E) before о (U+043E).
    EXPECT_EQ(rowsOf(unsorted), UL({ "1| 33.33333|ДОМ", "1| 33.33333|Дом", "1| 33.33333|дом" }));
    // With equal counts the frequency sort puts the words in descending order, the exact reverse
    // of the fill order above.
    const StatGrid sorted = filled(StatTable::Words, U("Дом дом ДОМ"));
    EXPECT_EQ(rowsOf(sorted), UL({ "1| 33.33333|дом", "1| 33.33333|Дом", "1| 33.33333|ДОМ" }));
}

TEST(WordTable, CountsAndPercentOfRepeatedWords)
{
    // Six words in all: 3 of 6, 2 of 6 and 1 of 6. Commas, quotation marks, semicolons and line
    // ends only separate words and never become part of one.
    const StatGrid g = filled(StatTable::Words, U("кот, кот и «кот»; пёс\r\nпёс"));
    EXPECT_EQ(rowsOf(g), UL({ "3| 50.00000|кот", "2| 33.33333|пёс", "1| 16.66667|и" }));
}

TEST(WordTable, NoWordsLeavesTableAsItWas)
{
    StatGrid g = filled(StatTable::Words, U("слово"));
    const QStringList before = rowsOf(g);
    // False means that nothing was counted and the grid still holds the earlier text's rows;
    // callers can't take the grid's contents as belonging to the new text.
    EXPECT_FALSE(fillWordTable(U(" ,.;\r\n"), g));
    EXPECT_EQ(rowsOf(g), before);
}

TEST(LineTable, EmptyLinesCountButAreNotListed)
{
    // Four lines count: a, an empty one, b and a. So a is 2 of 4 and b 1 of 4, and the listed
    // shares add up to only 75%. The final line end doesn't open a fifth line.
    const StatGrid g = filled(StatTable::Lines, U("a\r\n\r\nb\r\na\r\n"));
    EXPECT_EQ(rowsOf(g), UL({ "2| 50.00000|a", "1| 25.00000|b" }));

    // Lines that are all empty still count as a successful fill, but the grid shrinks to its
    // heading, with no blank data row as the pairs table has.
    StatGrid onlyEmpty = makeStatGrid(StatTable::Lines);
    EXPECT_TRUE(fillLineTable(U("\r\n\r\n\n"), onlyEmpty));
    EXPECT_EQ(onlyEmpty.rowCount(), 1);

    StatGrid untouched = filled(StatTable::Lines, U("x"));
    // A text of no characters has no lines at all, so the fill reports false and keeps the old
    // rows.
    EXPECT_FALSE(fillLineTable(QString(), untouched));
    EXPECT_EQ(rowsOf(untouched), UL({ "1|100.00000|x" }));
}

TEST(LineTable, AlphabeticalSortTrimsLinesFrequencySortKeepsThem)
{
    const QString text = U("  отступ\r\nбез\tтабуляции \r\n  отступ\r\nа");
    StatGrid g = filled(StatTable::Lines, text);
    EXPECT_EQ(rowsOf(g), UL({ "2| 50.00000|  отступ", "1| 25.00000|без\tтабуляции ", "1| 25.00000|а" }));
    // Sorting by frequency a second time must change nothing: the spaces at both ends and the TAB
    // survive repeated passes.
    sortStatGrid(g, StatSort::LinesByFrequency);
    EXPECT_EQ(rowsOf(g), UL({ "2| 50.00000|  отступ", "1| 25.00000|без\tтабуляции ", "1| 25.00000|а" }));
    // The line is the first field of the alphabetical key, and a first field is written back trimmed;
    // a TAB inside the line still stays in its cell.
    sortStatGrid(g, StatSort::LinesAlphabetically);
    // The order still comes from the untrimmed line: the leading spaces put отступ before а,
    // although without them it would come last.
    EXPECT_EQ(rowsOf(g), UL({ "2| 50.00000|отступ", "1| 25.00000|а", "1| 25.00000|без\tтабуляции" }));
}

TEST(SymbolTable, OneRowPerByte)
{
    // A row's index is its byte plus one, after the heading: byte 9 is row 10, CR is row 14, LF
    // row 11, Я (223) row 224 and я (255) row 256. The text makes five bytes, so each one present
    // is 20%.
    const StatGrid g = filled(StatTable::Symbols, U("\tяЯ\r\n"), false);
    ASSERT_EQ(g.rowCount(), 257);
    // Byte 9: a line feed stands in for the TAB.
    EXPECT_EQ(g.cell(10, 0), U("10"));
    EXPECT_EQ(g.cell(10, 1), U("1"));
    EXPECT_EQ(g.cell(10, 2), U(" 20.00000"));
    EXPECT_EQ(g.cell(10, 3), U("\n"));
    EXPECT_EQ(g.cell(10, 4), U("9"));
    EXPECT_EQ(g.cell(10, 5), U(" 9"));
    EXPECT_EQ(g.cell(14, 1), U("1")); // CR
    EXPECT_EQ(g.cell(11, 1), U("1")); // LF
    EXPECT_EQ(g.cell(256, 3), U("я"));
    EXPECT_EQ(g.cell(256, 4), U("255"));
    EXPECT_EQ(g.cell(256, 5), U("FF"));
    EXPECT_EQ(g.cell(256, 1), U("1"));
    EXPECT_EQ(g.cell(224, 3), U("Я"));
    // Byte 65 doesn't occur in the text, yet its row stays, with a zero count and a written-out
    // zero percentage.
    EXPECT_EQ(g.cell(66, 1), U("0"));
    EXPECT_EQ(g.cell(66, 2), U("  0.00000"));
}

TEST(SymbolTable, ForeignCharactersAndBareLineFeeds)
{
    // A character the code page lacks counts as '?'; a bare line feed is counted as CR LF.
    const StatGrid g = filled(StatTable::Symbols, U("中?\n"), false);
    // Four bytes are counted: two question marks, a CR and an LF. The foreign character and the
    // real '?' share row 64, which gets 2 of 4.
    EXPECT_EQ(g.cell(64, 4), U("63"));
    EXPECT_EQ(g.cell(64, 1), U("2"));
    EXPECT_EQ(g.cell(14, 1), U("1"));
    EXPECT_EQ(g.cell(11, 1), U("1"));
    EXPECT_EQ(g.cell(64, 2), U(" 50.00000"));
}

TEST(SymbolTable, EmptyTextHasEmptyPercentages)
{
    // With no bytes there is no total to divide by, so the percentage stays blank instead of
    // 0.00000. All 256 rows remain, also after the frequency sort.
    const StatGrid g = filled(StatTable::Symbols, QString());
    ASSERT_EQ(g.rowCount(), 257);
    for (int r = 1; r <= 256; ++r) {
        ASSERT_EQ(g.cell(r, 1), U("0")) << r;
        ASSERT_TRUE(g.cell(r, 2).isEmpty()) << r;
    }
}

TEST(CrLfForm, OnlyBareLineFeedsChange)
{
    // An existing CR LF must not gain a second CR, so a text with mixed line ends comes out
    // uniform.
    EXPECT_EQ(crLfForm(U("a\nb\r\nc\n")), U("a\r\nb\r\nc\r\n"));
    EXPECT_EQ(crLfForm(U("a\r\nb")), U("a\r\nb"));
    EXPECT_EQ(crLfForm(U("\n")), U("\r\n"));
}
