// "Обработка", find/replace and the clean-up window reached through the editor's own menus.

#include "editor_fixture.h"

#include "FindDialogs.h"
#include "TSymbols.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTextCursor>

// Drives sorting, case change, find, replace and clean-up through the editor's own actions and
// handlers, then checks the text, the selection and the saved flags. A test writes files, opens
// them with OpenFiles, fires a command and reads back currentText() and tabs(). The new document
// the editor starts with holds tab 0, so the first opened file is tab 1 and the second is tab 2.
// The find and replace windows are children of the editor and act on whichever tab is current at
// that moment. Two tests use files of over 2 MiB to catch commands while only part of the text has
// reached the widget.
TEST_F(EditorTest, ProcessingCommandsWorkOnTheCurrentDocument)
{
    // The bytes are Windows-1251 words with CR LF breaks; currentText() shows them with plain line
    // feeds.
    const QString f
        = write(QStringLiteral("sort.txt"), "\xe2\xe8\xed\xee\r\n\xe0\xf0\xe1\xf3\xe7\r\n\xe1\xe0\xed\xe0\xed\r\n");
    editor->OpenFiles({ f });
    ASSERT_TRUE(tabs().saved[1]);
    QAction* sort = editor->action("N87");
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->text(), QStringLiteral("По алфавиту"));
    EXPECT_TRUE(sort->isEnabled());
    sort->trigger();
    // The final line break of a rebuilt whole document is not carried over.
    EXPECT_EQ(editor->currentText(), QStringLiteral("арбуз\nбанан\nвино"));
    EXPECT_FALSE(tabs().saved[1]);
    // One undo step takes back the whole sort, including the final line break that the sort
    // dropped.
    editor->UndoClick();
    EXPECT_EQ(editor->currentText(), QStringLiteral("вино\nарбуз\nбанан\n"));

    editor->action("N83")->trigger(); // "ВЕРХНИЙ"
    EXPECT_EQ(editor->currentText(), QStringLiteral("ВИНО\nАРБУЗ\nБАНАН\n"));
    // Saved with the file's own line breaks and page.
    editor->SaveClick();
    // Each capital is 0x20 below its small letter in Windows-1251, so 0xE2 has become 0xC2. The
    // final CR LF is there because the case change, unlike the sort, kept it.
    EXPECT_EQ(read(f), QByteArray("\xc2\xc8\xcd\xce\r\n\xc0\xd0\xc1\xd3\xc7\r\n\xc1\xc0\xcd\xc0\xcd\r\n"));
}

TEST_F(EditorTest, FindNextSearchesTheCurrentTab)
{
    const QString a = write(QStringLiteral("a.txt"), "one two one");
    const QString b = write(QStringLiteral("b.txt"), "two one");
    editor->OpenFiles({ a, b });
    editor->FindClick();
    auto* find = editor->findChild<scribe::TFind*>();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(find->windowTitle(), QStringLiteral("Найти"));
    find->findChild<QComboBox*>()->setEditText(QStringLiteral("one"));
    editor->FindNextClick();
    EXPECT_EQ(editor->currentMemo()->textCursor().selectedText(), QStringLiteral("one"));
    // OpenFiles leaves the last file current, so this match is in b.txt, "two one", where "one"
    // starts at 4.
    EXPECT_EQ(editor->currentMemo()->textCursor().selectionStart(), 4);

    // After a switch the same window searches the other document.
    strip()->setCurrentIndex(1);
    // Puts the caret before the first match of "one two one": the first search then hits 0 and the
    // next one goes on from there to 8.
    editor->currentMemo()->moveCursor(QTextCursor::Start);
    editor->FindNextClick();
    EXPECT_EQ(editor->currentMemo()->textCursor().selectionStart(), 0);
    editor->FindNextClick();
    EXPECT_EQ(editor->currentMemo()->textCursor().selectionStart(), 8);
}

