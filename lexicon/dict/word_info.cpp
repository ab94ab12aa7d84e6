#include "QVR_Word_Info.h"

#include "QVR_StringList.h"
#include "QVR_TextCore.h"
#include "description_table.h"
#include "sorted_search.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kMaxFields = 100;
constexpr qsizetype kStackWord = 64;

const QChar kTab = QLatin1Char('\t');

int toNumber(const QString& s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v : 0;
}

// Upper case without touching the heap for ordinary words: ASCII, Latin-1 and Cyrillic have no
// special (length-changing) case mappings except ß, so the per-character mapping equals the full
// one there; anything else goes through QString::toUpper.
QStringView upperCase(const QString& word, char16_t* buffer, QString& fallback)
{
    if (word.size() <= kStackWord) {
        bool simple = true;
        for (qsizetype i = 0; i < word.size() && simple; ++i) {
            const char16_t c = word.at(i).unicode();
            if (c < 0x80)
                buffer[i] = (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
            else if ((c >= 0xC0 && c <= 0xFF && c != 0xDF) || (c >= 0x0400 && c <= 0x052F))
                buffer[i] = QChar::toUpper(c);
            else
                simple = false;
        }
        if (simple)
            return QStringView(buffer, word.size());
    }
    fallback = word.toUpper();
    return fallback;
}

// Equality of short strings without a library call.
bool sameText(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (pa[i] != pb[i])
            return false;
    }
    return true;
}

// FNV-1a, in steps: the look-ups hash every prefix of a word with one step each.
constexpr quint32 kHashStart = 2166136261u;
constexpr quint32 hashStep(quint32 h, QChar c) { return (h ^ c.unicode()) * 16777619u; }
constexpr quint32 hashFinish(quint32 h) { return h ^ (h >> 15); }

quint32 stemHash(QStringView s)
{
    quint32 h = kHashStart;
    for (QChar c : s)
        h = hashStep(h, c);
    return hashFinish(h);
}

// stem + ending into a result slot: one allocation at most, none when the caller passes a slot
// again that still has room.
void assignForm(QString& slot, QStringView stem, const QString& ending)
{
    const qsizetype total = stem.size() + ending.size();
    if (slot.isDetached() && slot.capacity() >= total) {
        slot.resize(0);
        slot.append(stem);
        slot.append(ending);
        return;
    }
    QString form(total, Qt::Uninitialized);
    std::copy(stem.begin(), stem.end(), form.begin());
    std::copy(ending.begin(), ending.end(), form.begin() + stem.size());
    slot = std::move(form);
}

} // namespace

QVR_Word_Info::QVR_Word_Info() = default;

QVR_Word_Info::~QVR_Word_Info() { Clear(); }

void QVR_Word_Info::Clear()
{
    words.Clear();
    loaded = false;
    paradigmOf.clear();
    partOf.clear();
    thirdOf.clear();
    endingsStart.clear();
    endingsCount.clear();
    infoStart.clear();
    infoCount.clear();
    partCodes.clear();
    endings.clear();
    infos.clear();
    m_stemSlots.clear();
    m_stemsSorted = false;
    m_longestStem = 0;
    m_longestEnding = 0;
}

int QVR_Word_Info::findStem(QStringView s, int& first) const { return findStem(s, stemHash(s), first); }

int QVR_Word_Info::findStem(QStringView s, quint32 hash, int& first) const
{
    if (m_stemSlots.isEmpty())
        return 0;
    const quint32 mask = quint32(m_stemSlots.size() - 1);
    for (quint32 i = hash & mask;; i = (i + 1) & mask) {
        const quint64 slot = m_stemSlots.at(i);
        if (slot == 0)
            return 0;
        if (quint32(slot >> 32) != hash)
            continue;
        const int entry = int(quint32(slot) - 1);
        if (!sameText(words.keys.at(entry), s))
            continue;
        // A file out of order is searched by bisection, as the list does, with what it then misses.
        if (!m_stemsSorted)
            return words.FindExact(s, first);
        // In a sorted file the index holds the first of each run of equal stems: the same run
        // the bisection widens to.
        int n = 1;
        while (entry + n < words.count && sameText(words.keys.at(entry + n), s))
            ++n;
        first = entry;
        return n;
    }
}

