#pragma once

// The string list object of the suite is QStringList; these functions load and save all lines of
// a text file. Windows-1251 is decoded by the library's own table, losslessly: every byte
// 0x00–0xFF decodes to one character and encodes back to the same byte.

#include "qvr_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace qvr {

enum class TextEncoding {
    Detect, // a byte-order mark decides; without one the file is Windows-1251
    Windows1251,
    Utf8,
    Utf16LE,
    Utf16BE,
};

enum class LineEnding { CrLf, Lf, Cr };

QVR_LEXICON_API QString decodeWindows1251(QByteArrayView bytes);
// Characters outside the code page become '?'; *lossless (when given) tells whether any did.
QVR_LEXICON_API QByteArray encodeWindows1251(QStringView text, bool* lossless = nullptr);
// The Windows-1251 byte of one character, or -1 when the page has none.
QVR_LEXICON_API int windows1251Byte(char16_t c);

// The encoding a byte-order mark announces (Detect when there is none) and the mark's length.
QVR_LEXICON_API TextEncoding detectByteOrderMark(QByteArrayView bytes, int* markLength = nullptr);
// Decodes a whole file's bytes; a leading mark of the chosen or detected encoding is skipped.
QVR_LEXICON_API QString decodeText(
    QByteArrayView bytes, TextEncoding encoding = TextEncoding::Detect, TextEncoding* used = nullptr);
QVR_LEXICON_API QByteArray encodeText(QStringView text, TextEncoding encoding, bool withByteOrderMark = false);

// Splits at CR LF, LF or CR; a final line break does not start another (empty) line.
QVR_LEXICON_API QStringList splitLines(QStringView text);

// Replaces the list's content with the file's lines. Returns false (and leaves the list empty)
// when the file cannot be read.
QVR_LEXICON_API bool loadStringList(
    QStringList& list, const QString& path, TextEncoding encoding = TextEncoding::Detect, TextEncoding* used = nullptr);
// Writes every line followed by the line ending, atomically: an interrupted save keeps the old file.
QVR_LEXICON_API bool saveStringList(const QStringList& list, const QString& path,
    TextEncoding encoding = TextEncoding::Windows1251, LineEnding ending = LineEnding::CrLf,
    bool withByteOrderMark = false);

} // namespace qvr
