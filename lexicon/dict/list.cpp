#include "QVR_List.h"

#include "QVR_StringList.h"
#include "QVR_TextCore.h"
#include "sorted_search.h"

#include <algorithm>

namespace {

const QChar kTab = QLatin1Char('\t');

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

    QStringList entries;
    if (format == QLatin1String("Value-Keys")) {
        qsizetype tabs = 0;
        for (const QString& line : std::as_const(lines))
            tabs += line.count(kTab);
        entries.reserve(tabs);
        for (const QString& line : std::as_const(lines)) {
            const QStringList fields = line.split(kTab);
            for (qsizetype k = 1; k < fields.size(); ++k)
                entries.append(fields.at(k).toUpper() + kTab + fields.at(0));
        }
    } else if (format == QLatin1String("Key-Value")) {
        entries = std::move(lines);
    } else {
        return -1;
    }
    lines.clear();

    if (sort)
        qSortI(entries.data(), int(entries.size()));

    const qsizetype n = entries.size();
    keys.reserve(n);
    values.reserve(n);
    wordCounts.reserve(n);
    const QString space = QStringLiteral(" ");
    for (const QString& entry : std::as_const(entries)) {
        const qsizetype tab = entry.indexOf(kTab);
        QString key = tab < 0 ? QString() : removeDoubleSpaces(entry.left(tab));
        values.append(tab < 0 ? entry : entry.mid(tab + 1));
        // One byte per entry: a key of more than 255 words is capped rather than wrapped.
        wordCounts.append(quint8(std::min(WordsCount(key, space) + 1, 255)));
        keys.append(std::move(key));
    }
    count = int(n);
    loaded = true;
    return 0;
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
