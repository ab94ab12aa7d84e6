/*
 * Turns a file's bytes into LF text plus what is needed to write it back, and turns such text into
 * bytes again. Opening looks for a byte-order mark, then for unmarked UTF-8, then for an 8-bit
 * page. Bytes of another 8-bit page are converted to Windows-1251 by the engine before they are
 * decoded, and saving takes the same two steps backwards. No state is kept between calls: the
 * reinterpret functions rebuild the former bytes from the text and read them in a different way.
 */
#include "document_io.h"

#include "QVR_StringList.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qvr::scribe {

namespace {

    QString decodeAs(QByteArrayView bytes, ReadAs as)
    {
        switch (as) {
        case ReadAs::Ansi:
            return decodeWindows1251(bytes);
        case ReadAs::Utf8:
            return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless).decode(bytes);
        case ReadAs::Utf16LE:
            return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless).decode(bytes);
        case ReadAs::Utf16BE:
            return QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless).decode(bytes);
        }
        return QString();
    }

    // No encoder gets the WriteBom flag, so the result has no byte-order mark; encodeForSave puts
    // one in front where the page calls for it.
    QByteArray encodeAs(const QString& text, ReadAs as)
    {
        switch (as) {
        case ReadAs::Ansi:
            return encodeWindows1251(text);
        case ReadAs::Utf8:
            return QStringEncoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless).encode(text);
        case ReadAs::Utf16LE:
            return QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless).encode(text);
        case ReadAs::Utf16BE:
            return QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::Stateless).encode(text);
        }
        return QByteArray();
    }

    // A mark at the start and what it announces.
    int markOf(const QByteArray& bytes, int* codePage, ReadAs* as)
    {
        // Both outputs stay untouched when no mark is found, so callers set defaults first. The
        // result is the length to cut off: FF FE 41 00 gives 2 and leaves 41 00, the letter A in
        // UTF-16LE.
        if (bytes.startsWith("\xFF\xFE")) {
            *codePage = CodePageUtf16LE;
            *as = ReadAs::Utf16LE;
            return 2;
        }
        if (bytes.startsWith("\xFE\xFF")) {
            *codePage = CodePageUtf16BE;
            *as = ReadAs::Utf16BE;
            return 2;
        }
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            *codePage = CodePageUtf8;
            *as = ReadAs::Utf8;
            return 3;
        }
        return 0;
    }

    LoadedText finish(QString text, int codePage, ReadAs as)
    {
        LoadedText r;
        // Has to run before toLf, which removes every CR: a CR LF file would otherwise be recorded
        // as LF and saved with other breaks.
        r.lineBreak = detectLineBreak(text);
        r.text = toLf(std::move(text));
        r.codePage = codePage;
        r.readAs = as;
        return r;
    }

    // The engine's own page numbers. 1251 is not among them, so a document with that number skips
    // Convert and is handled as plain Windows-1251.
    bool isEightBit(int codePage) { return codePage >= 1 && codePage <= 5; }

    // Without a mark: UTF-8 when the text reads like it and the bytes are UTF-8 indeed. Bytes
    // that are not would come back from a save as replacement characters, so such a file stays
    // in the page it was read in, which loses no byte; guessing another 8-bit page among UTF-8
    // lead bytes would mean nothing, and converting from it could lose bytes. 0 leaves the
    // choice to the 8-bit guess.
    int unmarkedUnicodePage(const QByteArray& bytes, const QString& windows1251, QString* utf8Text)
    {
        if (!LooksLikeUtf8(windows1251))
            return 0;
        // Stateless makes an incomplete sequence at the end count as an error too, so a file cut
        // off in the middle of a letter, ending in a lone D0, stays in Windows-1251 and keeps that
        // byte.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = utf8.decode(bytes);
        if (utf8.hasError())
            return decode::Windows1251;
        if (utf8Text)
            *utf8Text = std::move(decoded);
        return CodePageUtf8NoMark;
    }

    // The system's own words are kept when it has any; a full disk often reports none.
    QString saveFailure(const QSaveFile& file)
    {
        QString reason;
        switch (file.error()) {
        case QFileDevice::OpenError:
            reason = QStringLiteral("нет доступа к папке или её не существует");
            break;
        case QFileDevice::WriteError:
            reason = QStringLiteral("ошибка записи, возможно, на диске нет места");
            break;
        case QFileDevice::RenameError:
            reason = QStringLiteral("не удалось заменить прежний файл");
            break;
        default:
            reason = QStringLiteral("ошибка записи: нет места на диске или нет доступа");
            break;
        }
        const QString system = file.errorString();
        // QIODevice answers "Unknown error" when no text was set; in brackets it would tell the
        // user nothing.
        if (!system.isEmpty() && system != QLatin1String("Unknown error"))
            reason += QStringLiteral(" (%1)").arg(system);
        return reason;
    }

} // namespace

