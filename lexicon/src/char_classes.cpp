/*
 * Sorts short strings into classes by testing their UTF-16 units against the shared character
 * tables. A character gets a yes or no, a gap a one-character code, and a word a name or a number.
 * No function keeps state, and input that fits no class is reported through the return value.
 */
#include "QVR_TextCore.h"
#include "char_table.h"

using namespace qvr::detail;

// A first unit up to 0xFF decides alone, whatever follows it, so ", x" counts as a delimiter; the
// four higher ones count only as one-character strings.
bool isDelimeter(const QString& s)
{
    if (s.isEmpty())
        return false;
    const char16_t c = s.front().unicode();
    if (c <= 0xFF)
        return kDelimiters.flags[c];
    return s.size() == 1 && isHighDelimiter(c);
}

bool isDigit(const QString& s)
{
    // Whole-string comparison: "0" <= s <= "9".
    if (s.isEmpty())
        return false;
    const char16_t c = s.front().unicode();
    // A string starting with 0 to 8 sorts inside the range at any length, so "85" passes, while
    // "9" must stand alone because "95" sorts after it.
    if (c >= u'0' && c <= u'8')
        return true;
    return s.size() == 1 && c == u'9';
}

QString getDelimType(const QString& gap)
{
    auto unit = [&](qsizetype i) {
        char16_t c = gap.at(i).unicode();
        if (c == u'\r')
            return u'\n';
        if (c == u'\t')
            return u' ';
        return c;
    };
    const qsizetype n = gap.size();
    if (n == 1 && unit(0) == u'-')
        return QStringLiteral("-");
    // CR reads as LF through unit(), so "-\r\n" and "-\n" both end up here.
    if (n >= 2 && unit(0) == u'-' && unit(1) == u'\n')
        return QStringLiteral("=");
    bool sawBreak = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = unit(i);
        if (c == u'\n')
            sawBreak = true;
        else if (c != u' ')
            return QString();
    }
    return sawBreak ? QStringLiteral("n") : QStringLiteral(" ");
}

QString getWordType(const QString& word)
{
    if (word.isEmpty())
        return QString();
    enum Kind { Digit, Cyrillic, Latin, Other };
    auto kindOf = [](char16_t c) {
        if (isAsciiDigit(c))
            return Digit;
        if (isRussianFull(c))
            return Cyrillic;
        if (isLatin(c))
            return Latin;
        return Other;
    };
    const Kind first = kindOf(word.front().unicode());
    if (first == Other)
        return QString();
    for (QChar c : word) {
        if (kindOf(c.unicode()) != first)
            return QString();
    }
    switch (first) {
    case Digit:
        return QStringLiteral("num");
    case Cyrillic:
        return QStringLiteral("cyr");
    case Latin:
        return QStringLiteral("lat");
    case Other:
        break;
    }
    return QString();
}

// Unlike getWordType, some mixtures get a code: "3.14" sets DigitF and Punct and gives 5. 0x0401
// and 0x0451 lie outside the basic range and make the result 0.
int GetWordLang(const QString& word)
{
    if (word.isEmpty())
        return -1;
    enum : unsigned { Russian = 1, LatinF = 2, DigitF = 4, Punct = 8, OtherF = 16 };
    unsigned flags = 0;
    for (QChar ch : word) {
        const char16_t c = ch.unicode();
        if (isRussianBasic(c))
            flags |= Russian;
        else if (isLatin(c))
            flags |= LatinF;
        else if (isAsciiDigit(c))
            flags |= DigitF;
        else if (c == u'.' || c <= 0x2C)
            flags |= Punct;
        else
            flags |= OtherF;
    }
    switch (flags) {
    case Russian:
        return 1;
    case LatinF:
        return 2;
    case Russian | LatinF:
        return 3;
    case DigitF:
        return 4;
    case DigitF | Punct:
        return 5;
    default:
        return 0;
    }
}
