/*
 * Tests the synonym and antonym dictionaries, which index words from TAB-separated lines in upper
 * case and are searched by bisection. A synonym look-up gathers the other words of the lines the
 * word stands on, while an antonym look-up goes by the first field and returns the rest of the
 * line. Both write into an array of the caller's, up to a given maximum, and the helpers here turn
 * that into a string list for comparison.
 */
#include "QVR_StringList.h"
#include "QVR_Synonyms.h"
#include "fixtures.h"

#include <gtest/gtest.h>

namespace {

QStringList found(const QVR_Synonyms& dict, const QString& word, int max = 100)
{
    QString out[100];
    // max must not exceed 100, the size of out. A negative result becomes an empty list, since a
    // range that ends before it starts would be invalid.
    const int n = dict.Find(word, out, max);
    return QStringList(out, out + std::max(n, 0));
}

QStringList found(const QVR_Antonyms& dict, const QString& word, int max = 100)
{
    QString out[100];
    const int n = dict.Find(word, out, max);
    return QStringList(out, out + std::max(n, 0));
}

class SampleSynonyms : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(synonyms.Load(sampleDir() + QStringLiteral("/synonyms.list")), 0);
        ASSERT_EQ(antonyms.Load(sampleDir() + QStringLiteral("/antonyms.list")), 0);
    }
    QVR_Synonyms synonyms;
    QVR_Antonyms antonyms;
};

} // namespace

