/*
 * Checks the CR LF view of a QPlainTextEdit: offset conversion, reading and selecting, cache
 * renewal, and edits applied as single undo steps. Some edits come from real commands; one is
 * built by hand to reach a particular branch of the selection mapping.
 */
#include "PlainTextDocument.h"
#include "ProcessingCommands.h"

#include "qt_printers.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace scribe;

namespace {

// The anchor goes to from and the caret to to, so from may exceed to and give a backward
// selection.
void select(QPlainTextEdit& edit, int from, int to)
{
    QTextCursor c = edit.textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
}

TEST(PlainTextDocument, OffsetsCountLineBreaksTwice)
{
    EXPECT_EQ(PlainTextDocument::toCrLfOffset(u"а\nб\nв", 2), 3);
    EXPECT_EQ(PlainTextDocument::toCrLfOffset(u"а\nб\nв", 5), 7);
    EXPECT_EQ(PlainTextDocument::toLfOffset(u"а\r\nб\r\nв", 7), 5);
    EXPECT_EQ(PlainTextDocument::toLfOffset(u"а\r\nб", 3), 2);
    // Between CR and LF is still before the break.
    EXPECT_EQ(PlainTextDocument::toLfOffset(u"а\r\nб", 2), 1);
    EXPECT_EQ(PlainTextDocument::toLfOffset(u"а", 99), 1);
}

// The backward selection covers 2 to 4 in the widget. One break before it makes the start 3, and
// the length stays 2 as no break lies inside.
TEST(PlainTextDocument, TextAndSelectionInCrLfForm)
{
    QPlainTextEdit edit;
    edit.setPlainText(U("а\nб\u00A0в"));
    PlainTextDocument doc(&edit);
    EXPECT_EQ(doc.documentText(), U("а\r\nб\u00A0в"));
    select(edit, 4, 2);
    EXPECT_EQ(doc.documentSelection().start, 3);
    EXPECT_EQ(doc.documentSelection().length, 2);
    doc.selectInDocument({ 3, 1 });
    EXPECT_EQ(edit.textCursor().selectedText(), U("б"));
}

// setPlainText leaves no undo history, so having nothing to undo after one undo proves the command
// was one step.
TEST(PlainTextDocument, CommandIsOneUndoStep)
{
    QPlainTextEdit edit;
    edit.setPlainText(U("б\nа\nв"));
    PlainTextDocument doc(&edit);
    doc.applyToDocument(runProcessingCommand(*findProcessingCommand(u"N87Click"), doc.documentText(), {}));
    EXPECT_EQ(edit.toPlainText(), U("а\nб\nв"));
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), U("б\nа\nв"));
    EXPECT_FALSE(edit.document()->isUndoAvailable());
}

// The converted lines are as long as the old ones, 6 + 1 + 3 + 1 = 11 units, so the caret ends at
// 11 again.
TEST(PlainTextDocument, SelectionCommandKeepsTheRestAndUndoes)
{
    QPlainTextEdit edit;
    edit.setPlainText(U("ghbdtn\nvbh\nмир"));
    PlainTextDocument doc(&edit);
    select(edit, 0, 11); // the first two lines and the break after them
    doc.applyToDocument(
        runProcessingCommand(*findProcessingCommand(u"N98Click"), doc.documentText(), doc.documentSelection()));
    EXPECT_EQ(edit.toPlainText(), U("привет\nмир\nмир"));
    // The caret stands after the replaced text.
    EXPECT_EQ(edit.textCursor().position(), 11);
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), U("ghbdtn\nvbh\nмир"));
}

// The widget is changed behind the document's back, so each read is right only if the change
// signal dropped the cached text.
TEST(PlainTextDocument, TextFollowsEveryChangeOfTheWidget)
{
    QPlainTextEdit edit;
    edit.setPlainText(U("а"));
    PlainTextDocument doc(&edit);
    EXPECT_EQ(doc.documentText(), U("а"));
    edit.appendPlainText(U("б"));
    EXPECT_EQ(doc.documentText(), U("а\r\nб"));
    edit.undo();
    EXPECT_EQ(doc.documentText(), U("а"));
    // Declared after doc and so destroyed before it: doc must cope with its editor vanishing.
    QPlainTextEdit other;
    other.setPlainText(U("в"));
    doc.setEditor(&other);
    EXPECT_EQ(doc.documentText(), U("в"));
}

// The new CR LF text is x, y, CR, LF, CR, LF, b, c, which puts b at 6 there and at 4 in the
// widget.
TEST(PlainTextDocument, SelectionAfterTheInsertedTextIsShifted)
{
    QPlainTextEdit edit;
    edit.setPlainText(U("a\nbc"));
    PlainTextDocument doc(&edit);
    DocumentEdit e;
    e.start = 0;
    e.removed = 1;
    e.inserted = U("xy\r\n");
    e.selection = { 6, 1 }; // the b of the new text
    e.changed = true;
    doc.applyToDocument(e);
    EXPECT_EQ(edit.toPlainText(), U("xy\n\nbc"));
    EXPECT_EQ(edit.textCursor().selectedText(), U("b"));
}

// The lines are already sorted, so the command only reports the document as modified and leaves no
// undo step.
TEST(PlainTextDocument, UnchangedTextOnlyReportsModified)
{
    QPlainTextEdit edit;
    edit.setPlainText(U("а\nб"));
    PlainTextDocument doc(&edit);
    int modified = 0;
    doc.onModifiedWithoutChange = [&] { ++modified; };
    doc.applyToDocument(runProcessingCommand(*findProcessingCommand(u"N87Click"), doc.documentText(), {}));
    EXPECT_EQ(modified, 1);
    EXPECT_FALSE(edit.document()->isUndoAvailable());
}

} // namespace
