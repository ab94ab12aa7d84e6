#include "sorted_search.h"

#include "QVR_TextCore.h"

#include <algorithm>

namespace qvr::dict {

namespace {

    // CompareStrings without building a key string for every probe.
    int compareAsList(QStringView key, const QString& entry)
    {
        return CompareStrings(QString::fromRawData(key.data(), key.size()), 0, entry);
    }

    // Whether key equals words[index] … words[index + spaces] joined by single spaces (fewer words
    // at the end of the array), compared in place rather than by building the phrase.
    bool phraseEquals(QStringView key, const QString* words, int index, int n, qsizetype spaces)
    {
        qsizetype pos = 0;
        for (qsizetype k = 0; k <= spaces && index + k < n; ++k) {
            const QString& word = words[index + k];
            if (k > 0) {
                if (pos >= key.size() || key.at(pos) != QLatin1Char(' '))
                    return false;
                ++pos;
            }
            if (key.size() - pos < word.size() || key.mid(pos, word.size()) != word)
                return false;
            pos += word.size();
        }
        return pos == key.size();
    }

    // Code-unit order, inline: the keys are short, and this runs a score of times per look-up.
    int ordinal(QStringView a, QStringView b)
    {
        const qsizetype n = std::min(a.size(), b.size());
        const char16_t* pa = a.utf16();
        const char16_t* pb = b.utf16();
        for (qsizetype i = 0; i < n; ++i) {
            if (pa[i] != pb[i])
                return pa[i] < pb[i] ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }

} // namespace

int findKey(const QStringList& keys, QStringView key, int mode, int& first)
{
    const int count = int(keys.size());
    if (count == 0)
        return 0;
    // Three-way result: 0 match, -1 key sorts before the entry, 1 after it.
    auto probe = [&](int i) -> int {
        if (mode == 0)
            return ordinal(key, keys.at(i));
        const int c = compareAsList(key, keys.at(i));
        return (c == 0 || c == 2) ? 0 : c;
    };
    int hit = -1;
    const int last = count - 1;
    int c = probe(0);
    if (c == 0) {
        hit = 0;
    } else if (c < 0) {
        return 0;
    } else {
        c = probe(last);
        if (c == 0) {
            hit = last;
        } else if (c > 0) {
            return 0;
        } else {
            int low = 0;
            int high = last;
            while (high - low > 1) {
                const int mid = (low + high) / 2;
                c = probe(mid);
                if (c == 0) {
                    hit = mid;
                    break;
                }
                if (c > 0)
                    low = mid;
                else
                    high = mid;
            }
            if (hit < 0)
                return 0;
        }
    }
    // Index 0 has been looked at already, so the run never widens down to it.
    int low = hit;
    while (low > 1 && probe(low - 1) == 0)
        --low;
    int high = hit;
    while (high < last && probe(high + 1) == 0)
        ++high;
    first = low;
    return high - low + 1;
}

int findPhrase(const QStringList& keys, const QString* words, int index, int n, int& first)
{
    if (!words || index < 0 || index >= n)
        return 0;
    int start = 0;
    const int candidates = findKey(keys, words[index], 1, start);
    if (candidates <= 0)
        return candidates;
    int best = -1;
    int bestFirst = -1;
    int bestLast = -1;
    const qsizetype head = words[index].size();
    for (int i = start; i < start + candidates; ++i) {
        const QString& key = keys.at(i);
        // Keys of the run and the first word are prefixes of one another; only the word itself or
        // the word and a space can be the phrase, so most keys of a short word's run fail here.
        if (key.size() < head || (key.size() > head && key.at(head) != QLatin1Char(' ')))
            continue;
        if (!phraseEquals(key, words, index, n, key.count(QLatin1Char(' '))))
            continue;
        const int length = int(key.size());
        if (length > best) {
            best = length;
            bestFirst = i;
            bestLast = i;
        } else if (length == best) {
            bestLast = i;
        }
    }
    if (bestFirst < 0)
        return 0;
    first = bestFirst;
    return bestLast - bestFirst + 1;
}

QString withSeparator(const QString& directory)
{
    if (directory.isEmpty() || directory.endsWith(QLatin1Char('/')))
        return directory;
    if (directory.endsWith(QLatin1Char('\\')))
        return directory.left(directory.size() - 1) + QLatin1Char('/');
    return directory + QLatin1Char('/');
}

} // namespace qvr::dict
