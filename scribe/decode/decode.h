#pragma once

// The code-page engine shared by the editor and the thematic filter: five Russian 8-bit code pages,
// converted through Windows-1251, and a guess of which one a byte string uses. Numbers are the
// engine's own: 1 Windows-1251, 2 OEM 866, 3 Macintosh, 4 ISO 8859-5, 5 KOI8-R.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qvr {

class decode {
public:
    enum CodePage { Windows1251 = 1, Oem866 = 2, Macintosh = 3, Iso88595 = 4, Koi8r = 5 };

    // Detect never reads past this many bytes.
    static constexpr int DetectLimit = 4000;

    // Each converter rewrites the bytes in place; a byte no rule names stays as it is.
    static void Win1251ToOem866(char* bytes, qsizetype n);
    static void Oem866ToWin1251(char* bytes, qsizetype n);
    static void Win1251ToMac(char* bytes, qsizetype n);
    static void MacToWin1251(char* bytes, qsizetype n);
    static void Win1251ToIso88595(char* bytes, qsizetype n);
    static void Iso88595ToWin1251(char* bytes, qsizetype n);
    static void Win1251ToKoi8r(char* bytes, qsizetype n);
    static void Koi8rToWin1251(char* bytes, qsizetype n);

    // Byte-wise versions of the converters, for tables and single characters.
    static unsigned char toWin1251(int from, unsigned char byte);
    static unsigned char fromWin1251(int to, unsigned char byte);

    // from == 0 means "detect first". Equal or out-of-range numbers leave the bytes alone.
    void Convert(QByteArray& bytes, int from, int to) const;
    void Convert(char* bytes, qsizetype n, int from, int to) const;

    // Always 1–5; text without any Cyrillic letter code gives 1. Allocates nothing.
    int Detect(QByteArrayView bytes) const;
};

// How the status bar and the command-line tool name a document's code page number
// (empty for the system page 1251 and for 0).
QString codePageName(int codePage);

} // namespace qvr
