#pragma once

// A piece of text cut into words with slots for their morphology, and a most-frequent counter.

#include "qvr_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class QVR_LEXICON_API QVR_Text {
public:
    // Programs read (and fill) these directly; keep their order.
    bool loaded = false;
    int count = 0;
    QList<int> wordEnd; // 1-based position of the delimiter ending word i
    QList<quint16> wordLength;
    QStringList words; // count + 1 slots each, from here on
    QStringList parts;
    QStringList initialForms;
    QStringList infos;
    QStringList gaps; // delimiters between word i and i + 1

    QVR_Text();
    ~QVR_Text();

    void Clear();
    // Words followed by a delimiter; a last word running to the end of text is dropped.
    int Set(const QString& text);
};

class QVR_LEXICON_API QVR_Analytics {
public:
    // Programs read these directly; keep their order.
    QStringList items;
    int topCount = 0;
    QString top;

    QVR_Analytics();
    ~QVR_Analytics();

    void Add(const QString& s);
    // Empties items; topCount and top stay until the next Analyze.
    void Clear();
    int Analyze();
};
