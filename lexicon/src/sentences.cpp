/*
 * Cuts running text into sentences and removes line breaks that only wrap lines. SplitToSequences
 * gathers characters up to a sentence mark and stores each sentence trimmed. The other two
 * functions look at the input around each break to decide whether it stays; a break that goes
 * usually becomes a space, or takes the hyphen of a divided word with it.
 */
#include "QVR_TextCore.h"
#include "char_table.h"

using namespace qvr::detail;

namespace {

QString trimControl(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

// "Upper(x) = x" fails only for lower-case letters.
bool isLowerCase(QChar c) { return c.toUpper() != c; }

constexpr char16_t kNone = 0xFFFF; // stands for "" in the look-around of the line-break rules

bool isSentenceEnd(char16_t c) { return c == u'.' || c == u'!' || c == u'?'; }

} // namespace

int SplitToSequences(const QString& text, QStringList& list)
{
    list.clear();
    QString sentence;
    char16_t previous = kNone;
    int count = 0;
    for (QChar ch : text) {
        char16_t c = ch.unicode();
        if (c == u'\t')
            c = u' ';
        else if (c == u'\r')
            c = u'\n';
        // With no sentence begun the mark is dropped, so "Wait... what?" gives "Wait." and
        // "what?".
        if (isSentenceEnd(c)) {
            if (!sentence.isEmpty()) {
                sentence.append(QChar(c));
                list.append(trimControl(sentence));
                ++count;
                sentence.clear();
                c = kNone;
            }
        } else {
            if (c == u'\n')
                c = u' ';
            // CR and LF are both spaces by now, so a CR LF pair adds only one.
            if (!(c == u' ' && previous == u' '))
                sentence.append(QChar(c));
        }
        previous = c;
    }
    // Trailing whitespace is not a sentence.
    const QString last = trimControl(sentence);
    if (!last.isEmpty()) {
        list.append(last);
        ++count;
    }
    return count;
}

QString SmartRemoveLineBreaks(const QString& text)
{
    const qsizetype n = text.size();
    const QChar* t = text.constData();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t[i];
        if (c != u'\r' && c != u'\n') {
            out.append(c);
            ++i;
            continue;
        }
        const qsizetype breakLen = (c == u'\r' && i + 1 < n && t[i + 1] == u'\n') ? 2 : 1;
        // prev: last non-space of the three characters before the break.
        char16_t prev = kNone;
        // Nearer than three characters to the start prev stays kNone, so such a break is not kept.
        if (i >= 3) {
            prev = u' ';
            for (qsizetype k = i - 1; k >= i - 3; --k) {
                if (t[k] != u' ') {
                    prev = t[k].unicode();
                    break;
                }
            }
        }
        // next: first non-space of the three characters after the break.
        const qsizetype after = i + breakLen;
        char16_t next = kNone;
        if (after < n) {
            next = u' ';
            for (qsizetype k = after; k < after + 3 && k < n; ++k) {
                if (t[k] != u' ') {
                    next = t[k].unicode();
                    break;
                }
            }
        }
        // A lower-case letter after the break means the sentence goes on: "etc.\nand" is joined,
        // while "Yes.\nNo" keeps its break.
        const bool nextIsLower = next != kNone && isLowerCase(QChar(next));
        bool keep = false;
        // In "end\n\nNew" the first break becomes a space and the second, which has a break before
        // it, is kept.
        if (prev == u'\r' || prev == u'\n')
            keep = true;
        else if (prev != kNone && isSentenceEnd(prev) && !nextIsLower)
            keep = true;
        if (keep) {
            out.append(QStringView(t + i, breakLen));
        } else if (out.size() >= 2) {
            const qsizetype m = out.size();
            // "exam-\nple" becomes "example", while "Anna-\nMaria" keeps its hyphen and gets a
            // space.
            if (nextIsLower && out.at(m - 1) == u'-' && isLowerCase(out.at(m - 2)))
                out.chop(1); // the two halves of a hyphenated word
            else if (out.at(m - 1) != u' ')
                out.append(u' ');
        }
        i += breakLen;
    }
    return out;
}

// Only LF marks a break here, with a CR before it taken along; a lone CR is ordinary text.
QString FormatText(const QString& text)
{
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    qsizetype segment = 0; // start of the text since the previous break
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i) != u'\n')
            continue;
        const bool crlf = i > 0 && text.at(i - 1) == u'\r';
        // The break starts at the CR, so that prev is the character before the whole break and a
        // hyphen or mark there is seen.
        const qsizetype breakStart = crlf ? i - 1 : i;
        out.append(QStringView(text).mid(segment, breakStart - segment));
        const char16_t prev = breakStart > 0 ? text.at(breakStart - 1).unicode() : kNone;
        const char16_t next = i + 1 < n ? text.at(i + 1).unicode() : kNone;
        const char16_t emptyLine = crlf ? u'\r' : u'\n';
        // A break stays after !, ? or :, before an empty line and before an indented one; a full
        // stop does not keep it.
        const bool join
            = prev != u'!' && prev != u'?' && prev != u':' && next != emptyLine && next != u' ' && next != u'\t';
        // The hyphen was copied with the segment above, so chopping one unit removes it. Letter
        // case is not tested: "Anna-\nMaria" gives "AnnaMaria".
        if (!join)
            out.append(QStringView(text).mid(breakStart, i + 1 - breakStart));
        else if (prev == u'-' && !out.isEmpty())
            out.chop(1);
        else
            out.append(u' ');
        segment = i + 1;
    }
    out.append(QStringView(text).mid(segment));
    return out;
}
