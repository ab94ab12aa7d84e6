#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The iconv-made copies of one Russian text (see golden/README.md).
inline QString goldenPath(const char* name)
{
    return QStringLiteral(LEXORAMA_SOURCE_DIR "/scribe/tests/golden/") + QString::fromLatin1(name);
}

inline QByteArray goldenBytes(const char* name)
{
    QFile f(goldenPath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
