// Status panels 1–5, refreshed by the 300 ms timer. Every figure is read from the document's
// block structure, so a refresh costs the same in a short note and in a 20 MB file.

#include "editor.h"

#include "status_panels.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace qvr::scribe {

void TEditor::Timer1Timer()
{
    const QPlainTextEdit* m = currentMemo();
    if (!m)
        return;
    const QTextDocument* doc = m->document();
    const QTextCursor cursor = m->textCursor();
    const int lines = doc->blockCount();
    // The widget holds LF; sizes are counted as if every line break were CR LF.
    const int size = doc->characterCount() - 1 + (lines - 1);
    const QTextBlock block = cursor.block();

    panels->setText(1, QStringLiteral("Размер: %1").arg(size));
    panels->setText(2, QStringLiteral("Строка %1 из %2").arg(cursor.blockNumber()).arg(lines));
    panels->setText(3, QStringLiteral("Колонка %1 из %2").arg(cursor.positionInBlock()).arg(block.length() - 1));

    QString symbol = QStringLiteral("Символ: ");
    if (!cursor.atEnd()) {
        QChar c = doc->characterAt(cursor.position());
        const bool lineBreak = c == QChar::ParagraphSeparator;
        if (lineBreak)
            c = u'\r';
        symbol += QString::asprintf("%d 0x%X ", c.unicode(), c.unicode());
        if (!lineBreak && !c.isNull())
            symbol += c;
    }
    panels->setText(4, symbol);

    int selected = cursor.selectionEnd() - cursor.selectionStart();
    if (selected > 0) {
        const int firstLine = doc->findBlock(cursor.selectionStart()).blockNumber();
        const int lastLine = doc->findBlock(cursor.selectionEnd()).blockNumber();
        selected += lastLine - firstLine;
    }
    panels->setText(5, selected >= 1 ? QStringLiteral("Выделение: %1").arg(selected) : QString());

    followCaretWord();
}

} // namespace qvr::scribe
