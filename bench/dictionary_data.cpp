/*
 * Builds a set of dictionary files from a vocabulary and a seeded random generator. Paradigms come
 * first, as lists of endings common in the vocabulary; stems are then cut from its words so that
 * stem plus ending gives a word back, and random stems fill the rest. The lists are written last,
 * as tab-separated Windows-1251 lines, with paradigms referred to by their zero-based position in
 * init_ends.list. All steps draw from the same generator in turn, so an added or moved draw
 * changes the data made after it.
 */
#include "dictionary_data.h"

#include "QVR_StringList.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr int kStems = 240000;
constexpr int kParadigms = 2300;
constexpr int kDescriptions = 500;
constexpr int kRusEngLines = 70000;

// Collects output in memory and writes it in blocks of a little over 4 MB. Once opening or writing
// fails, m_ok stays false, later blocks are dropped, and close() reports the failure.
class Writer {
public:
    explicit Writer(const QString& path)
        : m_file(path)
    {
        m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_buffer.reserve(1 << 22);
    }
    // Harmless after an explicit close(): the buffer is then empty and the file no longer open.
    ~Writer() { close(); }
    void line(const QString& text)
    {
        m_buffer += qvr::encodeWindows1251(text);
        m_buffer += "\r\n";
        if (m_buffer.size() > (1 << 22))
            flush();
    }
    // Already encoded bytes (the big file repeats a few thousand lines).
    void raw(const QByteArray& bytes)
    {
        m_buffer += bytes;
        if (m_buffer.size() > (1 << 22))
            flush();
    }
    bool close()
    {
        // Lines below the block size are still in memory here, so without this flush the end of
        // the file would be lost.
        flush();
        if (m_file.isOpen())
            m_file.close();
        return m_ok;
    }

private:
    void flush()
    {
        // A short write counts as a failure too.
        if (m_ok && !m_buffer.isEmpty())
            m_ok = m_file.write(m_buffer) == m_buffer.size();
        // Cleared even after a failure, so the buffer does not keep growing while the caller goes
        // on adding lines.
        m_buffer.clear();
    }
    QFile m_file;
    QByteArray m_buffer;
    bool m_ok = false;
};

// Accepts capitals only, so callers must convert to upper case first. Ё is tested by itself
// because U+0401 lies outside the А–Я range.
bool isCyrillicWord(const QString& w)
{
    if (w.size() < 2)
        return false;
    for (QChar c : w) {
        const char16_t u = c.unicode();
        if (!((u >= 0x0410 && u <= 0x042F) || u == 0x0401 || u == u'-'))
            return false;
    }
    return true;
}

// Uses one draw per letter. The alphabet leaves out Ё, Й, Ъ and Ь.
QString randomCyrillic(std::mt19937& rng, int length)
{
    static const QString letters = QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЫЭЮЯ");
    QString s;
    for (int i = 0; i < length; ++i)
        s += letters.at(int(rng() % unsigned(letters.size())));
    return s;
}

QStringList descriptionTexts()
{
    const QStringList pos { QStringLiteral("существительное"), QStringLiteral("прилагательное"),
        QStringLiteral("глагол, причастие, действительный залог"), QStringLiteral("глагол, деепричастие"),
        QStringLiteral("глагол"), QStringLiteral("числительное"), QStringLiteral("местоимение") };
    const QStringList cases { QStringLiteral("именительный падеж"), QStringLiteral("родительный падеж"),
        QStringLiteral("дательный падеж"), QStringLiteral("винительный падеж"), QStringLiteral("творительный падеж"),
        QStringLiteral("предложный падеж") };
    const QStringList genders { QStringLiteral("мужской род"), QStringLiteral("женский род"),
        QStringLiteral("средний род") };
    const QStringList numbers { QStringLiteral("единственное число"), QStringLiteral("множественное число") };
    const QStringList tenses { QStringLiteral("настоящее время, изъявительное наклонение"),
        QStringLiteral("прошедшее время, изъявительное наклонение"),
        QStringLiteral("будущее время, изъявительное наклонение") };
    QStringList out;
    for (const QString& p : pos)
        for (const QString& c : cases)
            for (const QString& g : genders)
                for (const QString& n : numbers)
                    for (const QString& t : tenses) {
                        // The lists allow 7 × 6 × 3 × 2 × 3 = 756 combinations, and the cap keeps
                        // the first 500. Each part of speech has 108, so the fifth stops after 68
                        // and the last two do not appear.
                        if (out.size() < kDescriptions)
                            out.append(p + QStringLiteral(", ") + c + QStringLiteral(", ") + g + QStringLiteral(", ")
                                + n + QStringLiteral(", ") + t);
                    }
    return out;
}

} // namespace

