/*
 * Tests the keyword index built from filter files. Filters are registered first, singly or as a
 * directory tree, and Load then reads them into one sorted array of upper-cased keywords with a
 * parallel array of filter numbers. A filter's number is its position in the list of registered
 * files, so a look-up gives a run of keywords and Get turns an index in it into a number. The
 * fixture tests share the sample directory; the others register their own filters.
 */
#include "QVR_Sieve.h"
#include "QVR_StringList.h"
#include "fixtures.h"

#include <gtest/gtest.h>

namespace {

class SampleFilters : public testing::Test {
protected:
    void SetUp() override
    {
        sieve.AddFilters(sampleDir() + QStringLiteral("/teamfilter"));
        // A fatal failure in SetUp keeps the test body from running, so the tests may rely on a
        // loaded index.
        ASSERT_EQ(sieve.Load(), 0);
    }
    QVR_Sieve sieve;
};

QList<int> filtersOf(const QVR_Sieve& sieve, int first, int n)
{
    QList<int> out;
    for (int k = 0; k < n; ++k)
        out.append(sieve.Get(first + k));
    return out;
}

} // namespace

TEST_F(SampleFilters, NumberedFilesFirstThenSubdirectories)
{
    ASSERT_EQ(sieve.files.size(), 5);
    QStringList longNames;
    for (const QString& path : std::as_const(sieve.files))
        longNames.append(sieve.LongName(path));
    EXPECT_EQ(longNames,
        (QStringList {
            S("Природа"), S("Кухня/Напитки"), S("Кухня/Выпечка/Хлеб"), S("Спорт/Футбол"), S("Спорт/Хоккей") }));
    EXPECT_EQ(sieve.baseDirectory, sampleDir() + QStringLiteral("/teamfilter/"));
    EXPECT_EQ(sieve.files[3], sieve.baseDirectory + S("Спорт/Футбол.txt"));
    // Природа.txt has an empty line and a line of one space: counted, not indexed.
    EXPECT_EQ(sieve.lineCounts, (QList<int> { 8, 4, 5, 6, 6 }));
    // The first file has 8 lines, 2 of them blank, so it gives 6 keywords. The total is 27 while
    // the line counts add up to 29.
    EXPECT_EQ(sieve.count, 6 + 4 + 5 + 6 + 6);
    EXPECT_EQ(sieve.filterOf.size(), sieve.count);
    for (int i = 1; i < sieve.count; ++i) {
        EXPECT_LE(sieve.keywords[i - 1], sieve.keywords[i]);
    }
}

TEST_F(SampleFilters, KeywordOfTwoFilters)
{
    int first = -1;
    // A keyword that stands in two filters has two adjacent entries, one for filter 3 and one for
    // filter 4.
    ASSERT_EQ(sieve.Find(S("МАТЧ"), 0, first), 2);
    EXPECT_EQ(filtersOf(sieve, first, 2), (QList<int> { 3, 4 }));
    ASSERT_EQ(sieve.Find(S("ЛЕС"), 0, first), 1);
    EXPECT_EQ(sieve.Get(first), 0);
    EXPECT_EQ(sieve.Find(S("лес"), 0, first), 0) << "callers pass upper case";
    // 0 is a valid filter number, so an index out of range has to give -1.
    EXPECT_EQ(sieve.Get(-1), -1);
    EXPECT_EQ(sieve.Get(sieve.count), -1);
}

TEST_F(SampleFilters, PhraseKeywordNeedsThePhraseLookUp)
{
    int first = -1;
    EXPECT_EQ(sieve.Find(S("ЧЕМПИОНАТ"), 0, first), 0);
    const QString words[] = { S("ЧЕМПИОНАТ"), S("МИРА"), S("ПО"), S("ФУТБОЛУ") };
    ASSERT_EQ(sieve.Find(words, 0, 4, first), 2);
    EXPECT_EQ(sieve.keywords[first], S("ЧЕМПИОНАТ МИРА"));
    EXPECT_EQ(filtersOf(sieve, first, 2), (QList<int> { 3, 4 }));
    // ржаной хлеб wins over хлеб only where it stands in the text.
    const QString bread[] = { S("РЖАНОЙ"), S("ХЛЕБ") };
    ASSERT_EQ(sieve.Find(bread, 0, 2, first), 1);
    EXPECT_EQ(sieve.keywords[first], S("РЖАНОЙ ХЛЕБ"));
    ASSERT_EQ(sieve.Find(bread, 1, 2, first), 1);
    EXPECT_EQ(sieve.keywords[first], S("ХЛЕБ"));
    EXPECT_EQ(sieve.Get(first), 2);
}

