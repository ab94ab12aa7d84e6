#pragma once

// The ending indexes qvr lemmatize predicts with: one over every word and one over proper
// names, which capitalised words ask first.

#include "ending_guesser.h"

#include <QString>

class QVR_Word_Info;

namespace qvr::cli {

struct Guessers {
    EndingGuesser every;
    EndingGuesser names { namesOptions() };

    // Builds both (a fraction of a second each, side by side); the names come from the part
    // lines of dataDirectory's init_parts.list.
    void build(const QVR_Word_Info& morphology, const QString& dataDirectory);

    static EndingGuesser::Options namesOptions();
};

} // namespace qvr::cli
