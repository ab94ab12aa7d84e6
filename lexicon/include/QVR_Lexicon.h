#pragma once

// All dictionaries of the suite, loaded from the data directory with one call.

#include "QVR_List.h"
#include "QVR_Sieve.h"
#include "QVR_Synonyms.h"
#include "QVR_Word_Frequency.h"
#include "QVR_Word_Info.h"
#include "qvr_export.h"

#include <QString>

class QVR_LEXICON_API QVR_Lexicon {
public:
    // The programs address these by position: keep the order.
    QVR_List pictures; // pictures.list, Value-Keys
    QVR_List sounds; // sounds.list, Value-Keys
    QVR_List links; // links.list, Value-Keys
    QVR_List geo; // geo.list, Value-Keys
    QVR_List abbreviations; // abbrev.list, Key-Value
    QVR_List backgrounds; // backgrounds.list, Value-Keys
    QVR_List music; // music.list, Value-Keys
    QVR_List rusEng; // rus-eng.list, Key-Value
    QVR_Synonyms synonyms;
    QVR_Synonyms paronyms;
    QVR_Antonyms antonyms;
    QVR_Word_Frequency frequency; // filled by Set, never loaded
    QVR_Word_Info wordInfo;
    QVR_Sieve topicFilters; // every file below teamfilter

    QVR_Lexicon();
    ~QVR_Lexicon();

    // A missing or unreadable file leaves its member not loaded; loading goes on with the rest.
    void Load(const QString& directory);
};
