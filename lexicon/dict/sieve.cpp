/*
 * Builds one sorted keyword index over a set of filter files and tells which filter a keyword came
 * from. Paths are gathered in files first; Load then reads them all and fills keywords and
 * filterOf, parallel arrays that pair each keyword with the position of its file in files. Find
 * reports the first index position of a match and the length of its run, and Get turns a position
 * into a filter number. As those numbers are positions in files, paths added later count only
 * after another Load.
 */
#include "QVR_Sieve.h"

#include "QVR_StringList.h"
#include "QVR_TextCore.h"
#include "paths.h"
#include "sorted_search.h"

namespace {

const QChar kTab = QLatin1Char('\t');

// Names written with either separator refer to the same filter.
QString sameSeparators(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return out;
}

} // namespace

QVR_Sieve::QVR_Sieve() = default;

QVR_Sieve::~QVR_Sieve()
{
    Clear();
    files.clear();
}

void QVR_Sieve::Clear()
{
    loaded = false;
    count = 0;
    lineCounts.clear();
    filterOf.clear();
    keywords.clear();
    files.clear();
}

void QVR_Sieve::AddFilter(const QString& path) { files.append(path); }

void QVR_Sieve::AddFilters(const QString& directory)
{
    QString dir = directory;
    // Both kinds of separator go, so "data\/" ends as "data"; a single character is left standing,
    // which keeps "/" from becoming an empty path.
    while (dir.size() > 1 && (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\'))))
        dir.chop(1);
    const QString listing = GetFilesFromDirectory(dir, QStringLiteral("*.*"), true, false);
    for (QStringView line : QStringView(listing).split(QLatin1Char('\n'))) {
        const QString path = line.toString().remove(QLatin1Char('\r'));
        if (!path.isEmpty())
            files.append(path);
    }
    // Only the directory of the last call is remembered, while files keeps growing from call to
    // call.
    baseDirectory = dir + QLatin1Char('/');
}

int QVR_Sieve::Load()
{
    // Built afresh from files every time, so a second call cannot double the index.
    QStringList entries;
    bool anyRead = false;
    lineCounts.clear();
    lineCounts.reserve(files.size());
    const QString space = QStringLiteral(" ");
    for (qsizetype i = 0; i < files.size(); ++i) {
        QString path = files.at(i);
        path.remove(QLatin1Char('\r'));
        path.remove(QLatin1Char('\n'));
        QStringList lines;
        if (!qvr::loadStringList(lines, path, qvr::TextEncoding::Detect)) {
            // An unreadable file still gets its 0, so lineCounts stays parallel to files.
            lineCounts.append(0);
            continue;
        }
        anyRead = true;
        lineCounts.append(int(lines.size()));
        const QString number = QString::number(i);
        for (const QString& line : std::as_const(lines)) {
            if (line.isEmpty() || line == space)
                continue;
            // The file number travels behind the keyword so that one sort moves both: "лес" in
            // file 2 becomes "ЛЕС", TAB, "2".
            entries.append(line.toUpper() + kTab + number);
        }
    }
    qSortI(entries.data(), int(entries.size()));
    keywords.clear();
    filterOf.clear();
    keywords.reserve(entries.size());
    filterOf.reserve(entries.size());
    for (const QString& entry : std::as_const(entries)) {
        // The number follows the last TAB: a keyword may hold a TAB of its own.
        const qsizetype tab = entry.lastIndexOf(kTab);
        keywords.append(entry.left(tab));
        filterOf.append(QStringView(entry).mid(tab + 1).toInt());
    }
    count = int(keywords.size());
    // With not one readable filter file there is nothing to look in: report not loaded.
    loaded = anyRead;
    return 0;
}

int QVR_Sieve::Get(int i) const
{
    if (i < 0 || i >= filterOf.size())
        return -1;
    return filterOf.at(i);
}

int QVR_Sieve::Find(const QString& key, int mode, int& first) const
{
    // -1 means no index is loaded, while a key that is not found gives 0. The key is not folded
    // here, and the stored keywords are in upper case.
    if (!loaded)
        return -1;
    return qvr::dict::findKey(keywords, key, mode, first);
}

int QVR_Sieve::Find(const QString* words, int index, int n, int& first) const
{
    if (!loaded)
        return -1;
    return qvr::dict::findPhrase(keywords, words, index, n, first);
}

void QVR_Sieve::GetRecords(int filter, QStringList& list) const
{
    list.clear();
    // The index is ordered by keyword, not by filter, so the whole of it is scanned and the list
    // comes out in index order rather than file order.
    for (qsizetype k = 0; k < keywords.size(); ++k) {
        if (filterOf.at(k) == filter)
            list.append(keywords.at(k));
    }
}

int QVR_Sieve::GetFilterId(const QString& name, int mode) const
{
    const QString wanted = sameSeparators(name);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files.at(i);
        // Mode 2 compares the path relative to the base directory, mode 3 the bare file name, both
        // without extension; any other mode takes the path as it was added. The first match wins.
        const QString candidate = mode == 2 ? LongName(path) : mode == 3 ? ShortName(path) : path;
        if (sameSeparators(candidate) == wanted)
            return int(i);
    }
    return -1;
}

QString QVR_Sieve::LongName(const QString& path) const
{
    return qvr::detail::get_path_without_ext(str_replace(baseDirectory, QString(), path));
}

QString QVR_Sieve::ShortName(const QString& path) const
{
    return qvr::detail::get_path_without_ext(get_file_name(path));
}
