/*
 * Changes and recognises the letter case of words. Capitalize and InverseRegister shift units by
 * 32 inside the Latin and basic Russian ranges and treat the pair 0x0401 and 0x0451 apart.
 * GetWordDecoration reduces the case pattern of a word to a code, and SetWordDecoration applies
 * codes 0 to 3 to a word through Qt's own case mapping.
 */
#include "QVR_TextCore.h"
#include "char_table.h"

using namespace qvr::detail;

namespace {

// Kept out of the range tests below because the two forms are 80 units apart, not 32.
constexpr char16_t kYoUpper = 0x0401;
constexpr char16_t kYoLower = 0x0451;

constexpr bool isUpperLetter(char16_t c) { return isLatinUpper(c) || isRussianUpperBasic(c); }
constexpr bool isLowerLetter(char16_t c) { return isLatinLower(c) || isRussianLowerBasic(c); }

} // namespace

QString Capitalize(const QString& text)
{
    QString out = text;
    bool atStart = true;
    for (QChar& ch : out) {
        const char16_t c = ch.unicode();
        if (isDelimiterUnit(c)) {
            atStart = true;
            continue;
        }
        // Digits and hyphens are no delimiters, so they end the start state: "ANNA-MARIA" gives
        // "Anna-maria".
        if (atStart) {
            if (isLowerLetter(c))
                ch = QChar(char16_t(c - 32));
            else if (c == kYoLower)
                ch = QChar(kYoUpper);
        } else {
            if (isUpperLetter(c))
                ch = QChar(char16_t(c + 32));
            else if (c == kYoUpper)
                ch = QChar(kYoLower);
        }
        atStart = false;
    }
    return out;
}

QString InverseRegister(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        const char16_t c = ch.unicode();
        if (isUpperLetter(c))
            ch = QChar(char16_t(c + 32));
        else if (isLowerLetter(c))
            ch = QChar(char16_t(c - 32));
        else if (c == kYoUpper)
            ch = QChar(kYoLower);
        else if (c == kYoLower)
            ch = QChar(kYoUpper);
    }
    return out;
}

// Gives 0 for all lower, 1 for all upper, 2 for an upper start with a lower letter later and 3 for
// the reverse. Non-letters after the first character are ignored, so "A1" is 1.
int GetWordDecoration(const QString& word)
{
    if (word.isEmpty())
        return -1;
    const char16_t first = word.front().unicode();
    int result;
    if (isUpperLetter(first))
        result = 1;
    else if (isLowerLetter(first))
        result = 0;
    else
        return 4;
    for (qsizetype i = 1; i < word.size() && result < 2; ++i) {
        const char16_t c = word.at(i).unicode();
        if (isUpperLetter(c) && result == 0)
            result = 3;
        else if (isLowerLetter(c) && result == 1)
            result = 2;
    }
    return result;
}

QString SetWordDecoration(const QString& word, int decoration)
{
    if (word.isEmpty())
        return word;
    const QString first = word.left(1);
    const QString rest = word.mid(1);
    switch (decoration) {
    case 0:
        return word.toLower();
    case 1:
        return word.toUpper();
    case 2:
        return first.toUpper() + rest.toLower();
    case 3:
        return first.toLower() + rest;
    // Other codes, such as the -1 and 4 of GetWordDecoration, leave the word as it is.
    default:
        return word;
    }
}
