/*
 * Exercises the character grid and the clean-up window with simulated clicks, checking the marks,
 * the painted pixels and the resulting text. Window wires together the marks, an editor, its
 * document and the dialog, much as an owner of the dialog would.
 */
#include "PlainTextDocument.h"
#include "SymbolGrid.h"
#include "TSymbols.h"

#include "qt_printers.h"

#include <QCheckBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace scribe;

namespace {

void click(QWidget& w, const char* name)
{
    auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Inverts the grid's numbering: 'A' is 65, and 65 - 32 = 33 gives column 1, row 2. grab renders
// the widget afresh, so the pixel shows the present marks.
QColor pixelOfCell(SymbolGrid* grid, int code)
{
    const int column = (code - 32) % 16;
    const int row = (code - 32) / 16;
    const QRect cell = grid->cellRect(column, row);
    // The bottom-right corner of a cell lies outside every glyph.
    return grid->grab().toImage().pixelColor(cell.right(), cell.bottom());
}

// Member order matters: marks exists before symbols takes its address, and symbols is destroyed
// before everything it points to.
struct Window {
    explicit Window(const char* text)
        : symbols(&marks)
    {
        edit.setPlainText(U(text));
        document.setEditor(&edit);
        symbols.setDocumentAccess(&document);
        symbols.show();
    }
    SymbolMarks marks;
    QPlainTextEdit edit;
    PlainTextDocument document;
    TSymbols symbols;
};

// Each cell takes 18 pixels plus a line of 1, and one more line closes the grid. The last cell is
// 32 + 13 * 16 + 15 = 255.
TEST(TSymbols, GridOfSixteenByFourteenCells)
{
    SymbolMarks marks;
    SymbolGrid grid(&marks);
    EXPECT_EQ(grid.size(), QSize(16 * 19 + 1, 14 * 19 + 1));
    EXPECT_EQ(grid.cellRect(0, 0).size(), QSize(18, 18));
    EXPECT_EQ(grid.codeAt(grid.cellRect(0, 0).center()), 32);
    EXPECT_EQ(grid.codeAt(grid.cellRect(1, 2).center()), 65);
    EXPECT_EQ(grid.codeAt(grid.cellRect(15, 13).bottomRight()), 255);
    EXPECT_EQ(grid.codeAt(QPoint(0, 0)), -1);
    EXPECT_EQ(grid.codeAt(QPoint(18 + 1, 5)), -1); // on the line between two cells
}

// The neighbour 'B' is sampled too, to show that only the clicked cell turns red.
TEST(TSymbols, ClickingACellTogglesItsMarkAndPaintsItRed)
{
    Window w("A");
    SymbolGrid* grid = w.symbols.grid();
    EXPECT_EQ(w.symbols.windowTitle(), U("Очистка текста"));
    const QColor unmarked = pixelOfCell(grid, 'A');
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(1, 2).center());
    EXPECT_TRUE(w.marks.isMarked('A'));
    EXPECT_EQ(pixelOfCell(grid, 'A'), QColor(220, 0, 0));
    EXPECT_NE(pixelOfCell(grid, 'B'), QColor(220, 0, 0));
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(1, 2).center());
    EXPECT_FALSE(w.marks.isMarked('A'));
    EXPECT_EQ(pixelOfCell(grid, 'A'), unmarked);
}

TEST(TSymbols, DigitsRemovedFromTheDocument)
{
    Window w("а1б2");
    click(w.symbols, "Button7"); // "Цифры"
    click(w.symbols, "Button11"); // "Удалить выделенные символы"
    EXPECT_EQ(w.edit.toPlainText(), U("аб"));
    w.edit.undo();
    EXPECT_EQ(w.edit.toPlainText(), U("а1б2"));
}

// The selection ends at 12, just before the break, so "World" stays although its letters are
// unmarked.
TEST(TSymbols, OnlyCyrillicKeptInTheSelection)
{
    Window w("Дом house 12\nWorld");
    QTextCursor c = w.edit.textCursor();
    c.setPosition(0);
    c.setPosition(12, QTextCursor::KeepAnchor);
    w.edit.setTextCursor(c);
    click(w.symbols, "Button4"); // "Кириллица"
    click(w.symbols, "Button12"); // "Удалить невыделенные символы"
    EXPECT_EQ(w.edit.toPlainText(), U("Дом\nWorld"));
}

TEST(TSymbols, MarksAndChecksSurviveClosing)
{
    Window w("");
    click(w.symbols, "Button9"); // "Пробел"
    auto* lineFeed = w.symbols.findChild<QCheckBox*>(QStringLiteral("CheckBox3"));
    ASSERT_NE(lineFeed, nullptr);
    EXPECT_EQ(lineFeed->text(), U("Перевод строки"));
    // setChecked emits toggled just as a click does, and that sets the mark for code 10.
    lineFeed->setChecked(true);
    EXPECT_TRUE(w.marks.isMarked(10));
    w.symbols.close();
    // Showing again runs syncChecks, which must read the same state back from the marks.
    w.symbols.show();
    EXPECT_TRUE(w.marks.isMarked(' '));
    EXPECT_TRUE(lineFeed->isChecked());
    EXPECT_EQ(pixelOfCell(w.symbols.grid(), ' '), QColor(220, 0, 0));
    click(w.symbols, "Button10"); // "Очистить выделение"
    EXPECT_FALSE(w.marks.isMarked(' '));
    EXPECT_FALSE(w.marks.isMarked(10));
    EXPECT_FALSE(lineFeed->isChecked());
}

// Equal limits are the effect of the layout's fixed-size constraint once the window has been
// shown.
TEST(TSymbols, FixedSizeWindow)
{
    Window w("");
    EXPECT_EQ(w.symbols.minimumSize(), w.symbols.maximumSize());
}

} // namespace
