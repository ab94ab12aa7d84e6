/*
 * Splits a long text between an immediate first part and later timer ticks. load installs a new
 * document and records the remainder in rest; step appends one part per tick, while finish appends
 * everything left and cancel drops it. Undo stays off until an entry leaves rest, so loading can't
 * be undone piecemeal.
 */
#include "slot_loader.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace qvr::scribe {

namespace {
    // Parts end before a line break, so every appended part starts a new line of its own.
    qsizetype cutAt(const QString& text, qsizetype from, qsizetype length)
    {
        // The length is a minimum, stretched to the next line break: for "ab\ncd" from 0 with
        // length 1 the cut is at 2, and the next part is "\ncd".
        const qsizetype end = from + length;
        if (end >= text.size())
            return text.size();
        const qsizetype lineBreak = text.indexOf(u'\n', end);
        return lineBreak < 0 ? text.size() : lineBreak;
    }
}

TSlotLoader::TSlotLoader(QObject* parent)
    : QObject(parent)
{
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, &TSlotLoader::step);
}

void TSlotLoader::load(QPlainTextEdit* memo, const QString& text)
{
    // A remainder from an earlier load would otherwise be appended to the new document.
    rest.remove(memo);
    const qsizetype first = cutAt(text, 0, FirstPart);
    // Filled while detached, the document spares the widget one update per line.
    auto* doc = new QTextDocument(memo);
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    doc->setDefaultFont(memo->font());
    doc->setUndoRedoEnabled(false);
    doc->setPlainText(first == text.size() ? text : text.left(first));
    QTextDocument* old = memo->document();
    const bool ours = old->parent() == memo; // the widget frees a document of its own
    busy = true;
    memo->setDocument(doc);
    busy = false;
    if (ours)
        delete old;
    memo->moveCursor(QTextCursor::Start);
    if (first < text.size()) {
        rest.insert(memo, Rest { text, first });
        timer.start();
    } else {
        doc->setUndoRedoEnabled(true);
    }
}

void TSlotLoader::append(QPlainTextEdit* memo, Rest& r, qsizetype limit)
{
    const qsizetype end = cutAt(r.text, r.offset, limit);
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    busy = true;
    cursor.insertText(QStringView(r.text).sliced(r.offset, end - r.offset).toString());
    busy = false;
    r.offset = end;
}

void TSlotLoader::step()
{
    if (rest.isEmpty()) {
        timer.stop();
        return;
    }
    auto it = rest.begin();
    QPlainTextEdit* memo = const_cast<QPlainTextEdit*>(it.key());
    append(memo, it.value(), Step);
    if (it.value().offset >= it.value().text.size()) {
        // Erased before the signal, so pending() is already false for its receivers.
        rest.erase(it);
        memo->document()->setUndoRedoEnabled(true);
        emit finished(memo);
    }
}

void TSlotLoader::finish(QPlainTextEdit* memo)
{
    auto it = rest.find(memo);
    if (it == rest.end())
        return;
    // The full size as limit makes cutAt return the end of the text from any offset.
    append(memo, it.value(), it.value().text.size());
    rest.erase(it);
    memo->document()->setUndoRedoEnabled(true);
    emit finished(memo);
}

void TSlotLoader::cancel(QPlainTextEdit* memo)
{
    // The text appended so far stays, and finished is not emitted.
    if (rest.remove(memo) > 0)
        memo->document()->setUndoRedoEnabled(true);
}

} // namespace qvr::scribe
