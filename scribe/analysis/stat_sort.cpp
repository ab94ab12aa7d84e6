/*
 * Sorts a filled grid by turning its data rows into text keys, sorting these and splitting them
 * back into cells. The chosen sort decides the order of the fields in a key, whether the first is
 * a padded number and from which end the sorted keys are read. Joining and splitting must use the
 * same field order and TAB count, otherwise cells land in wrong columns. The row number column is
 * in no key, so the numbers stay in place while the contents move.
 */
#include "stat_sort.h"

#include "QVR_TextCore.h"

#include <QStringView>
#include <vector>

namespace qvr::analysis {

namespace {

    // Grid columns that take part in a key. For the symbol table Item1 is the character, Item2 its
    // code and Item3 the hex form.
    enum Column : int { Count = 1, Percent = 2, Item1 = 3, Item2 = 4, Item3 = 5 };

    // The padding makes text order agree with numeric order: as plain text "10" sorts before "9",
    // but with a width of 3 " 10" comes after "  9". freeField is a position in columns, not a
    // grid column.
    struct SortOrder {
        std::vector<int> columns; // key fields in order
        int paddedWidth; // width of the numeric first field, 0 when it is text
        bool descending;
        int freeField; // the one key field that may itself hold a TAB (a line of text), or -1
    };

    SortOrder orderOf(StatSort sort)
    {
        switch (sort) {
        case StatSort::SymbolsByFrequency:
            // The percentage follows from the count, so among equal counts the item fields decide
            // the order.
            return { { Count, Percent, Item1, Item2, Item3 }, 9, true, -1 };
        case StatSort::SymbolsByCode:
            return { { Item2, Count, Percent, Item1, Item3 }, 3, false, -1 };
        case StatSort::WordsByFrequency:
            return { { Count, Percent, Item1 }, 9, true, 2 };
        case StatSort::WordsAlphabetically:
            return { { Item1, Count, Percent }, 0, false, 0 };
        case StatSort::LinesByFrequency:
            return { { Count, Percent, Item1 }, 9, true, 2 };
        case StatSort::LinesAlphabetically:
            return { { Item1, Count, Percent }, 0, false, 0 };
        case StatSort::BigramsByFrequency:
            return { { Count, Percent, Item1, Item2 }, 9, true, -1 };
        case StatSort::BigramsByFirstWord:
            return { { Item1, Item2, Count, Percent }, 0, false, -1 };
        case StatSort::BigramsBySecondWord:
            return { { Item2, Item1, Count, Percent }, 0, false, -1 };
        case StatSort::TrigramsByFrequency:
            return { { Count, Percent, Item1, Item2, Item3 }, 9, true, -1 };
        case StatSort::TrigramsByFirstWord:
            return { { Item1, Item2, Item3, Count, Percent }, 0, false, -1 };
        case StatSort::TrigramsBySecondWord:
            return { { Item2, Item3, Item1, Count, Percent }, 0, false, -1 };
        case StatSort::TrigramsByThirdWord:
            return { { Item3, Item2, Item1, Count, Percent }, 0, false, -1 };
        }
        // A value outside the enumeration gives no columns, and sortStatGrid then returns without
        // touching the grid.
        return { {}, 0, false, -1 };
    }

    // "Кол-во" or "Код" read as a number; anything else counts as 0.
    qint64 numberIn(const QString& cell)
    {
        bool ok = false;
        const qint64 v = QStringView(cell).trimmed().toLongLong(&ok);
        return ok ? v : 0;
    }

    QString trimBlanks(QStringView s)
    {
        // Only code units up to 0x20 are stripped, so a no-break space at the edge of a line
        // survives, which QString::trimmed() would remove.
        qsizetype b = 0, e = s.size();
        while (b < e && s[b].unicode() <= 0x20)
            ++b;
        while (e > b && s[e - 1].unicode() <= 0x20)
            --e;
        return s.mid(b, e - b).toString();
    }

