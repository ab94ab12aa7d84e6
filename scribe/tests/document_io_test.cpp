/*
 * Checks how document bytes become text and go back: the UTF-8 guess, line breaks, and the code
 * page chosen on opening, reloading, converting and saving. Expected results are literals or
 * golden files that hold one text in each encoding. Numbers 1 to 5 are the 8-bit pages, and 65001
 * and -65001 are UTF-8 with and without its mark.
 */
#include "document_io.h"

#include "QVR_StringList.h"

#include "golden.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace qvr::scribe;

// In UTF-8 a Russian letter starts with byte D0 or D1, which Windows-1251 shows as "Р" or "С". A
// large share of these two letters therefore points to UTF-8 read with the wrong page.
TEST(LooksLikeUtf8, CountsErAndEsAgainstTheWholeLength)
{
    EXPECT_FALSE(LooksLikeUtf8(QString()));
    EXPECT_FALSE(LooksLikeUtf8(QStringLiteral("Р")));
    // 1 of 10 is not more than a tenth; 2 of 10 is.
    EXPECT_FALSE(LooksLikeUtf8(QStringLiteral("Рaaaaaaaaa")));
    EXPECT_TRUE(LooksLikeUtf8(QStringLiteral("РСaaaaaaaa")));
    // The last character does not count, but the length does.
    EXPECT_FALSE(LooksLikeUtf8(QStringLiteral("Рaaaaaaaa"
                                              "С")));
    EXPECT_TRUE(LooksLikeUtf8(qvr::decodeWindows1251(goldenBytes("text.utf8.txt"))));
    EXPECT_FALSE(LooksLikeUtf8(qvr::decodeWindows1251(goldenBytes("text.cp1251.txt"))));
}

TEST(LineBreaks, FirstBreakDecidesAndAllBecomeLf)
{
    EXPECT_EQ(detectLineBreak(u"a\r\nb\nc"), LineBreak::CrLf);
    EXPECT_EQ(detectLineBreak(u"a\nb\r\nc"), LineBreak::Lf);
    EXPECT_EQ(detectLineBreak(u"a\rb"), LineBreak::Cr);
    // A CR at the very end has no next character to compare with LF, and still counts as a break.
    EXPECT_EQ(detectLineBreak(u"a\r"), LineBreak::Cr);
    EXPECT_EQ(detectLineBreak(u"abc"), LineBreak::Lf);
    // The tail \r\r\n is a lone CR followed by a CR LF pair, so it gives two breaks.
    EXPECT_EQ(toLf(QStringLiteral("a\r\nb\rc\nd\r\r\n")), QStringLiteral("a\nb\nc\nd\n\n"));
    EXPECT_EQ(toLf(QStringLiteral("\r")), QStringLiteral("\n"));
    EXPECT_EQ(withLineBreaks(QStringLiteral("a\n\nb\n"), LineBreak::CrLf), QStringLiteral("a\r\n\r\nb\r\n"));
    EXPECT_EQ(withLineBreaks(QStringLiteral("a\nb"), LineBreak::Cr), QStringLiteral("a\rb"));
    EXPECT_EQ(withLineBreaks(QStringLiteral("a\nb"), LineBreak::Lf), QStringLiteral("a\nb"));
}