TEST_F(SampleSynonyms, IndexHoldsEveryFieldUpperCased)
{
    EXPECT_TRUE(synonyms.loaded);
    EXPECT_EQ(synonyms.lines.size(), 8);
    EXPECT_EQ(synonyms.count, 25);
    for (int i = 1; i < synonyms.count; ++i) {
        EXPECT_LE(synonyms.keys[i - 1], synonyms.keys[i]);
    }
    const int i = synonyms.Search(S("СМЕЛЫЙ"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(synonyms.keys[i], S("СМЕЛЫЙ"));
    EXPECT_EQ(synonyms.lineOf[i], 4);
}

TEST_F(SampleSynonyms, FindReturnsTheOtherWordsOfTheLine)
{
    // The word itself is left out, and the others come back in lower case whatever the case of the
    // query.
    EXPECT_EQ(found(synonyms, S("Большой")), (QStringList { S("крупный"), S("огромный") }));
    EXPECT_EQ(found(synonyms, S("ОГРОМНЫЙ")), (QStringList { S("большой"), S("крупный") }));
}

TEST_F(SampleSynonyms, WordInTwoLinesGetsBothLines)
{
    EXPECT_EQ(found(synonyms, S("дом")), (QStringList { S("здание"), S("строение"), S("жилище"), S("изба") }));
}

TEST_F(SampleSynonyms, MaxBoundsTheResult)
{
    EXPECT_EQ(found(synonyms, S("быстрый"), 1), (QStringList { S("скорый") }));
    QString out[1];
    EXPECT_EQ(synonyms.Find(S("быстрый"), out, 0), 0);
    EXPECT_EQ(synonyms.Find(S("быстрый"), nullptr, 5), 0);
}

TEST_F(SampleSynonyms, SearchMissesOutsideAndInside)
{
    EXPECT_EQ(synonyms.Search(S("АААА")), -1);
    EXPECT_EQ(synonyms.Search(S("ЯЯЯЯ")), -1);
    EXPECT_EQ(synonyms.Search(S("КОТ")), -1);
    EXPECT_EQ(synonyms.Search(S("смелый")), -1); // the key must be upper case already
    EXPECT_EQ(found(synonyms, S("кот")), QStringList());
}

TEST(Synonyms, EqualWordsAreOrderedByTheTextOfTheirLineNumber)
{
    // Line 10 sorts before line 9 ("10" < "9"), so its words come first.
    QStringList lines;
    // The fillers take the line numbers 0 to 8, so the two ключ lines get 9 and 10. Without them
    // both numbers would have one digit, and text order would equal numeric order.
    for (int i = 0; i < 9; ++i)
        lines.append(S("слово") + QString::number(i));
    lines.append(S("ключ\tдевятая"));
    lines.append(S("ключ\tдесятая"));
    ScratchDir dir;
    QVR_Synonyms dict;
    ASSERT_EQ(dict.Load(dir.writeLines(QStringLiteral("s.list"), lines)), 0);
    EXPECT_EQ(found(dict, S("ключ")), (QStringList { S("десятая"), S("девятая") }));
}

TEST(Synonyms, AWordRepeatedOnOneLine)
{
    ScratchDir dir;
    QVR_Synonyms dict;
    // Each time the word stands on a line gives the line's other words once more.
    ASSERT_EQ(dict.Load(dir.writeLines(QStringLiteral("s.list"), { S("кот\tкошка\tКОТ") })), 0);
    // Words are compared without regard to case, so КОТ counts as the same word and is not
    // returned. кот has two index entries for this line, and each adds кошка.
    EXPECT_EQ(found(dict, S("кот")), (QStringList { S("кошка"), S("кошка") }));
    EXPECT_EQ(found(dict, S("кот"), 1), QStringList { S("кошка") });

    // A hundred thousand times on one line: that line was split again for every one of them.
    QStringList lines { QStringList(100'000, S("кот")).join(QLatin1Char('\t')), S("кот\tкошка") };
    ASSERT_EQ(dict.Load(dir.writeLines(QStringLiteral("big.list"), lines)), 0);
    // 100000 fields on the first line and 2 on the second. The first line has no other word to
    // offer, so кошка comes from the second alone.
    EXPECT_EQ(dict.count, 100'002);
    EXPECT_EQ(found(dict, S("кот")), QStringList { S("кошка") });
    EXPECT_EQ(found(dict, S("кошка")), QStringList { S("кот") });
}

TEST(Synonyms, EmptyFileMissingFileAndByteOrderMarks)
{
    ScratchDir dir;
    QVR_Synonyms dict;
    ASSERT_EQ(dict.Load(dir.write(QStringLiteral("empty.list"), QByteArray())), 0);
    EXPECT_TRUE(dict.loaded);
    EXPECT_EQ(found(dict, S("дом")), QStringList());

    // A missing file drops the old entries and leaves the dictionary not loaded, unlike QVR_List,
    // which keeps its entries in that case.
    EXPECT_EQ(dict.Load(dir.file(QStringLiteral("missing.list"))), -1);
    EXPECT_FALSE(dict.loaded);
    EXPECT_EQ(dict.count, 0);
    EXPECT_EQ(found(dict, S("дом")), QStringList());

    const QString text = S("храбрый\tсмелый\r\nёлка\tель\r\n");
    for (auto encoding : { qvr::TextEncoding::Utf8, qvr::TextEncoding::Utf16LE, qvr::TextEncoding::Utf16BE }) {
        ASSERT_EQ(dict.Load(dir.write(QStringLiteral("bom.list"), qvr::encodeText(text, encoding, true))), 0);
        EXPECT_EQ(found(dict, S("ЁЛКА")), (QStringList { S("ель") }));
        EXPECT_EQ(found(dict, S("смелый")), (QStringList { S("храбрый") }));
    }
}

TEST(Synonyms, TrailingTabAndCrOnlyLines)
{
    ScratchDir dir;
    QVR_Synonyms dict;
    ASSERT_EQ(
        dict.Load(dir.write(QStringLiteral("s.list"), cp1251Lines({ S("друг\tтоварищ\t"), S("враг\tнедруг") }, "\r"))),
        0);
    EXPECT_EQ(dict.count, 5); // the empty field is indexed too
    // The trailing TAB makes an empty third field, and it is returned as a synonym like a filled
    // one.
    EXPECT_EQ(found(dict, S("друг")), (QStringList { S("товарищ"), QString() }));
    EXPECT_EQ(found(dict, S("недруг")), (QStringList { S("враг") }));
}

TEST_F(SampleSynonyms, AntonymsAtBothEndsOfTheIndex)
{
    EXPECT_EQ(antonyms.count, 7); // the empty line is skipped
    EXPECT_EQ(antonyms.keys.first(), S("АБСОЛЮТНЫЙ"));
    EXPECT_EQ(antonyms.keys.last(), S("ЯСНЫЙ"));
    EXPECT_EQ(found(antonyms, S("абсолютный")), (QStringList { S("относительный") }));
    // An antonym entry is the rest of the line as one string, so two antonyms come back as a
    // single result with the TAB still between them.
    EXPECT_EQ(found(antonyms, S("Ясный")), (QStringList { S("пасмурный\tтуманный") }));
    EXPECT_EQ(found(antonyms, S("ДОБРЫЙ")), (QStringList { S("злой\tжестокий") }));
    EXPECT_EQ(found(antonyms, S("белый")), (QStringList { S("чёрный") }));
    EXPECT_EQ(found(antonyms, S("серый")), QStringList());
    EXPECT_EQ(found(antonyms, S("аааа")), QStringList());
    EXPECT_EQ(found(antonyms, S("яяяя")), QStringList());
}

TEST(Antonyms, RepeatedHeadwordsAndLimits)
{
    ScratchDir dir;
    QVR_Antonyms dict;
    ASSERT_EQ(dict.Load(dir.writeLines(QStringLiteral("a.list"),
                  { S("тёплый\tхолодный"), S("Тёплый\tпрохладный"), S("одинокий"), S("весёлый\tгрустный") })),
        0);
    // Both spellings fold to ТЁПЛЫЙ and form one run. File order is not kept: the second line's
    // antonym comes first, so it is also the one returned when max is 1.
    EXPECT_EQ(found(dict, S("ТЁПЛЫЙ")), (QStringList { S("прохладный"), S("холодный") }));
    EXPECT_EQ(found(dict, S("тёплый"), 1), (QStringList { S("прохладный") }));
    // A headword without a TAB is still an entry, and its antonym is an empty string rather than
    // no result.
    EXPECT_EQ(found(dict, S("одинокий")), (QStringList { QString() }));

    EXPECT_EQ(dict.Load(dir.file(QStringLiteral("missing.list"))), -1);
    EXPECT_FALSE(dict.loaded);
    EXPECT_EQ(found(dict, S("тёплый")), QStringList());
}
