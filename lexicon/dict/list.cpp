#include "QVR_List.h"

#include "QVR_StringList.h"
#include "QVR_TextCore.h"
#include "sorted_search.h"

#include <algorithm>
#include <vector>

namespace {

const QChar kTab = QLatin1Char('\t');

// One key of a "Value-Keys" line: the upper-cased key field and the line's value.
struct KeyOfLine {
    QString key;
    qsizetype line;
};

// Code-unit order of key + TAB + value, without building that string. A key holds no TAB, so
// where one key ends first its TAB meets the other key's next unit.
int compareJoined(const QString& keyA, const QString& valueA, const QString& keyB, const QString& valueB)
{
    const qsizetype n = std::min(keyA.size(), keyB.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (keyA.at(i) != keyB.at(i))
            return keyA.at(i).unicode() < keyB.at(i).unicode() ? -1 : 1;
    }
    if (keyA.size() != keyB.size()) {
        const char16_t a = keyA.size() > n ? keyA.at(n).unicode() : u'\t';
        const char16_t b = keyB.size() > n ? keyB.at(n).unicode() : u'\t';
        return a < b ? -1 : 1;
    }
    const qsizetype m = std::min(valueA.size(), valueB.size());
    for (qsizetype i = 0; i < m; ++i) {
        if (valueA.at(i) != valueB.at(i))
            return valueA.at(i).unicode() < valueB.at(i).unicode() ? -1 : 1;
    }
    return valueA.size() == valueB.size() ? 0 : (valueA.size() < valueB.size() ? -1 : 1);
}

} // namespace

QVR_List::QVR_List() = default;

QVR_List::~QVR_List() { Clear(); }

void QVR_List::Clear()
{
    loaded = false;
    count = 0;
    wordCounts.clear();
    keys.clear();
    values.clear();
}

int QVR_List::Load(const QString& fileName, const QString& format, bool sort, qvr::TextEncoding encoding)
{
    QStringList lines;
    // A file that cannot be read counts as missing: the old content stays usable.
    if (!qvr::loadStringList(lines, fileName, encoding))
        return -1;
    Clear();

    if (format == QLatin1String("Value-Keys")) {
        loadValueKeys(lines, sort);
    } else if (format == QLatin1String("Key-Value")) {
        QStringList entries = std::move(lines);
        lines.clear();
        if (sort)
            qSortI(entries.data(), int(entries.size()));
        keys.reserve(entries.size());
        values.reserve(entries.size());
        wordCounts.reserve(entries.size());
        for (const QString& entry : std::as_const(entries)) {
            const qsizetype tab = entry.indexOf(kTab);
            addEntry(tab < 0 ? QStringView() : QStringView(entry).left(tab), tab < 0 ? entry : entry.mid(tab + 1));
        }
    } else {
        return -1;
    }
    count = int(keys.size());
    loaded = true;
    return 0;
}

void QVR_List::addEntry(QStringView rawKey, const QString& value)
{
    static const QString space = QStringLiteral(" ");
    QString key = rawKey.isNull() ? QString() : removeDoubleSpaces(rawKey.toString());
    values.append(value);
    // One byte per entry: a key of more than 255 words is capped rather than wrapped.
    wordCounts.append(quint8(std::min(WordsCount(key, space) + 1, 255)));
    keys.append(std::move(key));
}

void QVR_List::loadValueKeys(QStringList& lines, bool sort)
{
    // Every key of a line keeps a reference to the line's one value: a long value with many keys
    // would otherwise be copied once per key, gigabytes for a file of a few megabytes.
    QStringList lineValues;
    lineValues.reserve(lines.size());
    std::vector<KeyOfLine> found;
    for (const QString& line : std::as_const(lines)) {
        const QStringList fields = line.split(kTab);
        for (qsizetype k = 1; k < fields.size(); ++k)
            found.push_back(KeyOfLine { fields.at(k).toUpper(), lineValues.size() });
        lineValues.append(fields.at(0));
    }
    lines.clear();
    if (sort) {
        // The order the sort of the joined entry strings gives: by key, then by value.
        std::sort(found.begin(), found.end(), [&](const KeyOfLine& a, const KeyOfLine& b) {
            return compareJoined(a.key, lineValues.at(a.line), b.key, lineValues.at(b.line)) < 0;
        });
    }
    keys.reserve(qsizetype(found.size()));
    values.reserve(qsizetype(found.size()));
    wordCounts.reserve(qsizetype(found.size()));
    for (const KeyOfLine& entry : found)
        addEntry(entry.key, lineValues.at(entry.line));
}

int QVR_List::Find(const QString& key, int mode, int& first) const
{
    if (!loaded)
        return -1;
    return qvr::dict::findKey(keys, key, mode, first);
}

int QVR_List::FindExact(QStringView key, int& first) const
{
    if (!loaded)
        return -1;
    return qvr::dict::findKey(keys, key, 0, first);
}

int QVR_List::Find(const QString* words, int index, int n, int& first) const
{
    if (!loaded)
        return -1;
    return qvr::dict::findPhrase(keys, words, index, n, first);
}

QString QVR_List::Get(int i) const
{
    if (i < 0 || i >= values.size())
        return QString();
    return values.at(i);
}

int QVR_List::Save(const QString& fileName) const
{
    if (!loaded)
        return -1;
    QStringList lines;
    lines.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        lines.append(keys.at(i) + kTab + values.at(i));
    return qvr::saveStringList(lines, fileName, qvr::TextEncoding::Windows1251, qvr::LineEnding::CrLf) ? 0 : -1;
}
