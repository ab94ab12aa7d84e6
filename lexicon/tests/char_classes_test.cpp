/*
 * Pins down how characters and short strings are classified: delimiters, digits, the kind of gap
 * between words, and the alphabet of a word. Each test runs a table of inputs through one function
 * and prints the failing input. The tables record exact results, including ones that the function
 * names would not suggest, so they serve as the reference for these rules.
 */
#include "QVR_TextCore.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

struct BoolCase {
    const char* text;
    bool expected;
};

TEST(CharClasses, IsDelimeterLooksAtFirstCharacterOnly)
{
    const BoolCase cases[] = {
        { "-", false },
        { "«", true },
        { "»", true },
        { "\u201C", true },
        { "\u201Cа", false },
        { ",а", true },
        { "", false },
        { " ", true },
        { "\t", true },
        { "\r", true },
        { "\n", true },
        { "|", true },
        { "\\", true },
        { "…", true },
        { "—", true },
        { "–", false },
        { "*", false },
        { "@", false },
        { "`", false },
        { "_", false },
        { "а", false },
        { "9", false },
        { "\u00A0", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isDelimeter(U(c.text)), c.expected) << c.text;
}

TEST(CharClasses, ExactlyTheLowDelimitersAreSet)
{
    const QString low = U("\t\n\r !\"'()+,./:;<>?[\\]{}|«»");
    // The total is checked apart from the per-character results, so a character lost from the
    // literal and the function alike is still noticed.
    int count = 0;
    for (char16_t c = 0; c <= 0xFF; ++c) {
        const bool expected = low.contains(QChar(c));
        EXPECT_EQ(isDelimeter(QString(QChar(c))), expected) << int(c);
        count += expected;
    }
    EXPECT_EQ(count, 26);
}

// The results fit an ordering between "0" and "9" as strings: "12" and "8z" sort before "9" and
// pass, while "90" and "9a" sort after it and fail.
TEST(CharClasses, IsDigitComparesWholeString)
{
    const BoolCase cases[] = {
        { "9", true },
        { "0", true },
        { "5", true },
        { "90", false },
        { "12", true },
        { "0abc", true },
        { " ", false },
        { "", false },
        { "a", false },
        { "/", false },
        { ":", false },
        { "8z", true },
        { "9a", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isDigit(U(c.text)), c.expected) << c.text;
}

struct TextCase {
    const char* in;
    const char* out;
};

TEST(CharClasses, DelimType)
{
    // A line break outweighs the spaces around it and gives "n"; a hyphen directly before it gives
    // "=", the mark of a word broken across lines. A hyphen between spaces gives an empty result.
    const TextCase cases[] = {
        { "\r\n", "n" },
        { "-\r\n", "=" },
        { " - ", "" },
        { "\t ", " " },
        { "", " " },
        { "-", "-" },
        { "\t-", "" },
        { "-\n", "=" },
        { "-\r", "=" },
        { " \r\n ", "n" },
        { ", ", "" },
        { "--", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(getDelimType(U(c.in)), U(c.out)) << c.in;
}

TEST(CharClasses, WordType)
{
    const TextCase cases[] = {
        { "Ёлка", "cyr" },
        { "ёж", "cyr" },
        { "house", "lat" },
        { "2024", "num" },
        { "abc1", "" },
        { "кто-то", "" },
        { "", "" },
        { "Москва", "cyr" },
        { "Moscow", "lat" },
        { "дом1", "" },
        { "-", "" },
        { "домhouse", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(getWordType(U(c.in)), U(c.out)) << c.in;
}

TEST(CharClasses, WordLang)
{
    // In these rows 1 is Cyrillic, 2 Latin, 3 both, 4 digits, 5 digits with a separator and -1 an
    // empty word. Words with ё give 0 here, though getWordType calls them "cyr".
    const struct {
        const char* word;
        int lang;
    } cases[] = {
        { "ёлка", 0 },
        { "1,5", 5 },
        { "123", 4 },
        { "e-mail", 0 },
        { "дом", 1 },
        { "IT-отдел", 0 },
        { ".", 0 },
        { "", -1 },
        { "ДОМhouse", 3 },
        { "house", 2 },
        { "3.14", 5 },
        { "1 000", 5 },
        { "дом1", 0 },
        { "Ёж", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetWordLang(U(c.word)), c.lang) << c.word;
}

} // namespace
