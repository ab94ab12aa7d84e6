/*
 * Translates between the widget's text, where a line break is one unit, and the CR LF text and
 * offsets used by commands. documentText builds the CR LF copy and keeps it until the document
 * reports a change; positions leave through crlfOffsetOf and return through toLfOffset.
 * applyToDocument expects an edit computed on the text as it stands, so nothing may alter the
 * widget between reading and applying.
 */
#include "PlainTextDocument.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace scribe {

PlainTextDocument::PlainTextDocument(QPlainTextEdit* editor) { setEditor(editor); }

PlainTextDocument::~PlainTextDocument() { QObject::disconnect(watching_); }

void PlainTextDocument::setEditor(QPlainTextEdit* editor)
{
    editor_ = editor;
    QObject::disconnect(watching_);
    // The cache is matched by document address alone, so it is dropped here: a later document at
    // the same address would otherwise get the old text.
    cachedFor_ = nullptr;
    cache_.clear();
}

void PlainTextDocument::watch(QTextDocument* document)
{
    QObject::disconnect(watching_);
    // The lambda holds this, so the destructor must cut the connection. With the document as
    // context object, Qt ends it when the document dies first.
    watching_ = QObject::connect(document, &QTextDocument::contentsChange, document, [this] {
        cachedFor_ = nullptr;
        cache_.clear();
    });
    cachedFor_ = document;
}

qsizetype PlainTextDocument::toCrLfOffset(QStringView lfText, qsizetype lfOffset)
{
    lfOffset = std::clamp<qsizetype>(lfOffset, 0, lfText.size());
    return lfOffset + lfText.left(lfOffset).count(u'\n');
}

qsizetype PlainTextDocument::toLfOffset(QStringView crlfText, qsizetype crlfOffset)
{
    crlfOffset = std::clamp<qsizetype>(crlfOffset, 0, crlfText.size());
    // An offset between CR and LF belongs to the break before it.
    if (crlfOffset > 0 && crlfOffset < crlfText.size() && crlfText[crlfOffset - 1] == u'\r'
        && crlfText[crlfOffset] == u'\n')
        --crlfOffset;
    return crlfOffset - crlfText.left(crlfOffset).count(u"\r\n");
}

QString PlainTextDocument::documentText()
{
    if (!editor_)
        return QString();
    // Runs before the cache is consulted, because the hook may change the text and so invalidate
    // the cache.
    if (beforeRead)
        beforeRead(editor_);
    QTextDocument* document = editor_->document();
    if (cachedFor_ == document)
        return cache_;
    // The raw text keeps no-break spaces (toPlainText would turn them into spaces); blocks are
    // separated by U+2029.
    const QString raw = document->toRawText();
    const qsizetype breaks = raw.count(QChar::ParagraphSeparator);
    // Each separator becomes two units, so the size is exact and the loop fills every
    // uninitialized unit: three units with one break give four.
    QString text(raw.size() + breaks, Qt::Uninitialized);
    QChar* out = text.data();
    for (QChar c : raw) {
        if (c == QChar::ParagraphSeparator) {
            *out++ = u'\r';
            *out++ = u'\n';
        } else {
            *out++ = c;
        }
    }
    cache_ = text;
    watch(document);
    return text;
}

// Needs a live editor, which callers check. In "a\nbc" position 3 lies in block 1 and becomes 4.
qsizetype PlainTextDocument::crlfOffsetOf(int position) const
{
    // Every block before the position ends with one line break.
    return position + editor_->document()->findBlock(position).blockNumber();
}

Selection PlainTextDocument::documentSelection()
{
    if (!editor_)
        return {};
    const QTextCursor c = editor_->textCursor();
    const qsizetype start = crlfOffsetOf(c.selectionStart());
    return { start, crlfOffsetOf(c.selectionEnd()) - start };
}

void PlainTextDocument::selectInDocument(Selection selection)
{
    if (!editor_)
        return;
    const QString crlf = documentText();
    QTextCursor c = editor_->textCursor();
    c.setPosition(int(toLfOffset(crlf, selection.start)));
    c.setPosition(int(toLfOffset(crlf, selection.start + selection.length)), QTextCursor::KeepAnchor);
    editor_->setTextCursor(c);
    editor_->setFocus();
}

void PlainTextDocument::applyToDocument(const DocumentEdit& edit)
{
    if (!editor_)
        return;
    if (!edit.changed) {
        if (edit.modified && onModifiedWithoutChange)
            onModifiedWithoutChange();
        return;
    }
    // A copy is held because the insertion below clears the cache, while toLf still needs the old
    // text.
    const QString before = documentText();
    const qsizetype lfStart = toLfOffset(before, edit.start);
    const qsizetype lfEnd = toLfOffset(before, edit.start + edit.removed);
    QString inserted = edit.inserted;
    inserted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QTextCursor c(editor_->document());
    c.setPosition(int(lfStart));
    c.setPosition(int(lfEnd), QTextCursor::KeepAnchor);
    // One edit block is one step of the widget's undo.
    c.beginEditBlock();
    c.insertText(inserted);
    c.endEditBlock();

    // The new selection, mapped without reading the whole text again: the part before the edit is
    // unchanged, the inserted part is known, the rest is shifted.
    const QStringView ins = edit.inserted;
    // For "a\nbc" with 1 unit replaced by "xy\r\n", offset 6 lies past the insertion: 6 - 4 + 1 =
    // 3 in the old text, which is LF offset 2, so the result is 0 + 3 + 2 - 1 = 4, the b.
    auto toLf = [&](qsizetype x) -> qsizetype {
        if (x <= edit.start)
            return toLfOffset(before, x);
        if (x <= edit.start + ins.size())
            return lfStart + toLfOffset(ins, x - edit.start);
        return lfStart + inserted.size() + toLfOffset(before, x - ins.size() + edit.removed) - lfEnd;
    };
    QTextCursor sel = editor_->textCursor();
    sel.setPosition(int(toLf(edit.selection.start)));
    sel.setPosition(int(toLf(edit.selection.start + edit.selection.length)), QTextCursor::KeepAnchor);
    editor_->setTextCursor(sel);
}

} // namespace scribe
