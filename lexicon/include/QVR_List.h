#pragma once

// A TAB-separated list file held as a sorted array of key/value entries.

#include "QVR_StringList.h"
#include "qvr_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class QVR_LEXICON_API QVR_List {
public:
    // Programs read these directly; keep their order.
    bool loaded = false;
    int count = 0;
    QList<quint8> wordCounts; // words of keys[i]: its spaces plus one
    QStringList keys;
    QStringList values;

    QVR_List();
    ~QVR_List();

    void Clear();
    // format is "Key-Value" or "Value-Keys". 0 on success; -1 for a missing or unreadable file
    // (nothing changes then) or an unknown format (the list is left empty).
    int Load(const QString& fileName, const QString& format, bool sort = true,
        qvr::TextEncoding encoding = qvr::TextEncoding::Windows1251);
    // mode 0: equal keys; modes 1 and 2: equal keys or keys one of which is a proper prefix of the
    // other. -1 not loaded, 0 nothing, else the size of the run of adjacent matches at first.
    int Find(const QString& key, int mode, int& first) const;
    // The longest key equal to words[index] … joined by single spaces; words has n elements.
    int Find(const QString* words, int index, int n, int& first) const;
    QString Get(int i) const;
    // key TAB value per line, Windows-1251, CR LF. 0, or -1 when not loaded or the write failed.
    int Save(const QString& fileName) const;

    // The exact look-up of a view, without building a key string.
    int FindExact(QStringView key, int& first) const;

private:
    void addEntry(QStringView rawKey, const QString& value);
    void loadValueKeys(QStringList& lines, bool sort);
};
