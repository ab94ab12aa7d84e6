#pragma once

// Initial forms of words the morphology does not know, predicted from the endings of the words
// it does know: a form ending like many known forms of one paradigm is most likely declined the
// same way.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

class QVR_Word_Info;

namespace qvr::cli {

class EndingGuesser {
public:
    struct Options {
        int longestSuffix = 6; // letters of a form's end that are indexed (at most 6)
        int minStems = 3; // an ending is trusted when at least this many stems share it
        int minWordLength = 4; // shorter unknown words are abbreviations and fragments, not guessed
        int minStemLength = 2; // letters the guessed stem must keep
        // When > 0, a word is taken to be its own initial form as soon as the stems that read
        // it so are at least this share of the best rule's stems (names in prose are mostly
        // in the nominative, while the dictionary's stems vote for every case alike).
        double keepShare = 0;
    };

    EndingGuesser() = default;
    explicit EndingGuesser(const Options& options)
        : m_options(options)
    {
    }

    // Indexes the endings of every form of every entry of morphology, except the entries for
    // which excluded[entry] is true (when excluded is given).
    void build(const QVR_Word_Info& morphology, const std::vector<bool>* excluded = nullptr);

    // The predicted initial form of word (any case; the result is upper case), or an empty
    // string when word is not all Russian letters, too short, or no trusted ending fits it.
    // matched, when given, receives the length of the ending that decided (0 for none).
    QString guess(QStringView word, int* matched = nullptr) const;

    size_t indexedSuffixes() const { return m_suffixes.size(); }

private:
    struct Rule {
        std::uint32_t transform; // into m_cuts / m_adds
        std::uint32_t votes; // stems whose forms end so and change so
        std::uint32_t keepVotes; // stems for which a form ending so is an initial form
    };

    Options m_options;
    std::vector<std::uint64_t> m_suffixes; // packed suffixes, ascending
    std::vector<Rule> m_rules; // the best rule of each suffix
    std::vector<int> m_cuts; // letters a transform removes from the end
    std::vector<QString> m_adds; // and what it appends then
};

// How well the guesser predicts words it has never seen: sampleSize random forms of the
// dictionary are taken, their stems left out of the index, and each form is guessed. When given,
// sampleFrom[entry] says which entries may be sampled and indexFrom[entry] which may be indexed
// (an entry left out of the index is not sampled either).
struct HeldOutResult {
    int sampled = 0;
    int answered = 0; // the guesser gave a form
    int agreeing = 0; // that form is one the dictionary gives for the word
    int exact = 0; // that form is the initial form of the sampled entry itself
};

HeldOutResult evaluateHeldOut(const QVR_Word_Info& morphology, int sampleSize, std::uint32_t seed,
    const EndingGuesser::Options& options = EndingGuesser::Options(), const std::vector<bool>* sampleFrom = nullptr,
    const std::vector<bool>* indexFrom = nullptr);

} // namespace qvr::cli
