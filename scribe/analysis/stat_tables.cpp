/*
 * Counts the symbols, words, lines, bigrams or trigrams of a text and writes them as rows of a
 * grid. Except for symbols, the items are gathered in an array and sorted so that equal ones
 * become neighbours, and each run of equals then gives one row with its length as the count. The
 * symbol table instead has a fixed row for each byte value. Rows come out in item or byte order;
 * ordering by frequency is a separate step. Counts and percentages are stored as text.
 */
#include "stat_tables.h"

#include "QVR_StringList.h"
#include "QVR_TextCore.h"

#include <array>
#include <vector>

namespace qvr::analysis {

namespace {

    QStringList headersOf(StatTable table)
    {
        QStringList out;
        for (const StatColumn& c : statColumns(table))
            out.append(c.header);
        return out;
    }

    // Runs of equal items of a sorted array become rows 1..n; writeItem fills the columns after "%".
    // An empty item is never listed, though it counts in the total.
    template <typename WriteItem>
    void writeGroups(const QString* items, int count, qint64 total, StatGrid& grid, WriteItem&& writeItem)
    {
        // The rows are counted first so that the grid gets its final size before any cell is
        // written. The test must match the one that triggers writeRow below: sorted items "", "A",
        // "A", "B" give 2 rows, though count is 4.
        int distinct = 0;
        for (int i = 0; i < count; ++i) {
            if (!items[i].isEmpty() && (i == 0 || items[i] != items[i - 1]))
                ++distinct;
        }
        grid.setRowCount(distinct + 1);

        // Most rows share a handful of small counts: their texts are made once and shared.
        std::vector<QString> countTexts, percentTexts;
        // Texts for counts below 4096 are cached by the count itself, which bounds the size of
        // both vectors. A percentage can be cached the same way because total is fixed during the
        // call.
        auto countText = [&](qint64 n, bool percent) -> QString {
            if (n >= 4096)
                return percent ? formatPercent(n, total) : QString::number(n);
            std::vector<QString>& cache = percent ? percentTexts : countTexts;
            if (cache.size() <= std::size_t(n))
                cache.resize(std::size_t(n) + 1);
            QString& s = cache[std::size_t(n)];
            // An empty slot means not made yet; neither kind of text is ever empty.
            if (s.isEmpty())
                s = percent ? formatPercent(n, total) : QString::number(n);
            return s;
        };
        int row = 0;
        auto writeRow = [&](const QString& item, qint64 runLength) {
            ++row;
            grid.setCell(row, 0, QString::number(row));
            grid.setCell(row, 1, countText(runLength, false));
            grid.setCell(row, 2, countText(runLength, true));
            writeItem(row, item);
        };
        // Points at the first item of the current run, so items must not be moved or changed
        // during the loop.
        const QString* current = nullptr;
        qint64 run = 0;
        for (int i = 0; i < count; ++i) {
            if (current && items[i] == *current) {
                ++run;
                continue;
            }
            if (current && !current->isEmpty())
                writeRow(*current, run);
            current = &items[i];
            run = 1;
        }
        // The last run has no different item after it to close it, so it is written here.
        if (current && !current->isEmpty())
            writeRow(*current, run);
    }

    // Word n-grams that stay inside one sentence, upper-cased and joined by single blanks.
    std::vector<QString> collectNGrams(const QString& text, int n)
    {
        std::vector<QString> out;
        QStringList sentences;
        SplitToSequences(text, sentences);
        QStringList words;
        for (const QString& sentence : sentences) {
            const int count = SplitToWords(sentence, words);
            if (count < n)
                continue;
            // Upper case makes spellings that differ only in case fall into one run.
            for (QString& w : words)
                w = w.toUpper();
            // A sentence of 4 words gives 3 bigrams or 2 trigrams; one shorter than n was skipped
            // above.
            for (int i = 0; i + n <= count; ++i) {
                qsizetype length = n - 1;
                for (int k = 0; k < n; ++k)
                    length += words.at(i + k).size();
                QString item;
                item.reserve(length);
                item += words.at(i);
                for (int k = 1; k < n; ++k) {
                    item += u' ';
                    item += words.at(i + k);
                }
                out.push_back(std::move(item));
            }
        }
        return out;
    }

