/*
 * Converts text between UTF-16 and Windows-1251 with tables built at compile time. Decoding
 * indexes a 256-entry table by byte; encoding computes ASCII and the main Cyrillic block and looks
 * the rest up in a sorted list of pairs. Both tables derive from kHigh, so the two directions
 * cannot drift apart. One byte matches one UTF-16 unit, so input and output have equal length.
 */
#include "QVR_StringList.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Bytes 0x80–0xBF; 0xC0–0xFF are А…я in order. 0x98 has no character in the code page and maps
// to U+0098 so that every byte survives a decode/encode round trip.
constexpr char16_t kHigh[64] = {
    0x0402,
    0x0403,
    0x201A,
    0x0453,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x20AC,
    0x2030,
    0x0409,
    0x2039,
    0x040A,
    0x040C,
    0x040B,
    0x040F,
    0x0452,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x0098,
    0x2122,
    0x0459,
    0x203A,
    0x045A,
    0x045C,
    0x045B,
    0x045F,
    0x00A0,
    0x040E,
    0x045E,
    0x0408,
    0x00A4,
    0x0490,
    0x00A6,
    0x00A7,
    0x0401,
    0x00A9,
    0x0404,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x0407,
    0x00B0,
    0x00B1,
    0x0406,
    0x0456,
    0x0491,
    0x00B5,
    0x00B6,
    0x00B7,
    0x0451,
    0x2116,
    0x0454,
    0x00BB,
    0x0458,
    0x0405,
    0x0455,
    0x0457,
};

constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> t {};
    for (int b = 0; b < 0x80; ++b)
        t[b] = char16_t(b);
    for (int b = 0x80; b < 0xC0; ++b)
        t[b] = kHigh[b - 0x80];
    // The last byte, 0xFF, gives 0x0410 + 63 = 0x044F.
    for (int b = 0xC0; b < 0x100; ++b)
        t[b] = char16_t(0x0410 + (b - 0xC0));
    return t;
}

constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

// (character, byte) pairs of the 0x80–0xBF block sorted by character, for encoding.
struct Pair {
    char16_t c;
    unsigned char b;
};

// The order by character is what the binary search in windows1251Byte relies on.
constexpr std::array<Pair, 64> makeEncodePairs()
{
    std::array<Pair, 64> p {};
    for (int i = 0; i < 64; ++i)
        p[i] = { kHigh[i], static_cast<unsigned char>(0x80 + i) };
    for (int i = 1; i < 64; ++i) // insertion sort: constexpr-friendly
        for (int j = i; j > 0 && p[j - 1].c > p[j].c; --j) {
            const Pair t = p[j];
            p[j] = p[j - 1];
            p[j - 1] = t;
        }
    return p;
}

constexpr std::array<Pair, 64> kEncode = makeEncodePairs();

} // namespace

namespace qvr {

// Returns -1 for a character outside the code page, since 0 is a valid byte. 0x20AC is entry 8 of
// kHigh and so gives 0x88.
int windows1251Byte(char16_t c)
{
    if (c < 0x80)
        return c;
    if (c >= 0x0410 && c <= 0x044F)
        return 0xC0 + (c - 0x0410);
    const auto it
        = std::lower_bound(kEncode.begin(), kEncode.end(), c, [](const Pair& p, char16_t v) { return p.c < v; });
    if (it != kEncode.end() && it->c == c)
        return it->b;
    return -1;
}

QString decodeWindows1251(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    // Read as unsigned, since a signed char would turn bytes from 0x80 up into negative indexes.
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = kDecode[src[i]];
    return out;
}

QByteArray encodeWindows1251(QStringView text, bool* lossless)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    bool exact = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = windows1251Byte(text[i].unicode());
        if (b < 0) {
            exact = false;
            dst[i] = '?';
        } else {
            dst[i] = char(b);
        }
    }
    // The caller may pass null; empty text counts as lossless.
    if (lossless)
        *lossless = exact;
    return out;
}

} // namespace qvr
