#pragma once

// The work done by each "Обработка" command, as pure functions over text. Line-list commands
// take the work control's lines and return the lines to rebuild from; the ones that start from
// the whole work text say so.

#include "InitialFormLookup.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace scribe {

// Word by word: each maximal run of non-delimiters that the dictionary knows becomes its first
// initial form in the word's own letter-case decoration; everything else is kept exactly.
QString lineToInitialForms(QStringView line, InitialFormLookup& morphology);
QStringList allWordsToInitialForm(const QStringList& lines, InitialFormLookup& morphology);

// Whole work text in, one item per line out.
QStringList splitIntoSentences(const QString& work);
QStringList splitIntoWords(const QString& work);
QStringList splitIntoSyllables(const QString& work);

QStringList sortAlphabetically(QStringList lines);
// Keys "%6i", TAB, line, sorted ordinally: by length, equal lengths by code units.
QStringList sortByLineLength(const QStringList& lines);
QStringList reverseOrder(QStringList lines);

// "Spaces" here are all characters up to U+0020.
QStringList trimLeading(QStringList lines);
QStringList trimTrailing(QStringList lines);
QStringList trimBoth(QStringList lines);
QStringList trimInsideLines(QStringList lines);
QStringList removeEmptyLines(const QStringList& lines);

} // namespace scribe
