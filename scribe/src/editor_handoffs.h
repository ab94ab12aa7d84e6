#pragma once

// What the editor hands to its sibling programs: where they live, the names they run and listen
// under, and the texts it sends them.

#include <QString>
#include <QStringList>

namespace qvr::scribe {

// The siblings the editor starts or writes to. The standard set is the data directory and the
// programs' own names; tests point it at stand-ins so that they never meet the real programs.
struct HandOffTargets {
    QString directory;
    QString lookupStem;
    QString lookupRecord;
    QString sieveStem;
    QString sieveRecord;
    QString hubStem;

    static HandOffTargets standard();
};

// The argument of a dictionary command: the selection's words joined by commas, or the command's
// own word when nothing is selected. selection is in CR LF form.
QString DictionaryArgument(const QString& selection, const QString& defaultWord);

// The word around a caret at position (0-based) of a line: back to the previous delimiter, and
// forward to the next one but over at most 19 characters.
QString WordAtCaret(const QString& line, int position);

// The selection of a document as the analysis windows and the dictionary commands take it: line
// breaks as CR LF.
QString CrLfForm(QString text);

} // namespace qvr::scribe
