#pragma once

// Reads a TAB-separated file of short texts (the grammatical descriptions, one line per word entry)
// into one flat list. The real file has millions of fields but only a few hundred distinct texts,
// and most lines repeat exactly, so every distinct text is decoded once and then shared.

#include <QList>
#include <QString>
#include <QStringList>

namespace qvr::dict {

struct FieldTable {
    QList<int> start; // per line: index of its first field in fields
    QList<int> count; // per line: its number of fields
    QStringList fields;
};

// At most maxFields fields per line; the last one ends at the next TAB and the rest of the line is
// ignored. Windows-1251 unless a byte-order mark says otherwise. False when the file cannot be read.
// groups (optional) gives a group number per line; lines of one group are expected to repeat,
// which only makes reading faster.
bool readFieldTable(const QString& path, int maxFields, FieldTable& table, const QList<int>* groups = nullptr);

} // namespace qvr::dict
