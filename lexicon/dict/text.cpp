/*
 * Cuts a text into words and the delimiter runs between them, and finds the most frequent string
 * of a list. Set makes one pass over the text, closing a word at the first delimiter after it and
 * a gap at the next word, and stores both in arrays that share an index. Analyze sorts a copy of
 * the items and measures runs of equal strings, so the items keep their order.
 */
#include "QVR_Text.h"

#include "QVR_TextCore.h"

#include <algorithm>
#include <limits>

namespace {

bool isDelimiterAt(const QString& text, qsizetype i)
{
    // A view of the one character: no string is built per character.
    return isDelimeter(QString::fromRawData(text.constData() + i, 1));
}

} // namespace

QVR_Text::QVR_Text() = default;

QVR_Text::~QVR_Text() { Clear(); }

void QVR_Text::Clear()
{
    loaded = false;
    count = 0;
    wordEnd.clear();
    wordLength.clear();
    words.clear();
    parts.clear();
    initialForms.clear();
    infos.clear();
    gaps.clear();
}

int QVR_Text::Set(const QString& text)
{
    Clear();
    // A word is recorded where the delimiter run after it begins; its gap once the next word starts.
    qsizetype wordStart = 0;
    // -1 means the scan is inside a word. Starting this way makes a leading delimiter close an
    // empty word at position 0.
    qsizetype gapStart = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool delimiter = isDelimiterAt(text, i);
        if (delimiter && gapStart < 0) {
            words.append(text.mid(wordStart, i - wordStart));
            wordEnd.append(int(i + 1));
            // Positions are ints and lengths 16 bits wide: an absurdly long word saturates.
            wordLength.append(quint16(std::min<qsizetype>(i - wordStart, std::numeric_limits<quint16>::max())));
            gaps.append(QString());
            gapStart = i;
        } else if (!delimiter && gapStart >= 0) {
            gaps.last() = text.mid(gapStart, i - gapStart);
            gapStart = -1;
            wordStart = i;
        }
    }
    // A last word without a delimiter after it was not appended, so it is not counted.
    count = int(words.size());
    if (count == 0) {
        Clear();
        return 0;
    }
    words.append(QString());
    gaps.append(QString());
    parts.resize(count + 1);
    initialForms.resize(count + 1);
    infos.resize(count + 1);
    loaded = true;
    return count;
}

QVR_Analytics::QVR_Analytics() = default;

QVR_Analytics::~QVR_Analytics()
{
    items.clear();
    top.clear();
}

void QVR_Analytics::Add(const QString& s) { items.append(s); }

void QVR_Analytics::Clear() { items = QStringList(); }

int QVR_Analytics::Analyze()
{
    topCount = 0;
    top.clear();
    if (items.isEmpty())
        return 0;
    QStringList sorted = items;
    qSortI(sorted.data(), int(sorted.size()));
    qsizetype i = 0;
    while (i < sorted.size()) {
        qsizetype j = i + 1;
        while (j < sorted.size() && sorted.at(j) == sorted.at(i))
            ++j;
        const int run = int(j - i);
        // Only a longer run replaces the current one, so on a tie the string that sorts first
        // stays.
        if (run > topCount) {
            topCount = run;
            top = sorted.at(i);
        }
        i = j;
    }
    return topCount;
}