TEST_F(EditorTest, AWindowLeftOpenWorksOnTheTabShownNow)
{
    const QString a = write(QStringLiteral("a.txt"), "cat in a");
    const QString b = write(QStringLiteral("b.txt"), "cat in b");
    editor->OpenFiles({ a, b });
    strip()->setCurrentIndex(1);
    editor->ReplaceClick();
    auto* replace = editor->findChild<scribe::TReplace*>();
    ASSERT_NE(replace, nullptr);
    // The boxes have no names here, so they are told apart by child order: first the text to find,
    // then the replacement.
    const QList<QComboBox*> boxes = replace->findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    boxes[0]->setEditText(QStringLiteral("cat"));
    boxes[1]->setEditText(QStringLiteral("dog"));
    QStringList shown;
    // Collects the window's messages in a list, so that an empty list can later prove the search
    // ended without one.
    replace->showMessage = [&shown](const QString& text) { shown << text; };

    // The user moves to the other tab and presses the window's own button.
    strip()->setCurrentIndex(2);
    replace->findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    EXPECT_EQ(editor->currentText(), QStringLiteral("dog in b"));
    EXPECT_FALSE(tabs().saved[2]);
    // The hidden document is neither changed nor left marked saved with changes in it.
    EXPECT_TRUE(tabs().saved[1]);
    strip()->setCurrentIndex(1);
    EXPECT_EQ(editor->currentText(), QStringLiteral("cat in a"));

    // Searching from the window follows the switch too, also onto a tab still loading.
    QByteArray big;
    for (int i = 0; big.size() < 2 * 1024 * 1024; ++i)
        big += "line " + QByteArray::number(i) + "\n";
    big += "cat at the end";
    editor->OpenFiles({ write(QStringLiteral("big.txt"), big) });
    // Guards the test itself: were the text already loaded in full, the search below would prove
    // nothing about a tab still loading.
    ASSERT_LT(editor->currentMemo()->document()->characterCount(), big.size());
    replace->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_TRUE(shown.isEmpty()) << "found in the whole text, not only in the part loaded so far";
    EXPECT_EQ(editor->currentMemo()->textCursor().selectedText(), QStringLiteral("cat"));
    // The text is pure ASCII, so a byte offset in big equals a character position in the document.
    EXPECT_EQ(editor->currentMemo()->textCursor().selectionStart(), big.lastIndexOf("cat"));
}

TEST_F(EditorTest, ReplaceAllAndCleanUpMarkTheDocument)
{
    const QString f = write(QStringLiteral("r.txt"), "cat and cat");
    editor->OpenFiles({ f });
    editor->ReplaceClick();
    auto* replace = editor->findChild<scribe::TReplace*>();
    ASSERT_NE(replace, nullptr);
    const QList<QComboBox*> boxes = replace->findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    boxes[0]->setEditText(QStringLiteral("cat"));
    boxes[1]->setEditText(QStringLiteral("кот"));
    // The return value is the number of replacements, one for each "cat".
    EXPECT_EQ(replace->replaceAll(), 2);
    EXPECT_EQ(editor->currentText(), QStringLiteral("кот and кот"));
    EXPECT_FALSE(tabs().saved[1]);

    editor->action("N96")->trigger(); // "Очистка"
    auto* symbols = editor->findChild<scribe::TSymbols*>();
    ASSERT_NE(symbols, nullptr);
    EXPECT_TRUE(symbols->isVisible());
}

TEST_F(EditorTest, ProcessingABigFileWaitsForAllOfIt)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < 2 * 1024 * 1024; ++i)
        bytes += "b line " + QByteArray::number(i) + "\n";
    const QString f = write(QStringLiteral("big.txt"), bytes);
    editor->OpenFiles({ f });
    // A complete document would count at least as many characters as this ASCII file has bytes, so
    // a smaller count shows that loading is still under way.
    ASSERT_LT(editor->currentMemo()->document()->characterCount(), bytes.size());
    editor->action("N83")->trigger(); // "ВЕРХНИЙ" over the whole document
    // Comparing the full text catches both a missing tail and a tail that arrived later in lower
    // case.
    EXPECT_EQ(editor->currentText(), QString::fromLatin1(bytes.toUpper()));
}