bool writeSyntheticDataDirectory(const QString& dir, const QStringList& vocabulary)
{
    // Creates dir and both filter levels in one call; Writer opens files but makes no directories.
    QDir().mkpath(dir + QStringLiteral("/teamfilter/Разное"));
    // The fixed seed makes runs with the same vocabulary produce the same data.
    std::mt19937 rng(20261218);

    // Candidate endings: the most frequent 0–3 letter word ends of the vocabulary.
    QStringList words;
    for (const QString& w : vocabulary) {
        const QString upper = w.toUpper();
        if (isCyrillicWord(upper))
            words.append(upper);
    }
    QHash<QString, int> suffixCount;
    // The bound on k leaves at least one letter for the stem. ДОМА counts the empty ending, А, МА
    // and ОМА.
    for (const QString& w : std::as_const(words))
        for (int k = 0; k <= 3 && k < w.size(); ++k)
            ++suffixCount[w.right(k)];
    std::vector<std::pair<int, QString>> bySize;
    // Negated counts put the most frequent ending first in an ascending sort. Ties fall back to
    // the text, so the result does not depend on the hash's iteration order.
    for (auto it = suffixCount.cbegin(); it != suffixCount.cend(); ++it)
        bySize.emplace_back(-it.value(), it.key());
    std::sort(bySize.begin(), bySize.end());
    QStringList pool;
    for (size_t i = 0; i < bySize.size() && pool.size() < 400; ++i)
        pool.append(bySize[i].second);
    // Without a usable word, one empty ending keeps the modulo by the pool size below from
    // dividing by zero.
    if (pool.isEmpty())
        pool.append(QString());

    // Paradigms of 1…33 endings (mean ~17); some endings repeat inside one paradigm, as real
    // case forms do.
    std::vector<QStringList> paradigms(kParadigms);
    std::map<QString, std::vector<int>> paradigmsWith;
    for (int p = 0; p < kParadigms; ++p) {
        const int n = 1 + int(rng() % 33);
        QStringList& endings = paradigms[size_t(p)];
        for (int e = 0; e < n; ++e) {
            // Skewed towards the common endings.
            const unsigned r = rng() % unsigned(pool.size());
            // Squaring pulls draws to the front: in a pool of 400, r = 200 picks index 100 and r =
            // 399 picks 398, so half the draws fall in the first quarter and the index stays in
            // range.
            endings.append(pool.at(int(r * r / unsigned(pool.size()))));
        }
        // An ending repeated in a paradigm enters that paradigm again, which makes it
        // proportionally more likely to be picked for a stem.
        for (const QString& e : std::as_const(endings))
            paradigmsWith[e].push_back(p);
    }

    // Stems from the vocabulary first, then random ones up to the full count.
    std::vector<std::pair<QString, int>> stems;
    QSet<QString> seen;
    for (const QString& w : std::as_const(words)) {
        const int k = int(rng() % 4);
        // Cutting the whole word away would leave an empty stem.
        if (k >= w.size())
            continue;
        const QString ending = w.right(k);
        auto it = paradigmsWith.find(ending);
        // Endings that no paradigm holds are passed over, since the word could not be rebuilt from
        // its stem.
        if (it == paradigmsWith.end())
            continue;
        // Any paradigm listed here holds the ending: ДОМА cut by one letter gives stem ДОМ and a
        // paradigm with А, which together form the word again.
        const int p = it->second[rng() % it->second.size()];
        const QString stem = w.left(w.size() - k);
        // The paradigm number is below 2,300 and fits one UTF-16 unit, so appending it gives a
        // distinct key for each stem and paradigm pair. The same stem may still occur with several
        // paradigms.
        if (!seen.contains(stem + QChar(p))) {
            seen.insert(stem + QChar(p));
            stems.emplace_back(stem, p);
        }
        // At most half the stems come from the vocabulary; the random ones below make up the rest.
        if (int(stems.size()) >= kStems / 2)
            break;
    }
    // A repeated pair adds nothing and is drawn again, so the loop ends with exactly kStems
    // distinct pairs.
    while (int(stems.size()) < kStems) {
        // Real dictionaries have few short stems (302 of one letter in 240,000).
        const QString stem = randomCyrillic(rng, 4 + int(rng() % 8));
        const int p = int(rng() % kParadigms);
        if (!seen.contains(stem + QChar(p))) {
            seen.insert(stem + QChar(p));
            stems.emplace_back(stem, p);
        }
    }
    // Orders by stem, then by paradigm. As the pairs are unique there are no ties, and the order
    // is fully determined.
    std::sort(stems.begin(), stems.end(), [](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first);
        return c != 0 ? c < 0 : a.second < b.second;
    });

    const QStringList texts = descriptionTexts();
    // Each paradigm's description line is encoded once here and then copied for each stem that
    // uses it.
    std::vector<QByteArray> padsLine(kParadigms);
    for (int p = 0; p < kParadigms; ++p) {
        QStringList infos;
        // One text per ending, in the order of the endings. With 500 texts, paradigm 2 and ending
        // 3 take index 62 + 51 = 113; the modulo wraps larger sums.
        for (int e = 0; e < paradigms[size_t(p)].size(); ++e)
            infos.append(texts.at(int((unsigned(p) * 31u + unsigned(e) * 17u) % unsigned(texts.size()))));
        padsLine[size_t(p)] = qvr::encodeWindows1251(infos.join(QLatin1Char('\t'))) + "\r\n";
    }

    bool ok = true;
    {
        Writer ends(dir + QStringLiteral("/init_ends.list"));
        for (const QStringList& endings : paradigms)
            ends.line(endings.join(QLatin1Char('\t')));
        // Closed by hand because the destructor would discard the result.
        ok &= ends.close();
    }
    {
        Writer parts(dir + QStringLiteral("/init_parts.list"));
        const QStringList names { QStringLiteral("существительное"), QStringLiteral("прилагательное"),
            QStringLiteral("глагол"), QStringLiteral("местоимение"), QStringLiteral("союз"), QStringLiteral("частица"),
            QStringLiteral("междометие"), QStringLiteral("числительное"), QStringLiteral("наречие"),
            QStringLiteral("предлог") };
        for (int i = 0; i < 40; ++i)
            parts.line(names.at(i % names.size()) + QStringLiteral(", разряд ") + QString::number(i));
        ok &= parts.close();
    }
    {
        Writer stemFile(dir + QStringLiteral("/init_words.list"));
        Writer pads(dir + QStringLiteral("/init_pads.list"));
        // Both files are written in step: line i of init_pads.list describes the stem on line i of
        // init_words.list. Skipping a line in one would shift all later descriptions.
        for (size_t i = 0; i < stems.size(); ++i) {
            const int p = stems[i].second;
            // The remainder keeps the part number within the 40 lines of init_parts.list: paradigm
            // 45 gives the fields 45, 5 and 0 after the stem.
            stemFile.line(stems[i].first + QLatin1Char('\t') + QString::number(p) + QLatin1Char('\t')
                + QString::number(p % 40) + QStringLiteral("\t0"));
            pads.raw(padsLine[size_t(p)]);
        }
        ok &= stemFile.close();
        ok &= pads.close();
    }
    {
        Writer rusEng(dir + QStringLiteral("/rus-eng.list"));
        for (int i = 0; i < kRusEngLines; ++i) {
            // Vocabulary words come first, in order and possibly repeated; past their end the keys
            // are random words of 4 to 10 letters.
            const QString key = i < words.size() ? words.at(i).toLower() : randomCyrillic(rng, 4 + i % 7).toLower();
            rusEng.line(key + QStringLiteral("\ttranslation ") + QString::number(i));
        }
        ok &= rusEng.close();
    }
    // Writes a file name followed by its keys on each line. With no words, the divisor becomes 1
    // and value() returns an empty key instead of reading out of range.
    auto valueKeys = [&](const QString& name, int lines, int keysPerLine) {
        Writer w(dir + QLatin1Char('/') + name);
        for (int i = 0; i < lines; ++i) {
            QString line = QStringLiteral("file") + QString::number(i) + QStringLiteral(".jpg");
            for (int k = 0; k < keysPerLine; ++k)
                line += QLatin1Char('\t') + words.value(int(rng() % unsigned(std::max<qsizetype>(words.size(), 1))));
            w.line(line);
        }
        ok &= w.close();
    };
    valueKeys(QStringLiteral("pictures.list"), 1540, 2);
    valueKeys(QStringLiteral("sounds.list"), 500, 2);
    valueKeys(QStringLiteral("links.list"), 1000, 1);
    valueKeys(QStringLiteral("geo.list"), 4500, 1);
    valueKeys(QStringLiteral("backgrounds.list"), 200, 5);
    valueKeys(QStringLiteral("music.list"), 41, 10);
    {
        Writer abbrev(dir + QStringLiteral("/abbrev.list"));
        for (int i = 0; i < 3000; ++i)
            abbrev.line(randomCyrillic(rng, 2 + i % 3) + QStringLiteral("\tрасшифровка ") + QString::number(i));
        ok &= abbrev.close();
    }
    // Unlike valueKeys, each field here is a lower-case word. Members are drawn independently, so
    // a group may repeat one.
    auto groups = [&](const QString& name, int lines, int perLine) {
        Writer w(dir + QLatin1Char('/') + name);
        for (int i = 0; i < lines; ++i) {
            QStringList group;
            for (int k = 0; k < perLine; ++k)
                group.append(words.value(int(rng() % unsigned(std::max<qsizetype>(words.size(), 1)))).toLower());
            w.line(group.join(QLatin1Char('\t')));
        }
        ok &= w.close();
    };
    groups(QStringLiteral("synonyms.list"), 14666, 5);
    groups(QStringLiteral("paronyms.list"), 300, 2);
    groups(QStringLiteral("antonyms.list"), 1429, 2);
    for (int f = 0; f < 30; ++f) {
        // The first 20 files go to the top filter directory and the last 10 to the nested one.
        Writer w(dir + (f < 20 ? QStringLiteral("/teamfilter/") : QStringLiteral("/teamfilter/Разное/"))
            + QStringLiteral("Тема") + QString::number(f) + QStringLiteral(".txt"));
        for (int i = 0; i < 400; ++i)
            w.line(words.value(int(rng() % unsigned(std::max<qsizetype>(words.size(), 1)))).toLower());
        ok &= w.close();
    }
    return ok;
}
