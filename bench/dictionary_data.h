#pragma once

#include <QString>
#include <QStringList>

// Writes a synthetic data directory of the real dictionaries' shape into dir: 240,000 stems,
// 2,300 paradigms, about 4 million descriptions of about 500 distinct texts (one init_pads.list
// line per stem, ~400 MB), a 70,000-line Key-Value list and smaller lists and filters. Stems are
// taken from the words of vocabulary where possible, so that look-ups of real prose find words
// as often as they would in a real dictionary. Returns false when a file could not be written.
bool writeSyntheticDataDirectory(const QString& dir, const QStringList& vocabulary);
