/*
 * Turns the bytes of a text file into a list of lines and back. Loading reads the whole file, lets
 * decodeText settle the encoding from the caller's choice and the byte order mark, then passes the
 * text to splitLines. Saving joins the lines with one kind of line ending, encodes the result and
 * writes it through a QSaveFile, so the target is replaced only once the new content is complete.
 * No state is kept between calls.
 */
#include "QVR_StringList.h"

#include <QFile>
#include <QSaveFile>

namespace qvr {

// Size is checked before the bytes are read, so empty or one-byte input gives Detect with length
// 0. markLength may be null.
TextEncoding detectByteOrderMark(QByteArrayView bytes, int* markLength)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    TextEncoding found = TextEncoding::Detect;
    int len = 0;
    if (bytes.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        found = TextEncoding::Utf8;
        len = 3;
    } else if (bytes.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        found = TextEncoding::Utf16LE;
        len = 2;
    } else if (bytes.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        found = TextEncoding::Utf16BE;
        len = 2;
    }
    if (markLength)
        *markLength = len;
    return found;
}

namespace {

    QString decodeUtf16(QByteArrayView bytes, bool bigEndian)
    {
        // The division leaves out an odd last byte: 5 bytes give 2 units, and the character
        // appended after the loop stands for the fifth.
        const qsizetype units = bytes.size() / 2;
        QString out(units, Qt::Uninitialized);
        char16_t* dst = reinterpret_cast<char16_t*>(out.data());
        const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
        for (qsizetype i = 0; i < units; ++i) {
            // The little-endian pair 0x10 0x04 gives hi 0x04 and lo 0x10, hence 0x0410. Working on
            // single bytes keeps the result independent of the host's byte order.
            const unsigned hi = bigEndian ? src[2 * i] : src[2 * i + 1];
            const unsigned lo = bigEndian ? src[2 * i + 1] : src[2 * i];
            dst[i] = char16_t((hi << 8) | lo);
        }
        if (bytes.size() % 2)
            out.append(QChar::ReplacementCharacter); // a truncated last unit is shown, not dropped silently
        return out;
    }

    QByteArray encodeUtf16(QStringView text, bool bigEndian)
    {
        QByteArray out(text.size() * 2, Qt::Uninitialized);
        auto* dst = reinterpret_cast<unsigned char*>(out.data());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            dst[2 * i] = static_cast<unsigned char>(bigEndian ? c >> 8 : c & 0xFF);
            dst[2 * i + 1] = static_cast<unsigned char>(bigEndian ? c & 0xFF : c >> 8);
        }
        return out;
    }

} // namespace

// Detect is replaced by the announced encoding, or by Windows1251 when there is no mark, before
// used is written, so used reports a concrete encoding.
QString decodeText(QByteArrayView bytes, TextEncoding encoding, TextEncoding* used)
{
    int mark = 0;
    const TextEncoding announced = detectByteOrderMark(bytes, &mark);
    if (encoding == TextEncoding::Detect)
        encoding = announced == TextEncoding::Detect ? TextEncoding::Windows1251 : announced;
    // A mark is skipped only when it belongs to the encoding actually used.
    if (announced != encoding)
        mark = 0;
    if (used)
        *used = encoding;
    const QByteArrayView body = bytes.sliced(mark);
    switch (encoding) {
    case TextEncoding::Utf8:
        return QString::fromUtf8(body);
    case TextEncoding::Utf16LE:
        return decodeUtf16(body, false);
    case TextEncoding::Utf16BE:
        return decodeUtf16(body, true);
    case TextEncoding::Windows1251:
    case TextEncoding::Detect:
        break;
    }
    return decodeWindows1251(body);
}

// Detect means Windows1251 here, as it does for unmarked bytes in decodeText. That branch ignores
// withByteOrderMark.
QByteArray encodeText(QStringView text, TextEncoding encoding, bool withByteOrderMark)
{
    switch (encoding) {
    case TextEncoding::Utf8: {
        QByteArray out = withByteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        out += text.toUtf8();
        return out;
    }
    case TextEncoding::Utf16LE:
        return (withByteOrderMark ? QByteArray("\xFF\xFE") : QByteArray()) + encodeUtf16(text, false);
    case TextEncoding::Utf16BE:
        return (withByteOrderMark ? QByteArray("\xFE\xFF") : QByteArray()) + encodeUtf16(text, true);
    case TextEncoding::Windows1251:
    case TextEncoding::Detect:
        break;
    }
    return encodeWindows1251(text);
}

// Accepts CR, LF and CRLF, even mixed in one text. An ending closes a line rather than opening
// another: "a\n\nb" gives "a", "", "b", while "a\n" gives just "a" and empty text gives no lines.
QStringList splitLines(QStringView text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start).toString());
    return lines;
}

bool loadStringList(QStringList& list, const QString& path, TextEncoding encoding, TextEncoding* used)
{
    // Cleared before the file is opened, so a failed load leaves an empty list and not the
    // previous content.
    list.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own; without this check a read error would pass for a
    // short file.
    if (file.error() != QFileDevice::NoError)
        return false;
    list = splitLines(decodeText(bytes, encoding, used));
    return true;
}

bool saveStringList(
    const QStringList& list, const QString& path, TextEncoding encoding, LineEnding ending, bool withByteOrderMark)
{
    const QStringView eol = ending == LineEnding::CrLf ? QStringView(u"\r\n")
        : ending == LineEnding::Lf                     ? QStringView(u"\n")
                                                       : QStringView(u"\r");
    QString text;
    qsizetype total = 0;
    for (const QString& line : list)
        total += line.size() + eol.size();
    text.reserve(total);
    // The last line gets an ending too, so a trailing empty string survives the round trip through
    // splitLines. A line that itself contains CR or LF comes back as several.
    for (const QString& line : list) {
        text += line;
        text += eol;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encodeText(text, encoding, withByteOrderMark);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace qvr
