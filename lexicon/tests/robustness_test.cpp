/*
 * Feeds malformed, huge and empty texts to the functions declared in QVR_TextCore.h and checks
 * counts and lengths more than exact wording. The first test takes its input from hostileText,
 * which puts the characters at risk next to ordinary words. Where several functions handle the
 * same text their answers are compared, so the word count serves as the reference for the splitter
 * and the slot filler.
 */
#include "QVR_TextCore.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Text nobody types but files contain: lone surrogates, NUL, control and private characters.
QString hostileText()
{
    // A QChar is added by itself because a NUL inside a C string literal would end the text there.
    const QChar nul(0);
    QString s = U("Дом") + nul + U("кот. ");
    s += QChar(0xD800); // lone high surrogate
    s += U("слово ");
    s += QChar(0xDC00); // lone low surrogate
    s += QChar(0xDC00);
    s += U(" ") + nul + nul + U(". Ёж\uFFFF\uFFFE-\r\n\r\r\n");
    s += QChar(0xD83D); // a valid pair 😀 split by the word boundary rules must still survive
    s += QChar(0xDE00);
    s += U("\u200B\u00AD? ");
    return s;
}

TEST(Robustness, HostileCharactersNeverCrash)
{
    const QString text = hostileText();
    QStringList list;
    const int words = SplitToWords(text, list);
    EXPECT_EQ(words, CountWordsInText(text));
    EXPECT_TRUE(list.contains(U("Дом") + QChar(0) + U("кот"))) << "NUL is a word character";
    // One empty slot per counted word: GetWordsFromText gets no array size, so the count must be
    // right before it writes.
    std::vector<QString> cells(static_cast<size_t>(words));
    EXPECT_EQ(GetWordsFromText(text, cells.data()), words);

    EXPECT_GT(SplitToSequences(text, list), 0);
    EXPECT_GE(SplitToSlogs(text, list), words);
    EXPECT_LE(SmartRemoveLineBreaks(text).size(), text.size());
    EXPECT_LE(FormatText(text).size(), text.size());
    EXPECT_EQ(Capitalize(text).size(), text.size());
    EXPECT_EQ(InverseRegister(InverseRegister(text)), text);
    EXPECT_EQ(changeDelimeters(text).size(), text.size());
    EXPECT_LE(makeSimpleString(text).size(), text.size());
    // By now list holds the syllables left by SplitToSlogs, not the words from the first split.
    for (const QString& w : list) {
        GetWordDecoration(w);
        SetWordDecoration(w, 2);
        GetWordLang(w);
        getWordType(w);
    }
    QString items[8];
    // The separator stands twice in the text, so at least two pieces must come back, and the 8
    // passed along matches the array.
    EXPECT_GE(explode(QString(QChar(0xDC00)), text, items, 8), 2);
    EXPECT_EQ(getDelimType(QString(QChar(0xD800))), QString());
}

TEST(Robustness, FiftyMegabyteSingleLine)
{
    // 25 M UTF-16 units (50 MB) without a line break: 25,000 words of 998 consonants and a vowel.
    const QString word = QString(997, QChar(u'ш')) + U("ар ");
    // One word is 997 + 2 letters and a space, 1,000 units, so 25,000 copies give 25,000,000. Its
    // single vowel makes it one syllable, hence equal word and syllable counts.
    QString line;
    line.reserve(word.size() * 25000);
    for (int i = 0; i < 25000; ++i)
        line += word;
    ASSERT_EQ(line.size(), 25'000'000);

    EXPECT_EQ(CountWordsInText(line), 25000);
    QStringList list;
    EXPECT_EQ(SplitToWords(line, list), 25000);
    EXPECT_EQ(list.front().size(), 999);
    EXPECT_EQ(SplitToSlogs(line, list), 25000);
    EXPECT_EQ(SplitToSequences(line, list), 1);
    EXPECT_EQ(list.front().size(), line.size() - 1) << "trimmed of its final space";
    EXPECT_EQ(SmartRemoveLineBreaks(line), line);
    EXPECT_EQ(FormatText(line), line);
    EXPECT_EQ(WordsCount(line, U("ар ")), 25000);
    EXPECT_EQ(LeftWords(line, 1), word.left(999));
    EXPECT_EQ(removeDoubleSpaces(line).size(), line.size() - 1);
}

TEST(Robustness, EmptyInputEverywhere)
{
    const QString e;
    // The list starts with an entry so that an empty list afterwards proves the old contents were
    // cleared.
    QStringList list = UL({ "x" });
    EXPECT_EQ(SplitToWords(e, list), 0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(SplitToSequences(e, list), 0);
    EXPECT_EQ(SplitToSlogs(e, list), 0);
    EXPECT_EQ(CountWordsInText(e), 0);
    EXPECT_EQ(SmartRemoveLineBreaks(e), e);
    EXPECT_EQ(FormatText(e), e);
    EXPECT_EQ(Capitalize(e), e);
    EXPECT_EQ(InverseRegister(e), e);
    EXPECT_EQ(TrimInside(e), e);
    EXPECT_EQ(removeDoubleSpaces(e), e);
    EXPECT_EQ(LeftWords(e, 0), e);
    EXPECT_EQ(RightWords(e, 0), e);
    // No words means no slot to fill, so a null array must be accepted here.
    EXPECT_EQ(GetWordsFromText(e, nullptr), 0);
}

} // namespace
