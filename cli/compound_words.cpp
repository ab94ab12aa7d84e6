/*
 * Finds the initial form of a hyphenated token by having the caller's lemma function analyse one
 * part and joining the result with the untouched rest. A trailing particle is tried first,
 * recursively if hyphens remain; if that yields nothing, the general search from the right runs.
 */
#include "compound_words.h"

#include <QStringList>

namespace qvr::cli {

namespace {

    bool isRussianLetter(QChar c)
    {
        // Ё and ё lie outside the contiguous block from А to я.
        const char16_t u = c.unicode();
        return (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451;
    }

    bool isRussianWord(const QString& part)
    {
        for (QChar c : part) {
            if (!isRussianLetter(c))
                return false;
        }
        // The loop accepts an empty string, so it is rejected here.
        return !part.isEmpty();
    }

    // Numbers, Latin words and their mixtures ("USB", "154", "3D") are never declined.
    bool isLatinOrNumber(const QString& part)
    {
        for (QChar c : part) {
            const char16_t u = c.unicode();
            if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')))
                return false;
        }
        return !part.isEmpty();
    }

    bool isParticle(const QString& part)
    {
        static const QStringList particles { QStringLiteral("то"), QStringLiteral("либо"), QStringLiteral("нибудь"),
            QStringLiteral("ка"), QStringLiteral("таки"), QStringLiteral("де") };
        for (const QString& p : particles) {
            if (part.compare(p, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

} // namespace

QString compoundInitialForm(const QString& token, const WordLemma& lemma)
{
    const QStringList parts = token.split(QLatin1Char('-'));
    if (parts.size() < 2)
        return QString();
    for (const QString& part : parts) {
        if (part.isEmpty())
            return QString();
    }

    const QString& last = parts.last();
    if (isParticle(last)) {
        // For "кого-нибудь" this keeps 11 - 6 - 1 = 4 letters, "кого"; the 1 is the hyphen.
        const QString base = token.left(token.size() - last.size() - 1);
        QString form = base.contains(QLatin1Char('-')) ? compoundInitialForm(base, lemma) : lemma(base);
        if (!form.isEmpty())
            return form + QLatin1Char('-') + last;
    }

    // In "ТУ-154" k steps from 1 to 0 and "ТУ" is analysed. A part mixing alphabets stops the
    // scan, and the token then gives nothing.
    qsizetype k = parts.size() - 1;
    while (k >= 0 && isLatinOrNumber(parts.at(k)))
        --k;
    if (k < 0 || !isRussianWord(parts.at(k)))
        return QString();
    const QString form = lemma(parts.at(k));
    if (form.isEmpty())
        return QString();
    QStringList result = parts;
    result[k] = form;
    return result.join(QLatin1Char('-'));
}

} // namespace qvr::cli
