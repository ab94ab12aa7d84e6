/*
 * Checks how a text is cut into words and the delimiter runs between them, and how the most
 * frequent string of a list is picked. Set records a word only when a delimiter follows it, so the
 * expected counts are of closed words, not of words a reader would see. The text tests mostly
 * compare the first entries with mid, because the arrays carry one slot more than count.
 */
#include "QVR_Text.h"
#include "fixtures.h"

#include <gtest/gtest.h>

TEST(Text, MamaMylaRamu)
{
    QVR_Text t;
    ASSERT_EQ(t.Set(S("Мама мыла раму.")), 3);
    EXPECT_TRUE(t.loaded);
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.words.mid(0, 3), (QStringList { S("Мама"), S("мыла"), S("раму") }));
    EXPECT_EQ(t.gaps.mid(0, 3), (QStringList { S(" "), S(" "), QString() }));
    // Мама fills positions 0 to 3 and its delimiter is at 4, so the recorded end is 5, one past
    // that delimiter.
    EXPECT_EQ(t.wordEnd, (QList<int> { 5, 10, 15 }));
    EXPECT_EQ(t.wordLength, (QList<quint16> { 4, 4, 4 }));
    // Every word slot array has count + 1 entries; the caller's labelSlots start empty.
    for (const QStringList* labelSlots : { &t.words, &t.parts, &t.initialForms, &t.infos, &t.gaps }) {
        EXPECT_EQ(labelSlots->size(), 4);
    }
    EXPECT_EQ(t.parts, QStringList(4));
}

TEST(Text, TrailingWordIsDropped)
{
    QVR_Text t;
    EXPECT_EQ(t.Set(S("Мама мыла раму")), 2);
    EXPECT_EQ(t.words.mid(0, 2), (QStringList { S("Мама"), S("мыла") }));
    // The gap after мыла is complete once раму begins, even though раму itself is dropped.
    EXPECT_EQ(t.gaps.mid(0, 3), (QStringList { S(" "), S(" "), QString() }));
}

TEST(Text, LeadingDelimitersGiveAnEmptyFirstWord)
{
    QVR_Text t;
    ASSERT_EQ(t.Set(S(" слово ")), 2);
    EXPECT_EQ(t.words.mid(0, 2), (QStringList { QString(), S("слово") }));
    // The space at position 0 closes an empty word, giving end 1; слово then runs from 1 to 5, its
    // delimiter is at 6 and its end is 7.
    EXPECT_EQ(t.wordEnd, (QList<int> { 1, 7 }));
    EXPECT_EQ(t.wordLength, (QList<quint16> { 0, 5 }));
    EXPECT_EQ(t.gaps.mid(0, 2), (QStringList { S(" "), QString() }));
}

TEST(Text, DelimiterRunsBecomeWholeGaps)
{
    QVR_Text t;
    ASSERT_EQ(t.Set(S("«Кто-то», — сказал он.\r\nДа")), 4);
    EXPECT_EQ(t.words.mid(0, 4), (QStringList { QString(), S("Кто-то"), S("сказал"), S("он") }));
    EXPECT_EQ(t.gaps.mid(0, 4), (QStringList { S("«"), S("», — "), S(" "), S(".\r\n") }));
}

TEST(Text, NothingToRecord)
{
    QVR_Text t;
    ASSERT_EQ(t.Set(S("один два ")), 2);
    // A second Set on the same object must first drop the two words recorded above.
    EXPECT_EQ(t.Set(QString()), 0);
    EXPECT_FALSE(t.loaded);
    EXPECT_EQ(t.count, 0);
    EXPECT_TRUE(t.words.isEmpty());
    EXPECT_EQ(t.Set(S("словобезпробелов")), 0);
    EXPECT_FALSE(t.loaded);
}

TEST(Analytics, MostFrequentItem)
{
    QVR_Analytics a;
    EXPECT_EQ(a.Analyze(), 0);
    EXPECT_EQ(a.top, QString());
    a.Add(S("лес"));
    a.Add(S("море"));
    a.Add(S("лес"));
    EXPECT_EQ(a.Analyze(), 2);
    EXPECT_EQ(a.top, S("лес"));
    EXPECT_EQ(a.topCount, 2);
    EXPECT_EQ(a.Analyze(), 2) << "items are kept";
    EXPECT_EQ(a.items, (QStringList { S("лес"), S("море"), S("лес") }));

    a.Clear();
    EXPECT_TRUE(a.items.isEmpty());
    EXPECT_EQ(a.top, S("лес")) << "kept until the next Analyze";
    a.Add(S("море"));
    a.Add(S("лес"));
    EXPECT_EQ(a.Analyze(), 1);
    EXPECT_EQ(a.top, S("лес")) << "a tie goes to the item that sorts first";
    a.Clear();
    EXPECT_EQ(a.Analyze(), 0);
    EXPECT_EQ(a.top, QString());
    EXPECT_EQ(a.topCount, 0);
}
