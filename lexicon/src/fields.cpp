/*
 * Splits, joins, searches and cleans strings, and compares and sorts them. The splitting functions
 * find delimiters through an Occurrences object, which prepares itself once per delimiter and then
 * serves repeated searches. Arrays belong to the caller and are never grown: max is the number of
 * slots, while implode and qSortI rely on the bounds they are given. The clean-up functions return
 * new strings and differ in which characters they treat as blanks and whether they trim the ends.
 */
#include "QVR_TextCore.h"
#include "char_table.h"
#include "occurrences.h"

#include <algorithm>
#include <utility>

using namespace qvr::detail;

// Returns the number of slots filled. "a,b," split at "," gives "a", "b" and a final "", and empty
// text gives one empty item.
int explode(const QString& delimiter, const QString& text, QString* items, int max)
{
    if (max < 1 || !items)
        return 0;
    const qsizetype d = delimiter.size();
    items[0].clear();
    if (text.isEmpty())
        return 1;
    if (d == 0) // matches everywhere without advancing: every slot becomes ""
    {
        for (int i = 1; i < max; ++i)
            items[i].clear();
        return max;
    }
    const Occurrences search(delimiter);
    int i = 0;
    qsizetype p = 0;
    for (;;) {
        const qsizetype hit = search.indexIn(text, p);
        if (hit < 0) {
            items[i] = text.mid(p);
            return i + 1;
        }
        items[i] = text.mid(p, hit - p);
        // With all slots used the rest of the text is dropped: "a,b,c" with max 2 gives "a" and
        // "b".
        if (i == max - 1)
            return max;
        ++i;
        items[i].clear();
        p = hit + d;
        if (p >= text.size())
            return i + 1;
    }
}

// Both bounds are inclusive, and items[from] is read even when to is smaller.
QString implode(const QString& glue, const QString* items, int from, int to)
{
    if (!items)
        return QString();
    QString result = items[from];
    for (int k = from + 1; k <= to; ++k) {
        result += glue;
        result += items[k];
    }
    return result;
}

namespace {

// Start of field number index, or -1 when the walk reaches the end of text first.
qsizetype fieldStart(int index, const QString& text, const QString& delimiter, const Occurrences& search)
{
    if (index < 0)
        return -1;
    const qsizetype d = delimiter.size();
    qsizetype pos = 0;
    int count = 0;
    for (;;) {
        // Tested before the count, so an empty field at the very end does not exist here: index 2
        // of "a,b," gives -1, though explode reports that field.
        if (pos >= text.size())
            return -1;
        if (count == index)
            return pos;
        if (d == 0)
            return -1;
        const qsizetype next = search.indexIn(text, pos);
        if (next < 0)
            return -1;
        ++count;
        pos = next + d;
    }
}

} // namespace

QString getFieldFromString(int index, const QString& text, const QString& delimiter)
{
    const Occurrences search(delimiter);
    const qsizetype start = fieldStart(index, text, delimiter, search);
    if (start < 0 || delimiter.isEmpty())
        return QString();
    const qsizetype end = search.indexIn(text, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

QString getEndFieldsFromString(int index, const QString& text, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return index >= 0 ? text : QString();
    const qsizetype start = fieldStart(index, text, delimiter, Occurrences(delimiter));
    return start < 0 ? QString() : text.mid(start);
}

// Positions are 1-based, and one past the end follows as starts[count]: "a,bc" split at "," gives
// 1, 3 and the end mark 5, and returns 2. When all max slots are used there is no end mark.
int getFieldsFromString(const QString& text, const QString& delimiter, int* starts, int max)
{
    if (max < 1 || !starts)
        return 0;
    starts[0] = 1;
    int count = 1;
    if (max == 1)
        return 1;
    const qsizetype d = delimiter.size();
    const qsizetype n = text.size();
    if (d == 0) {
        // Position 1 is stored a second time: "ab" gives 1, 1, 2 and the end mark 3.
        for (qsizetype p = 1; p <= n; ++p) {
            starts[count++] = int(p);
            if (count == max)
                return count;
        }
    } else {
        // Overlapping matches all count.
        bool full = false;
        Occurrences(delimiter).forEach(text, [&](qsizetype p) {
            starts[count++] = int(p + 1 + d);
            full = count == max;
            return !full;
        });
        if (full)
            return count;
    }
    // Reached only with count below max, so the slot exists.
    starts[count] = int(n + 1);
    return count;
}

QString str_replace(const QString& search, const QString& replacement, const QString& subject)
{
    if (search.isEmpty())
        return subject;
    // Built by appending rather than with QString::replace, which moves the whole tail once per
    // batch of matches: minutes for a long text full of matches of another length.
    const Occurrences matcher(search);
    qsizetype hit = matcher.indexIn(subject, 0);
    if (hit < 0)
        return subject;
    QString result;
    result.reserve(subject.size());
    const QStringView rest(subject);
    qsizetype from = 0;
    // Searching the subject, not the result, keeps replacements from being matched again, and
    // matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
    for (; hit >= 0; hit = matcher.indexIn(subject, from)) {
        result.append(rest.mid(from, hit - from));
        result.append(replacement);
        from = hit + search.size();
    }
    result.append(rest.mid(from));
    return result;
}

QString removeDoubleSpaces(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    QString out;
    out.reserve(e - b);
    for (qsizetype i = b; i < e; ++i) {
        const QChar c = s.at(i);
        // Only plain spaces collapse; tabs and line breaks inside the text stay.
        if (c == u' ' && !out.isEmpty() && out.back() == u' ')
            continue;
        out.append(c);
    }
    return out;
}

QString TrimInside(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == u' ' && (out.isEmpty() || out.back() == u' '))
            continue;
        out.append(c);
    }
    // Runs are already down to one space, so a single chop clears the end.
    if (!out.isEmpty() && out.back() == u' ')
        out.chop(1);
    return out;
}

