#pragma once

// The five frequency tables of a text: what each one counts and how its rows are written.

#include "stat_grid.h"

#include <QString>
#include <QVector>

namespace qvr::analysis {

enum class StatTable { Symbols, Words, Lines, Bigrams, Trigrams };

inline constexpr int kStatTableCount = 5;

struct StatColumn {
    QString header;
    int width;
};

QVector<StatColumn> statColumns(StatTable table);
// An empty table of that kind: the header row only.
StatGrid makeStatGrid(StatTable table);

// "%9.5f" of count * 100 / total.
QString formatPercent(qint64 count, qint64 total);
// "%2X".
QString formatHex(int value);
// "%<width>i".
QString formatPadded(qint64 value, int width);

// Each returns false when it left the grid as it was (no words, no lines).
bool fillSymbolTable(const QString& text, StatGrid& grid);
bool fillWordTable(const QString& text, StatGrid& grid);
bool fillLineTable(const QString& text, StatGrid& grid);
bool fillBigramTable(const QString& text, StatGrid& grid);
bool fillTrigramTable(const QString& text, StatGrid& grid);
bool fillStatTable(StatTable table, const QString& text, StatGrid& grid);

// The text as the programs count it: a line feed not preceded by a carriage return becomes CR LF.
QString crLfForm(const QString& text);

} // namespace qvr::analysis
