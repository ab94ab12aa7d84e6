/*
 * Reads the label lines of init_parts.list, marks those that carry a name label, and then turns
 * each entry's partOf value, used as a zero-based line index, into a flag.
 */
#include "proper_names.h"

#include "QVR_StringList.h"
#include "QVR_Word_Info.h"

#include <QDir>
#include <QStringList>

namespace qvr::cli {

std::vector<bool> properNameEntries(const QVR_Word_Info& m, const QString& dataDirectory)
{
    std::vector<bool> proper(size_t(m.partOf.size()), false);
    QStringList lines;
    if (!qvr::loadStringList(
            lines, QDir(dataDirectory).filePath(QStringLiteral("init_parts.list")), qvr::TextEncoding::Detect))
        return proper;
    static const QString kinds[] = { QStringLiteral("имя"), QStringLiteral("фамилия"), QStringLiteral("отчество"),
        QStringLiteral("географическое название") };
    std::vector<bool> properLine(size_t(lines.size()), false);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // "существительное, фамилия" gives two labels; trimming removes the space after the comma,
        // without which "фамилия" would not match.
        const QStringList labels = lines.at(i).split(QLatin1Char(','));
        for (const QString& label : labels) {
            for (const QString& kind : kinds)
                properLine[size_t(i)] = properLine[size_t(i)] || label.trimmed() == kind;
        }
    }
    for (qsizetype j = 0; j < m.partOf.size(); ++j) {
        const int line = m.partOf.at(j);
        // A negative index, or one past the end of the list just read, yields false instead of an
        // out-of-range access.
        proper[size_t(j)] = line >= 0 && size_t(line) < properLine.size() && properLine[size_t(line)];
    }
    return proper;
}

} // namespace qvr::cli