// Expects a Windows-1251 reading, where each byte is one character. «При» in UTF-8 is D0 9F D1 80
// D0 B8: three hits in six characters give 0.5 and pass. A single Cyrillic letter in twenty bytes
// gives 0.05 and does not; exactly one in ten is still too few.
bool LooksLikeUtf8(const QString& text)
{
    if (text.size() < 2)
        return false;
    // UTF-8 Cyrillic read as Windows-1251 is mostly the lead bytes D0/D1, "Р" and "С".
    qsizetype hits = 0;
    const qsizetype last = text.size() - 1;
    const QChar* d = text.constData();
    for (qsizetype i = 0; i < last; ++i) {
        const char16_t c = d[i].unicode();
        hits += (c == u'\u0420' || c == u'\u0421') ? 1 : 0;
    }
    return double(hits) / double(text.size()) > 0.1;
}

LineBreak detectLineBreak(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return LineBreak::Lf;
        if (text[i] == u'\r')
            return i + 1 < text.size() && text[i + 1] == u'\n' ? LineBreak::CrLf : LineBreak::Cr;
    }
    return LineBreak::Lf;
}

QString toLf(QString text)
{
    const qsizetype first = text.indexOf(u'\r');
    if (first < 0)
        return text;
    // One pass in place: QString::replace is far slower with hundreds of thousands of matches.
    QChar* d = text.data();
    const qsizetype n = text.size();
    qsizetype out = first;
    // The write position never runs ahead of the read position, so nothing is overwritten unread.
    // In "a\r\nb\rc" the pair becomes one LF and the lone CR another; "a\nb\nc" fills five of the
    // six places and truncate cuts the leftover.
    for (qsizetype i = first; i < n; ++i) {
        if (d[i] == u'\r') {
            d[out++] = u'\n';
            if (i + 1 < n && d[i + 1] == u'\n')
                ++i;
        } else {
            d[out++] = d[i];
        }
    }
    text.truncate(out);
    return text;
}

// Expects LF text: a CR LF pair already in it would come out as CR CR LF in the CrLf style.
QString withLineBreaks(const QString& lfText, LineBreak style)
{
    switch (style) {
    case LineBreak::Lf:
        return lfText;
    case LineBreak::CrLf: {
        QString r;
        r.reserve(lfText.size() + lfText.count(u'\n'));
        qsizetype from = 0;
        for (qsizetype at = lfText.indexOf(u'\n'); at >= 0; at = lfText.indexOf(u'\n', from)) {
            r.append(QStringView(lfText).sliced(from, at - from));
            r.append(u"\r\n");
            from = at + 1;
        }
        r.append(QStringView(lfText).sliced(from));
        return r;
    }
    case LineBreak::Cr: {
        QString r = lfText;
        return r.replace(u'\n', u'\r');
    }
    }
    return lfText;
}

