#pragma once

// Helpers for the dictionary tests: the sample data directory and small files written on the spot.

#include "qt_printers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Cyrillic literals in the tables stay readable.
inline QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// The committed sample data directory (data/ at the repository root).
QString sampleDir();

// Lines joined by CR LF (after the last one too), in Windows-1251.
QByteArray cp1251Lines(const QStringList& lines, const char* eol = "\r\n");

// A temporary directory for purpose-made list files.
class ScratchDir {
public:
    ScratchDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // Writes bytes to name (sub-directories are created); returns the full path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QString writeLines(const QString& name, const QStringList& lines) const { return write(name, cp1251Lines(lines)); }

private:
    QTemporaryDir m_dir;
};
