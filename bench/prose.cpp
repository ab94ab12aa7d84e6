/*
 * Joins the installed fortune files into one CR LF text and picks distinct words from it. The text
 * is kept in a static, so the files are read on the first call only.
 */
#include "prose.h"

#include "QVR_TextCore.h"

#include <QDir>
#include <QFile>
#include <QSet>

QString benchRussianProse()
{
    static const QString prose = [] {
        const QDir dir(QStringLiteral("/usr/share/games/fortunes/ru"));
        QString text;
        // Sorted by name, so the text is the same from run to run.
        const QStringList names = dir.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
        for (const QString& name : names) {
            if (name.endsWith(QStringLiteral(".dat")))
                continue;
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            text += QString::fromUtf8(f.readAll());
        }
        // Fortunes are separated by lines holding "%".
        text.replace(QStringLiteral("\n%\n"), QStringLiteral("\n\n"));
        // Must follow the "%" replacement, which looks for bare LF.
        text.replace(u'\n', QStringLiteral("\r\n"));
        return text;
    }();
    return prose;
}

QStringList benchDistinctWords(int count)
{
    QStringList words;
    SplitToWords(benchRussianProse(), words);
    QSet<QString> seen;
    QStringList out;
    for (const QString& w : std::as_const(words)) {
        if (out.size() >= count)
            break;
        // Case counts: "Он" and "он" are two words.
        if (!seen.contains(w)) {
            seen.insert(w);
            out.append(w);
        }
    }
    return out;
}