int QVR_Word_Info::Load(const QString& directory)
{
    // A failed load never leaves half-built arrays behind for the look-ups to trip over.
    Clear();
    const QString dir = qvr::dict::withSeparator(directory);
    if (words.Load(
            dir + QStringLiteral("init_words.list"), QStringLiteral("Key-Value"), false, qvr::TextEncoding::Windows1251)
        != 0) {
        Clear();
        return -1;
    }

    const int n = words.count;
    paradigmOf.resize(n);
    partOf.resize(n);
    thirdOf.resize(n);
    const QString tab(kTab);
    QString fields[3];
    for (int i = 0; i < n; ++i) {
        if (explode(tab, words.values.at(i), fields, 3) == 3) {
            paradigmOf[i] = toNumber(fields[0]);
            partOf[i] = toNumber(fields[1]);
            thirdOf[i] = toNumber(fields[2]);
        }
    }

    QStringList lines;
    if (!qvr::loadStringList(lines, dir + QStringLiteral("init_ends.list"), qvr::TextEncoding::Detect)) {
        Clear();
        return -2;
    }
    endingsStart.reserve(lines.size());
    endingsCount.reserve(lines.size());
    QString items[kMaxFields];
    for (const QString& line : std::as_const(lines)) {
        const int got = explode(tab, line, items, kMaxFields);
        endingsStart.append(int(endings.size()));
        endingsCount.append(got);
        for (int k = 0; k < got; ++k)
            endings.append(std::move(items[k]));
    }

    if (!qvr::loadStringList(lines, dir + QStringLiteral("init_parts.list"), qvr::TextEncoding::Detect)) {
        Clear();
        return -3;
    }
    partCodes.reserve(lines.size());
    for (const QString& line : std::as_const(lines)) {
        int code = 0;
        for (int k = 1; k <= 10 && code == 0; ++k) {
            if (line.contains(PartTranslate(k)))
                code = k;
        }
        partCodes.append(code);
    }

    qvr::dict::FieldTable pads;
    if (!qvr::dict::readFieldTable(dir + QStringLiteral("init_pads.list"), kMaxFields, pads, &paradigmOf)) {
        Clear();
        return -4;
    }
    infoStart = std::move(pads.start);
    infoCount = std::move(pads.count);
    infos = std::move(pads.fields);

    m_stemsSorted = true;
    for (int i = 1; i < n && m_stemsSorted; ++i)
        m_stemsSorted = words.keys.at(i - 1) <= words.keys.at(i);
    qsizetype slotCount = 16;
    while (slotCount < 2 * qsizetype(n))
        slotCount *= 2;
    m_stemSlots.fill(0, slotCount);
    const quint32 mask = quint32(slotCount - 1);
    for (int i = 0; i < n; ++i) {
        if (m_stemsSorted && i > 0 && words.keys.at(i) == words.keys.at(i - 1))
            continue;
        const QString& stem = words.keys.at(i);
        const quint32 hash = stemHash(stem);
        quint32 h = hash & mask;
        // A stem already held is not added again: findStem only needs to know one exists, and
        // copies of one stem in an unsorted file would otherwise share one ever longer probe chain.
        bool held = false;
        while (!held && m_stemSlots.at(h) != 0) {
            const quint64 slot = m_stemSlots.at(h);
            held = quint32(slot >> 32) == hash && sameText(words.keys.at(int(quint32(slot) - 1)), stem);
            if (!held)
                h = (h + 1) & mask;
        }
        if (!held)
            m_stemSlots[h] = quint64(hash) << 32 | quint32(i + 1);
    }
    for (int i = 0; i < n; ++i)
        m_longestStem = std::max(m_longestStem, words.keys.at(i).size());
    for (const QString& e : std::as_const(endings))
        m_longestEnding = std::max(m_longestEnding, e.size());

    loaded = true;
    return 0;
}

