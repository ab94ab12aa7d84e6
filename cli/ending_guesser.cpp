#include "ending_guesser.h"

#include "QVR_Word_Info.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <random>
#include <utility>

namespace qvr::cli {

namespace {

    // Suffixes are packed six bits a letter; a transform takes the low bits of an index key.
    constexpr int kMaxSuffix = 6;
    constexpr int kTransformBits = 28;
    constexpr std::uint64_t kTransformMask = (std::uint64_t(1) << kTransformBits) - 1;

    // 1..33 for the upper-case Russian letters, 0 for anything else.
    int letterCode(char16_t c)
    {
        if (c >= 0x0410 && c <= 0x042F)
            return c - 0x0410 + 1;
        if (c == 0x0401)
            return 33;
        return 0;
    }

    bool allLetters(QStringView s)
    {
        for (QChar c : s) {
            if (letterCode(c.unicode()) == 0)
                return false;
        }
        return true;
    }

    // The letters of s in order, each a base-64 digit; empty gives 0. s must be all letters.
    std::uint64_t pack(QStringView s)
    {
        std::uint64_t v = 0;
        for (QChar c : s)
            v = v << 6 | std::uint64_t(letterCode(c.unicode()));
        return v;
    }

    bool validParadigm(const QVR_Word_Info& m, int p)
    {
        return p >= 0 && p < m.endingsStart.size() && m.endingsCount.at(p) > 0
            && m.endingsStart.at(p) + m.endingsCount.at(p) <= m.endings.size();
    }

