/*
 * Locates files beside the running executable and splits file names by plain string search,
 * without looking at the disk.
 */
#include "frame/Paths.h"

#include <QCoreApplication>

namespace Frame {

QString ExecutableFileName(const QString& stem) { return stem + QString::fromUtf16(ExecutableSuffix); }

QString DataDirectory()
{
    // Computed on the first call and kept, so the application object must exist by then.
    static const QString directory = [] {
        QString dir = QCoreApplication::applicationDirPath();
        while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
            dir.chop(1);
        return dir;
    }();
    return directory;
}

QString DataPath(const QString& name) { return DataDirectory() + QLatin1Char('/') + name; }

QString get_file_name(const QString& path)
{
    // Both separators count, so a\b/c.txt gives c.txt, and a path ending in a separator gives an
    // empty name.
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (path[i] == QLatin1Char('\\') || path[i] == QLatin1Char('/'))
            return path.mid(i + 1);
    }
    return path;
}

QString FileNameWithoutExtension(const QString& name)
{
    // The last dot decides: a.tar.gz gives a.tar here and .gz from FileExtension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

QString FileExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

} // namespace Frame
