#pragma once

// The stem-and-ending morphology dictionary: initial forms, parts of speech, descriptions and
// whole paradigms of Russian word forms.

#include "QVR_List.h"
#include "qvr_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class QVR_LEXICON_API QVR_Word_Info {
public:
    // Programs read these directly (the crossword helper walks them); keep their order.
    QVR_List words; // init_words.list: stems, entry i is line i
    bool loaded = false;
    int firstStemOnly = 0; // >= 1: stop after the longest stem that gave results
    QList<int> paradigmOf, partOf, thirdOf; // per word entry
    QList<int> endingsStart, endingsCount; // per line of init_ends.list, into endings
    QList<int> infoStart, infoCount; // per line of init_pads.list, into infos
    QList<int> partCodes; // per line of init_parts.list
    QStringList endings;
    QStringList infos; // identical descriptions share one string buffer

    QVR_Word_Info();
    ~QVR_Word_Info();

    void Clear();
    // 0; -1 init_words.list could not be loaded; -2, -3, -4: init_ends.list, init_parts.list,
    // init_pads.list is missing or unreadable. Any failure leaves the object cleared, not loaded.
    int Load(const QString& directory);
    // mode 0: forms; 1: and parts; 2: and descriptions, one analysis per matching ending.
    // -1 not loaded, else the number of analyses written (at most max).
    int Find(const QString& word, int mode, QString* forms, int* parts, QString* descriptions, int max) const;
    int GetAllForms(const QString& word, int mode, QString* forms, int* parts, QString* descriptions, int max) const;

    static QString PartTranslate(int code);
    // labelSlots: six strings (case, gender, number, tense, person, mood). Returns 0.
    static int AddInfoTranslate(const QString& info, QString* labelSlots);

    // The entries of words whose stem is s, as the exact look-up of words finds them: their number
    // (0 when none) and the first in first. Load builds a hash index for it.
    int findStem(QStringView s, int& first) const;

    // The longest stem and ending of the loaded files: no look-up tries a longer one, so a
    // megabyte-long "word" costs as much as a short one.
    qsizetype longestStem() const { return m_longestStem; }
    qsizetype longestEnding() const { return m_longestEnding; }

private:
    int findStem(QStringView s, quint32 hash, int& first) const;
    int partCodeOf(int entry) const;
    // One walk over the stems of a word, longest first, shared by Find and GetAllForms.
    template <typename Visit> void walkAnalyses(QStringView upper, bool allEndings, Visit&& visit) const;

    qsizetype m_longestStem = 0;
    qsizetype m_longestEnding = 0;
    QList<quint64> m_stemSlots; // open addressing: hash << 32 | (entry index + 1); 0 is a free slot
    bool m_stemsSorted = false;
};
