#include "Annotations.h"

#include "QVR_Lexicon.h"
#include "QVR_TextCore.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace Visual {

namespace {

    // Where a phrase look-up at word j can match: nowhere when no key equals the word or begins
    // with it and a blank; on the word alone when no key begins with it and a blank (the result
    // then depends on the word only and is remembered per word); otherwise on the phrase.
    enum class Reach { None, Word, Phrase };

    Reach reach(const QStringList& sortedKeys, const QString& word, const QString& wordAndBlank)
    {
        auto it = std::lower_bound(sortedKeys.cbegin(), sortedKeys.cend(), word);
        const bool equal = it != sortedKeys.cend() && *it == word;
        it = std::lower_bound(it, sortedKeys.cend(), wordAndBlank);
        if (it != sortedKeys.cend() && it->startsWith(wordAndBlank))
            return Reach::Phrase;
        return equal ? Reach::Word : Reach::None;
    }

    // The words of a text as numbers, equal words equal numbers, so that what depends on the word
    // alone is worked out once per distinct word.
    struct WordIds {
        QList<int> ids;
        int distinct = 0;

        explicit WordIds(const QStringList& keys)
        {
            QHash<QString, int> seen;
            ids.reserve(keys.size());
            for (const QString& k : keys) {
                auto it = seen.constFind(k);
                if (it == seen.constEnd())
                    it = seen.insert(k, distinct++);
                ids.append(*it);
            }
        }
    };

    // The library's phrase look-up, asked only where it can match, and once per distinct word
    // (or run of words) that decides the result.
    class PhraseFinder {
    public:
        PhraseFinder(const WordIds& words)
            : words_(words)
            , reach_(words.distinct, -1)
            , found_(words.distinct, -2)
            , first_(words.distinct, 0)
        {
        }

        template <typename Index>
        int find(const Index& index, const QStringList& sortedKeys, const QStringList& keys, int j, int& first)
        {
            const int id = words_.ids.at(j);
            if (reach_.at(id) < 0)
                reach_[id] = qint8(reach(sortedKeys, keys.at(j), keys.at(j) + QLatin1Char(' ')));
            switch (Reach(reach_.at(id))) {
            case Reach::None:
                return 0;
            case Reach::Phrase:
                return findPhrase(index, sortedKeys, keys, j, first);
            case Reach::Word:
                break;
            }
            if (found_.at(id) == -2)
                found_[id] = index.Find(keys.constData(), j, int(keys.size()), first_[id]);
            first = first_.at(id);
            return found_.at(id);
        }

    private:
        // Words j, j+1, … decide the result only as far as some key goes on past them with a
        // blank; the look-up is asked once per distinct run of words up to there.
        template <typename Index>
        int findPhrase(const Index& index, const QStringList& sortedKeys, const QStringList& keys, int j, int& first)
        {
            const int n = int(keys.size());
            auto isKey = [&](const QString& k) {
                auto it = std::lower_bound(sortedKeys.cbegin(), sortedKeys.cend(), k);
                return it != sortedKeys.cend() && *it == k;
            };
            QString phrase = keys.at(j);
            bool anyKey = isKey(phrase);
            int last = j;
            while (last + 1 < n) {
                phrase += QLatin1Char(' ');
                auto it = std::lower_bound(sortedKeys.cbegin(), sortedKeys.cend(), phrase);
                if (it == sortedKeys.cend() || !it->startsWith(phrase))
                    break;
                ++last;
                phrase += keys.at(last);
                anyKey = anyKey || isKey(phrase);
            }
            // Only a key equal to one of these phrases can match.
            if (!anyKey)
                return 0;
            const QList<int> run = words_.ids.mid(j, last - j + 1);
            auto it = phrases_.constFind(run);
            if (it == phrases_.constEnd()) {
                int f = 0;
                const int found = index.Find(keys.constData(), j, n, f);
                it = phrases_.insert(run, { found, f });
            }
            first = it->second;
            return it->first;
        }

        const WordIds& words_;
        QHash<QList<int>, std::pair<int, int>> phrases_;
        QList<qint8> reach_; // -1 not yet known
        QList<int> found_; // -2 not yet asked
        QList<int> first_;
    };

    // A phrase match of list at word j fills annotation j and, for the other words of the matched
    // key, the values of the entries that follow it in the list.
    void annotateFromList(
        const QVR_List& list, PhraseFinder& finder, const QStringList& keys, QStringList& annotation, int j)
    {
        if (!annotation.at(j).isEmpty() || !list.loaded)
            return;
        const int n = int(keys.size());
        int first = 0;
        if (finder.find(list, list.keys, keys, j, first) <= 0)
            return;
        const int m = first < list.wordCounts.size() ? int(list.wordCounts.at(first)) : 1;
        annotation[j] = list.Get(first);
        for (int k = 1; k < m && j + k < n; ++k)
            annotation[j + k] = list.Get(first + k);
    }

    void annotateTopic(const QVR_Sieve& sieve, PhraseFinder& finder, const QStringList& keys, QStringList& topic, int j)
    {
        if (!topic.at(j).isEmpty() || !sieve.loaded)
            return;
        const int n = int(keys.size());
        int first = 0;
        if (finder.find(sieve, sieve.keywords, keys, j, first) <= 0)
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

    // Base forms, their upper-case and (for translations) lower-case forms map word for word, so
    // one numbering serves all three.
    const WordIds ids(records.baseForms);
    PhraseFinder sounds(ids), pictures(ids), links(ids), geo(ids), abbreviations(ids), translations(ids), topics(ids);
    for (int j = 0; j < n; ++j) {
        if (progress && WordReportDue(j, n))
            progress(450 + j * 450 / (n + 1));
        if (!topicsOnly) {
            if (options.sounds)
                annotateFromList(lexicon.sounds, sounds, upper, records.sound, j);
            if (options.pictures)
                annotateFromList(lexicon.pictures, pictures, upper, records.picture, j);
            if (options.links) {
                annotateFromList(lexicon.links, links, upper, records.link, j);
                annotateFromList(lexicon.geo, geo, upper, records.link, j);
            }
            if (options.abbreviationTips)
                annotateFromList(lexicon.abbreviations, abbreviations, records.baseForms, records.tooltip, j);
            if (!lower.isEmpty()) {
                const int language = GetWordLang(records.baseForms.at(j));
                if ((language == 1 && options.russianToEnglishTips) || (language == 2 && options.englishToRussianTips))
                    annotateFromList(lexicon.rusEng, translations, lower, records.tooltip, j);
            }
        }
        if (options.topics)
            annotateTopic(lexicon.topicFilters, topics, upper, records.topic, j);
    }
}

} // namespace Visual