// The page returned is the one the bytes came from, although the text has passed through
// Windows-1251; encodeForSave needs it to go back. autoDetect governs only the guess among 8-bit
// pages: marks and unmarked UTF-8 are recognised without it.
LoadedText decodeOpened(const QByteArray& bytes, bool autoDetect, const decode& engine)
{
    int codePage = 0;
    ReadAs as = ReadAs::Ansi;
    if (const int mark = markOf(bytes, &codePage, &as))
        return finish(decodeAs(QByteArrayView(bytes).sliced(mark), as), codePage, as);

    QString text = decodeWindows1251(bytes);
    QString utf8Text;
    // 0 goes on to the 8-bit guess. Windows-1251 means the text looked like UTF-8 but its bytes
    // were invalid, and then Detect is not asked.
    if (const int unicode = unmarkedUnicodePage(bytes, text, &utf8Text)) {
        if (unicode == CodePageUtf8NoMark)
            return finish(std::move(utf8Text), unicode, ReadAs::Utf8);
        return finish(std::move(text), unicode, ReadAs::Ansi);
    }
    if (!autoDetect)
        return finish(std::move(text), decode::Windows1251, ReadAs::Ansi);
    // The Windows-1251 bytes of the text are the file's bytes: no need to encode them again.
    const int page = engine.Detect(bytes);
    if (page == decode::Windows1251)
        return finish(std::move(text), page, ReadAs::Ansi);
    QByteArray converted = bytes;
    engine.Convert(converted, page, decode::Windows1251);
    return finish(decodeWindows1251(converted), page, ReadAs::Ansi);
}

// A mark settles the decoding and readAs but not the page: a 65001 document whose file now starts
// with FF FE is read as UTF-16LE, yet a save in its page writes UTF-8 with a mark.
LoadedText decodeReloaded(const QByteArray& bytes, int codePage, const decode& engine)
{
    int markPage = 0;
    ReadAs as = ReadAs::Ansi;
    if (const int mark = markOf(bytes, &markPage, &as))
        return finish(decodeAs(QByteArrayView(bytes).sliced(mark), as), codePage, as);
    if (codePage == CodePageUtf8NoMark || codePage == CodePageUtf8)
        return finish(decodeAs(bytes, ReadAs::Utf8), codePage, ReadAs::Utf8);
    // An 8-bit document is shown in its own page, as it was when opened: showing the raw
    // Windows-1251 reading would make the next save convert the bytes a second time.
    if (isEightBit(codePage) && codePage != decode::Windows1251) {
        QByteArray converted = bytes;
        engine.Convert(converted, codePage, decode::Windows1251);
        return finish(decodeWindows1251(converted), codePage, ReadAs::Ansi);
    }
    return finish(decodeWindows1251(bytes), codePage, ReadAs::Ansi);
}

QByteArray encodeForSave(const QString& lfText, int codePage, LineBreak lineBreak, const decode& engine)
{
    // Breaks go in before encoding, because in UTF-16 each CR and LF takes two bytes and their
    // order depends on the encoding.
    const QString text = withLineBreaks(lfText, lineBreak);
    if (isEightBit(codePage)) {
        QByteArray bytes = encodeWindows1251(text);
        engine.Convert(bytes, decode::Windows1251, codePage);
        return bytes;
    }
    switch (codePage) {
    case CodePageUtf16LE:
        return QByteArray("\xFF\xFE", 2) + encodeAs(text, ReadAs::Utf16LE);
    case CodePageUtf16BE:
        return QByteArray("\xFE\xFF", 2) + encodeAs(text, ReadAs::Utf16BE);
    case CodePageUtf8:
        return QByteArray("\xEF\xBB\xBF", 3) + encodeAs(text, ReadAs::Utf8);
    case CodePageUtf8NoMark:
        return encodeAs(text, ReadAs::Utf8);
    default:
        return encodeWindows1251(text);
    }
}

QByteArray convertBytes(const QByteArray& bytes, int from, int to, const decode& engine, int* used)
{
    if (from == 0) {
        int page = 0;
        ReadAs as = ReadAs::Ansi;
        if (!markOf(bytes, &page, &as)) {
            // Just the page number matters here, so no place for the decoded text is passed.
            // Detect then runs on a 0 without any auto-detect switch, unlike in decodeOpened.
            page = unmarkedUnicodePage(bytes, decodeWindows1251(bytes), nullptr);
            if (page == 0)
                page = engine.Detect(bytes);
        }
        from = page;
    }
    if (used)
        *used = from;
    if (isEightBit(from) && isEightBit(to)) {
        QByteArray out = bytes;
        engine.Convert(out, from, to);
        return out;
    }
    QString text;
    if (isEightBit(from)) {
        QByteArray pivot = bytes;
        engine.Convert(pivot, from, decode::Windows1251);
        text = decodeWindows1251(pivot);
    } else {
        const ReadAs as = readAsOf(from);
        int markPage = 0;
        ReadAs markAs = ReadAs::Ansi;
        const int mark = markOf(bytes, &markPage, &markAs);
        // A mark is skipped only if it belongs to the source encoding. With `from` 65001, EF BB BF
        // is dropped, but FF FE stays in the data, as markAs is then Utf16LE and not Utf8.
        text = decodeAs(QByteArrayView(bytes).sliced(markAs == as ? mark : 0), as);
    }
    // The text still holds the file's own line breaks; LF style writes them unchanged.
    return encodeForSave(text, to, LineBreak::Lf, engine);
}

