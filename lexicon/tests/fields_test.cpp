/*
 * Checks the functions that cut text into fields, join and replace, and those that normalise
 * spaces, compare and sort. Small tables fix the edge cases, such as empty delimiters, limits and
 * overlapping matches. Very large inputs guard the running time: they have no timer, so a return
 * to quadratic work shows as a test that hardly ends. The sorting tests compare with std::sort and
 * also feed in an order computed to defeat a simple quicksort.
 */
#include "QVR_TextCore.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace {

// Text beyond max is dropped, not gathered in the last item: "а б в г" with max 2 gives "а" and
// "б". An empty delimiter yields empty items up to max, except for empty text, which gives one.
TEST(Explode, SplitsAndRespectsLimit)
{
    const struct {
        const char* delimiter;
        const char* text;
        int max;
        std::vector<const char*> items;
    } cases[] = {
        { " ", "один два три", 10, { "один", "два", "три" } },
        { " ", "", 10, { "" } },
        { " ", "один два ", 10, { "один", "два", "" } },
        { " ", " один", 10, { "", "один" } },
        { "\t", "а\t\tб", 10, { "а", "", "б" } },
        { "::", "а::б:в::", 10, { "а", "б:в", "" } },
        { " ", "а б в г", 2, { "а", "б" } },
        { " ", "а б", 1, { "а" } },
        { "", "абв", 4, { "", "", "", "" } },
        { "", "", 4, { "" } },
    };
    for (const auto& c : cases) {
        // Larger than the biggest max in the table, so items[n] exists for the check that nothing
        // was written past the count.
        QString items[12];
        for (auto& s : items)
            s = QStringLiteral("untouched");
        const int n = explode(U(c.delimiter), U(c.text), items, c.max);
        ASSERT_EQ(n, int(c.items.size())) << c.text;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(items[i], U(c.items[size_t(i)])) << c.text << " #" << i;
        EXPECT_EQ(items[n], QStringLiteral("untouched")) << "slot past the count must stay as it was";
    }
}

TEST(Explode, TwelveWordsIntoTenSlots)
{
    // Exactly as many slots as max: w11 and w12 have nowhere to go and must be left out.
    QString items[10];
    const QString text = U("w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12");
    EXPECT_EQ(explode(QStringLiteral(" "), text, items, 10), 10);
    EXPECT_EQ(items[9], QStringLiteral("w10"));
    EXPECT_EQ(explode(QStringLiteral(" "), text, items, 0), 0);
}

// Both bounds are inclusive. The first item is written before the range is looked at, so 2 to 0
// still gives "в".
TEST(Implode, JoinsRange)
{
    const QString items[] = { U("а"), U("б"), U("в") };
    EXPECT_EQ(implode(QStringLiteral(", "), items, 0, 2), U("а, б, в"));
    EXPECT_EQ(implode(QStringLiteral(", "), items, 1, 1), U("б"));
    EXPECT_EQ(implode(QStringLiteral(", "), items, 2, 0), U("в"));
}

struct FieldCase {
    int index;
    const char* text;
    const char* delimiter;
    const char* field;
    const char* rest;
};

// A field is the text between two delimiters; the rest runs from the start of that field to the
// end, with its delimiters kept. Indexes start at 0, and an index below 0 or past the last field
// gives empty strings for both. With an empty delimiter, field 0 is empty but its rest is the
// whole text.
TEST(Fields, FieldAndRemainder)
{
    const FieldCase cases[] = {
        { 0, "а\tб\tв", "\t", "а", "а\tб\tв" },
        { 1, "а\tб\tв", "\t", "б", "б\tв" },
        { 2, "а\tб\tв", "\t", "в", "в" },
        { 3, "а\tб\tв", "\t", "", "" },
        { 0, "\tб", "\t", "", "\tб" },
        { 1, "\tб", "\t", "б", "б" },
        { 1, "а\t", "\t", "", "" }, // a delimiter at the very end hides the field after it
        { 0, "", "\t", "", "" },
        { -1, "а\tб", "\t", "", "" },
        { 1, "а, б, в", ", ", "б", "б, в" },
        { 1, "а\t\tв", "\t", "", "\tв" },
        { 0, "абв", "", "", "абв" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getFieldFromString(c.index, U(c.text), U(c.delimiter)), U(c.field)) << c.text << " " << c.index;
        EXPECT_EQ(getEndFieldsFromString(c.index, U(c.text), U(c.delimiter)), U(c.rest)) << c.text << " " << c.index;
    }
}

