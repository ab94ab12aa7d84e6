#include "Annotations.h"

#include "QVR_Lexicon.h"
#include "QVR_TextCore.h"

namespace Visual {

namespace {

    // A phrase match of list at word j fills annotation j and, for the other words of the matched
    // key, the values of the entries that follow it in the list.
    void annotateFromList(const QVR_List& list, const QStringList& keys, QStringList& annotation, int j)
    {
        if (!annotation.at(j).isEmpty())
            return;
        const int n = int(keys.size());
        int first = 0;
        if (list.Find(keys.constData(), j, n, first) <= 0)
            return;
        const int m = first < list.wordCounts.size() ? int(list.wordCounts.at(first)) : 1;
        annotation[j] = list.Get(first);
        for (int k = 1; k < m && j + k < n; ++k)
            annotation[j + k] = list.Get(first + k);
    }

    void annotateTopic(const QVR_Sieve& sieve, const QStringList& keys, QStringList& topic, int j)
    {
        if (!topic.at(j).isEmpty())
            return;
        const int n = int(keys.size());
        int first = 0;
        if (sieve.Find(keys.constData(), j, n, first) <= 0)
            return;
        const QString filter = QString::number(sieve.filterOf.at(first));
        const int m = WordsCount(sieve.keywords.at(first), QStringLiteral(" ")) + 1;
        for (int k = 0; k < m && j + k < n; ++k)
            topic[j + k] = filter;
    }

} // namespace

void Annotate(
    WordRecords& records, const QVR_Lexicon& lexicon, const Options& options, bool topicsOnly, const Progress& progress)
{
    const int n = records.size();
    for (QStringList* a : { &records.picture, &records.sound, &records.link, &records.tooltip, &records.topic })
        a->fill(QString(), n);

    // "Value-Keys" lists and the topic index keep their keys in upper case, so those look-ups go
    // by the upper-cased base forms; the "Key-Value" abbreviations keep the case of their file.
    QStringList upper(n);
    for (int j = 0; j < n; ++j)
        upper[j] = records.baseForms.at(j).toUpper();
    QStringList lower;
    if (!topicsOnly && (options.russianToEnglishTips || options.englishToRussianTips)) {
        // The translation list is written in lower case, as dictionaries are.
        lower.resize(n);
        for (int j = 0; j < n; ++j)
            lower[j] = records.baseForms.at(j).toLower();
    }

    for (int j = 0; j < n; ++j) {
        if (progress && WordReportDue(j, n))
            progress(450 + j * 450 / (n + 1));
        if (!topicsOnly) {
            if (options.sounds)
                annotateFromList(lexicon.sounds, upper, records.sound, j);
            if (options.pictures)
                annotateFromList(lexicon.pictures, upper, records.picture, j);
            if (options.links) {
                annotateFromList(lexicon.links, upper, records.link, j);
                annotateFromList(lexicon.geo, upper, records.link, j);
            }
            if (options.abbreviationTips)
                annotateFromList(lexicon.abbreviations, records.baseForms, records.tooltip, j);
            if (!lower.isEmpty()) {
                const int language = GetWordLang(records.baseForms.at(j));
                if ((language == 1 && options.russianToEnglishTips) || (language == 2 && options.englishToRussianTips))
                    annotateFromList(lexicon.rusEng, lower, records.tooltip, j);
            }
        }
        if (options.topics)
            annotateTopic(lexicon.topicFilters, upper, records.topic, j);
    }
}

} // namespace Visual
