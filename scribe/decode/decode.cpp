/*
 * Converts bytes in place between five Russian 8-bit code pages and guesses which page a byte
 * string uses. Per-byte rules are expanded at compile time into 256-entry tables, to and from
 * Windows-1251 for each engine number, and Convert chains two of them through that page. Detect
 * lets three tests vote: two on a histogram of the bytes, one on a scan for one-letter words. Its
 * tables are indexed by position in the candidates array, not by engine number, so the two must
 * not be mixed.
 */
#include "decode.h"

#include <array>
#include <cmath>

namespace qvr {

namespace {

    using Byte = unsigned char;

    // KOI8-R letters from 0xC0 to 0xDF, small; 0xE0–0xFF hold the same letters as capitals.
    // Written as Windows-1251 codes of the letters: ю а б ц д е ф г х и й к л м н о п я р с т у ж в
    // ь ы з ш э щ ч ъ.
    constexpr std::array<Byte, 32> koi8rSmallAsWin1251
        = { 0xFE, 0xE0, 0xE1, 0xF6, 0xE4, 0xE5, 0xF4, 0xE3, 0xF5, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xFF,
              0xF0, 0xF1, 0xF2, 0xF3, 0xE6, 0xE2, 0xFC, 0xFB, 0xE7, 0xF8, 0xFD, 0xF9, 0xF7, 0xFA };

    // Capitals are looked up through their small form and placed in the other half: 0xC0 becomes
    // 0xE0, found at index 1, which gives 0xE0 + 1 = 0xE1. High codes below 0xC0, other than Ё and
    // ё, turn into spaces and cannot be recovered.
    constexpr Byte win1251ToKoi8rByte(Byte b)
    {
        if (b < 0x80)
            return b;
        if (b == 0xA8)
            return 0xB3;
        if (b == 0xB8)
            return 0xA3;
        if (b < 0xC0)
            return 0x20;
        const Byte small = b >= 0xE0 ? b : Byte(b + 0x20);
        for (int i = 0; i < 32; ++i) {
            if (koi8rSmallAsWin1251[i] == small)
                return Byte((b >= 0xE0 ? 0xC0 : 0xE0) + i);
        }
        return 0x20; // not reached: every code 0xC0–0xFF is a letter
    }

    constexpr Byte koi8rToWin1251Byte(Byte b)
    {
        // Codes 0x80–0xA2 pass unchanged, whereas 0xA4–0xBF become spaces except for 0xB3.
        if (b < 0xA3)
            return b;
        if (b == 0xA3)
            return 0xB8;
        if (b == 0xB3)
            return 0xA8;
        if (b < 0xC0)
            return 0x20;
        // The mask folds both halves onto one index: 0xE1 gives 0x21 & 0x1F = 1, the small letter
        // 0xE0, which the next line turns into the capital 0xC0.
        const Byte small = koi8rSmallAsWin1251[(b - 0xC0) & 0x1F];
        return b >= 0xE0 ? Byte(small - 0x20) : small;
    }

    constexpr std::array<Byte, 256> makeTable(Byte (*rule)(Byte))
    {
        std::array<Byte, 256> t {};
        for (int i = 0; i < 256; ++i)
            t[i] = rule(Byte(i));
        return t;
    }

    constexpr std::array<Byte, 256> toKoi8r = makeTable(win1251ToKoi8rByte);
    constexpr std::array<Byte, 256> fromKoi8r = makeTable(koi8rToWin1251Byte);

    constexpr Byte win1251ToOem866(Byte b)
    {
        // Must precede the next test, which would also accept these codes. The small letters split
        // here: п (0xEF) goes to 0xAF, but р (0xF0) to 0xE0.
        if (b >= 0xF0)
            return Byte(b - 0x10);
        if (b >= 0xC0)
            return Byte(b - 0x40);
        if (b == 0xA8)
            return 0xF0;
        if (b == 0xB8)
            return 0xF1;
        // Other codes pass through, so two bytes can share a result: 0x80 and 0xC0 both give 0x80.
        return b;
    }

    constexpr Byte oem866ToWin1251(Byte b)
    {
        if (b >= 0xE0 && b <= 0xEF)
            return Byte(b + 0x10);
        if (b == 0xF0)
            return 0xA8;
        if (b == 0xF1)
            return 0xB8;
        if (b >= 0x80 && b <= 0xBF)
            return Byte(b + 0x40);
        return b;
    }

