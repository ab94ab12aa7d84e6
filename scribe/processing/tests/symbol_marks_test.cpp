/*
 * Checks a table of marks over the codes 0 to 255 and the two removal functions that read it. The
 * first tests press the class buttons and compare everything marked with hand-written ranges;
 * later ones toggle single codes, check the grid mapping and run removals from a table of cases.
 * Every test fills its own SymbolMarks, so no mark carries over between tests. A removal returns
 * an edit, and the comparison is made on the text after applyEdit.
 */
#include "SymbolMarks.h"

#include "qt_printers.h"

#include <functional>
#include <set>

#include <gtest/gtest.h>

using namespace scribe;

namespace {

// Reads all 256 codes back through isMarked, so comparing the result with an expected set catches
// extra marks as well as missing ones.
std::set<int> markedCodes(const SymbolMarks& m)
{
    std::set<int> codes;
    for (int c = 0; c < 256; ++c)
        if (m.isMarked(c))
            codes.insert(c);
    return codes;
}

// Both ends of a pair are included: { 65, 90 } gives 26 codes, and a single code is written as a
// pair of equal ends.
std::set<int> range(std::initializer_list<std::pair<int, int>> ranges)
{
    std::set<int> codes;
    for (const auto& [from, to] : ranges)
        for (int c = from; c <= to; ++c)
            codes.insert(c);
    return codes;
}

struct ButtonCase {
    const char* name;
    // std::function calls a member function pointer on the object it is given, so button methods
    // and lambdas fit the same table.
    std::function<void(SymbolMarks&)> press;
    std::set<int> codes;
};

TEST(SymbolMarks, EachClassButtonMarksItsCodes)
{
    // Ё and ё sit at 168 and 184, apart from the block 192 to 255. They are therefore listed
    // separately for Cyrillic, and the signs ranges break off around those two codes.
    const ButtonCase cases[] = {
        { "Латиница", &SymbolMarks::markLatin, range({ { 65, 90 }, { 97, 122 } }) },
        { "Большие латинские", &SymbolMarks::markLatinCapitals, range({ { 65, 90 } }) },
        { "Малые латинские", &SymbolMarks::markLatinSmall, range({ { 97, 122 } }) },
        { "Кириллица", &SymbolMarks::markCyrillic, range({ { 192, 255 }, { 168, 168 }, { 184, 184 } }) },
        { "Большие кириллические", &SymbolMarks::markCyrillicCapitals, range({ { 192, 223 }, { 168, 168 } }) },
        { "Малые кириллические", &SymbolMarks::markCyrillicSmall, range({ { 224, 255 }, { 184, 184 } }) },
        { "Цифры", &SymbolMarks::markDigits, range({ { 48, 57 } }) },
        { "Знаки", &SymbolMarks::markSigns,
            range({ { 33, 47 }, { 58, 64 }, { 91, 96 }, { 123, 167 }, { 169, 183 }, { 185, 191 } }) },
        { "Пробел", &SymbolMarks::markSpace, range({ { 32, 32 } }) },
        { "Табуляция", [](SymbolMarks& m) { m.setTab(true); }, range({ { 9, 9 } }) },
        { "Возврат каретки", [](SymbolMarks& m) { m.setCarriageReturn(true); }, range({ { 13, 13 } }) },
        { "Перевод строки", [](SymbolMarks& m) { m.setLineFeed(true); }, range({ { 10, 10 } }) },
    };
    for (const ButtonCase& c : cases) {
        // Buttons add to what is already marked, so one object shared by the rows would bring
        // earlier rows' codes into later comparisons.
        SymbolMarks m;
        c.press(m);
        EXPECT_EQ(markedCodes(m), c.codes) << c.name;
    }
}

TEST(SymbolMarks, ClassesTogetherCoverEveryPrintableCode)
{
    SymbolMarks m;
    m.markLatin();
    m.markCyrillic();
    m.markDigits();
    m.markSigns();
    m.markSpace();
    // Equality demands both that the five classes leave no gap from 32 to 255 and that none of
    // them marks a control code below 32.
    EXPECT_EQ(markedCodes(m), range({ { 32, 255 } }));
}

TEST(SymbolMarks, ButtonsOnlyAddAndClearResetsEverything)
{
    SymbolMarks m;
    m.toggle('5');
    m.toggle(0xE6); // ж
    m.markLatin();
    // The digit was marked before markLatin, whose ranges do not contain it, so it shows that a
    // button leaves earlier marks alone.
    EXPECT_TRUE(m.isMarked('5'));
    EXPECT_TRUE(m.isMarked(230));
    m.setTab(true);
    m.setLineFeed(true);
    m.setTab(false);
    EXPECT_FALSE(m.isMarked(9));
    EXPECT_TRUE(m.lineFeed());
    m.clear();
    EXPECT_TRUE(markedCodes(m).empty());
    EXPECT_FALSE(m.tab() || m.carriageReturn() || m.lineFeed());
}

TEST(SymbolMarks, ToggleAndGridCodes)
{
    SymbolMarks m;
    EXPECT_EQ(SymbolMarks::codeAt(0, 0), 32);
    EXPECT_EQ(SymbolMarks::codeAt(15, 13), 255);
    // The three points fit 32 + first + 16 * second: 32 + 1 + 2 * 16 = 65 here, and 32 + 15 + 13 *
    // 16 = 255 above.
    EXPECT_EQ(SymbolMarks::codeAt(1, 2), 65);
    m.toggle(SymbolMarks::codeAt(1, 2));
    EXPECT_TRUE(m.isMarked('A'));
    m.toggle(SymbolMarks::codeAt(1, 2));
    EXPECT_FALSE(m.isMarked('A'));
    // Codes outside the table are ignored, not written past it.
    m.toggle(256);
    m.setMarked(-1, true);
    EXPECT_TRUE(markedCodes(m).empty());
}

struct RemovalCase {
    const char* name;
    std::function<void(SymbolMarks&)> marks;
    bool removeMarked;
    const char* document;
    // Start and length. An empty { } makes the removal cover the whole document.
    Selection selection;
    const char* expected;
};

class RemovalTest : public testing::TestWithParam<RemovalCase> { };

TEST_P(RemovalTest, RemovesLineByLine)
{
    const RemovalCase& c = GetParam();
    SymbolMarks m;
    c.marks(m);
    const QString doc = U(c.document);
    const DocumentEdit e
        = c.removeMarked ? removeMarkedCharacters(doc, c.selection, m) : removeUnmarkedCharacters(doc, c.selection, m);
    EXPECT_EQ(applyEdit(doc, e), U(c.expected));
}

// In selection_only, { 1, 2 } covers "а1" of the first line, so the leading 1 and the 2 on the
// next line both survive.
const RemovalCase kRemovalCases[] = {
    { "digits", &SymbolMarks::markDigits, true, "а1б2", {}, "аб" },
    { "keep_cyrillic", &SymbolMarks::markCyrillic, false, "Дом house 12", {}, "Дом" },
    { "selection_only", &SymbolMarks::markDigits, true, "1а1\r\n2", { 1, 2 }, "1а\r\n2" },
    // Lines keep their breaks, the final one included, whatever is marked.
    { "breaks_stay",
        [](SymbolMarks& m) {
            m.setCarriageReturn(true);
            m.setLineFeed(true);
        },
        true, "а\r\nб\r\n", {}, "а\r\nб\r\n" },
    { "unmarked_keeps_breaks", &SymbolMarks::markDigits, false, "а1\r\nб2\r\n", {}, "1\r\n2\r\n" },
    // A CR standing alone inside a line is a character of it.
    { "lone_cr", [](SymbolMarks& m) { m.setCarriageReturn(true); }, true, "а\rб\r\nв", {}, "аб\r\nв" },
    { "tab", [](SymbolMarks& m) { m.setTab(true); }, true, "а\tб", {}, "аб" },
    // Outside Windows-1251 a character counts as "?".
    { "outside_removed_with_question_mark", [](SymbolMarks& m) { m.setMarked('?', true); }, true, "а中?б", {}, "аб" },
    { "outside_kept_otherwise", &SymbolMarks::markCyrillic, true, "а中б", {}, "中" },
    { "signs_include_question_mark", &SymbolMarks::markSigns, true, "а中?!б", {}, "аб" },
    { "empty_document", &SymbolMarks::markDigits, true, "", {}, "" },
};

// The returned string becomes part of the test name, so names in the table must be unique and use
// only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RemovalTest, testing::ValuesIn(kRemovalCases),
    [](const testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

} // namespace