// Starts are 1-based. When there is room, the slot after the last start receives the text length
// plus one as an end mark, so the length of a field can be worked out from its neighbour.
TEST(Fields, StartsOfFields)
{
    int starts[8];
    EXPECT_EQ(getFieldsFromString(U("аа\tб\tввв"), QStringLiteral("\t"), starts, 8), 3);
    // The text has 8 units, so the end mark is 9. The second field starts at 4, after two letters
    // and a tab.
    EXPECT_EQ(std::vector<int>(starts, starts + 4), (std::vector<int> { 1, 4, 6, 9 }));

    // Overlapping matches all count.
    EXPECT_EQ(getFieldsFromString(U("ааа"), U("аа"), starts, 8), 3);
    // Matches at offsets 0 and 1 give starts 0 + 2 + 1 = 3 and 1 + 2 + 1 = 4; the end mark is 3 +
    // 1 = 4 as well.
    EXPECT_EQ(std::vector<int>(starts, starts + 4), (std::vector<int> { 1, 3, 4, 4 }));

    // Reaching max stops without an end mark.
    starts[3] = -7;
    EXPECT_EQ(getFieldsFromString(U("а б в г"), QStringLiteral(" "), starts, 3), 3);
    EXPECT_EQ(std::vector<int>(starts, starts + 4), (std::vector<int> { 1, 3, 5, -7 }));

    // An array of one shows that a limit of 1 writes the first start and no end mark.
    int one[1] = { 0 };
    EXPECT_EQ(getFieldsFromString(U("а б"), QStringLiteral(" "), one, 1), 1);
    EXPECT_EQ(one[0], 1);
    EXPECT_EQ(getFieldsFromString(U("а б"), QStringLiteral(" "), one, 0), 0);

    // Empty text still counts as one field, whose end mark is 0 + 1.
    EXPECT_EQ(getFieldsFromString(QString(), QStringLiteral(" "), starts, 8), 1);
    EXPECT_EQ(starts[1], 1);
}

TEST(Fields, StartsOfOverlappingFieldsOfAMillionLetterDelimiter)
{
    // Every position of the first half starts a match of the delimiter, as with WordsCount.
    const qsizetype half = 1'500'000;
    const QString text(2 * half, QChar(u'а'));
    // The delimiter matches at offsets 0 to half, which is half + 1 matches and half + 2 fields;
    // one more slot holds the end mark.
    std::vector<int> starts(size_t(half) + 3, -1);
    const int count = getFieldsFromString(text, QString(half, QChar(u'а')), starts.data(), int(starts.size()));
    ASSERT_EQ(count, half + 2);
    EXPECT_EQ(starts[0], 1);
    EXPECT_EQ(starts[1], half + 1);
    EXPECT_EQ(starts[size_t(half) + 1], 2 * half + 1);
    EXPECT_EQ(starts[size_t(half) + 2], 2 * half + 1) << "the end mark";
    // With the limit reached the walk stops at once.
    EXPECT_EQ(getFieldsFromString(text, QString(half, QChar(u'а')), starts.data(), 3), 3);
}

TEST(Fields, ADelimiterOfHalfAMillionLettersThatAlmostMatchesEverywhere)
{
    // Every alignment of the delimiter ends on one of its letters and fails only at a б far back:
    // the library's string search compared up to half a million units at each, an hour per call.
    const qsizetype m = 500'000;
    const QString delimiter(m, QChar(u'а'));
    // Each block is one letter short of the delimiter, so neither half contains a match. In text,
    // the delimiter and the first block of the second half form a run of 2m - 1 letters а. Taken
    // without overlap that run holds one match, hence two fields; counted with overlap it holds
    // (2m - 1) - m + 1 = m.
    const QString half = (QString(m - 1, QChar(u'а')) + U("б")).repeated(10);
    const QString text = half + delimiter + half;
    QString items[3];
    EXPECT_EQ(explode(delimiter, text, items, 3), 2);
    EXPECT_EQ(items[0], half);
    EXPECT_EQ(items[1], half);
    EXPECT_EQ(getFieldFromString(1, text, delimiter), half);
    EXPECT_EQ(getFieldFromString(2, text, delimiter), QString());
    EXPECT_EQ(getEndFieldsFromString(1, text, delimiter), half);
    EXPECT_EQ(str_replace(delimiter, U("x"), text), half + U("x") + half);
    EXPECT_EQ(WordsCount(text, delimiter), m) << "overlapping, in the run of 2m - 1 letters";
}

struct TextCase {
    const char* in;
    const char* out;
};

