/*
 * Cuts a text into words with their separators and finds a base form for each. PrepareWords() runs
 * the stages in order: CountWords() gives the array size, SplitWords() fills the arrays, and
 * FindBaseForms() reads those words and returns the joined forms for the frequency table. Counting
 * and splitting use the same delimiter table and the same word-start rule, so the count fits as
 * long as both get the same text.
 */
#include "WordRecords.h"

#include "QVR_TextCore.h"
#include "QVR_Word_Frequency.h"
#include "QVR_Word_Info.h"

#include <QHash>

#include <array>
#include <memory>

namespace Visual {

namespace {

    // isDelimeter takes a string; asking it once per possible unit keeps the per-character walk of a
    // megabyte text free of allocations.
    const std::array<bool, 65536>& delimiterTable()
    {
        // Built on the first call; initialisation of a local static is thread-safe, so both
        // workers can share the table.
        static const std::unique_ptr<std::array<bool, 65536>> table = [] {
            auto t = std::make_unique<std::array<bool, 65536>>();
            for (int c = 0; c < 65536; ++c)
                (*t)[size_t(c)] = isDelimeter(QString(QChar(char16_t(c))));
            return t;
        }();
        return *table;
    }

} // namespace

bool IsDelimiterUnit(char16_t c) { return delimiterTable()[c]; }

int CountWords(const QString& text, const Progress& progress)
{
    const auto& table = delimiterTable();
    const qsizetype length = text.size();
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    int n = 0;
    bool previousDelimiter = true;
    for (qsizetype i = 0; i < length; ++i) {
        // For 1000 units the step is 51, so reports come at 0, 51 and so on up to 969, which gives
        // 96.
        if (progress && CharacterReportDue(i, length))
            progress(int(i * 100 / (length + 1)));
        const bool delimiter = table[p[i]];
        if (previousDelimiter && !delimiter)
            ++n;
        previousDelimiter = delimiter;
    }
    return n;
}

void SplitWords(const QString& text, int n, WordRecords& records, const Progress& progress)
{
    records = WordRecords();
    records.words.resize(n);
    records.separators.resize(n);
    records.positions.resize(n);
    records.lengths.resize(n);
    const auto& table = delimiterTable();
    const qsizetype length = text.size();
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    int index = -1;
    int carriageReturns = 0;
    bool previousDelimiter = true;
    qsizetype wordStart = 0;
    qsizetype separatorStart = -1; // -1: the current word is still growing
    auto closeWord = [&](qsizetype end) {
        if (index < 0)
            return;
        // Still -1 only when the text ends inside a word; its separator is then empty.
        if (separatorStart < 0)
            separatorStart = end;
        records.words[index] = text.mid(wordStart, separatorStart - wordStart);
        records.separators[index] = text.mid(separatorStart, end - separatorStart);
        records.lengths[index] = int(separatorStart - wordStart);
    };
    for (qsizetype i = 0; i < length; ++i) {
        if (progress && CharacterReportDue(i, length))
            progress(int(100 + i * 200 / (length + 1)));
        const char16_t c = p[i];
        const bool delimiter = table[c];
        // The bound keeps index inside the arrays; if n is too small, the surplus text ends up in
        // the last separator.
        if (previousDelimiter && !delimiter && index + 1 < n) {
            closeWord(i);
            ++index;
            wordStart = i;
            separatorStart = -1;
            // In "ab\r\ncd", with CR and LF as delimiters, cd starts at unit 4 after one CR, so
            // its position is 3.
            records.positions[index] = int(i) - carriageReturns;
        } else if (delimiter && index >= 0 && separatorStart < 0) {
            separatorStart = i;
        }
        if (c == u'\r')
            ++carriageReturns;
        previousDelimiter = delimiter;
    }
    closeWord(length);
}

QString FindBaseForms(WordRecords& records, const QVR_Word_Info& wordInfo, const Progress& progress)
{
    const int n = records.size();
    records.baseForms.resize(n);
    records.partCodes.resize(n);
    QString all;
    all.reserve(n * 8);
    // A text repeats most of its words: each distinct word is analysed once.
    struct Analysis {
        QString form;
        int part = 0;
    };
    QHash<QString, Analysis> seen;
    QString form;
    int part = 0;
    for (int j = 0; j < n; ++j) {
        if (progress && WordReportDue(j, n))
            progress(300 + j * 100 / (n + 1));
        // Keyed by the exact spelling, so Кот and кот are looked up separately.
        auto it = seen.constFind(records.words[j]);
        if (it == seen.constEnd()) {
            const QString key = makeSimpleString(records.words[j]).trimmed();
            Analysis a;
            // form and part are copied only on a hit; a miss keeps the simplified word and part
            // code 0.
            if (wordInfo.Find(key, 1, &form, &part, nullptr, 1) >= 1) {
                a.form = form;
                a.part = part;
            } else {
                a.form = key;
            }
            it = seen.insert(records.words[j], a);
        }
        records.baseForms[j] = it->form;
        records.partCodes[j] = it->part;
        all += it->form;
        all += QLatin1Char(' ');
    }
    return all;
}

QString ToLf(const QString& text)
{
    QString out = text;
    // Pairs go first; otherwise the CR and LF of one break would become two line feeds.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QString ToCrLf(const QString& text)
{
    // Going through LF first keeps an existing CR LF from becoming CR CR LF.
    QString out = ToLf(text);
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out;
}

int PrepareWords(const QString& text, const QVR_Word_Info& wordInfo, bool countFrequencies,
    QVR_Word_Frequency& frequency, const Progress& progress, WordRecords& records)
{
    const int n = CountWords(text, progress);
    SplitWords(text, n, records, progress);
    const QString allBaseForms = FindBaseForms(records, wordInfo, progress);
    // With the flag off, frequency keeps whatever an earlier run left in it.
    if (countFrequencies)
        frequency.Set(allBaseForms);
    if (progress)
        progress(450);
    return n;
}

} // namespace Visual
