/*
 * Supplies the sample data path and writes small Windows-1251 list files for the tests to load.
 */
#include "fixtures.h"

#include "QVR_StringList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString sampleDir() { return QStringLiteral(LEXORAMA_SOURCE_DIR "/data"); }

QByteArray cp1251Lines(const QStringList& lines, const char* eol)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += qvr::encodeWindows1251(line);
        out += eol;
    }
    return out;
}

ScratchDir::ScratchDir() = default;

QString ScratchDir::write(const QString& name, const QByteArray& bytes) const
{
    const QString full = file(name);
    // QFile does not create missing directories, so for "a/b.list" the directory "a" has to exist
    // before the open.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return full;
}
