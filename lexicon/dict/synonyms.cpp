/*
 * Finds related words in tab-separated lists by bisection over upper-cased keys. QVR_Synonyms
 * treats a line as a group: each field is a key leading back to its line, and Find returns the
 * other fields. QVR_Antonyms works one way, from the first field to the rest of the line. In both,
 * Load sorts joined entries and splits them into parallel arrays, and Find upper-cases the word,
 * hits one equal key and widens to its equal neighbours.
 */
#include "QVR_Synonyms.h"

#include "QVR_StringList.h"
#include "QVR_TextCore.h"

#include <algorithm>

namespace {

const QChar kTab = QLatin1Char('\t');

// The bisection both classes share: one index equal to key, or -1.
int searchSorted(const QStringList& keys, const QString& key)
{
    const int count = int(keys.size());
    if (count == 0)
        return -1;
    // Both ends are tested first, so inside the loop the key lies strictly between low and high,
    // and neither end needs another probe.
    int c = key.compare(keys.at(0));
    if (c == 0)
        return 0;
    if (c < 0)
        return -1;
    const int last = count - 1;
    c = key.compare(keys.at(last));
    if (c == 0)
        return last;
    if (c > 0)
        return -1;
    int low = 0;
    int high = last;
    // Stops when low and high are neighbours, as nothing is left between them. With five keys the
    // first probe is index 2, the next 1 or 3.
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        c = key.compare(keys.at(mid));
        if (c == 0)
            return mid;
        if (c > 0)
            low = mid;
        else
            high = mid;
    }
    return -1;
}

// The run of entries equal to the one at i.
void widenRun(const QStringList& keys, int i, int& low, int& high)
{
    // Bisection may land anywhere in a run of duplicates: for А, Б, Б, Б, В and i = 2 the result
    // is low 1 and high 3.
    low = i;
    high = i;
    while (low > 0 && keys.at(low - 1) == keys.at(i))
        --low;
    while (high + 1 < keys.size() && keys.at(high + 1) == keys.at(i))
        ++high;
}

} // namespace

QVR_Synonyms::QVR_Synonyms() = default;

QVR_Synonyms::~QVR_Synonyms() { Clear(); }

void QVR_Synonyms::Clear()
{
    loaded = false;
    count = 0;
    keys.clear();
    lineOf.clear();
    lines.clear();
}

int QVR_Synonyms::Load(const QString& fileName)
{
    // Clearing first means that a failed load leaves an empty, not loaded object rather than the
    // previous data.
    Clear();
    if (!qvr::loadStringList(lines, fileName, qvr::TextEncoding::Detect)) {
        lines.clear();
        return -1;
    }
    QStringList entries;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString number = QString::number(n);
        for (const QString& field : lines.at(n).split(kTab))
            entries.append(field.toUpper() + kTab + number);
    }
    qSortI(entries.data(), int(entries.size()));
    keys.reserve(entries.size());
    lineOf.reserve(entries.size());
    for (const QString& entry : std::as_const(entries)) {
        const qsizetype tab = entry.lastIndexOf(kTab);
        keys.append(entry.left(tab));
        bool ok = false;
        const int line = QStringView(entry).mid(tab + 1).toInt(&ok);
        lineOf.append(ok ? line : 0);
    }
    count = int(keys.size());
    loaded = true;
    return 0;
}

int QVR_Synonyms::Search(const QString& key) const { return searchSorted(keys, key); }

int QVR_Synonyms::Find(const QString& word, QString* out, int max) const
{
    // Not loaded, nowhere to write and word not found all give 0.
    if (!loaded || !out || max < 1)
        return 0;
    const QString key = word.toUpper();
    const int i = Search(key);
    if (i < 0)
        return 0;
    int low = 0;
    int high = 0;
    widenRun(keys, i, low, high);
    int written = 0;
    // A word written many times on one line has one entry per time, and they are adjacent: the
    // line is split once for all of them, not once per entry (hours for a line of a word repeated).
    int splitLine = -1;
    QStringList others; // the fields of splitLine other than the word
    for (int entry = low; entry <= high; ++entry) {
        const int line = lineOf.at(entry);
        if (line < 0 || line >= lines.size())
            continue;
        if (line != splitLine) {
            others.clear();
            for (const QString& field : lines.at(line).split(kTab)) {
                // Case is ignored here as in the keys, so each spelling of the word itself is left
                // out, while the other fields keep the case they have in the file.
                if (field.toUpper() != key)
                    others.append(field);
            }
            splitLine = line;
        }
        // Runs once per entry, so a word written twice on a line yields the other fields twice, up
        // to max.
        for (const QString& field : std::as_const(others)) {
            out[written++] = field;
            if (written == max)
                return written;
        }
    }
    return written;
}

QVR_Antonyms::QVR_Antonyms() = default;

QVR_Antonyms::~QVR_Antonyms() { Clear(); }

void QVR_Antonyms::Clear()
{
    loaded = false;
    count = 0;
    keys.clear();
    values.clear();
}

int QVR_Antonyms::Load(const QString& fileName)
{
    Clear();
    QStringList lines;
    if (!qvr::loadStringList(lines, fileName, qvr::TextEncoding::Detect))
        return -1;
    QStringList entries;
    entries.reserve(lines.size());
    for (const QString& line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf(kTab);
        // A line without a TAB gets one at its end, so the split after the sort finds a separator
        // in each entry; the value is then empty.
        if (tab < 0)
            entries.append(line.toUpper() + kTab);
        else
            entries.append(line.left(tab).toUpper() + line.mid(tab));
    }
    qSortI(entries.data(), int(entries.size()));
    keys.reserve(entries.size());
    values.reserve(entries.size());
    for (const QString& entry : std::as_const(entries)) {
        // The first TAB ends the key, and the value may hold more of them: "A", TAB, "b", TAB, "c"
        // has the key "A" and the value "b", TAB, "c".
        const qsizetype tab = entry.indexOf(kTab);
        keys.append(entry.left(tab));
        values.append(entry.mid(tab + 1));
    }
    count = int(keys.size());
    loaded = true;
    return 0;
}

int QVR_Antonyms::Find(const QString& word, QString* out, int max) const
{
    if (!loaded || !out || max < 1)
        return 0;
    const int i = searchSorted(keys, word.toUpper());
    if (i < 0)
        return 0;
    int low = 0;
    int high = 0;
    widenRun(keys, i, low, high);
    int written = 0;
    for (int entry = low; entry <= high && written < max; ++entry)
        out[written++] = values.at(entry);
    return written;
}
