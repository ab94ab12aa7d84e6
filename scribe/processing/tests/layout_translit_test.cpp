#include "QVR_StringList.h"
#include "Transliteration.h"
#include "WrongLayout.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace scribe;

namespace {

struct Pair {
    const char* in;
    const char* out;
};

// Case names: the input text is Cyrillic or punctuation, so the index it is.
std::string byIndex(const testing::TestParamInfo<Pair>& info) { return "case" + std::to_string(info.index); }

class WrongLayoutTest : public testing::TestWithParam<Pair> { };

TEST_P(WrongLayoutTest, SwapsLayouts) { EXPECT_EQ(fixWrongLayout(U(GetParam().in)), U(GetParam().out)); }

const Pair kLayoutCases[] = {
    { "ghbdtn", "привет" },
    { "привет", "ghbdtn" },
    { "GHBDTN", "ПРИВЕТ" },
    // Both directions in one pass.
    { "ghbdtn мир", "привет vbh" },
    { "qwertyuiop", "йцукенгшщз" },
    { "asdfghjkl;'", "фывапролджэ" },
    { "zxcvbnm,.", "ячсмитьбю" },
    { "<>:\"", "БЮЖЭ" },
    { "БЮЖЭ", "<>:\"" },
    // One-way keys: х, Х, ъ, Ъ go to the bracket keys, the brackets to the small letters.
    { "[]", "хъ" },
    { "хХъЪ", "[[]]" },
    { "`~", "ёЁ" },
    { "ёЁ", "ёЁ" },
    { "{}0123456789-=!@#", "{}0123456789-=!@#" },
    // Outside Windows-1251: "?" per character, a surrogate pair included.
    { "中\xF0\x9F\x98\x80x", "??ч" },
    { "?", "?" },
    { "", "" },
};

INSTANTIATE_TEST_SUITE_P(Cases, WrongLayoutTest, testing::ValuesIn(kLayoutCases), byIndex);

TEST(WrongLayoutTable, PairsAreInvolutionsAndOneWayEntriesAreNot)
{
    const auto& t = wrongLayoutTable();
    const QString oneWay = U("[]`~хХъЪ");
    int changed = 0;
    for (int b = 0; b < 256; ++b) {
        if (t[b] != b)
            ++changed;
        const QChar c = qvr::decodeWindows1251(QByteArray(1, char(b))).front();
        if (oneWay.contains(c))
            continue;
        EXPECT_EQ(t[t[b]], b) << "byte " << b;
    }
    // 26 letters in both cases and 8 punctuation keys, each way, plus 8 one-way entries.
    EXPECT_EQ(changed, 2 * (26 * 2 + 8) + 8);
}

class LatinToRussianTest : public testing::TestWithParam<Pair> { };

TEST_P(LatinToRussianTest, TriesPatternsInTableOrder)
{
    EXPECT_EQ(latinToRussian(U(GetParam().in)), U(GetParam().out));
}

const Pair kLatinCases[] = {
    { "Shhuka", "Щука" },
    { "Shuba", "Шуба" },
    { "Jozh", "Ёж" },
    // Patterns match exactly: JO is not Jo.
    { "JO", "ЙО" },
    { "Shhi", "Щи" },
    { "shhSHH", "щСХХ" },
    { "Yozhik yula", "Ёжик юла" },
    { "chajka", "чайка" },
    { "xleb", "хлеб" },
    { "s#ezd", "съезд" },
    { "sol'", "соль" },
    { "qwQW 12!", "qwQW 12!" },
    // A window past the end of the line cannot match a longer pattern.
    { "Sh", "Ш" },
    { "S", "С" },
    { "Ъ", "Ъ" },
    { "", "" },
};

INSTANTIATE_TEST_SUITE_P(Cases, LatinToRussianTest, testing::ValuesIn(kLatinCases), byIndex);

class RussianToLatinTest : public testing::TestWithParam<Pair> { };

TEST_P(RussianToLatinTest, OneCharacterAtATime) { EXPECT_EQ(russianToLatin(U(GetParam().in)), U(GetParam().out)); }

const Pair kRussianCases[] = {
    { "Щи", "Shhi" },
    { "ЁЖИК", "YoZhIK" },
    { "объём", "ob#yom" },
    { "цыплёнок", "cyplyonok" },
    { "ЪЬ", "ЪЬ" },
    { "Эх, юла!", "Jeh, yula!" },
    { "Latin 12", "Latin 12" },
};

INSTANTIATE_TEST_SUITE_P(Cases, RussianToLatinTest, testing::ValuesIn(kRussianCases), byIndex);

TEST(Transliteration, RoundTripsAndItsLimits)
{
    for (const char* word : { "Щи", "щука", "Шуба", "ёжик", "Юля", "чайка", "подъезд", "Ёлка" })
        EXPECT_EQ(latinToRussian(russianToLatin(U(word))), U(word)) << word;
    // The table cannot tell сх from ш or йо from ё on the way back.
    EXPECT_EQ(latinToRussian(russianToLatin(U("схема"))), U("шема"));
    EXPECT_EQ(latinToRussian(russianToLatin(U("район"))), U("раён"));
}

} // namespace
