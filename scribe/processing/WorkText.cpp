/*
 * Cuts the text a command works on out of a document and describes the way back as one edit.
 * PrepareParams and PostParams must get the same document and the same selection, because each
 * normalizes the selection for itself and both have to arrive at the same range. With something
 * selected, that range alone is replaced; with nothing selected, the whole document is. The
 * functions keep no state, and the document changes only when applyEdit runs.
 */
#include "WorkText.h"

#include <algorithm>

namespace scribe {

namespace {

    bool insideLineBreak(QStringView text, qsizetype pos)
    {
        return pos > 0 && pos < text.size() && text[pos - 1] == u'\r' && text[pos] == u'\n';
    }

} // namespace

QString applyEdit(const QString& document, const DocumentEdit& edit)
{
    QString out = document;
    out.replace(edit.start, edit.removed, edit.inserted);
    return out;
}

Selection normalizedSelection(QStringView document, Selection selection)
{
    const qsizetype n = document.size();
    // The start is clamped first because it is the lower bound for the end, so the length can
    // never come out negative.
    qsizetype start = std::clamp<qsizetype>(selection.start, 0, n);
    // The end is counted from the start as given, not from the clamped one: { -2, 5 } in a longer
    // text becomes [0, 3).
    qsizetype end = std::clamp<qsizetype>(selection.start + std::max<qsizetype>(selection.length, 0), start, n);
    // Half a line break cannot be selected in the editor; take the whole pair.
    if (insideLineBreak(document, start))
        --start;
    if (insideLineBreak(document, end))
        ++end;
    return { start, end - start };
}

QStringList workLines(QStringView text)
{
    QStringList lines;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype br = text.indexOf(u"\r\n", from);
        if (br < 0) {
            lines.append(text.mid(from).toString());
            break;
        }
        lines.append(text.mid(from, br - from).toString());
        // Steps over both units of the break. For "а\r\n" the break is at 1, from becomes 3, which
        // is the size, and the loop ends with one line.
        from = br + 2;
    }
    return lines;
}

QString rebuiltText(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QString out;
    out.reserve(size);
    for (const QString& line : lines) {
        out += line;
        out += u"\r\n";
    }
    return out;
}

QString PrepareParams(const QString& document, Selection selection)
{
    const Selection s = normalizedSelection(document, selection);
    if (s.length > 0)
        return document.mid(s.start, s.length);
    return document;
}

DocumentEdit PostParams(const QString& document, Selection selection, QString work, WorkResult kind)
{
    const Selection s = normalizedSelection(document, selection);
    DocumentEdit edit;
    if (s.length > 0) {
        // A selection takes the work text whole, the line break after a rebuilt last line included.
        edit.start = s.start;
        edit.removed = s.length;
        edit.selection = { s.start + work.size(), 0 };
    } else {
        // Sorting the whole of "б\r\nа" arrives as "а\r\nб\r\n"; without the chop the document
        // would gain a break at its end.
        if (kind == WorkResult::Rebuild && work.endsWith(u"\r\n"))
            work.chop(2);
        edit.start = 0;
        edit.removed = document.size();
        edit.selection = { 0, 0 };
    }
    // Both flags read the work text, so they have to be set before it is moved into the edit.
    edit.changed = QStringView(document).mid(edit.start, edit.removed) != work;
    // Filling the work control already counts as a change, unless there was nothing to fill.
    edit.modified = edit.removed > 0 || !work.isEmpty();
    edit.inserted = std::move(work);
    return edit;
}

DocumentEdit replaceScope(const QString& document, Selection selection, const QString& result)
{
    const Selection s = normalizedSelection(document, selection);
    DocumentEdit edit;
    if (s.length > 0) {
        edit.start = s.start;
        edit.removed = s.length;
        edit.selection = { s.start + result.size(), 0 };
    } else {
        edit.start = 0;
        edit.removed = document.size();
        edit.selection = { 0, 0 };
    }
    edit.changed = QStringView(document).mid(edit.start, edit.removed) != result;
    edit.modified = edit.changed;
    edit.inserted = result;
    return edit;
}

} // namespace scribe
