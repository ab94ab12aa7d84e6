/*
 * Reads the topic colours from a tab-separated list and turns them into class names, style sheet
 * digits or colour numbers. A row's place among the lines that hold a TAB is its filter number,
 * and its class is one higher, so filter 0 gives "tf1". The colour text is stored as written and
 * is filtered or parsed only when a caller asks.
 */
#include "ColourTable.h"

#include "QVR_StringList.h"
#include "QVR_TextCore.h"

#include <QFileInfo>

namespace Visual {

std::optional<QList<ColourRow>> LoadColourTable(const QString& dataDirectory)
{
    const QString path = dataDirectory + QStringLiteral("/teamfilter.list");
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QStringList lines;
    qvr::loadStringList(lines, path);
    const QString tab(QLatin1Char('\t'));
    QList<ColourRow> rows;
    for (const QString& line : std::as_const(lines)) {
        if (!line.contains(QLatin1Char('\t')))
            continue;
        ColourRow row;
        row.name = getFieldFromString(0, line, tab);
        row.colour = getFieldFromString(1, line, tab);
        row.className = QStringLiteral("tf") + QString::number(rows.size() + 1);
        rows.append(row);
    }
    return rows;
}

QString TopicClass(const QList<ColourRow>& table, const QString& filterNumber)
{
    bool ok = false;
    int t = filterNumber.toInt(&ok);
    // Text that is not a number counts as filter 0 and so gets "tf1"; only an empty table turns it
    // into "tf0".
    if (!ok)
        t = 0;
    if (t < 0 || t >= table.size())
        return QStringLiteral("tf0");
    return table.at(t).className;
}

QString CssColourDigits(const QString& colour)
{
    QString out;
    for (QChar c : colour) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'))
            out.append(c);
    }
    return out;
}

quint32 ParseColourNumber(const QString& colour)
{
    quint32 value = 0;
    for (QChar c : colour) {
        const char16_t u = c.unicode();
        quint32 digit = 0;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        // The value wraps at 32 bits, so only the last eight characters count.
        value = value * 16 + digit;
    }
    return value;
}

QColor ColourFromReference(quint32 reference)
{
    // The lowest byte is red: 0x102030 gives red 0x30, green 0x20, blue 0x10.
    return QColor(int(reference & 0xFF), int((reference >> 8) & 0xFF), int((reference >> 16) & 0xFF));
}

} // namespace Visual
