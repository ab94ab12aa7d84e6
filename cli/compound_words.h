#pragma once

// Hyphenated compounds the dictionary lacks, analysed by their parts.

#include <QString>

#include <functional>

namespace qvr::cli {

// The initial form of one hyphen-free word in that word's letter case, or an empty string.
using WordLemma = std::function<QString(const QString& word)>;

// The initial form of a hyphenated token, in the letter case of its parts, or an empty string.
// A trailing particle ("-то", "-либо", "-нибудь", "-ка", "-таки", "-де") is taken off, the rest
// analysed and the particle put back: "кого-нибудь" → "кто-нибудь". Otherwise the last Russian
// part is analysed and every other part kept as written: "интернет-магазина" →
// "интернет-магазин", "ТУ-154" keeps its number. A token with an empty part gives nothing.
QString compoundInitialForm(const QString& token, const WordLemma& lemma);

} // namespace qvr::cli