QString ansiRoundTrip(const QString& text) { return decodeWindows1251(encodeWindows1251(text)); }

QString reinterpret8Bit(const QString& text, int current, int target, const decode& engine)
{
    QByteArray bytes = encodeWindows1251(text);
    // The first call restores the bytes as page `current` had them; the second reads those same
    // bytes as `target`. The order matters, since the text itself is in neither page but in
    // Windows-1251 form.
    engine.Convert(bytes, decode::Windows1251, current);
    engine.Convert(bytes, target, decode::Windows1251);
    return decodeWindows1251(bytes);
}

QString reinterpretDetected(const QString& text, const decode& engine, int* detected)
{
    QByteArray bytes = encodeWindows1251(text);
    const int page = engine.Detect(bytes);
    engine.Convert(bytes, page, decode::Windows1251);
    if (detected)
        *detected = page;
    return decodeWindows1251(bytes);
}

QString reinterpretUnicode(
    const QString& text, ReadAs readAs, int current, LineBreak lineBreak, ReadAs target, const decode& engine)
{
    // The line breaks are put back because UTF-16 reads bytes in pairs: one CR missing from 8-bit
    // bytes would shift every later pair and turn the rest into other characters.
    QByteArray buffer = encodeAs(withLineBreaks(text, lineBreak), readAs);
    if (readAs == ReadAs::Ansi)
        engine.Convert(buffer, decode::Windows1251, current);
    int markPage = 0;
    ReadAs markAs = ReadAs::Ansi;
    // encodeAs adds no mark, yet one can be there: a marked UTF-8 file read as Windows-1251 starts
    // with «п»ї», which encodes to EF BB BF again. It is cut off whichever encoding it announces.
    const int mark = markOf(buffer, &markPage, &markAs);
    return toLf(decodeAs(QByteArrayView(buffer).sliced(mark), target));
}

QString convertRoundTrip(const QString& text, ReadAs target) { return decodeAs(encodeAs(text, target), target); }

ReadAs readAsOf(int codePage)
{
    // Whether a mark is written plays no part in decoding, so both UTF-8 numbers give one value;
    // the engine's pages and 1251 count as Ansi.
    switch (codePage) {
    case CodePageUtf8:
    case CodePageUtf8NoMark:
        return ReadAs::Utf8;
    case CodePageUtf16LE:
        return ReadAs::Utf16LE;
    case CodePageUtf16BE:
        return ReadAs::Utf16BE;
    default:
        return ReadAs::Ansi;
    }
}

bool readFileBytes(const QString& path, QByteArray& bytes, QString& error)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        error = QStringLiteral("«%1» — это папка, а не файл.").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Не удалось открыть файл «%1»: %2").arg(path, file.errorString());
        return false;
    }
    // readAll returns what it got even when reading fails, so error() has to be checked
    // afterwards. On that failure `bytes` may hold part of the file; on the earlier ones it is
    // untouched.
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("Не удалось прочитать файл «%1»: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool writeFileBytes(const QString& path, const QByteArray& bytes, QString& error)
{
    if (QFileInfo(path).isDir()) {
        error = QStringLiteral("«%1» — это папка, а не файл.").arg(path);
        return false;
    }
    QSaveFile file(path);
    // The chain stops at the first failure, so commit, which puts the new file in place of the old
    // one, is reached only after every byte was accepted. A short write counts as a failure.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (ok)
        return true;
    // The message is built before cancelWriting, which sets an error of its own on an open file
    // and would hide the real cause.
    error = QStringLiteral("Не удалось сохранить файл «%1»: %2. Прежний файл не изменён.").arg(path, saveFailure(file));
    file.cancelWriting();
    return false;
}

} // namespace qvr::scribe