    bool marked(const std::vector<bool>* marks, int entry, bool otherwise)
    {
        return marks && size_t(entry) < marks->size() ? (*marks)[size_t(entry)] : otherwise;
    }

} // namespace

void EndingGuesser::build(const QVR_Word_Info& m, const std::vector<bool>* excluded)
{
    m_suffixes.clear();
    m_rules.clear();
    m_cuts.clear();
    m_adds.clear();
    const int longest = std::clamp(m_options.longestSuffix, 1, kMaxSuffix);

    // Every ending of every paradigm becomes "cut so many letters, append the initial ending";
    // paradigms that differ elsewhere share these.
    QHash<QPair<int, QString>, std::uint32_t> transformIds;
    std::vector<std::uint32_t> transformOf(size_t(m.endings.size()), 0);
    std::vector<bool> usable(size_t(m.endings.size()), false); // letters only, first of equal endings
    for (int p = 0; p < m.endingsStart.size(); ++p) {
        if (!validParadigm(m, p))
            continue;
        const int start = m.endingsStart.at(p);
        const QString& initial = m.endings.at(start);
        for (int e = 0; e < m.endingsCount.at(p); ++e) {
            const QString& ending = m.endings.at(start + e);
            if (ending.size() > longest || !allLetters(ending))
                continue;
            bool repeated = false;
            for (int f = 0; f < e && !repeated; ++f)
                repeated = m.endings.at(start + f) == ending;
            if (repeated)
                continue;
            const QPair<int, QString> key(int(ending.size()), initial);
            auto it = transformIds.constFind(key);
            if (it == transformIds.constEnd()) {
                it = transformIds.insert(key, std::uint32_t(m_cuts.size()));
                m_cuts.push_back(int(ending.size()));
                m_adds.push_back(initial);
            }
            transformOf[size_t(start + e)] = *it;
            usable[size_t(start + e)] = true;
        }
    }

    // Entries grouped by paradigm and sorted by the last letters of their stems read backwards:
    // the stems of one paradigm that end alike are then neighbours, and each shared stem end is
    // counted once rather than once per form. A key holds the paradigm above the last five
    // letters, the last one highest; a shorter stem has zeros for the letters it lacks.
    constexpr int kTailLetters = kMaxSuffix - 1;
    std::vector<std::uint64_t> order; // paradigm << 30 | reversed tail, entries in the same order
    std::vector<int> entryOf;
    {
        std::vector<std::pair<std::uint64_t, int>> keyed;
        keyed.reserve(size_t(m.words.count));
        for (int j = 0; j < m.words.count && j < m.paradigmOf.size(); ++j) {
            if (excluded && size_t(j) < excluded->size() && (*excluded)[size_t(j)])
                continue;
            const QString& stem = m.words.keys.at(j);
            const int p = m.paradigmOf.at(j);
            if (!validParadigm(m, p) || !allLetters(stem))
                continue;
            std::uint64_t tail = 0;
            for (int k = 0; k < kTailLetters; ++k) {
                const int code = k < stem.size() ? letterCode(stem.at(stem.size() - 1 - k).unicode()) : 0;
                tail |= std::uint64_t(code) << (6 * (kTailLetters - 1 - k));
            }
            keyed.emplace_back(std::uint64_t(p) << (6 * kTailLetters) | tail, j);
        }
        std::sort(keyed.begin(), keyed.end());
        order.reserve(keyed.size());
        entryOf.reserve(keyed.size());
        for (const auto& [key, j] : keyed) {
            order.push_back(key);
            entryOf.push_back(j);
        }
    }
    const auto paradigmOfKey = [](std::uint64_t key) { return int(key >> (6 * kTailLetters)); };
    // The key bits of the last t letters, and whether the stem has t letters at all.
    const auto tailBits = [](std::uint64_t key, int t) {
        return t == 0 ? 0 : (key >> (6 * (kTailLetters - t))) & ((std::uint64_t(1) << (6 * t)) - 1);
    };
    const auto hasLetters
        = [](std::uint64_t key, int t) { return t == 0 || ((key >> (6 * (kTailLetters - t))) & 63) != 0; };

    struct Vote {
        std::uint64_t key; // suffix << kTransformBits | transform
        std::uint32_t stems;
    };
    std::vector<Vote> votes;
    size_t groupStart = 0;
    while (groupStart < order.size()) {
        const int p = paradigmOfKey(order[groupStart]);
        size_t groupEnd = groupStart;
        while (groupEnd < order.size() && paradigmOfKey(order[groupEnd]) == p)
            ++groupEnd;
        const int start = m.endingsStart.at(p);
        for (int t = 0; t < longest && t <= kTailLetters; ++t) {
            // Runs of stems sharing their last t letters: each run votes for every ending that
            // fits into the indexed length after those t letters.
            size_t i = groupStart;
            while (i < groupEnd) {
                if (!hasLetters(order[i], t)) {
                    ++i;
                    continue;
                }
                const std::uint64_t bits = tailBits(order[i], t);
                size_t k = i + 1;
                while (k < groupEnd && hasLetters(order[k], t) && tailBits(order[k], t) == bits)
                    ++k;
                const std::uint64_t tail = pack(QStringView(m.words.keys.at(entryOf[i])).right(t));
                const std::uint32_t stems = std::uint32_t(k - i);
                for (int e = 0; e < m.endingsCount.at(p); ++e) {
                    if (!usable[size_t(start + e)])
                        continue;
                    const QString& ending = m.endings.at(start + e);
                    const qsizetype length = t + ending.size();
                    if (length < 1 || length > longest)
                        continue;
                    const std::uint64_t suffix = tail << (6 * ending.size()) | pack(ending);
                    votes.push_back({ suffix << kTransformBits | transformOf[size_t(start + e)], stems });
                }
                i = k;
            }
        }
        groupStart = groupEnd;
    }

    std::sort(votes.begin(), votes.end(), [](const Vote& a, const Vote& b) { return a.key < b.key; });
    // A transform keeps a word ending in suffix as it is when what it cuts is what it appends.
    const auto keepsWord = [this](std::uint64_t suffix, std::uint32_t transform) {
        const int cut = m_cuts[transform];
        const QString& add = m_adds[transform];
        return add.size() == cut && (cut == 0 || (suffix & ((std::uint64_t(1) << (6 * cut)) - 1)) == pack(add));
    };
    size_t i = 0;
    while (i < votes.size()) {
        const std::uint64_t suffix = votes[i].key >> kTransformBits;
        Rule best { 0, 0, 0 };
        while (i < votes.size() && votes[i].key >> kTransformBits == suffix) {
            const std::uint64_t key = votes[i].key;
            std::uint32_t sum = 0;
            while (i < votes.size() && votes[i].key == key)
                sum += votes[i++].stems;
            const auto transform = std::uint32_t(key & kTransformMask);
            if (keepsWord(suffix, transform))
                best.keepVotes += sum;
            if (sum > best.votes)
                best = { transform, sum, best.keepVotes };
        }
        m_suffixes.push_back(suffix);
        m_rules.push_back(best);
    }
}

QString EndingGuesser::guess(QStringView word, int* matched) const
{
    if (matched)
        *matched = 0;
    if (word.size() < m_options.minWordLength || m_suffixes.empty())
        return QString();
    const QString upper = word.toString().toUpper();
    if (upper.size() != word.size() || !allLetters(upper))
        return QString();
    const qsizetype longest = std::min<qsizetype>(std::clamp(m_options.longestSuffix, 1, kMaxSuffix), upper.size());
    for (qsizetype k = longest; k >= 1; --k) {
        const std::uint64_t suffix = pack(QStringView(upper).right(k));
        const auto it = std::lower_bound(m_suffixes.begin(), m_suffixes.end(), suffix);
        if (it == m_suffixes.end() || *it != suffix)
            continue;
        const Rule& rule = m_rules[size_t(it - m_suffixes.begin())];
        if (rule.votes < std::uint32_t(std::max(1, m_options.minStems)))
            continue;
        const bool keep = m_options.keepShare > 0 && rule.keepVotes >= std::uint32_t(std::max(1, m_options.minStems))
            && double(rule.keepVotes) >= m_options.keepShare * double(rule.votes);
        const qsizetype kept = upper.size() - m_cuts[rule.transform];
        if (!keep && kept < m_options.minStemLength)
            continue;
        if (matched)
            *matched = int(k);
        return keep ? upper : upper.left(kept) + m_adds[rule.transform];
    }
    return QString();
}

HeldOutResult evaluateHeldOut(const QVR_Word_Info& m, int sampleSize, std::uint32_t seed,
    const EndingGuesser::Options& options, const std::vector<bool>* sampleFrom, const std::vector<bool>* indexFrom)
{
    HeldOutResult result;
    const int entries = std::min<int>(m.words.count, int(m.paradigmOf.size()));
    if (!m.loaded || entries == 0)
        return result;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> anyEntry(0, entries - 1);
    std::vector<bool> excluded(size_t(entries), false);
    for (int j = 0; j < entries; ++j)
        excluded[size_t(j)] = !marked(indexFrom, j, true);
    struct Sample {
        QString form;
        QString initial;
    };
    std::vector<Sample> samples;
    QHash<QString, QList<int>> byInitial;
    for (int j = 0; j < entries; ++j) {
        const int p = m.paradigmOf.at(j);
        if (validParadigm(m, p))
            byInitial[m.words.keys.at(j) + m.endings.at(m.endingsStart.at(p))].append(j);
    }
    for (int attempt = 0; int(samples.size()) < sampleSize && attempt < 50 * sampleSize; ++attempt) {
        const int j = anyEntry(random);
        const int p = m.paradigmOf.at(j);
        const QString& stem = m.words.keys.at(j);
        if (excluded[size_t(j)] || !validParadigm(m, p) || !allLetters(stem) || !marked(sampleFrom, j, true))
            continue;
        const int start = m.endingsStart.at(p);
        const int e = std::uniform_int_distribution<int>(0, m.endingsCount.at(p) - 1)(random);
        const QString form = stem + m.endings.at(start + e);
        if (!allLetters(form))
            continue;
        // Every entry of this stem, and every entry of the same initial form (a lexeme whose
        // stem alternates is stored as several entries), leaves the index, so neither a homonym
        // nor the rest of the lexeme gives the answer away.
        const QString initial = stem + m.endings.at(start);
        int first = j;
        const int count = m.findStem(stem, first);
        for (int k = first; k < first + count && k < entries; ++k)
            excluded[size_t(k)] = true;
        for (int k : std::as_const(byInitial)[initial])
            excluded[size_t(k)] = true;
        excluded[size_t(j)] = true;
        samples.push_back({ form, initial });
    }

    EndingGuesser guesser(options);
    guesser.build(m, &excluded);
    QString forms[100];
    for (const Sample& s : samples) {
        ++result.sampled;
        const QString guessed = guesser.guess(s.form);
        if (guessed.isEmpty())
            continue;
        ++result.answered;
        const int n = m.Find(s.form, 0, forms, nullptr, nullptr, 100);
        if (std::find(forms, forms + std::max(n, 0), guessed) != forms + std::max(n, 0))
            ++result.agreeing;
        if (guessed == s.initial)
            ++result.exact;
    }
    return result;
}

} // namespace qvr::cli