// Inserted text is not searched again, or replacing "а" by "аа" would not end. Matches are taken
// from the left without overlap, so "ааа" leaves one letter over. An empty search string changes
// nothing.
TEST(Normalising, StrReplace)
{
    EXPECT_EQ(str_replace(U("а"), U("аа"), U("а б а")), U("аа б аа"));
    EXPECT_EQ(str_replace(U("аа"), U("б"), U("ааа")), U("ба"));
    EXPECT_EQ(str_replace(QString(), U("x"), U("абв")), U("абв"));
    EXPECT_EQ(str_replace(U("в"), QString(), U("вав")), U("а"));
    EXPECT_EQ(str_replace(U("Д"), U("x"), U("дом")), U("дом")) << "the match is case-sensitive";
}

TEST(Normalising, StrReplaceOnALongTextFullOfMatches)
{
    // 30 M units, every other one a match: replacing in place moved the tail again for every
    // thousand matches (over a minute); the result is built in one pass.
    const qsizetype pairs = 15'000'000;
    // The three calls cover a result that grows, one that shrinks, and matches that start at the
    // second unit: there the leading "а" stays, pairs - 1 matches become "б", and the final "б"
    // stays too.
    const QString subject = QString(U("аб")).repeated(pairs);
    EXPECT_EQ(str_replace(U("а"), U("ввв"), subject), QString(U("вввб")).repeated(pairs));
    EXPECT_EQ(str_replace(U("аб"), U("г"), subject), QString(pairs, QChar(u'г')));
    EXPECT_EQ(str_replace(U("ба"), U("б"), subject), U("а") + QString(pairs, QChar(u'б')));
}

