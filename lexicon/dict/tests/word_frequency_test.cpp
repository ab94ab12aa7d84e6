/*
 * Checks the table of distinct upper-cased words that Set builds from a text and the look-up in
 * it. The words are expected in sorted order with their frequencies at the same index. Find tells
 * three states apart: -1 when nothing is loaded, 0 for an absent word, otherwise the count.
 */
#include "QVR_Word_Frequency.h"
#include "fixtures.h"

#include <gtest/gtest.h>

TEST(WordFrequency, CountsWordsIgnoringCase)
{
    QVR_Word_Frequency f;
    EXPECT_EQ(f.Find(S("дом")), -1);
    EXPECT_EQ(f.maxFrequency, 0);
    EXPECT_EQ(f.mostFrequent, QString());
    f.Set(S("дом Дом ДОМ кот"));
    EXPECT_TRUE(f.loaded);
    EXPECT_EQ(f.count, 2);
    EXPECT_EQ(f.maxFrequency, 3);
    EXPECT_EQ(f.mostFrequent, S("ДОМ"));
    EXPECT_EQ(f.words, (QStringList { S("ДОМ"), S("КОТ") }));
    EXPECT_EQ(f.frequencies, (QList<int> { 3, 1 }));
    EXPECT_EQ(f.Find(S("дом")), 3);
    EXPECT_EQ(f.Find(S("Кот")), 1);
    EXPECT_EQ(f.Find(S("пёс")), 0);
    // АААА sorts before both table words and ЯЯЯЯ after them, so these two look-ups leave the
    // table at either end.
    EXPECT_EQ(f.Find(S("АААА")), 0);
    EXPECT_EQ(f.Find(S("ЯЯЯЯ")), 0);
}

TEST(WordFrequency, BisectsALongerTable)
{
    QVR_Word_Frequency f;
    f.Set(S("Кто-то пришёл, а? А кто-то ушёл. Пришёл — и ушёл; «ушёл» ещё раз: ушёл!"));
    EXPECT_EQ(f.words, (QStringList { S("А"), S("ЕЩЁ"), S("И"), S("КТО-ТО"), S("ПРИШЁЛ"), S("РАЗ"), S("УШЁЛ") }));
    EXPECT_EQ(f.frequencies, (QList<int> { 2, 1, 1, 2, 2, 1, 4 }));
    const char* words[] = { "а", "ещё", "и", "кто-то", "пришёл", "раз", "ушёл" };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(f.Find(S(words[i])), f.frequencies[i]) << words[i];
    }
    // КТО is only the beginning of the entry КТО-ТО, and a prefix must not count as a match.
    EXPECT_EQ(f.Find(S("кто")), 0);
    EXPECT_EQ(f.maxFrequency, 4);
    EXPECT_EQ(f.mostFrequent, S("УШЁЛ"));
}

TEST(WordFrequency, TieGoesToTheWordThatSortsFirst)
{
    QVR_Word_Frequency f;
    f.Set(S("сосна ель сосна ель"));
    EXPECT_EQ(f.maxFrequency, 2);
    EXPECT_EQ(f.mostFrequent, S("ЕЛЬ"));
    f.Set(S("один"));
    EXPECT_EQ(f.maxFrequency, 1);
    EXPECT_EQ(f.mostFrequent, S("ОДИН"));
}

TEST(WordFrequency, EmptyAndPunctuationOnlyTexts)
{
    QVR_Word_Frequency f;
    f.Set(S("дом"));
    f.Set(QString());
    EXPECT_FALSE(f.loaded);
    EXPECT_EQ(f.Find(S("дом")), -1);
    EXPECT_EQ(f.maxFrequency, 0);
    EXPECT_EQ(f.mostFrequent, QString());
    // Punctuation alone still counts as a loaded text, so Find answers 0 here and not the -1 given
    // after an empty text.
    f.Set(S(" ,.!? — «» "));
    EXPECT_TRUE(f.loaded);
    EXPECT_EQ(f.count, 0);
    EXPECT_EQ(f.Find(S("дом")), 0);
    EXPECT_EQ(f.Find(QString()), 0);
}
