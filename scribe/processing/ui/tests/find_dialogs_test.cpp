/*
 * Drives the find and replace windows through their named child controls and checks the effect on
 * a real QPlainTextEdit. Fixture joins the editor to a PlainTextDocument, and attach gives that
 * document to a dialog and collects its messages. Asserted positions are the widget's own, with
 * one unit per line break, so texts of several lines also exercise the offset mapping.
 */
#include "FindDialogs.h"
#include "PlainTextDocument.h"

#include "qt_printers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace scribe;

namespace {

// A missing control is reported by name and null is returned. EXPECT is used because the ASSERT
// macros work only in functions returning void.
template <typename T> T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

void click(QWidget& w, const char* name) { QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton); }

QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

// Tests declare the fixture before the dialog, so the dialog is destroyed first, while the
// document and message list it refers to still exist.
struct Fixture {
    explicit Fixture(const char* text)
    {
        edit.setPlainText(U(text));
        document.setEditor(&edit);
    }
    template <typename Dialog> void attach(Dialog& d)
    {
        d.setDocumentAccess(&document);
        // Replaces the dialog's message output with a list that tests can compare.
        d.showMessage = [this](const QString& m) { messages.append(m); };
    }
    QString selected() const { return edit.textCursor().selectedText(); }
    int selectionStart() const { return edit.textCursor().selectionStart(); }

    QPlainTextEdit edit;
    PlainTextDocument document;
    QStringList messages;
};

// Pins the object names the other tests rely on, and the starting state: not modal, RadioButton2
// checked rather than "Вверх", and a single action for saving the value.
TEST(TFind, ControlsAndCaption)
{
    TFind find;
    EXPECT_EQ(find.windowTitle(), U("Найти"));
    EXPECT_FALSE(find.isModal());
    EXPECT_EQ(child<QCheckBox>(find, "CheckBox1")->text(), U("Только слово целиком"));
    EXPECT_EQ(child<QCheckBox>(find, "CheckBox2")->text(), U("С учётом регистра"));
    EXPECT_EQ(child<QCheckBox>(find, "CheckBox3")->text(), U("Зациклить поиск"));
    EXPECT_TRUE(child<QRadioButton>(find, "RadioButton2")->isChecked());
    EXPECT_EQ(child<QRadioButton>(find, "RadioButton1")->text(), U("Вверх"));
    EXPECT_EQ(child<QPushButton>(find, "Button1")->text(), U("Найти далее"));
    EXPECT_EQ(child<QPushButton>(find, "Button2")->text(), U("Подсчитать"));
    EXPECT_EQ(child<QPushButton>(find, "CancelButton")->text(), U("Отмена"));
    ASSERT_EQ(find.actions().size(), 1);
    EXPECT_EQ(find.actions().front()->text(), U("Save value"));
}

// The matches start at 0, 6 and 10. The last is at 11 in CR LF form, and the one break before it
// brings it back to 10.
TEST(TFind, FindNextWalksDownAndWrapsOnlyWhenAsked)
{
    Fixture f("кот и кот\nкот");
    TFind find;
    f.attach(find);
    find.show();
    child<QComboBox>(find, "ComboBox1")->setEditText(U("кот"));
    click(find, "Button1");
    EXPECT_EQ(f.selectionStart(), 0);
    EXPECT_EQ(f.selected(), U("кот"));
    click(find, "Button1");
    EXPECT_EQ(f.selectionStart(), 6);
    click(find, "Button1");
    EXPECT_EQ(f.selectionStart(), 10);
    EXPECT_TRUE(f.messages.isEmpty());
    // Nothing is left below the third match, so this click gives the message; once CheckBox3 is
    // on, the same click goes round to 0.
    click(find, "Button1");
    EXPECT_EQ(f.messages, UL({ "Искомая строка не найдена" }));
    EXPECT_EQ(f.selectionStart(), 10); // the selection stays
    QTest::mouseClick(child<QCheckBox>(find, "CheckBox3"), Qt::LeftButton);
    click(find, "Button1");
    EXPECT_EQ(f.selectionStart(), 0);
}

// From the end, the upward search meets 12 and then 4, inside "котлета". With whole words
// required, the same start gives 12 and then 0.
TEST(TFind, UpDirectionWholeWordAndCase)
{
    Fixture f("Кот котлета\nкот");
    TFind find;
    f.attach(find);
    find.show();
    QTest::mouseClick(child<QRadioButton>(find, "RadioButton1"), Qt::LeftButton);
    // setPlainText leaves the caret at 0, where an upward search has nothing before it.
    QTextCursor end = f.edit.textCursor();
    end.movePosition(QTextCursor::End);
    f.edit.setTextCursor(end);
    child<QComboBox>(find, "ComboBox1")->setEditText(U("КОТ"));
    EXPECT_TRUE(find.findNext());
    EXPECT_EQ(f.selectionStart(), 12);
    EXPECT_TRUE(find.findNext());
    EXPECT_EQ(f.selectionStart(), 4); // котлета: not whole words yet
    child<QCheckBox>(find, "CheckBox1")->setChecked(true);
    // The saved cursor can be reused because searching moves the selection without editing the
    // text.
    f.edit.setTextCursor(end);
    EXPECT_TRUE(find.findNext());
    EXPECT_TRUE(find.findNext());
    EXPECT_EQ(f.selectionStart(), 0);
    child<QCheckBox>(find, "CheckBox2")->setChecked(true);
    EXPECT_FALSE(find.findNext());
}

