/*
 * Fixes how letter case is changed, inverted, classified and applied. GetWordDecoration reduces
 * the case pattern of a word to a number and SetWordDecoration puts such a pattern on another
 * word, so the two must agree on the codes; the last test joins them.
 */
#include "QVR_TextCore.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* in;
    const char* out;
};

// A capital follows a delimiter and the rest of the word is lowered. The hyphen does not start a
// new word, hence "Кто-то", while a comma or full stop does.
TEST(LetterCase, Capitalize)
{
    const TextCase cases[] = {
        { "иВАН иВАНОВИЧ", "Иван Иванович" },
        { "ёлка", "Ёлка" },
        { "ЁЛКА", "Ёлка" },
        { "вЁдро", "Вёдро" },
        { "5-й", "5-й" },
        { "кто-то", "Кто-то" },
        { "hELLO wORLD", "Hello World" },
        { "", "" },
        { "а,б.в", "А,Б.В" },
        { "ÀBC", "Àbc" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Capitalize(U(c.in)), U(c.out)) << c.in;
}

TEST(LetterCase, InverseRegister)
{
    const TextCase cases[] = {
        { "Ёлка", "ёЛКА" },
        { "ёЖ", "Ёж" },
        { "Hello, Мир!", "hELLO, мИР!" },
        { "", "" },
        { "123 ß", "123 ß" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(InverseRegister(U(c.in)), U(c.out)) << c.in;
}

TEST(LetterCase, GetWordDecoration)
{
    // 0 is lower case, 1 upper case, 2 a leading capital, 3 a small letter followed by a capital,
    // and -1 an empty word. An initial Ё gives 4, as does a word that starts with a digit.
    const struct {
        const char* word;
        int decoration;
    } cases[] = {
        { "Москва", 2 },
        { "МГУ", 1 },
        { "москва", 0 },
        { "мГУ", 3 },
        { "Ёлка", 4 },
        { "1-й", 4 },
        { "Я", 1 },
        { "", -1 },
        { "McDonald", 2 },
        { "мГу", 3 },
        { "ТЁМА", 1 },
        { "тЁма", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetWordDecoration(U(c.word)), c.decoration) << c.word;
}

TEST(LetterCase, SetWordDecoration)
{
    // Code 2 lowers the tail, so "мГУ" becomes "Мгу"; code 3 lowers the first letter and keeps the
    // tail. Codes 4 and -1 leave the word alone.
    const struct {
        const char* word;
        int decoration;
        const char* result;
    } cases[] = {
        { "москва", 2, "Москва" },
        { "москва", 1, "МОСКВА" },
        { "ёлка", 2, "Ёлка" },
        { "ёлка", 4, "ёлка" },
        { "МОСКВА", 0, "москва" },
        { "ЁЛКА", 0, "ёлка" },
        { "МоСКВА", 3, "моСКВА" },
        { "дом", -1, "дом" },
        { "", 1, "" },
        { "мГУ", 2, "Мгу" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetWordDecoration(U(c.word), c.decoration), U(c.result)) << c.word << " " << c.decoration;
}

TEST(LetterCase, DecorationRoundTrip)
{
    // The words have codes 2, 1 and 0. A word with code 4, such as "Ёлка", would come back in
    // lower case.
    for (const char* w : { "Москва", "МГУ", "москва" }) {
        const QString word = U(w);
        EXPECT_EQ(SetWordDecoration(word.toLower(), GetWordDecoration(word)), word) << w;
    }
}

} // namespace
