/*
 * Answers initial-form look-ups from a word dictionary, asking for one result and returning an
 * empty string when none is found.
 */
#include "WordInfoInitialForms.h"

#include "QVR_Word_Info.h"

namespace scribe {

QString WordInfoInitialForms::initialForm(const QString& word)
{
    QString forms[10];
    int parts[10] = {};
    QString descriptions[10];
    if (dictionary_.Find(word, 0, forms, parts, descriptions, 1) > 0)
        return forms[0];
    return QString();
}

} // namespace scribe