    constexpr Byte win1251ToMac(Byte b)
    {
        if (b >= 0xC0 && b <= 0xDF)
            return Byte(b - 0x40);
        if (b == 0xA8)
            return 0xDD;
        if (b == 0xB8)
            return 0xDE;
        if (b == 0xFF)
            return 0xDF;
        return b;
    }

    constexpr Byte macToWin1251(Byte b)
    {
        if (b >= 0x80 && b <= 0x9F)
            return Byte(b + 0x40);
        if (b == 0xDD)
            return 0xA8;
        if (b == 0xDE)
            return 0xB8;
        if (b == 0xDF)
            return 0xFF;
        return b;
    }

    constexpr Byte win1251ToIso88595(Byte b)
    {
        if (b >= 0xC0)
            return Byte(b - 0x10);
        if (b == 0xA8)
            return 0xA1;
        if (b == 0xB8)
            return 0xF1;
        return b;
    }

    constexpr Byte iso88595ToWin1251(Byte b)
    {
        if (b == 0xA1)
            return 0xA8;
        if (b >= 0xB0 && b <= 0xEF)
            return Byte(b + 0x10);
        if (b == 0xF1)
            return 0xB8;
        return b;
    }

    // Fills slots 0 and 1, so LetterCodes and OneLetterWords can look up Windows-1251 like any
    // other page.
    constexpr Byte identity(Byte b) { return b; }

    // Tables indexed by engine number (0 unused).
    constexpr std::array<std::array<Byte, 256>, 6> toWin1251Tables = { makeTable(identity), makeTable(identity),
        makeTable(oem866ToWin1251), makeTable(macToWin1251), makeTable(iso88595ToWin1251), fromKoi8r };
    constexpr std::array<std::array<Byte, 256>, 6> fromWin1251Tables = { makeTable(identity), makeTable(identity),
        makeTable(win1251ToOem866), makeTable(win1251ToMac), makeTable(win1251ToIso88595), toKoi8r };

    void apply(const std::array<Byte, 256>& table, char* bytes, qsizetype n)
    {
        // char may be signed; without the cast to Byte, codes from 0x80 up would give a negative
        // index.
        for (qsizetype i = 0; i < n; ++i)
            bytes[i] = char(table[Byte(bytes[i])]);
    }

    // Per cent, alphabetical with ё after е.
    constexpr std::array<double, 33> referenceFrequency
        = { 8.28, 1.75, 4.59, 1.77, 3.14, 8.16, 0.0, 0.92, 1.71, 7.11, 1.25, 3.54, 4.93, 3.19, 6.27, 10.8, 2.81, 4.87,
              5.25, 5.98, 2.81, 0.22, 0.95, 0.46, 0.48, 0.86, 0.33, 0.03, 1.94, 1.72, 0.32, 0.59, 1.84 };

    // The 33 letters in Windows-1251 codes, in the same order.
    constexpr Byte win1251Capital(int k) { return k < 6 ? Byte(0xC0 + k) : k == 6 ? Byte(0xA8) : Byte(0xC0 + k - 1); }
    // ё lies outside the run of codes, so the letters after it step back by one: k = 7, ж, gives
    // 0xE0 + 6 = 0xE6.
    constexpr Byte win1251Small(int k) { return k < 6 ? Byte(0xE0 + k) : k == 6 ? Byte(0xB8) : Byte(0xE0 + k - 1); }

    // Candidates in voting (and tie-breaking) order: W, D, K, M, I.
    constexpr std::array<int, 5> candidates
        = { decode::Windows1251, decode::Oem866, decode::Koi8r, decode::Macintosh, decode::Iso88595 };

    // The ranges overlap: 0xE0–0xEF are letters in all five pages, so such bytes alone leave stage
    // 1 undecided.
    constexpr bool isLetterCode(int candidate, Byte b)
    {
        switch (candidate) {
        case decode::Windows1251:
            return b == 0xA8 || b == 0xB8 || b >= 0xC0;
        case decode::Oem866:
            return (b >= 0x80 && b <= 0xB0) || (b >= 0xE0 && b <= 0xF1);
        case decode::Koi8r:
            return b == 0xA3 || b == 0xB3 || b >= 0xC0;
        case decode::Macintosh:
            return (b >= 0x80 && b <= 0x9F) || (b >= 0xDD && b <= 0xFE);
        case decode::Iso88595:
            return b == 0xA1 || (b >= 0xB0 && b <= 0xEF) || b == 0xF1;
        }
        return false;
    }

