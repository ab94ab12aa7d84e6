#include "QVR_TextCore.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Syllables, RulesByVowelDistance)
{
    const struct {
        const char* text;
        QStringList syllables;
    } cases[] = {
        { "мама", UL({ "ма", "ма" }) },
        { "кошка", UL({ "кош", "ка" }) },
        { "семья", UL({ "семь", "я" }) },
        { "объём", UL({ "объ", "ём" }) },
        { "пальто", UL({ "паль", "то" }) },
        { "сестра", UL({ "сест", "ра" }) },
        { "кот", UL({ "кот" }) },
        { "house", UL({ "house" }) },
        { "2024", UL({ "2024" }) },
        { "ая", UL({ "а", "я" }) },
        { "мама, папа", UL({ "ма", "ма", "па", "па" }) },
        { "МАМА", UL({ "МА", "МА" }) },
        { "взрослый", UL({ "взрос", "лый" }) }, // three consonants
        { "контрольный", UL({ "конт", "роль", "ный" }) }, // the sign stays in the first syllable
        { "ааа", UL({ "а", "а", "а" }) },
        { "", QStringList() },
        { " ,. ", QStringList() },
    };
    for (const auto& c : cases) {
        QStringList list = UL({ "old" });
        EXPECT_EQ(SplitToSlogs(U(c.text), list), int(c.syllables.size())) << c.text;
        EXPECT_EQ(list, c.syllables) << c.text;
    }
}

TEST(Syllables, LongClustersKeepThreeAfterVowel)
{
    // Seven consonants between the vowels: the first syllable takes three of them.
    QStringList list;
    EXPECT_EQ(SplitToSlogs(U("абвгджзи"), list), 2);
    EXPECT_EQ(list, UL({ "абвг", "джзи" }));
}

TEST(Syllables, WordWithMoreVowelsThanAnyNaturalWord)
{
    // 40,000 syllables "ма": far beyond any fixed table; every one is still split by the rules.
    const int n = 40000;
    QString word;
    for (int i = 0; i < n; ++i)
        word += U("ма");
    QStringList list;
    EXPECT_EQ(SplitToSlogs(word, list), n);
    EXPECT_EQ(list.front(), U("ма"));
    EXPECT_EQ(list.back(), U("ма"));
    EXPECT_EQ(list.join(QString()), word);
}

} // namespace
