#include "PlainTextDocument.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace scribe {

PlainTextDocument::PlainTextDocument(QPlainTextEdit* editor)
    : editor_(editor)
{
}

void PlainTextDocument::setEditor(QPlainTextEdit* editor) { editor_ = editor; }

QString PlainTextDocument::widgetText() const
{
    if (!editor_)
        return QString();
    // The raw text keeps no-break spaces, which toPlainText would turn into spaces.
    QString text = editor_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

qsizetype PlainTextDocument::toCrLfOffset(QStringView lfText, qsizetype lfOffset)
{
    lfOffset = std::clamp<qsizetype>(lfOffset, 0, lfText.size());
    return lfOffset + lfText.left(lfOffset).count(u'\n');
}

qsizetype PlainTextDocument::toLfOffset(QStringView crlfText, qsizetype crlfOffset)
{
    crlfOffset = std::clamp<qsizetype>(crlfOffset, 0, crlfText.size());
    const QStringView before = crlfText.left(crlfOffset);
    qsizetype breaks = 0;
    for (qsizetype i = before.indexOf(u"\r\n"); i >= 0; i = before.indexOf(u"\r\n", i + 2))
        ++breaks;
    // An offset between CR and LF belongs to the break before it.
    if (crlfOffset > 0 && crlfOffset < crlfText.size() && crlfText[crlfOffset - 1] == u'\r'
        && crlfText[crlfOffset] == u'\n')
        return crlfOffset - 1 - breaks;
    return crlfOffset - breaks;
}

QString PlainTextDocument::documentText()
{
    QString text = widgetText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

Selection PlainTextDocument::documentSelection()
{
    if (!editor_)
        return {};
    const QString text = widgetText();
    const QTextCursor c = editor_->textCursor();
    const qsizetype start = toCrLfOffset(text, c.selectionStart());
    const qsizetype end = toCrLfOffset(text, c.selectionEnd());
    return { start, end - start };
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
    const QString crlf = documentText();
    QString inserted = edit.inserted;
    inserted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextCursor c(editor_->document());
    c.setPosition(int(toLfOffset(crlf, edit.start)));
    c.setPosition(int(toLfOffset(crlf, edit.start + edit.removed)), QTextCursor::KeepAnchor);
    // One edit block is one step of the widget's undo.
    c.beginEditBlock();
    c.insertText(inserted);
    c.endEditBlock();
    const QString after = documentText();
    QTextCursor sel = editor_->textCursor();
    sel.setPosition(int(toLfOffset(after, edit.selection.start)));
    sel.setPosition(int(toLfOffset(after, edit.selection.start + edit.selection.length)), QTextCursor::KeepAnchor);
    editor_->setTextCursor(sel);
}

} // namespace scribe
