/*
 * Word-level helpers in which a word is a maximal run of units that isDelimiterUnit rejects.
 * Splitting and copying share forEachWord, counting uses its own loop over the same rule, and the
 * left and right cuts walk in from one end. WordsCount differs: it counts occurrences of a
 * substring.
 */
#include "QVR_TextCore.h"
#include "char_table.h"
#include "occurrences.h"

using namespace qvr::detail;

namespace {

// Calls f(start, length) for every word of text, in order.
template <typename F> void forEachWord(const QString& text, F&& f)
{
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && isDelimiterUnit(p[i]))
            ++i;
        if (i == n)
            break;
        const qsizetype start = i;
        while (i < n && !isDelimiterUnit(p[i]))
            ++i;
        f(start, i - start);
    }
}

} // namespace

int SplitToWords(const QString& text, QStringList& list)
{
    list.clear();
    forEachWord(text, [&](qsizetype start, qsizetype len) { list.append(text.mid(start, len)); });
    return int(list.size());
}

int CountWordsInText(const QString& text)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    int count = 0;
    bool prevDelimiter = true;
    for (qsizetype i = 0; i < n; ++i) {
        const bool d = isDelimiterUnit(p[i]);
        // A word is counted where a delimiter is followed by a non-delimiter; prevDelimiter starts
        // as true so that a word at offset 0 counts too.
        count += int(prevDelimiter & !d);
        prevDelimiter = d;
    }
    return count;
}

// Text is appended to what the slots already hold, and no size is passed: the caller provides at
// least CountWordsInText(text) strings, empty if plain words are wanted.
int GetWordsFromText(const QString& text, QString* words)
{
    if (!words)
        return 0;
    int k = 0;
    forEachWord(text, [&](qsizetype start, qsizetype len) { words[k++].append(QStringView(text).mid(start, len)); });
    return k;
}

int WordsCount(const QString& text, const QString& sub)
{
    if (sub.isEmpty())
        return int(text.size());
    int count = 0;
    Occurrences(sub).forEach(text, [&](qsizetype) {
        ++count;
        return true;
    });
    return count;
}

// Counts delimiters after the first word, one by one: "а  б" with n = 2 is cut at the second space
// and gives "а ". Leading delimiters are not counted but stay in the result. If n is not reached,
// the whole text comes back.
QString LeftWords(const QString& text, int n)
{
    int count = 0;
    bool seenWord = false;
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (isDelimiterUnit(text.at(p))) {
            if (seenWord)
                ++count;
            if (count == n)
                return text.left(p);
        } else {
            seenWord = true;
        }
    }
    return text;
}

// Mirror of LeftWords, from the end: "а б " with n = 1 gives "б ", trailing space included.
QString RightWords(const QString& text, int n)
{
    int count = 0;
    bool seenWord = false;
    for (qsizetype p = text.size() - 1; p >= 0; --p) {
        if (isDelimiterUnit(text.at(p))) {
            if (seenWord)
                ++count;
            if (count == n)
                return text.mid(p + 1);
        } else {
            seenWord = true;
        }
    }
    return text;
}

// Skips plain spaces only, so a tab counts as a symbol. Text of nothing but spaces gives one
// space, empty text a null string.
QString FindLastSymbol(const QString& s)
{
    if (s.isEmpty())
        return QString();
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (s.at(i) != u' ')
            return QString(s.at(i));
    }
    return QStringLiteral(" ");
}

QString FindNextSymbol(const QString& s)
{
    if (s.isEmpty())
        return QString();
    for (QChar c : s) {
        if (c != u' ')
            return QString(c);
    }
    return QStringLiteral(" ");
}