    // Stage 1 per byte, per candidate: +1 letter, -1 other high byte.
    struct LetterRanges {
        // Entries below 0x80 stay zero. The type is signed char because plain char may be unsigned
        // and could not hold -1.
        std::array<std::array<signed char, 256>, 5> delta {};
        constexpr LetterRanges()
        {
            for (int c = 0; c < 5; ++c)
                for (int b = 0x80; b < 256; ++b)
                    delta[c][b] = isLetterCode(candidates[c], Byte(b)) ? 1 : -1;
        }
    };
    constexpr LetterRanges letterRanges;

    // Stage 2: each letter's capital and small code in each candidate's page.
    struct LetterCodes {
        // Taken from the converters' tables, so detection and conversion agree: К, 0xCA in
        // Windows-1251, is 0x8A in OEM 866.
        std::array<std::array<Byte, 33>, 5> capital {};
        std::array<std::array<Byte, 33>, 5> small {};
        constexpr LetterCodes()
        {
            for (int c = 0; c < 5; ++c)
                for (int k = 0; k < 33; ++k) {
                    capital[c][k] = fromWin1251Tables[candidates[c]][win1251Capital(k)];
                    small[c][k] = fromWin1251Tables[candidates[c]][win1251Small(k)];
                }
        }
    };
    constexpr LetterCodes letterCodes;

    // Stage 3: does the byte, read in the candidate's page, fold to one of the one-letter words
    // А Я С У К В И О?
    constexpr bool isOneLetterWord(Byte w)
    {
        if (w >= 0xE0)
            w = Byte(w - 0x20);
        if (w == 0xB8)
            w = 0xA8;
        return w == 0xC0 || w == 0xDF || w == 0xD1 || w == 0xD3 || w == 0xCA || w == 0xC2 || w == 0xC8 || w == 0xCE;
    }
    struct OneLetterWords {
        // One byte can be a word in one page and not in another: 0xC9 is и in KOI8-R, a hit, but Й
        // in Windows-1251, no hit.
        std::array<std::array<bool, 256>, 5> hit {};
        constexpr OneLetterWords()
        {
            for (int c = 0; c < 5; ++c)
                for (int b = 0; b < 256; ++b)
                    hit[c][b] = isOneLetterWord(toWin1251Tables[candidates[c]][b]);
        }
    };
    constexpr OneLetterWords oneLetterWords;

