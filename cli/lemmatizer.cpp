#include "lemmatizer.h"

#include "compound_words.h"
#include "ending_guesser.h"

#include "QVR_TextCore.h"
#include "QVR_Word_Info.h"

namespace qvr::cli {

Lemmatizer::Source Lemmatizer::initialForm(const QString& token, QString& form) const
{
    form.clear();
    if (token.isEmpty())
        return Source::None;
    if (m_morphology.Find(token, 0, &form, nullptr, nullptr, 1) > 0) {
        form = SetWordDecoration(form, GetWordDecoration(token));
        return Source::Dictionary;
    }
    form.clear();

    bool guessed = false;
    auto wordLemma = [this, &guessed](const QString& word) {
        QString found;
        if (m_morphology.Find(word, 0, &found, nullptr, nullptr, 1) <= 0) {
            found = m_guesser ? m_guesser->guess(word) : QString();
            if (found.isEmpty())
                return QString();
            guessed = true;
        }
        return SetWordDecoration(found, GetWordDecoration(word));
    };

    if (token.contains(QLatin1Char('-'))) {
        form = compoundInitialForm(token, wordLemma);
        if (form.isEmpty())
            return Source::None;
        return guessed ? Source::Guess : Source::Compound;
    }
    if (!m_guesser)
        return Source::None;
    form = m_guesser->guess(token);
    if (form.isEmpty())
        return Source::None;
    form = SetWordDecoration(form, GetWordDecoration(token));
    return Source::Guess;
}

} // namespace qvr::cli
