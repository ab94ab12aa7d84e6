#pragma once

// How often each word occurs in one text, compared in upper case.

#include "qvr_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class QVR_LEXICON_API QVR_Word_Frequency {
public:
    // Programs read these directly; keep their order.
    bool loaded = false;
    int count = 0;
    int maxFrequency = 0;
    QStringList words; // distinct, upper case, sorted
    QString mostFrequent;
    QList<int> frequencies;

    QVR_Word_Frequency();
    ~QVR_Word_Frequency();

    void Clear();
    void Set(const QString& text);
    // Occurrences of word in the last text; -1 when nothing (or an empty text) was set.
    int Find(const QString& word) const;
};