QString changeDelimeters(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        if (isDelimiterUnit(c))
            c = u' ';
    }
    return out;
}

// Each run of delimiters becomes one space, also at the ends: ", a" gives " a".
QString makeSimpleString(const QString& s)
{
    QString out;
    out.reserve(s.size());
    bool inRun = false;
    for (QChar c : s) {
        if (isDelimiterUnit(c)) {
            if (!inRun)
                out.append(u' ');
            inRun = true;
        } else {
            out.append(c);
            inRun = false;
        }
    }
    return out;
}

QString removeSpecialChars(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (!isDelimiterUnit(c))
            out.append(c);
    }
    return out;
}

// 2 means that one string is a prefix of the other, without telling which is longer; otherwise the
// first differing unit decides.
int CompareStrings(const QString& a, int /*length_a*/, const QString& b)
{
    const qsizetype n = qMin(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (pa[i] != pb[i])
            return pa[i].unicode() > pb[i].unicode() ? 1 : -1;
    }
    return a.size() == b.size() ? 0 : 2;
}

void qSortI(QString* items, int count)
{
    if (!items || count < 2)
        return;
    // Each pending range is at most the larger half of its parent, so 64 entries always suffice.
    struct Range {
        int lo, hi, budget;
    };
    // A list built against the middle pivot (a few hundred thousand lines) would take hours: a
    // range still unsorted after this many partitions is heap-sorted instead. Equal strings are
    // identical, so the order comes out the same.
    int budget = 2;
    for (int n = count; n > 1; n >>= 1)
        budget += 2;
    Range stack[64];
    int top = 0;
    int lo = 0, hi = count - 1;
    for (;;) {
        while (lo < hi) {
            if (budget == 0) {
                std::make_heap(items + lo, items + hi + 1);
                std::sort_heap(items + lo, items + hi + 1);
                break;
            }
            --budget;
            // A copy, because the swaps below may move the middle item.
            const QString pivot = items[lo + (hi - lo) / 2];
            int i = lo, j = hi;
            while (i <= j) {
                while (items[i] < pivot)
                    ++i;
                while (pivot < items[j])
                    --j;
                // Both scans stop at items equal to the pivot, which together with the items
                // already swapped keeps them inside the range; stepping on both sides guarantees
                // progress.
                if (i <= j) {
                    if (i != j)
                        items[i].swap(items[j]);
                    ++i;
                    --j;
                }
            }
            // Continue with the smaller part; push the larger one.
            if (j - lo < hi - i) {
                if (i < hi)
                    stack[top++] = { i, hi, budget };
                hi = j;
            } else {
                if (lo < j)
                    stack[top++] = { lo, j, budget };
                lo = i;
            }
        }
        if (top == 0)
            return;
        --top;
        lo = stack[top].lo;
        hi = stack[top].hi;
        budget = stack[top].budget;
    }
}