    // Splits a key into its fields. A line of text may hold TABs itself, so the fields on either side of
    // the free field are taken from the ends and the free field keeps whatever lies between them.
    void splitKey(const QString& key, int fieldCount, int freeField, std::vector<QStringView>& out)
    {
        // The fields are views into key, so they are valid only while key lives unchanged.
        out.clear();
        const QStringView view(key);
        std::vector<qsizetype> tabs;
        for (qsizetype i = 0; i < view.size(); ++i) {
            if (view[i] == u'\t')
                tabs.push_back(i);
        }
        // TABs beyond the separators belong to the free field. For "a TAB b TAB 5 TAB 1" with 3
        // fields and free field 0 there are 3 TABs, so extra is 1: field 0 ends at TAB 1 and is "a
        // TAB b", field 1 is "5" and field 2 is "1".
        const int extra = int(tabs.size()) - (fieldCount - 1);
        // TAB number -1 stands for the start of the key, and a number past the last TAB for its
        // end.
        auto fieldBetween = [&](int firstTab, int lastTab) {
            const qsizetype from = firstTab < 0 ? 0 : tabs[std::size_t(firstTab)] + 1;
            const qsizetype to = lastTab >= int(tabs.size()) ? view.size() : tabs[std::size_t(lastTab)];
            return view.mid(from, to - from);
        };
        if (extra <= 0 || freeField < 0) {
            // No spare TABs (or nowhere to put them): the last field takes the rest.
            for (int f = 0; f < fieldCount; ++f) {
                const int last = f == fieldCount - 1 ? int(tabs.size()) : f;
                // Fields the key is too short for come out empty, so out has fieldCount entries in
                // either branch.
                out.push_back(f < int(tabs.size()) + 1 ? fieldBetween(f - 1, last) : QStringView());
            }
            return;
        }
        for (int f = 0; f < fieldCount; ++f) {
            int startTab = f - 1;
            int endTab = f;
            if (f == freeField) {
                endTab = f + extra;
            } else if (f > freeField) {
                startTab += extra;
                endTab += extra;
            }
            out.push_back(fieldBetween(startTab, endTab));
        }
    }

} // namespace

StatSort frequencySort(StatTable table)
{
    switch (table) {
    case StatTable::Symbols:
        return StatSort::SymbolsByFrequency;
    case StatTable::Words:
        return StatSort::WordsByFrequency;
    case StatTable::Lines:
        return StatSort::LinesByFrequency;
    case StatTable::Bigrams:
        return StatSort::BigramsByFrequency;
    case StatTable::Trigrams:
        return StatSort::TrigramsByFrequency;
    }
    return StatSort::WordsByFrequency;
}

void sortStatGrid(StatGrid& grid, StatSort sort)
{
    const SortOrder order = orderOf(sort);
    const int fields = int(order.columns.size());
    const int rows = grid.rowCount() - 1;
    if (rows < 1 || fields == 0)
        return;
    // Checked before anything is written, so a sort that needs more columns than the grid has
    // leaves it unchanged.
    for (int c : order.columns) {
        if (c >= grid.columnCount())
            return;
    }

    // The keys hold copies of the texts, which lets the write-back below overwrite rows in any
    // order.
    std::vector<QString> keys(static_cast<std::size_t>(rows));
    const QChar tab = u'\t';
    for (int r = 1; r <= rows; ++r) {
        QString& key = keys[std::size_t(r - 1)];
        qsizetype length = fields - 1 + order.paddedWidth;
        for (int f = 0; f < fields; ++f)
            length += grid.cell(r, order.columns[std::size_t(f)]).size();
        key.reserve(length);
        for (int f = 0; f < fields; ++f) {
            if (f > 0)
                key += tab;
            const QString& cell = grid.cell(r, order.columns[std::size_t(f)]);
            if (f == 0 && order.paddedWidth > 0)
                key += formatPadded(numberIn(cell), order.paddedWidth);
            else
                key += cell;
        }
    }
    qSortI(keys.data(), rows);

    std::vector<QStringView> parts;
    for (int i = 0; i < rows; ++i) {
        // A descending sort reads the sorted keys from the end. The whole key is reversed with it,
        // so items with equal counts appear in descending order too.
        const QString& key = keys[std::size_t(order.descending ? rows - 1 - i : i)];
        splitKey(key, fields, order.freeField, parts);
        for (int f = 0; f < fields; ++f) {
            const QStringView part = parts[std::size_t(f)];
            // Trimming the first field takes off a number's padding, and also the blanks of a line
            // that the alphabetical sort puts first.
            grid.setCell(i + 1, order.columns[std::size_t(f)], f == 0 ? trimBlanks(part) : part.toString());
        }
    }
}

void reverseStatGrid(StatGrid& grid)
{
    const int rows = grid.rowCount() - 1;
    // With 5 rows this swaps 1 with 5 and 2 with 4; the middle row stays. Starting at column 1
    // leaves the row numbers alone.
    for (int i = 0; i < rows / 2; ++i)
        grid.swapRows(i + 1, rows - i, 1);
}

} // namespace qvr::analysis
