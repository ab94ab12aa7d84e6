#pragma once

// Character classes shared by every routine of the library. The tests work on single UTF-16
// units, which for one-character strings is what comparing whole strings gives.

#include <QChar>
#include <array>
#include <cstdint>

namespace qvr::detail {

struct DelimiterTable {
    std::array<bool, 256> flags {};
    constexpr DelimiterTable()
    {
        constexpr char16_t low[] = { u'\t', u'\n', u'\r', u' ', u'!', u'"', u'\'', u'(', u')', u'+', u',', u'.', u'/',
            u':', u';', u'<', u'>', u'?', u'[', u'\\', u']', u'{', u'}', u'|', u'\u00AB', u'\u00BB' };
        for (char16_t c : low)
            flags[c] = true;
    }
};

// Built at compile time: no first-call race between threads.
inline constexpr DelimiterTable kDelimiters {};

constexpr bool isHighDelimiter(char16_t c)
{
    return c == u'\u201C' || c == u'\u201D' || c == u'\u2026' || c == u'\u2014';
}

// One flag per UTF-16 unit: the hot loops of word splitting test every character with a single load.
struct UnitDelimiterTable {
    std::array<bool, 65536> flags {};
    constexpr UnitDelimiterTable()
    {
        for (int c = 0; c < 256; ++c)
            flags[c] = kDelimiters.flags[c];
        flags[0x201C] = flags[0x201D] = flags[0x2026] = flags[0x2014] = true;
    }
};

inline constexpr UnitDelimiterTable kUnitDelimiters {};

constexpr bool isDelimiterUnit(char16_t c) { return kUnitDelimiters.flags[c]; }
inline bool isDelimiterUnit(QChar c) { return isDelimiterUnit(c.unicode()); }

constexpr bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool isLatinUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
constexpr bool isLatinLower(char16_t c) { return c >= u'a' && c <= u'z'; }
constexpr bool isLatin(char16_t c) { return isLatinUpper(c) || isLatinLower(c); }
constexpr bool isRussianUpperBasic(char16_t c) { return c >= 0x0410 && c <= 0x042F; }
constexpr bool isRussianLowerBasic(char16_t c) { return c >= 0x0430 && c <= 0x044F; }
constexpr bool isRussianBasic(char16_t c) { return c >= 0x0410 && c <= 0x044F; }
constexpr bool isRussianFull(char16_t c) { return isRussianBasic(c) || c == 0x0401 || c == 0x0451; }

} // namespace qvr::detail
