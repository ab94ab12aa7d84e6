/*
 * Keeps a set of marked character codes and filters text by it. The marking methods fill a table
 * of 256 flags, and the filter maps a character to its Windows-1251 code and looks the flag up.
 * The two removal functions share one path, from work text through a line-by-line rewrite to an
 * edit, and differ only in which side of the table they drop.
 */
#include "SymbolMarks.h"

#include "QVR_StringList.h"

namespace scribe {

void SymbolMarks::setMarked(int code, bool on)
{
    if (code >= 0 && code < 256)
        marks_[code] = on;
}

void SymbolMarks::toggle(int code)
{
    if (code >= 0 && code < 256)
        marks_[code] = !marks_[code];
}

void SymbolMarks::markRange(int from, int to)
{
    // Both ends are included and nothing is checked, so callers must stay within 0 to 255; the
    // ranges passed in this class are constants that do.
    for (int c = from; c <= to; ++c)
        marks_[c] = true;
}

void SymbolMarks::markLatin()
{
    markLatinCapitals();
    markLatinSmall();
}

void SymbolMarks::markLatinCapitals() { markRange(65, 90); }

void SymbolMarks::markLatinSmall() { markRange(97, 122); }

void SymbolMarks::markCyrillic()
{
    markCyrillicCapitals();
    markCyrillicSmall();
}

void SymbolMarks::markCyrillicCapitals()
{
    markRange(192, 223);
    // Ё and ё lie outside the contiguous alphabet at 192 to 255, so they are marked separately.
    marks_[168] = true; // Ё
}

void SymbolMarks::markCyrillicSmall()
{
    markRange(224, 255);
    marks_[184] = true; // ё
}

void SymbolMarks::markDigits() { markRange(48, 57); }

void SymbolMarks::markSigns()
{
    // The ranges step around the digits, the Latin letters and the codes 168 and 184, which belong
    // to Ё and ё.
    markRange(33, 47);
    markRange(58, 64);
    markRange(91, 96);
    markRange(123, 167);
    markRange(169, 183);
    markRange(185, 191);
}

void SymbolMarks::markSpace() { marks_[32] = true; }

void SymbolMarks::setTab(bool on)
{
    // The check box state is stored apart from the mark, and toggle or setMarked on code 9 changes
    // the mark alone.
    tab_ = on;
    marks_[9] = on;
}

void SymbolMarks::setCarriageReturn(bool on)
{
    carriageReturn_ = on;
    marks_[13] = on;
}

void SymbolMarks::setLineFeed(bool on)
{
    lineFeed_ = on;
    marks_[10] = on;
}

void SymbolMarks::clear()
{
    marks_.fill(false);
    tab_ = carriageReturn_ = lineFeed_ = false;
}

int SymbolMarks::codeOf(char16_t c)
{
    // A character such as 中 has no code in the page, so it shares the fate of the question mark.
    const int b = qvr::windows1251Byte(c);
    return b < 0 ? '?' : b;
}

QString SymbolMarks::filterLine(QStringView line, bool removeMarked) const
{
    QString out;
    out.reserve(line.size());
    for (QChar c : line) {
        // With removeMarked true the unmarked characters are kept, with false the marked ones.
        if (marks_[codeOf(c.unicode())] != removeMarked)
            out += c;
    }
    return out;
}

DocumentEdit removeMarkedCharacters(const QString& document, Selection selection, const SymbolMarks& marks)
{
    const QString work = PrepareParams(document, selection);
    QString rewritten = rewriteLinesInPlace(work, [&](QStringView line) { return marks.filterLine(line, true); });
    return PostParams(document, selection, std::move(rewritten), WorkResult::InPlace);
}

DocumentEdit removeUnmarkedCharacters(const QString& document, Selection selection, const SymbolMarks& marks)
{
    const QString work = PrepareParams(document, selection);
    QString rewritten = rewriteLinesInPlace(work, [&](QStringView line) { return marks.filterLine(line, false); });
    return PostParams(document, selection, std::move(rewritten), WorkResult::InPlace);
}

} // namespace scribe
