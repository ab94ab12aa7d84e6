#include "lemmatizer.h"

#include "compound_words.h"
#include "ending_guesser.h"

#include "QVR_TextCore.h"
#include "QVR_Word_Info.h"

namespace qvr::cli {

namespace {
    constexpr int kCapitalised = 2; // GetWordDecoration: first letter upper case, the rest lower
}

QString Lemmatizer::guess(const QString& word) const
{
    if (!m_guesser)
        return QString();
    int commonEnding = 0;
    QString common = m_guesser->guess(word, &commonEnding);
    if (m_nameGuesser && GetWordDecoration(word) == kCapitalised) {
        // The names decide unless the common words know a clearly longer ending: a capitalised
        // "Загуглить" opening a sentence ends like many verbs (-УГЛИТЬ) and like no name (-ТЬ at
        // best). The index of names is small, so its trusted endings are a letter or two shorter
        // even for names.
        constexpr int kClearlyLonger = 3;
        int nameEnding = 0;
        QString name = m_nameGuesser->guess(word, &nameEnding);
        if (!name.isEmpty() && commonEnding - nameEnding < kClearlyLonger)
            return name;
    }
    return common;
}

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
            found = guess(word);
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
    form = guess(token);
    if (form.isEmpty())
        return Source::None;
    form = SetWordDecoration(form, GetWordDecoration(token));
    return Source::Guess;
}

} // namespace qvr::cli
