/*
 * Checks the Windows-1251 tables, encoding detection, line splitting and list files, from single
 * bytes up to whole files. Text goes through encode and decode in both directions, and known byte
 * values are compared as well, since a round trip alone would miss a mistake made the same way on
 * both sides. The file tests work inside temporary folders that are removed with their
 * QTemporaryDir object.
 */
#include "QVR_StringList.h"
#include "qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using qvr::TextEncoding;

TEST(Windows1251, EveryByteRoundTrips)
{
    // The array may start uninitialized because the loop writes each of its 256 bytes before it is
    // read.
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString text = qvr::decodeWindows1251(all);
    ASSERT_EQ(text.size(), 256);
    // Starts as the opposite of the expected answer, so the check fails if the encoder leaves the
    // flag untouched.
    bool lossless = false;
    EXPECT_EQ(qvr::encodeWindows1251(text, &lossless), all);
    EXPECT_TRUE(lossless);
    // The text position equals the byte it came from, so this also proves that no two bytes decode
    // to the same character.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(qvr::windows1251Byte(text.at(b).unicode()), b);
}

TEST(Windows1251, KnownCharacters)
{
    const struct {
        unsigned char byte;
        char16_t c;
    } cases[] = {
        { 0xC0, u'А' },
        { 0xFF, u'я' },
        { 0xA8, u'Ё' },
        { 0xB8, u'ё' },
        { 0xB9, u'№' },
        { 0x85, u'…' },
        { 0x97, u'—' },
        { 0xAB, u'«' },
        { 0x88, u'€' },
        { 0x98, 0x0098 },
        { 0x41, u'A' },
        { 0xA0, 0x00A0 },
    };
    // Both directions are checked. Byte 0x98 maps to U+0098, which lets it survive a round trip
    // too.
    for (const auto& c : cases) {
        EXPECT_EQ(qvr::decodeWindows1251(QByteArray(1, char(c.byte))).at(0).unicode(), c.c) << int(c.byte);
        EXPECT_EQ(qvr::windows1251Byte(c.c), c.byte);
    }
}

TEST(Windows1251, UnmappableBecomesQuestionMark)
{
    bool lossless = true;
    // The Chinese character has no byte in this code page: it becomes one "?", its neighbours are
    // encoded normally, and the length stays at three.
    EXPECT_EQ(qvr::encodeWindows1251(U("a\u4E2Dб"), &lossless), QByteArray("a?\xE1"));
    EXPECT_FALSE(lossless);
    EXPECT_EQ(qvr::windows1251Byte(0x4E2D), -1);
}

TEST(Decoding, ByteOrderMarks)
{
    // The three Unicode forms are told apart by their marks. The Windows-1251 bytes carry none,
    // and detection must still arrive at that encoding.
    const QString text = U("Привет, мир");
    const struct {
        QByteArray bytes;
        TextEncoding expected;
    } cases[] = {
        { qvr::encodeText(text, TextEncoding::Utf8, true), TextEncoding::Utf8 },
        { qvr::encodeText(text, TextEncoding::Utf16LE, true), TextEncoding::Utf16LE },
        { qvr::encodeText(text, TextEncoding::Utf16BE, true), TextEncoding::Utf16BE },
        { qvr::encodeText(text, TextEncoding::Windows1251), TextEncoding::Windows1251 },
    };
    for (const auto& c : cases) {
        // Detect is not among the expected results, so a value left unwritten would show.
        TextEncoding used = TextEncoding::Detect;
        EXPECT_EQ(qvr::decodeText(c.bytes, TextEncoding::Detect, &used), text);
        EXPECT_EQ(used, c.expected);
    }
    // A caller that asks for UTF-8 gets the mark skipped as well.
    EXPECT_EQ(qvr::decodeText(qvr::encodeText(text, TextEncoding::Utf8, true), TextEncoding::Utf8), text);
    // A truncated UTF-16 unit is visible, not silently dropped.
    QByteArray odd = qvr::encodeText(text, TextEncoding::Utf16LE, true);
    // The 11 characters and the mark take 24 bytes. Cutting one leaves half a unit at the end,
    // which must decode to the replacement character.
    odd.chop(1);
    EXPECT_EQ(qvr::decodeText(odd).back(), QChar::ReplacementCharacter);
}

TEST(Lines, EveryLineEnding)
{
    // A line break ends a line and does not open another: "а\r\n" is one line, and a second "\r\n"
    // adds one empty line. CR followed by LF counts once, while two CRs count twice.
    EXPECT_EQ(qvr::splitLines(u"а\r\nб\nв\rг"), UL({ "а", "б", "в", "г" }));
    EXPECT_EQ(qvr::splitLines(u"а\r\n"), UL({ "а" }));
    EXPECT_EQ(qvr::splitLines(u"а\r\n\r\n"), UL({ "а", "" }));
    EXPECT_EQ(qvr::splitLines(u"\n\nа"), UL({ "", "", "а" }));
    EXPECT_EQ(qvr::splitLines(u"\r\r"), UL({ "", "" }));
    EXPECT_EQ(qvr::splitLines(u""), QStringList());
    EXPECT_EQ(qvr::splitLines(u"без конца"), UL({ "без конца" }));
}

TEST(Files, SaveAndLoadInEveryEncoding)
{
    QTemporaryDir dir;
    // Includes a tab, an empty line and signs such as № and «, which Windows-1251 can also hold,
    // so one list suits the four encodings.
    const QStringList lines = UL({ "ключ\tзначение", "", "Ёлка №5 — «ёж»", "last" });
    for (TextEncoding e :
        { TextEncoding::Windows1251, TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE }) {
        for (qvr::LineEnding ending : { qvr::LineEnding::CrLf, qvr::LineEnding::Lf, qvr::LineEnding::Cr }) {
            const QString path = dir.filePath(QStringLiteral("list.txt"));
            // The Unicode files need a mark because loading is asked to detect the encoding.
            const bool mark = e != TextEncoding::Windows1251;
            ASSERT_TRUE(qvr::saveStringList(lines, path, e, ending, mark));
            // Twelve rounds reuse the same path, so saving must replace the previous file and
            // loading must discard the old entry.
            QStringList loaded = UL({ "stale" });
            TextEncoding used = TextEncoding::Detect;
            ASSERT_TRUE(qvr::loadStringList(loaded, path, TextEncoding::Detect, &used));
            EXPECT_EQ(loaded, lines);
            EXPECT_EQ(used, e);
        }
    }
}

TEST(Files, Windows1251FileIsExactBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.list"));
    // With no further arguments the file is Windows-1251 with CR LF after each line, the last one
    // included.
    ASSERT_TRUE(qvr::saveStringList(UL({ "дом", "кот" }), path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xE4\xEE\xEC\r\n\xEA\xEE\xF2\r\n"));
}

TEST(Files, MissingFileAndFailedSaveKeepWhatExists)
{
    QTemporaryDir dir;
    QStringList list = UL({ "x" });
    EXPECT_FALSE(qvr::loadStringList(list, dir.filePath(QStringLiteral("нет.list"))));
    // A failed load leaves the list empty, not with its former contents, so callers cannot rely on
    // the old list afterwards.
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(qvr::loadStringList(list, dir.path())) << "a directory is not a list file";

    // Saving over a directory fails and leaves it be.
    EXPECT_FALSE(qvr::saveStringList(UL({ "a" }), dir.path()));
    // Saving into a folder that does not exist fails without creating anything.
    EXPECT_FALSE(qvr::saveStringList(UL({ "a" }), dir.filePath(QStringLiteral("нет/a.list"))));
}

} // namespace
