#pragma once

// Reading and writing the editor's documents: byte-order marks, UTF-8 without a mark, the 8-bit
// pages through the code-page engine, and the line-break style a file came with.

#include "decode.h"

#include <QByteArray>
#include <QString>

namespace qvr::scribe {

// The encoding a document's text was last decoded from.
enum class ReadAs { Ansi, Utf8, Utf16LE, Utf16BE };

// The widgets hold LF; a file is written back with the break it was read with.
enum class LineBreak { CrLf, Lf, Cr };

struct LoadedText {
    QString text; // LF line breaks
    int codePage = 0;
    ReadAs readAs = ReadAs::Ansi;
    LineBreak lineBreak = LineBreak::Lf;
};

// Code page numbers of documents beyond the engine's 1–5.
constexpr int CodePageUtf16LE = 1200;
constexpr int CodePageUtf16BE = 1201;
constexpr int CodePageUtf8 = 65001;
constexpr int CodePageUtf8NoMark = -65001;
constexpr int CodePageSystem = 1251;

bool LooksLikeUtf8(const QString& text);

// The first line break decides; text without one counts as LF.
LineBreak detectLineBreak(QStringView text);
QString toLf(QString text);
QString withLineBreaks(const QString& lfText, LineBreak style);

// Decides the code page of a freshly opened file's bytes.
LoadedText decodeOpened(const QByteArray& bytes, bool autoDetect, const decode& engine);
// Re-reads a file for a document whose code page number stays: a mark still decides.
LoadedText decodeReloaded(const QByteArray& bytes, int codePage, const decode& engine);
// The bytes a save writes for LF text in the document's code page and line-break style.
QByteArray encodeForSave(const QString& lfText, int codePage, LineBreak lineBreak, const decode& engine);

// Re-encodes a whole file's bytes from one code page number to another, line breaks untouched.
// `from` 0 decides as opening a file does (mark, UTF-8 without mark, Detect); a mark of a Unicode
// source is dropped and the target's own mark, if it has one, written.
QByteArray convertBytes(const QByteArray& bytes, int from, int to, const decode& engine, int* used = nullptr);

// The text as it comes back from the system 8-bit page: what Windows-1251 lacks becomes '?'.
QString ansiRoundTrip(const QString& text);
// Reinterprets the document's 8-bit bytes, restored from code page `current`, as page `target`.
QString reinterpret8Bit(const QString& text, int current, int target, const decode& engine);
// Reads the text's Windows-1251 bytes in the page Detect finds; *detected receives it.
QString reinterpretDetected(const QString& text, const decode& engine, int* detected);
// Writes the text without a mark as it was last read and reads the buffer back as `target`.
QString reinterpretUnicode(
    const QString& text, ReadAs readAs, int current, LineBreak lineBreak, ReadAs target, const decode& engine);
// Writes the text in the target encoding and reads it back.
QString convertRoundTrip(const QString& text, ReadAs target);
ReadAs readAsOf(int codePage);

// Reads a whole file; false with a Russian message on failure.
bool readFileBytes(const QString& path, QByteArray& bytes, QString& error);
// Replaces the file atomically: a failed save leaves the old file as it was.
bool writeFileBytes(const QString& path, const QByteArray& bytes, QString& error);

} // namespace qvr::scribe