    bool fillNGramTable(const QString& text, int n, StatGrid& grid)
    {
        std::vector<QString> items = collectNGrams(text, n);
        // Without any n-gram the grid gets one blank data row and the result is true, because the
        // old contents are gone. The word and line tables return false here and keep their old
        // rows.
        if (items.empty()) {
            grid.setRowCount(2);
            grid.clearRow(1);
            return true;
        }
        const int count = int(items.size());
        qSortI(items.data(), count);
        const QString blank = QStringLiteral(" ");
        writeGroups(items.data(), count, count, grid, [&](int row, const QString& item) {
            // Splits the item at the blanks that collectNGrams put in, so word k lands in column 3
            // + k.
            for (int k = 0; k < n; ++k)
                grid.setCell(row, 3 + k, getFieldFromString(k, item, blank));
        });
        return true;
    }

} // namespace

QVector<StatColumn> statColumns(StatTable table)
{
    // All tables share these three leading columns, and writeGroups relies on that when it writes
    // columns 0 to 2 itself. Items start at column 3.
    const StatColumn number { QStringLiteral("№"), 60 };
    const StatColumn count { QStringLiteral("Кол-во"), 100 };
    const StatColumn percent { QStringLiteral("%"), 100 };
    switch (table) {
    case StatTable::Symbols:
        return { number, count, percent, { QStringLiteral("Символ"), 100 }, { QStringLiteral("Код"), 100 },
            { QStringLiteral("HEX"), 100 } };
    case StatTable::Words:
        return { number, count, percent, { QStringLiteral("Слово"), 400 } };
    case StatTable::Lines:
        return { number, count, percent, { QStringLiteral("Строка"), 1200 } };
    case StatTable::Bigrams:
        return { number, count, percent, { QStringLiteral("Слово 1"), 200 }, { QStringLiteral("Слово 2"), 200 } };
    case StatTable::Trigrams:
        return { number, count, percent, { QStringLiteral("Слово 1"), 200 }, { QStringLiteral("Слово 2"), 200 },
            { QStringLiteral("Слово 3"), 200 } };
    }
    return {};
}

StatGrid makeStatGrid(StatTable table) { return StatGrid(headersOf(table)); }

QString formatPercent(qint64 count, qint64 total)
{
    // Nine characters hold "100.00000", and smaller values are padded on the left: 1 of 3 gives "
    // 33.33333". The division needs a total other than 0, which the callers here see to.
    return QString::number(double(count) * 100.0 / double(total), 'f', 5).rightJustified(9, u' ');
}

QString formatHex(int value) { return QString::number(value, 16).toUpper().rightJustified(2, u' '); }

// A value longer than width is kept whole, not cut.
QString formatPadded(qint64 value, int width) { return QString::number(value).rightJustified(width, u' '); }

QString crLfForm(const QString& text)
{
    // Counting first lets a text without lone line feeds be returned as it is, and gives the exact
    // size otherwise: "a LF b CR LF c" has one lone feed and grows from 6 to 7 characters.
    qsizetype lone = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n' && (i == 0 || text.at(i - 1) != u'\r'))
            ++lone;
    }
    if (lone == 0)
        return text;
    QString out;
    out.reserve(text.size() + lone);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n' && (i == 0 || text.at(i - 1) != u'\r'))
            out += u'\r';
        out += text.at(i);
    }
    return out;
}

bool fillSymbolTable(const QString& source, StatGrid& grid)
{
    // The editor's widgets hold bare line feeds; the counts are those of the CR LF text.
    const QString text = crLfForm(source);
    std::array<qint64, 256> counts {};
    for (QChar c : text) {
        // A character with no Windows-1251 byte is counted as a question mark, so the counts still
        // add up to total.
        const int b = qvr::windows1251Byte(c.unicode());
        ++counts[b < 0 ? '?' : b];
    }
    const qint64 total = text.size();
    // One header row and 256 byte rows, including bytes that do not occur. Byte 65 is in row 66
    // with code "65" and hex "41".
    grid.setRowCount(257);
    for (int r = 1; r <= 256; ++r) {
        const int byte = r - 1;
        const char raw = char(byte);
        grid.setCell(r, 0, QString::number(r));
        grid.setCell(r, 1, QString::number(counts[byte]));
        // For an empty text the percentage stays blank, which avoids dividing by zero.
        grid.setCell(r, 2, total > 0 ? formatPercent(counts[byte], total) : QString());
        // A TAB would split the sort keys, so it is shown as a line feed.
        grid.setCell(r, 3, byte == 9 ? QStringLiteral("\n") : qvr::decodeWindows1251(QByteArrayView(&raw, 1)));
        grid.setCell(r, 4, QString::number(byte));
        grid.setCell(r, 5, formatHex(byte));
    }
    return true;
}

bool fillWordTable(const QString& text, StatGrid& grid)
{
    const int n = CountWordsInText(text);
    if (n == 0)
        return false;
    // The array is sized by the first pass and filled by the second. If the two disagree on the
    // number of words, the function leaves before the grid is touched.
    std::vector<QString> words(static_cast<std::size_t>(n));
    if (GetWordsFromText(text, words.data()) != n)
        return false;
    qSortI(words.data(), n);
    writeGroups(words.data(), n, n, grid, [&](int row, const QString& word) { grid.setCell(row, 3, word); });
    return true;
}

bool fillLineTable(const QString& text, StatGrid& grid)
{
    QStringList lines = qvr::splitLines(text);
    if (lines.isEmpty())
        return false;
    const int n = int(lines.size());
    // The list is sorted in place through this pointer, so it must not be resized until the rows
    // are written.
    QString* items = lines.data();
    qSortI(items, n);
    // The total is the number of lines with empty ones included, so the listed percentages add up
    // to less than 100 when the text has blank lines.
    writeGroups(items, n, n, grid, [&](int row, const QString& line) { grid.setCell(row, 3, line); });
    return true;
}

bool fillBigramTable(const QString& text, StatGrid& grid) { return fillNGramTable(text, 2, grid); }

bool fillTrigramTable(const QString& text, StatGrid& grid) { return fillNGramTable(text, 3, grid); }

bool fillStatTable(StatTable table, const QString& text, StatGrid& grid)
{
    switch (table) {
    case StatTable::Symbols:
        return fillSymbolTable(text, grid);
    case StatTable::Words:
        return fillWordTable(text, grid);
    case StatTable::Lines:
        return fillLineTable(text, grid);
    case StatTable::Bigrams:
        return fillBigramTable(text, grid);
    case StatTable::Trigrams:
        return fillTrigramTable(text, grid);
    }
    return false;
}

} // namespace qvr::analysis
