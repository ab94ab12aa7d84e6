#include "decode.h"
#include "golden.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

using qvr::decode;

// Counts heap allocations while a test asks for it: Detect must not make any. Every allocation,
// operator new and Qt's containers included, ends in malloc, which this binary takes over.
namespace {
std::atomic<bool> counting { false };
std::atomic<int> allocations { 0 };
}

#if defined(__SANITIZE_ADDRESS__)
#define LEXORAMA_COUNTS_MALLOC 0 // the sanitizer owns malloc
#else
#define LEXORAMA_COUNTS_MALLOC 1
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size)
{
    if (counting)
        ++allocations;
    return __libc_malloc(size);
}
#endif

namespace {

struct Page {
    int number;
    const char* file;
};

// The five 8-bit copies of the golden text, by engine number.
const Page pages[] = {
    { decode::Windows1251, "text.cp1251.txt" },
    { decode::Oem866, "text.cp866.txt" },
    { decode::Macintosh, "text.mac.txt" },
    { decode::Iso88595, "text.iso88595.txt" },
    { decode::Koi8r, "text.koi8r.txt" },
};

// Every Russian letter, capitals then small ones, in Windows-1251.
QByteArray allLetters1251()
{
    QByteArray b;
    for (int c = 0xC0; c <= 0xFF; ++c)
        b.append(char(c));
    b.append(char(0xA8));
    b.append(char(0xB8));
    return b;
}

} // namespace

TEST(DecodeConvert, GoldenTextBetweenEveryPairOfPages)
{
    const decode engine;
    for (const Page& from : pages) {
        for (const Page& to : pages) {
            QByteArray bytes = goldenBytes(from.file);
            ASSERT_FALSE(bytes.isEmpty()) << from.file;
            engine.Convert(bytes, from.number, to.number);
            EXPECT_EQ(bytes, goldenBytes(to.file)) << from.file << " -> " << to.file;
        }
    }
}

TEST(DecodeConvert, EachConverterMapsAllLettersLikeIconv)
{
    // The golden text lacks some letters; compare all 66 with the iconv copies of the same letters.
    const QByteArray letters = allLetters1251();
    struct Case {
        void (*to)(char*, qsizetype);
        void (*back)(char*, qsizetype);
        QByteArray expected;
    };
    const Case cases[] = {
        { decode::Win1251ToOem866, decode::Oem866ToWin1251,
            QByteArray::fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f"
                                "a0a1a2a3a4a5a6a7a8a9aaabacadaeafe0e1e2e3e4e5e6e7e8e9eaebecedeeeff0f1") },
        { decode::Win1251ToMac, decode::MacToWin1251,
            QByteArray::fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f"
                                "e0e1e2e3e4e5e6e7e8e9eaebecedeeeff0f1f2f3f4f5f6f7f8f9fafbfcfdfedfddde") },
        { decode::Win1251ToIso88595, decode::Iso88595ToWin1251,
            QByteArray::fromHex("b0b1b2b3b4b5b6b7b8b9babbbcbdbebfc0c1c2c3c4c5c6c7c8c9cacbcccdcecf"
                                "d0d1d2d3d4d5d6d7d8d9dadbdcdddedfe0e1e2e3e4e5e6e7e8e9eaebecedeeefa1f1") },
        { decode::Win1251ToKoi8r, decode::Koi8rToWin1251,
            QByteArray::fromHex("e1e2f7e7e4e5f6fae9eaebecedeeeff0f2f3f4f5e6e8e3fefbfdfff9f8fce0f1"
                                "c1c2d7c7c4c5d6dac9cacbcccdcecfd0d2d3d4d5c6c8c3dedbdddfd9d8dcc0d1b3a3") },
    };
    for (const Case& c : cases) {
        QByteArray bytes = letters;
        c.to(bytes.data(), bytes.size());
        EXPECT_EQ(bytes.toHex(), c.expected.toHex());
        c.back(bytes.data(), bytes.size());
        EXPECT_EQ(bytes.toHex(), letters.toHex());
    }
}

TEST(DecodeConvert, BytesBelow0x80NeverChange)
{
    QByteArray ascii;
    for (int c = 1; c < 0x80; ++c)
        ascii.append(char(c));
    for (auto convert : { decode::Win1251ToOem866, decode::Oem866ToWin1251, decode::Win1251ToMac, decode::MacToWin1251,
             decode::Win1251ToIso88595, decode::Iso88595ToWin1251, decode::Win1251ToKoi8r, decode::Koi8rToWin1251 }) {
        QByteArray bytes = ascii;
        convert(bytes.data(), bytes.size());
        EXPECT_EQ(bytes, ascii);
    }
}

TEST(DecodeConvert, Koi8rTurnsUnmappedHighBytesIntoSpaces)
{
    // « » and the numero sign have no KOI8-R code in the table: they become spaces.
    QByteArray bytes = QByteArray::fromHex("ab"
                                           "c4e0"
                                           "bb"
                                           "b9");
    decode::Win1251ToKoi8r(bytes.data(), bytes.size());
    EXPECT_EQ(bytes.toHex(), QByteArray("20e4c12020"));

    QByteArray koi = QByteArray::fromHex("80"
                                         "a2"
                                         "a3"
                                         "a4"
                                         "b3"
                                         "bf"
                                         "c0"
                                         "ff");
    decode::Koi8rToWin1251(koi.data(), koi.size());
    EXPECT_EQ(koi.toHex(), QByteArray("80a2b820a820feda"));
}