TEST(DocumentEncoding, SaveBytesForEveryCodePage)
{
    const qvr::decode engine;
    // "Ω" is missing from the 8-bit pages and must come out as "?", while the Unicode encodings
    // keep it. The UTF-16 cases give their length, 12, because the bytes contain zeros that would
    // otherwise end the literal early.
    const QString text = QStringLiteral("Ёж\nΩ");
    const struct {
        int codePage;
        QByteArray bytes;
    } cases[] = {
        { 1, QByteArray("\xA8\xE6\r\n?") },
        { 5, QByteArray("\xB3\xD6\r\n?") },
        { 1251, QByteArray("\xA8\xE6\r\n?") },
        { 0, QByteArray("\xA8\xE6\r\n?") },
        { 65001, QByteArray("\xEF\xBB\xBF\xD0\x81\xD0\xB6\r\n\xCE\xA9") },
        { -65001, QByteArray("\xD0\x81\xD0\xB6\r\n\xCE\xA9") },
        { 1200, QByteArray("\xFF\xFE\x01\x04\x36\x04\r\0\n\0\xA9\x03", 12) },
        { 1201, QByteArray("\xFE\xFF\x04\x01\x04\x36\0\r\0\n\x03\xA9", 12) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(encodeForSave(text, c.codePage, LineBreak::CrLf, engine).toHex(), c.bytes.toHex()) << c.codePage;
}

TEST(DocumentEncoding, MarksDecideAndAreNotText)
{
    const qvr::decode engine;
    const LoadedText onlyMark = decodeOpened(QByteArray("\xEF\xBB\xBF"), true, engine);
    EXPECT_EQ(onlyMark.codePage, 65001);
    EXPECT_TRUE(onlyMark.text.isEmpty());
    // The literal is split because an "a" straight after \xFE would be read as one more hex digit.
    // The length 4 keeps the zero byte that belongs to the letter.
    const LoadedText le = decodeOpened(QByteArray("\xFF\xFE"
                                                  "a\0",
                                           4),
        true, engine);
    EXPECT_EQ(le.codePage, 1200);
    EXPECT_EQ(le.text, QStringLiteral("a"));
    const LoadedText empty = decodeOpened(QByteArray(), true, engine);
    EXPECT_EQ(empty.codePage, 1);
    EXPECT_TRUE(empty.text.isEmpty());
    // A reload keeps the number but a mark still decides how the bytes are read.
    const LoadedText reloaded = decodeReloaded(QByteArray("\xFE\xFF\0b", 4), 5, engine);
    // The number 5 is only carried through: the bytes 00 62 after the mark are read as one
    // big-endian unit, "b".
    EXPECT_EQ(reloaded.codePage, 5);
    EXPECT_EQ(reloaded.text, QStringLiteral("b"));
}

TEST(DocumentEncoding, ConvertBytesBetweenAllNineEncodings)
{
    const qvr::decode engine;
    const struct {
        int codePage;
        const char* file;
    } pages[] = { { 1, "text.cp1251.txt" }, { 2, "text.cp866.txt" }, { 3, "text.mac.txt" }, { 4, "text.iso88595.txt" },
        { 5, "text.koi8r.txt" }, { 1200, "text.utf16le.txt" }, { 1201, "text.utf16be.txt" },
        { 65001, "text.utf8bom.txt" }, { -65001, "text.utf8.txt" } };
    // Pairs of equal encodings are included, and there the bytes must come back unchanged.
    for (const auto& from : pages) {
        for (const auto& to : pages) {
            EXPECT_EQ(convertBytes(goldenBytes(from.file), from.codePage, to.codePage, engine), goldenBytes(to.file))
                << from.file << " -> " << to.file;
        }
        // Source number 0 asks for detection, and used receives the number that was found.
        int used = 0;
        EXPECT_EQ(convertBytes(goldenBytes(from.file), 0, 1, engine, &used), goldenBytes("text.cp1251.txt"));
        EXPECT_EQ(used, from.codePage) << from.file;
    }
    // Text that reads like UTF-8 but holds bytes that are not is taken as Windows-1251, as on
    // opening: converted to UTF-8 and back, every byte returns.
    const QByteArray mixed = "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xcf\xf0\xe8\xe2\xe5\xf2";
    // The first word has 6 bytes D0 or D1 among 19 in all, well over a tenth. In the second word
    // CF is followed by F0, which is no continuation byte, so the whole is not valid UTF-8.
    int used = 0;
    const QByteArray asUtf8 = convertBytes(mixed, 0, -65001, engine, &used);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(convertBytes(asUtf8, -65001, 1, engine), mixed);
    EXPECT_EQ(decodeOpened(mixed, true, engine).codePage, 1);
    // What Windows-1251 lacks becomes "?" on the way to an 8-bit page.
    EXPECT_EQ(convertBytes(QByteArray("\xCE\xA9 \xD0\x96"), -65001, 5, engine), QByteArray("? \xF6"));
}
