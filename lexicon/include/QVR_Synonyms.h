#pragma once

// Synonym (and paronym) groups and antonym lists, indexed by the upper-cased word.

#include "qvr_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class QVR_LEXICON_API QVR_Synonyms {
public:
    // Programs read these directly; keep their order.
    bool loaded = false;
    int count = 0; // index entries: every field of every line
    QStringList keys; // upper-cased fields, sorted
    QList<int> lineOf; // 0-based line of the field behind keys[i]
    QStringList lines;

    QVR_Synonyms();
    ~QVR_Synonyms();

    void Clear();
    // 0, or -1 when the file is missing or unreadable (the object is then empty and not loaded).
    int Load(const QString& fileName);
    // The words sharing a line with word, as written in the file, at most max of them.
    int Find(const QString& word, QString* out, int max) const;
    // Index of one entry equal to key (already upper case), or -1.
    int Search(const QString& key) const;
};

class QVR_LEXICON_API QVR_Antonyms {
public:
    // Programs read these directly; keep their order.
    bool loaded = false;
    int count = 0; // non-empty lines
    QStringList keys; // upper-cased first fields, sorted
    QStringList values; // the rest of each line, antonyms separated by TAB

    QVR_Antonyms();
    ~QVR_Antonyms();

    void Clear();
    // 0, or -1 when the file is missing or unreadable (the object is then empty and not loaded).
    int Load(const QString& fileName);
    // One string per line whose first word equals word ignoring case, at most max of them.
    int Find(const QString& word, QString* out, int max) const;
};