// One walk over the stems of a word, longest first, shared by Find and GetAllForms. visit is
// called for every (stem length, entry, ending) that rebuilds the word and returns false to stop.
template <typename Visit> void QVR_Word_Info::walkAnalyses(QStringView upper, bool allEndings, Visit&& visit) const
{
    // Only lengths where both the stem and the rest can exist: the same analyses as trying every
    // length, without the quadratic cost of hashing every prefix of a very long word.
    const qsizetype top = std::min(upper.size(), m_longestStem);
    const qsizetype bottom = std::max<qsizetype>(1, upper.size() - m_longestEnding);
    if (top < bottom)
        return;
    // The hash of every prefix in one pass: a file with a very long stem and a very long ending
    // would otherwise make each of a long word's lengths hash its whole prefix again.
    quint32 onStack[kStackWord];
    std::vector<quint32> onHeap;
    quint32* prefixHash = onStack;
    if (top > kStackWord) {
        onHeap.resize(size_t(top));
        prefixHash = onHeap.data();
    }
    quint32 h = kHashStart;
    for (qsizetype i = 0; i < top; ++i) {
        h = hashStep(h, upper[i]);
        prefixHash[i] = h;
    }
    for (qsizetype length = top; length >= bottom; --length) {
        const QStringView stem = upper.left(length);
        int first = 0;
        const int found = findStem(stem, hashFinish(prefixHash[length - 1]), first);
        if (found <= 0)
            continue;
        const QStringView rest = upper.mid(length);
        bool any = false;
        for (int j = first; j < first + found; ++j) {
            const int p = paradigmOf.at(j);
            if (p < 0 || p >= endingsStart.size())
                continue;
            const int start = endingsStart.at(p);
            const int endingCount = endingsCount.at(p);
            for (int e = 0; e < endingCount; ++e) {
                if (!sameText(rest, endings.at(start + e)))
                    continue;
                any = true;
                if (!visit(length, j, p, e))
                    return;
                if (!allEndings)
                    break;
            }
        }
        if (firstStemOnly >= 1 && any)
            return;
    }
}

int QVR_Word_Info::partCodeOf(int entry) const
{
    const int line = partOf.at(entry);
    return line >= 0 && line < partCodes.size() ? partCodes.at(line) : 0;
}

int QVR_Word_Info::Find(const QString& word, int mode, QString* forms, int* parts, QString* descriptions, int max) const
{
    if (!loaded)
        return -1;
    if (!forms || max < 1)
        return 0;
    char16_t buffer[kStackWord];
    QString fallback;
    const QStringView upper = upperCase(word, buffer, fallback);
    int n = 0;
    walkAnalyses(upper, mode == 2, [&](qsizetype length, int j, int p, int e) {
        assignForm(forms[n], upper.left(length), endings.at(endingsStart.at(p)));
        if ((mode == 1 || mode == 2) && parts)
            parts[n] = partCodeOf(j);
        if (mode == 2 && descriptions) {
            const bool known = j < infoStart.size() && e < infoCount.at(j);
            descriptions[n] = known ? infos.at(infoStart.at(j) + e) : QString();
        }
        return ++n < max;
    });
    return n;
}

int QVR_Word_Info::GetAllForms(
    const QString& word, int mode, QString* forms, int* parts, QString* descriptions, int max) const
{
    if (!loaded)
        return -1;
    if (!forms || max < 1)
        return 0;
    char16_t buffer[kStackWord];
    QString fallback;
    const QStringView upper = upperCase(word, buffer, fallback);
    int n = 0;
    walkAnalyses(upper, false, [&](qsizetype length, int j, int p, int) {
        const QStringView stem = upper.left(length);
        const int start = endingsStart.at(p);
        const int code = partCodeOf(j);
        const int known = j < infoStart.size() ? infoCount.at(j) : 0;
        for (int e = 0; e < endingsCount.at(p) && n < max; ++e, ++n) {
            assignForm(forms[n], stem, endings.at(start + e));
            if ((mode == 1 || mode == 2) && parts)
                parts[n] = code;
            if (mode == 2 && descriptions)
                descriptions[n] = e < known ? infos.at(infoStart.at(j) + e) : QString();
        }
        return false;
    });
    return n;
}
