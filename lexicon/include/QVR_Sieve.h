#pragma once

// The topic filters: every keyword of every filter file in one sorted index.

#include "qvr_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class QVR_LEXICON_API QVR_Sieve {
public:
    // Programs read these directly; keep their order.
    bool loaded = false;
    int count = 0; // keywords in the index
    QList<int> lineCounts; // per filter: lines of its file, 0 when missing
    QList<int> filterOf; // per keyword
    QStringList files; // full path per filter; the index is the filter number
    QStringList keywords; // upper case, sorted
    QString baseDirectory; // the filter directory with a trailing separator

    QVR_Sieve();
    ~QVR_Sieve();

    void Clear();
    void AddFilter(const QString& path);
    // Every file below directory, files of a directory before its sub-directories.
    void AddFilters(const QString& directory);
    // Builds the index from files (again, if called twice). Returns 0; loaded only when at least
    // one filter file could be read.
    int Load();
    // The filter of keyword i; -1 out of range.
    int Get(int i) const;
    int Find(const QString& key, int mode, int& first) const;
    int Find(const QString* words, int index, int n, int& first) const;
    void GetRecords(int filter, QStringList& list) const;
    // mode 2: long name, 3: short name, otherwise the full path. "\" and "/" count as the same.
    int GetFilterId(const QString& name, int mode) const;
    QString LongName(const QString& path) const;
    QString ShortName(const QString& path) const;
};