TEST(DecodeConvert, RulesApplyOncePerByte)
{
    // 0xF0 - 0x10 = 0xE0 must not then be moved again by the 0xC0–0xEF rule.
    QByteArray b = QByteArray::fromHex("f0ef");
    decode::Win1251ToOem866(b.data(), b.size());
    EXPECT_EQ(b.toHex(), QByteArray("e0af"));
    // 0x80–0xBF plus 0x40 reaches 0xF0–0xFF; those must not become Ё/ё.
    QByteArray o = QByteArray::fromHex("b0b1f0f1");
    decode::Oem866ToWin1251(o.data(), o.size());
    EXPECT_EQ(o.toHex(), QByteArray("f0f1a8b8"));
}

TEST(DecodeConvert, EqualOrInvalidNumbersChangeNothing)
{
    const decode engine;
    const QByteArray original = goldenBytes("text.koi8r.txt");
    for (auto [from, to] : { std::pair { 5, 5 }, { 1, 1 }, { 6, 1 }, { 1, 6 }, { -1, 2 }, { 2, 0 }, { 1200, 1 } }) {
        QByteArray bytes = original;
        engine.Convert(bytes, from, to);
        EXPECT_EQ(bytes, original) << from << " -> " << to;
    }
}

TEST(DecodeConvert, FromZeroDetectsFirst)
{
    const decode engine;
    QByteArray bytes = goldenBytes("text.koi8r.txt");
    engine.Convert(bytes, 0, decode::Oem866);
    EXPECT_EQ(bytes, goldenBytes("text.cp866.txt"));
}

TEST(DecodeDetect, EveryPageOfTheGoldenText)
{
    const decode engine;
    for (const Page& p : pages)
        EXPECT_EQ(engine.Detect(goldenBytes(p.file)), p.number) << p.file;
}

TEST(DecodeDetect, AllocatesNothing)
{
    if (!LEXORAMA_COUNTS_MALLOC)
        GTEST_SKIP() << "malloc belongs to the sanitizer";
    const decode engine;
    const QByteArray bytes = goldenBytes("text.koi8r.txt").repeated(20);
    allocations = 0;
    counting = true;
    const int page = engine.Detect(bytes);
    counting = false;
    EXPECT_EQ(page, 5);
    EXPECT_EQ(allocations.load(), 0);
    // The counter does count: a QByteArray copy that detaches allocates.
    counting = true;
    QByteArray copy = bytes;
    copy[0] = 'x';
    counting = false;
    EXPECT_GT(allocations.load(), 0);
}

TEST(DecodeDetect, EmptyAndAsciiGiveWindows1251)
{
    const decode engine;
    EXPECT_EQ(engine.Detect(QByteArray()), 1);
    EXPECT_EQ(engine.Detect(QByteArray("Plain ASCII text, a b c 123.\r\n")), 1);
}

TEST(DecodeDetect, LooksAtTheFirst4000BytesOnly)
{
    const decode engine;
    const QByteArray koi = goldenBytes("text.koi8r.txt");
    QByteArray padded(decode::DetectLimit, 'x');
    EXPECT_EQ(engine.Detect(padded + koi), 1);
    // The same text just inside the limit is seen.
    padded.chop(koi.size());
    EXPECT_EQ(engine.Detect(padded + koi), 5);

    // A long KOI8-R file followed by Windows-1251 text is still KOI8-R.
    QByteArray mixed;
    while (mixed.size() < decode::DetectLimit)
        mixed += koi;
    mixed += goldenBytes("text.cp1251.txt").repeated(20);
    EXPECT_EQ(engine.Detect(mixed), 5);
}

TEST(DecodeDetect, TiesGoToTheEarlierCandidateInVotingOrder)
{
    const decode engine;
    // 0xC0 is a letter of Windows-1251, KOI8-R and ISO 8859-5 alike; the three tie in every stage.
    EXPECT_EQ(engine.Detect(QByteArray("\xC0")), 1);
    // " \xD7 \xB3": KOI8-R and ISO tie in the letter ranges, ISO wins the frequencies (it has no
    // ё where KOI8-R reads one) and KOI8-R the one-letter word "в": two votes each. KOI8-R (5) comes
    // before ISO (4) in the voting order although its number is higher.
    EXPECT_EQ(engine.Detect(QByteArray(" \xD7 \xB3")), 5);
}

TEST(DecodeDetect, OneLetterWordsDecideBetweenLetterLookalikes)
{
    const decode engine;
    // Windows-1251 small letters are KOI8-R capitals; only the frequencies and the one-letter
    // words tell them apart. "в", "и", "с" and "а" stand alone here.
    const QByteArray w = QByteArray::fromHex("e220e820f120e020e220e820f120e020");
    EXPECT_EQ(engine.Detect(w), 1);
    QByteArray k = w;
    decode::Win1251ToKoi8r(k.data(), k.size());
    EXPECT_EQ(engine.Detect(k), 5);
}

TEST(DecodeNames, StatusBarNames)
{
    const std::pair<int, QString> names[] = { { 1, QStringLiteral("Windows-1251") }, { 2, QStringLiteral("OEM 866") },
        { 3, QStringLiteral("Macintosh") }, { 4, QStringLiteral("ISO 8859-5") }, { 5, QStringLiteral("KOI8-R") },
        { 1200, QStringLiteral("UCS-2 Little Endian") }, { 1201, QStringLiteral("UCS-2 Big Endian") },
        { 65001, QStringLiteral("UTF-8") }, { -65001, QStringLiteral("UTF-8 (без BOM)") }, { 1251, QString() },
        { 0, QString() } };
    for (const auto& [number, name] : names)
        EXPECT_EQ(qvr::codePageName(number), name) << number;
}