TEST(Normalising, SpaceAndDelimiterFunctions)
{
    // One table serves several functions because they share a signature. The rows show how they
    // differ: changeDelimeters puts a space for each delimiter, so ". «" style runs leave double
    // spaces, makeSimpleString reduces a run to one space without trimming the ends, and
    // removeSpecialChars drops delimiters altogether. TrimInside treats plain spaces alone, which
    // is why "а \t" is unchanged.
    const struct {
        QString (*f)(const QString&);
        const char* name;
        TextCase c;
    } cases[] = {
        { removeDoubleSpaces, "removeDoubleSpaces", { "  а   б\tв  \r\n", "а б\tв" } },
        { removeDoubleSpaces, "removeDoubleSpaces", { "а\t\tб", "а\t\tб" } },
        { removeDoubleSpaces, "removeDoubleSpaces", { "", "" } },
        { TrimInside, "TrimInside", { "  а   б  ", "а б" } },
        { TrimInside, "TrimInside", { "\tа  б", "\tа б" } },
        { TrimInside, "TrimInside", { "а \t", "а \t" } },
        { TrimInside, "TrimInside", { "", "" } },
        { TrimInside, "TrimInside", { "   ", "" } },
        { changeDelimeters, "changeDelimeters", { "а,б.в «г»", "а б в  г " } },
        { makeSimpleString, "makeSimpleString", { "а, б", "а б" } },
        { makeSimpleString, "makeSimpleString", { ", а!", " а " } },
        { makeSimpleString, "makeSimpleString", { "кто-то", "кто-то" } },
        { removeSpecialChars, "removeSpecialChars", { "а б, в!\r\n", "абв" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.f(U(c.c.in)), U(c.c.out)) << c.name << ": " << c.c.in;
}

TEST(Comparing, CompareStrings)
{
    // The result is 2 when one string is a proper prefix of the other, in either direction, and 0
    // when they are equal. Otherwise the sign comes from the first differing code unit: "Я" is
    // below "а", and "ё" lies after "я".
    const struct {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        { "дом", "домик", 2 },
        { "домик", "дом", 2 },
        { "дом", "дом", 0 },
        { "", "", 0 },
        { "", "а", 2 },
        { "б", "а", 1 },
        { "а", "б", -1 },
        { "Я", "а", -1 },
        { "ё", "я", 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareStrings(U(c.a), 12345, U(c.b)), c.result) << c.a << " / " << c.b;
}

// The order is by code unit, not by alphabet: Latin capitals, Latin small letters, then Ё before
// the other Cyrillic letters and ё after them. The repeated "а" must appear twice.
TEST(Sorting, OrdinalOrder)
{
    QStringList words = UL({ "яблоко", "b", "а", "Ёж", "B", "A", "а", "аб", "Я", "a", "", "ё", "Z" });
    std::vector<QString> items(words.begin(), words.end());
    qSortI(items.data(), int(items.size()));
    EXPECT_EQ(QStringList(items.begin(), items.end()),
        UL({ "", "A", "B", "Z", "a", "b", "Ёж", "Я", "а", "а", "аб", "яблоко", "ё" }));
}

TEST(Sorting, MatchesStdSortOnManyShapes)
{
    // A fixed seed makes the random shape the same on each run, so a failure can be repeated.
    std::mt19937 rng(42);
    for (int n : { 0, 1, 2, 3, 7, 100, 1000, 20000 }) {
        for (int shape = 0; shape < 4; ++shape) {
            std::vector<QString> items;
            for (int i = 0; i < n; ++i) {
                switch (shape) {
                case 0: // random
                    // With 20000 items and 5000 possible values, duplicates are certain.
                    items.push_back(QString::number(rng() % 5000));
                    break;
                case 1: // sorted
                    // Padding to six digits makes string order agree with numeric order, so this
                    // shape really is sorted and the next one really is reversed.
                    items.push_back(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
                    break;
                case 2: // reversed
                    items.push_back(QStringLiteral("%1").arg(n - i, 6, 10, QLatin1Char('0')));
                    break;
                default: // all equal
                    items.push_back(QStringLiteral("x"));
                }
            }
            std::vector<QString> expected = items;
            std::sort(expected.begin(), expected.end());
            qSortI(items.data(), int(items.size()));
            ASSERT_EQ(items, expected) << "n=" << n << " shape=" << shape;
        }
    }
}

// McIlroy's adversary against a middle-pivot Hoare quicksort: values are fixed only when a
// comparison needs them, always so that the pivot is the smallest of its range.
std::vector<int> middlePivotKiller(int n)
{
    // Marks a value not yet decided. It is larger than any decided value, since those run from 0
    // to n - 1.
    const int gas = n;
    std::vector<int> value(size_t(n), gas);
    int solid = 0;
    int candidate = 0;
    // When both sides are undecided, one of them is frozen at the next smallest number. candidate
    // remembers the item last seen undecided, which is likely to be the pivot; freezing it first
    // makes it smaller than what remains undecided, so the split comes out lopsided.
    auto less = [&](int x, int y) {
        if (value[size_t(x)] == gas && value[size_t(y)] == gas)
            value[size_t(x == candidate ? x : y)] = solid++;
        if (value[size_t(x)] == gas)
            candidate = x;
        else if (value[size_t(y)] == gas)
            candidate = y;
        return value[size_t(x)] < value[size_t(y)];
    };
    // The partition moves ids, while value stays indexed by original position. That is why the
    // finished vector can be used directly as an input order.
    std::vector<int> ids(static_cast<size_t>(n));
    std::iota(ids.begin(), ids.end(), 0);
    // The partition loop of a plain quicksort on the ids, smaller part first.
    std::vector<std::pair<int, int>> pending { { 0, n - 1 } };
    while (!pending.empty()) {
        auto [lo, hi] = pending.back();
        pending.pop_back();
        while (lo < hi) {
            const int pivot = ids[size_t(lo + (hi - lo) / 2)];
            int i = lo, j = hi;
            while (i <= j) {
                while (less(ids[size_t(i)], pivot))
                    ++i;
                while (less(pivot, ids[size_t(j)]))
                    --j;
                if (i <= j)
                    std::swap(ids[size_t(i++)], ids[size_t(j--)]);
            }
            // The larger part is put aside and the smaller one is continued, which keeps pending
            // short even though the splits are uneven by design.
            if (j - lo < hi - i) {
                pending.push_back({ i, hi });
                hi = j;
            } else {
                pending.push_back({ lo, j });
                lo = i;
            }
        }
    }
    // Items that were never frozen get the numbers left over, so the result is a permutation of 0
    // to n - 1.
    for (int& v : value) {
        if (v == gas)
            v = solid++;
    }
    return value;
}

TEST(Sorting, AnInputBuiltAgainstTheMiddlePivotIsSortedInTime)
{
    // 60,000 entries in the order that takes a middle-pivot quicksort n²/4 comparisons.
    const std::vector<int> order = middlePivotKiller(60'000);
    std::vector<QString> items;
    items.reserve(order.size());
    for (int v : order)
        items.push_back(QStringLiteral("%1").arg(v, 6, 10, QLatin1Char('0')));
    qSortI(items.data(), int(items.size()));
    // The input is a permutation of 0 to n - 1, so after sorting position i must hold i itself and
    // no second sort is needed for comparison.
    for (size_t i = 0; i < items.size(); ++i)
        ASSERT_EQ(items[i], QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
}

// The count decides, not the array: two unsorted items with count 0 stay as they are. The null
// pointer comes with a count of 5 and must be turned away before it is read; getting past that
// call is the check.
TEST(Sorting, LeavesTinyArraysAlone)
{
    QString one[] = { U("б") };
    qSortI(one, 1);
    EXPECT_EQ(one[0], U("б"));
    QString two[] = { U("б"), U("а") };
    qSortI(two, 0);
    EXPECT_EQ(two[0], U("б"));
    qSortI(nullptr, 5);
}

} // namespace
