/*
 * Checks word splitting, counting, substring counting and the helpers that work at the ends of a
 * text. SplitToWords, CountWordsInText and GetWordsFromText must agree on the same cases, because
 * a caller sizes its slots by the count. WordsCount, despite its name, counts occurrences of a
 * substring, and is compared with a plain position-by-position count on random texts.
 */
#include "QVR_TextCore.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(Words, SplitCountAndGetAgree)
{
    const struct {
        const char* text;
        std::vector<const char*> words;
    } cases[] = {
        { "Кто-то пришёл, а?", { "Кто-то", "пришёл", "а" } },
        { " ,.!? \r\n", {} },
        { "", {} },
        { "слово", { "слово" } },
        { "«Ёлка» — 5-й раз…", { "Ёлка", "5-й", "раз" } },
        { "e-mail: a@b.ru", { "e-mail", "a@b", "ru" } },
        { "\u201Cцитата\u201D", { "цитата" } },
        { "тире\u2014слитно", { "тире", "слитно" } },
    };
    for (const auto& c : cases) {
        QStringList expected;
        for (const char* w : c.words)
            expected.append(U(w));
        QStringList list = UL({ "old entry" });
        EXPECT_EQ(SplitToWords(U(c.text), list), int(expected.size())) << c.text;
        EXPECT_EQ(list, expected) << c.text;
        EXPECT_EQ(CountWordsInText(U(c.text)), int(expected.size())) << c.text;

        // One slot more than needed: it must stay empty, which shows that nothing is written past
        // the last word.
        std::vector<QString> cells(expected.size() + 1);
        EXPECT_EQ(GetWordsFromText(U(c.text), cells.data()), int(expected.size())) << c.text;
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(cells[size_t(i)], expected[i]);
        EXPECT_TRUE(cells.back().isEmpty());
    }
}

TEST(Words, GetWordsAppendsToSlots)
{
    // Words are appended to what the slots hold, "пре" + "фикс" here, so a caller that reuses an
    // array must clear it first.
    QString cells[2] = { U("пре"), U("") };
    EXPECT_EQ(GetWordsFromText(U("фикс слово"), cells), 2);
    EXPECT_EQ(cells[0], U("префикс"));
    EXPECT_EQ(cells[1], U("слово"));
}

TEST(Words, SubstringCount)
{
    // Matches may overlap, so "аа" is found twice in "ааа". An empty substring counts once per
    // character of the text, and letter case matters.
    const struct {
        const char* text;
        const char* sub;
        int count;
    } cases[] = {
        { "а\tб\tв\tг", "\t", 3 },
        { "ааа", "аа", 2 },
        { "абв", "", 3 },
        { "", "а", 0 },
        { "", "", 0 },
        { "дом", "Дом", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordsCount(U(c.text), U(c.sub)), c.count) << c.text << " / " << c.sub;
}

struct EdgeWordsCase {
    const char* text;
    int n;
    const char* left;
    const char* right;
};

TEST(Words, SubstringCountAgreesWithAPositionByPositionCount)
{
    // Periodic texts over two letters: matches overlap in every possible way.
    std::mt19937 rng(3);
    // The fixed seed gives the same rounds on every run. Texts have 0 to 39 letters and substrings
    // 1 to 6, so a substring longer than its text occurs as well.
    for (int round = 0; round < 3000; ++round) {
        QString text, sub;
        for (int n = int(rng() % 40); n > 0; --n)
            text += rng() % 3 ? QChar(u'а') : QChar(u'б');
        for (int n = 1 + int(rng() % 6); n > 0; --n)
            sub += rng() % 4 ? QChar(u'а') : QChar(u'б');
        int expected = 0;
        // When the substring is longer than the text the loop does not run and the expected count
        // stays 0.
        for (qsizetype p = 0; p + sub.size() <= text.size(); ++p)
            expected += QStringView(text).mid(p, sub.size()) == sub;
        ASSERT_EQ(WordsCount(text, sub), expected) << text.toStdString() << " / " << sub.toStdString();
    }
}

TEST(Words, SubstringCountOfAMillionLetterSubInALongerText)
{
    // Searching again one unit after each match compared the whole sub each time: half an hour.
    const QString text(3'000'000, QChar(u'а'));
    // The match fits at 3,000,000 - 1,500,000 + 1 = 1,500,001 positions.
    EXPECT_EQ(WordsCount(text, QString(1'500'000, QChar(u'а'))), 1'500'001);
    EXPECT_EQ(WordsCount(text + U("б"), QString(1'500'000, QChar(u'а')) + U("б")), 1);
}

TEST(Words, LeftAndRightWords)
{
    // Delimiters count one by one: in "один, два" the comma ends the first word and the space the
    // second, so two words from the left are "один,". With n = 0 the whole text comes back, unless
    // the end being read from is itself a delimiter; then the result is empty.
    const EdgeWordsCase cases[] = {
        { "один два три", 2, "один два", "два три" },
        { "один два три", 1, "один", "три" },
        { "один два три", 5, "один два три", "один два три" },
        { "один, два", 1, "один", "два" },
        { "один, два", 2, "один,", " два" },
        { "один два", 0, "один два", "один два" },
        { " один", 0, "", " один" },
        { "один ", 0, "один ", "" },
        { "", 1, "", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeftWords(U(c.text), c.n), U(c.left)) << c.text << " n=" << c.n;
        EXPECT_EQ(RightWords(U(c.text), c.n), U(c.right)) << c.text << " n=" << c.n;
    }
}

TEST(Words, NearestSymbol)
{
    // Only spaces are skipped, so a tab is returned as a symbol. A text of nothing but spaces
    // gives one space, and a null string gives an empty result.
    EXPECT_EQ(FindLastSymbol(U("   ")), U(" "));
    EXPECT_EQ(FindLastSymbol(U("аб  ")), U("б"));
    EXPECT_EQ(FindLastSymbol(QString()), QString());
    EXPECT_EQ(FindLastSymbol(U("а\t")), U("\t"));
    EXPECT_EQ(FindNextSymbol(U("  ба")), U("б"));
    EXPECT_EQ(FindNextSymbol(U("  ")), U(" "));
    EXPECT_EQ(FindNextSymbol(QString()), QString());
}

} // namespace
