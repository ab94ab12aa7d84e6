#pragma once

// The document model the processing commands see: the CR LF form of a document's text and its
// selection, both in UTF-16 units of that form. A command never edits the document itself; it
// returns a DocumentEdit that the editor applies as one undoable step.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace scribe {

struct Selection {
    qsizetype start = 0;
    qsizetype length = 0;
};

// Replace [start, start + removed) by inserted, then select `selection` (offsets in the new text).
struct DocumentEdit {
    qsizetype start = 0;
    qsizetype removed = 0;
    QString inserted;
    Selection selection;
    // The text really differs afterwards; when false the editor need not touch the control.
    bool changed = false;
    // The document counts as modified (going through the work control always does).
    bool modified = false;
};

QString applyEdit(const QString& document, const DocumentEdit& edit);

// Clamps the selection into the text and keeps it off the middle of a CR LF pair.
Selection normalizedSelection(QStringView document, Selection selection);

// Lines as the work control holds them: split at CR LF only (a lone CR or LF stays inside its
// line); a final CR LF starts no further line, and an empty text has no lines.
QStringList workLines(QStringView text);

// Each line followed by CR LF: the text a rebuild puts into the work control.
QString rebuiltText(const QStringList& lines);

// Rewrites every line in place; the line breaks between them stay exactly as they were.
template <typename LineFunction> QString rewriteLinesInPlace(QStringView text, LineFunction&& rewrite)
{
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype br = text.indexOf(u"\r\n", from);
        const qsizetype end = br < 0 ? text.size() : br;
        out += rewrite(text.mid(from, end - from));
        if (br < 0)
            break;
        out += u"\r\n";
        from = br + 2;
    }
    return out;
}

// How a command gives its work text back ("Post Params").
enum class WorkResult {
    // Rebuilt from a list of lines: over the whole document the final CR LF is dropped.
    Rebuild,
    // Lines rewritten in place: the work text goes back whole.
    InPlace,
};

// "Prepare Params" (PrepareParams1Click): the selected text, or the whole text when nothing is selected.
QString PrepareParams(const QString& document, Selection selection);

// "Post Params" (PostParams1Click): the work text replaces the selection, or the whole document.
DocumentEdit PostParams(const QString& document, Selection selection, QString work, WorkResult kind);

// Commands that bypass the work control: the scope's text replaced by the function's result;
// the document is modified only when that changes it.
DocumentEdit replaceScope(const QString& document, Selection selection, const QString& result);

} // namespace scribe