    // Every page that reaches the top score gets a vote, so a stage in which all five tie changes
    // nothing.
    template <typename Score> void vote(const std::array<Score, 5>& score, std::array<int, 5>& votes)
    {
        Score best = score[0];
        for (int c = 1; c < 5; ++c)
            best = score[c] > best ? score[c] : best;
        for (int c = 0; c < 5; ++c)
            votes[c] += score[c] == best ? 1 : 0;
    }

} // namespace

// Each of these converters is one pass of apply with its page's table; the buffer must hold n
// writable bytes, and n = 0 touches nothing.
void decode::Win1251ToOem866(char* bytes, qsizetype n) { apply(fromWin1251Tables[Oem866], bytes, n); }
void decode::Oem866ToWin1251(char* bytes, qsizetype n) { apply(toWin1251Tables[Oem866], bytes, n); }
void decode::Win1251ToMac(char* bytes, qsizetype n) { apply(fromWin1251Tables[Macintosh], bytes, n); }
void decode::MacToWin1251(char* bytes, qsizetype n) { apply(toWin1251Tables[Macintosh], bytes, n); }
void decode::Win1251ToIso88595(char* bytes, qsizetype n) { apply(fromWin1251Tables[Iso88595], bytes, n); }
void decode::Iso88595ToWin1251(char* bytes, qsizetype n) { apply(toWin1251Tables[Iso88595], bytes, n); }
void decode::Win1251ToKoi8r(char* bytes, qsizetype n) { apply(fromWin1251Tables[Koi8r], bytes, n); }
void decode::Koi8rToWin1251(char* bytes, qsizetype n) { apply(toWin1251Tables[Koi8r], bytes, n); }

// A number outside 1–5, 0 included, returns the byte unchanged; nothing is detected here.
unsigned char decode::toWin1251(int from, unsigned char byte)
{
    return from >= 1 && from <= 5 ? toWin1251Tables[from][byte] : byte;
}

unsigned char decode::fromWin1251(int to, unsigned char byte)
{
    return to >= 1 && to <= 5 ? fromWin1251Tables[to][byte] : byte;
}

void decode::Convert(char* bytes, qsizetype n, int from, int to) const
{
    // Detection comes before the checks, so text found to be in the target page already is left
    // alone.
    if (from == 0)
        from = Detect(QByteArrayView(bytes, n));
    if (from == to || from < 1 || from > 5 || to < 1 || to > 5)
        return;
    // Each pass is skipped when its side is Windows-1251 itself. OEM 866 to KOI8-R needs both:
    // 0x80 becomes 0xC0, then 0xE1.
    if (from != Windows1251)
        apply(toWin1251Tables[from], bytes, n);
    if (to != Windows1251)
        apply(fromWin1251Tables[to], bytes, n);
}

void decode::Convert(QByteArray& bytes, int from, int to) const
{
    if (from == 0)
        from = Detect(bytes);
    // Tested before data() is called, since that would detach a shared array and copy it for
    // nothing. By now from is not 0, so the inner Convert does not detect again.
    if (from == to || from < 1 || from > 5 || to < 1 || to > 5)
        return;
    Convert(bytes.data(), bytes.size(), from, to);
}

int decode::Detect(QByteArrayView view) const
{
    const qsizetype n = view.size() < DetectLimit ? view.size() : DetectLimit;
    const auto* bytes = reinterpret_cast<const Byte*>(view.data());

    std::array<int, 256> histogram {};
    for (qsizetype i = 0; i < n; ++i)
        ++histogram[bytes[i]];

    std::array<int, 5> votes {};

    // Stage 1: every high byte is a letter of some pages and noise for the others.
    std::array<int, 5> rangeScore {};
    for (int b = 0x80; b < 256; ++b) {
        if (histogram[b] == 0)
            continue;
        for (int c = 0; c < 5; ++c)
            rangeScore[c] += letterRanges.delta[c][b] * histogram[b];
    }
    vote(rangeScore, votes);

    // Stage 2: how close each page's letter distribution comes to Russian.
    std::array<std::array<int, 33>, 5> letterCount {};
    std::array<int, 5> total {};
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < 33; ++k) {
            letterCount[c][k] = histogram[letterCodes.capital[c][k]] + histogram[letterCodes.small[c][k]];
            total[c] += letterCount[c][k];
        }
    // Empty or purely ASCII text ends here.
    if (total[0] == 0 && total[1] == 0 && total[2] == 0 && total[3] == 0 && total[4] == 0)
        return Windows1251;
    std::array<int, 5> frequencyScore {};
    for (int k = 0; k < 33; ++k)
        for (int c = 0; c < 5; ++c) {
            if (total[c] <= 0)
                continue;
            const double t = total[c];
            // With 200 letters, 20 of them а, the share 0.10 against 0.0828 gives a closeness of
            // 0.9828, and 196.56 is cut to 196. The factor t favours pages that recognise more
            // letters in the text.
            const double closeness = 1.0 - std::fabs(letterCount[c][k] / t - referenceFrequency[k] / 100.0);
            frequencyScore[c] += int(std::trunc(closeness * t));
        }
    vote(frequencyScore, votes);

    // Stage 3: Russian has a handful of one-letter words standing between spaces.
    std::array<int, 5> wordScore {};
    // qsizetype is signed, so for texts under three bytes the bound is negative and nothing is
    // read. Both neighbours must be spaces: a word beside a line break or comma does not count.
    for (qsizetype j = 0; j < n - 3; ++j) {
        if (bytes[j] != 0x20 || bytes[j + 2] != 0x20)
            continue;
        const Byte b = bytes[j + 1];
        for (int c = 0; c < 5; ++c)
            wordScore[c] += oneLetterWords.hit[c][b] ? 1 : 0;
    }
    vote(wordScore, votes);

    int winner = 0;
    // Only a strictly higher count displaces the winner, so on equal votes the earlier candidate
    // stands.
    for (int c = 1; c < 5; ++c)
        if (votes[c] > votes[winner])
            winner = c;
    // Turns the position into an engine number: position 2 gives 5, KOI8-R.
    return candidates[winner];
}

// Engine numbers and Windows code page numbers share this switch; the negative number marks UTF-8
// without a byte order mark. A number not listed gives a null QString.
QString codePageName(int codePage)
{
    switch (codePage) {
    case 1:
        return QStringLiteral("Windows-1251");
    case 2:
        return QStringLiteral("OEM 866");
    case 3:
        return QStringLiteral("Macintosh");
    case 4:
        return QStringLiteral("ISO 8859-5");
    case 5:
        return QStringLiteral("KOI8-R");
    case 1200:
        return QStringLiteral("UCS-2 Little Endian");
    case 1201:
        return QStringLiteral("UCS-2 Big Endian");
    case 65001:
        return QStringLiteral("UTF-8");
    case -65001:
        return QStringLiteral("UTF-8 (без BOM)");
    default:
        return QString();
    }
}

} // namespace qvr