TEST_F(SampleFilters, NamesAndIds)
{
    const QString football = sieve.files[3];
    EXPECT_EQ(sieve.LongName(football), S("Спорт/Футбол"));
    EXPECT_EQ(sieve.ShortName(football), S("Футбол"));
    // The second argument picks the form of the name: 0 and 1 take the full path, 2 the path below
    // the base directory without extension, 3 the last part alone. A short name passed with 2
    // therefore finds nothing.
    EXPECT_EQ(sieve.GetFilterId(S("Спорт/Футбол"), 2), 3);
    EXPECT_EQ(sieve.GetFilterId(S("Спорт\\Футбол"), 2), 3) << "either separator names the filter";
    EXPECT_EQ(sieve.GetFilterId(S("Хлеб"), 3), 2);
    EXPECT_EQ(sieve.GetFilterId(football, 0), 3);
    EXPECT_EQ(sieve.GetFilterId(football, 1), 3);
    EXPECT_EQ(sieve.GetFilterId(S("Футбол"), 2), -1);
    EXPECT_EQ(sieve.GetFilterId(S("спорт/футбол"), 2), -1) << "case counts";
    EXPECT_EQ(sieve.GetFilterId(S("Теннис"), 3), -1);
}

TEST_F(SampleFilters, GetRecordsListsOneFilterInIndexOrder)
{
    // The list passed in is replaced, not extended: остаток must be gone, and a number without a
    // filter leaves the list empty.
    QStringList records { S("остаток") };
    sieve.GetRecords(1, records);
    EXPECT_EQ(records, (QStringList { S("КОМПОТ"), S("КОФЕ"), S("МОЛОКО"), S("ЧАЙ") }));
    sieve.GetRecords(42, records);
    EXPECT_TRUE(records.isEmpty());
}

TEST(Sieve, MissingFileCountsNothingAndHasNoRecords)
{
    ScratchDir dir;
    QVR_Sieve sieve;
    sieve.AddFilter(dir.writeLines(QStringLiteral("a.txt"), { S("гол"), S("гол") }));
    sieve.AddFilter(dir.file(QStringLiteral("нет.txt")));
    // A BOM is honoured; the keyword is upper-cased but otherwise kept, spaces and all.
    sieve.AddFilter(
        dir.write(QStringLiteral("b.txt"), qvr::encodeText(S("Гол \r\nмяч\r\n"), qvr::TextEncoding::Utf8, true)));
    ASSERT_EQ(sieve.Load(), 0);
    EXPECT_TRUE(sieve.loaded);
    // The missing file keeps its place with 0 lines, so b.txt stays number 2 rather than moving up
    // to 1.
    EXPECT_EQ(sieve.lineCounts, (QList<int> { 2, 0, 2 }));
    EXPECT_EQ(sieve.keywords, (QStringList { S("ГОЛ"), S("ГОЛ"), S("ГОЛ "), S("МЯЧ") }));
    EXPECT_EQ(sieve.filterOf, (QList<int> { 0, 0, 2, 2 }));
    QStringList records;
    sieve.GetRecords(1, records);
    EXPECT_TRUE(records.isEmpty());
    int first = -1;
    ASSERT_EQ(sieve.Find(S("ГОЛ"), 0, first), 2);
    // Mode 1 also takes ГОЛ with its trailing space, which mode 0 refuses, so 2 becomes 3.
    ASSERT_EQ(sieve.Find(S("ГОЛ"), 1, first), 3);
}

TEST(Sieve, LoadTwiceDoesNotDoubleTheIndex)
{
    QVR_Sieve sieve;
    sieve.AddFilters(sampleDir() + QStringLiteral("/teamfilter/"));
    EXPECT_EQ(sieve.baseDirectory, sampleDir() + QStringLiteral("/teamfilter/"));
    ASSERT_EQ(sieve.Load(), 0);
    const int n = sieve.count;
    // A second Load starts from the registered files again and must replace the index, not add to
    // it.
    ASSERT_EQ(sieve.Load(), 0);
    EXPECT_EQ(sieve.count, n);
    EXPECT_EQ(sieve.lineCounts.size(), 5);
}

TEST(Sieve, NotLoadedUntilAFilterFileIsRead)
{
    QVR_Sieve sieve;
    int first = -1;
    const QString words[] = { S("ГОЛ") };
    EXPECT_EQ(sieve.Find(S("ГОЛ"), 0, first), -1);
    EXPECT_EQ(sieve.Find(words, 0, 1, first), -1);
    ScratchDir dir;
    sieve.AddFilters(dir.path() + QStringLiteral("/teamfilter"));
    EXPECT_TRUE(sieve.files.isEmpty());
    // With no files registered Load returns 0 yet leaves loaded false, so its result alone does
    // not tell whether look-ups will work. One empty file is enough to set loaded, and a miss then
    // gives 0.
    EXPECT_EQ(sieve.Load(), 0);
    EXPECT_FALSE(sieve.loaded);
    EXPECT_EQ(sieve.Find(S("ГОЛ"), 0, first), -1);

    sieve.AddFilter(dir.write(QStringLiteral("empty.txt"), QByteArray()));
    EXPECT_EQ(sieve.Load(), 0);
    EXPECT_TRUE(sieve.loaded);
    EXPECT_EQ(sieve.Find(S("ГОЛ"), 0, first), 0);
    sieve.Clear();
    EXPECT_FALSE(sieve.loaded);
    EXPECT_TRUE(sieve.files.isEmpty());
    EXPECT_EQ(sieve.count, 0);
}