// findNext is called directly on a dialog that was not shown, so the search may not depend on
// visibility.
TEST(TFind, FindNextWorksWithTheWindowHidden)
{
    Fixture f("пёс кот");
    TFind find;
    f.attach(find);
    child<QComboBox>(find, "ComboBox1")->setEditText(U("кот"));
    ASSERT_FALSE(find.isVisible());
    EXPECT_TRUE(find.findNext());
    EXPECT_EQ(f.selectionStart(), 4);
}

// Overlapping matches count: "аааа" holds three, at 0, 1 and 2, and the second line adds one.
// Counting without overlap would give 3.
TEST(TFind, CountShowsStatusAndKeepsSelection)
{
    Fixture f("аааа\nаа");
    TFind find;
    f.attach(find);
    find.show();
    QTextCursor c = f.edit.textCursor();
    c.setPosition(1);
    f.edit.setTextCursor(c);
    child<QComboBox>(find, "ComboBox1")->setEditText(U("аа"));
    click(find, "Button2");
    EXPECT_EQ(find.statusText(), U("Найдено совпадений: 4"));
    EXPECT_EQ(f.edit.textCursor().position(), 1);
    // A new search clears the status. The count is then made again, so that the check after
    // "Отмена" starts from a status that is not empty.
    click(find, "Button1");
    EXPECT_TRUE(find.statusText().isEmpty());
    click(find, "Button2");
    click(find, "CancelButton");
    EXPECT_TRUE(find.statusText().isEmpty());
    EXPECT_FALSE(find.isVisible());
}

// Newest entries come first and a repeated text is not stored twice: кот, пёс, кот leaves кот
// ahead of пёс.
TEST(TFind, HistoryRule)
{
    Fixture f("кот пёс");
    TFind find;
    f.attach(find);
    QComboBox* box = child<QComboBox>(find, "ComboBox1");
    for (const char* text : { "кот", "пёс", "кот" }) {
        box->setEditText(U(text));
        find.findNext();
    }
    EXPECT_EQ(items(box), UL({ "кот", "пёс" }));
    EXPECT_EQ(box->currentText(), U("кот"));
    box->setEditText(U("ёж"));
    // Stores the typed text without a search, so ёж enters the history although the document lacks
    // it.
    find.actions().front()->trigger(); // "Save value"
    EXPECT_EQ(items(box), UL({ "ёж", "кот", "пёс" }));
}

// The replacement contains the search text, so a count of 2 shows that inserted text is not
// searched again. One undo has to bring back both places.
TEST(TReplace, ReplaceAllCountsAndUndoesInOneStep)
{
    Fixture f("а б а");
    TReplace replace;
    f.attach(replace);
    replace.show();
    EXPECT_EQ(replace.windowTitle(), U("Заменить"));
    child<QComboBox>(replace, "ComboBox1")->setEditText(U("а"));
    child<QComboBox>(replace, "ComboBox2")->setEditText(U("аа"));
    click(replace, "Button3");
    EXPECT_EQ(f.edit.toPlainText(), U("аа б аа"));
    EXPECT_EQ(replace.statusText(), U("Произведено замен: 2"));
    EXPECT_EQ(items(child<QComboBox>(replace, "ComboBox2")), UL({ "аа" }));
    f.edit.undo();
    EXPECT_EQ(f.edit.toPlainText(), U("а б а"));
}

TEST(TReplace, ReplaceTakesTheFoundMatchOrInsertsAtCaret)
{
    Fixture f("кот и кот");
    TReplace replace;
    f.attach(replace);
    replace.show();
    EXPECT_EQ(child<QPushButton>(replace, "Button2")->text(), U("Заменить"));
    EXPECT_EQ(replace.actions().front()->text(), U("Save values"));
    child<QComboBox>(replace, "ComboBox1")->setEditText(U("кот"));
    child<QComboBox>(replace, "ComboBox2")->setEditText(U("пёс"));
    QTextCursor c = f.edit.textCursor();
    // From caret 2 the first "кот" is already partly behind, so the search selects the one at 6.
    c.setPosition(2);
    f.edit.setTextCursor(c);
    click(replace, "Button1");
    // Replaces the selected match and leaves the caret at 9, the end of the text, where the next
    // click inserts.
    click(replace, "Button2");
    EXPECT_EQ(f.edit.toPlainText(), U("кот и пёс"));
    // Nothing selected now: the replacement goes in at the caret.
    click(replace, "Button2");
    EXPECT_EQ(f.edit.toPlainText(), U("кот и пёспёс"));
}

} // namespace
