#pragma once

// Step 6 of a rendering: sounds, pictures, links, tooltips and topics found for the words (and
// phrases) of a text in the lists of the lexicon.

#include "VisualOptions.h"
#include "WordRecords.h"

class QVR_Lexicon;

namespace Visual {

// topicsOnly: the rich-text rendering needs nothing but the topic. Progress 450 + j * 450 / (n + 1).
void Annotate(WordRecords& records, const QVR_Lexicon& lexicon, const Options& options, bool topicsOnly,
    const Progress& progress);

} // namespace Visual
