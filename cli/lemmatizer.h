#pragma once

// The initial form qvr gives a token: the dictionary's, else one from the parts of a hyphenated
// compound, else (when a guesser is given) one predicted from the word's ending.

#include <QString>

class QVR_Word_Info;

namespace qvr::cli {

class EndingGuesser;

class Lemmatizer {
public:
    enum class Source { None, Dictionary, Compound, Guess };

    // guesser may be null: then words the dictionary lacks are only analysed as compounds.
    // nameGuesser (an index of proper names alone) predicts capitalised words first: the
    // dictionary knows the common words that open sentences, so a capitalised word it lacks is
    // mostly a name.
    Lemmatizer(
        const QVR_Word_Info& morphology, const EndingGuesser* guesser, const EndingGuesser* nameGuesser = nullptr)
        : m_morphology(morphology)
        , m_guesser(guesser)
        , m_nameGuesser(nameGuesser)
    {
    }

    // form receives the initial form in the token's letter case (empty for None). A compound
    // with a guessed part counts as Guess.
    Source initialForm(const QString& token, QString& form) const;

private:
    QString guess(const QString& word) const;

    const QVR_Word_Info& m_morphology;
    const EndingGuesser* m_guesser;
    const EndingGuesser* m_nameGuesser;
};

} // namespace qvr::cli
