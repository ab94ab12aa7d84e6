#pragma once

// Re-ordering of a statistics table: every data row becomes one TAB-joined key, the keys are sorted
// in code-unit order and written back, row 1 first or (frequency sorts) last key first.

#include "stat_grid.h"
#include "stat_tables.h"

namespace qvr::analysis {

enum class StatSort {
    SymbolsByFrequency,
    SymbolsByCode,
    WordsByFrequency,
    WordsAlphabetically,
    LinesByFrequency,
    LinesAlphabetically,
    BigramsByFrequency,
    BigramsByFirstWord,
    BigramsBySecondWord,
    TrigramsByFrequency,
    TrigramsByFirstWord,
    TrigramsBySecondWord,
    TrigramsByThirdWord,
};

// The sort the editor applies after every fill.
StatSort frequencySort(StatTable table);

void sortStatGrid(StatGrid& grid, StatSort sort);
// Swaps rows 1..R end for end; "№" stays where it is.
void reverseStatGrid(StatGrid& grid);

} // namespace qvr::analysis
