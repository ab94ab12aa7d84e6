// The tab registry and the tab strip driven through the real window.

#include "editor_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>

using namespace qvr::scribe;

namespace {
// The five trailing spaces are part of the caption; tabs with a file name carry the same five, so
// comparisons must include them.
const QString newCaption = QStringLiteral("Новый документ     ");
}

TEST_F(EditorTest, StartsWithOneNewUtf8Document)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Текстовый редактор"));
    EXPECT_EQ(editor->width(), 795);
    // The menu bar's height depends on the platform style, so it is taken off before comparing.
    EXPECT_EQ(editor->height() - editor->menuBar()->height(), 504);
    ASSERT_EQ(tabs().count, 1);
    EXPECT_EQ(strip()->count(), 1);
    EXPECT_EQ(caption(0), newCaption);
    EXPECT_EQ(tabs().code_page[0], 65001);
    // A new document counts as not saved even while it is empty; whether closing asks about it is
    // decided separately by each command.
    EXPECT_FALSE(tabs().saved[0]);
    EXPECT_EQ(status(6), QStringLiteral("UTF-8"));
    EXPECT_TRUE(editor->action("UTF81")->isChecked());
    EXPECT_TRUE(editor->action("AutoDetect")->isChecked());
    EXPECT_TRUE(editor->action("EncodeWin1251")->isChecked() == false);
    EXPECT_TRUE(editor->memo(0)->isVisible());
    // The editors sit in a fixed set of slots that exist from the start, and only the one
    // belonging to the current tab is shown.
    for (int s = 1; s < TTextTabs::Slots; ++s)
        ASSERT_FALSE(editor->memo(s)->isVisible()) << s;
}

TEST_F(EditorTest, DictionaryStatisticsAndExtraItemsHaveTheirCaptionsAndShortcuts)
{
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence key;
    };
    // An empty key means the item must have no shortcut at all, since the loop compares the
    // shortcut for every row.
    const Item items[] = {
        { "N39", "Синонимы", QKeySequence(Qt::SHIFT | Qt::Key_F1) },
        { "N43", "Аббревиатуры и сокращения", QKeySequence(Qt::SHIFT | Qt::Key_F4) },
        { "N47", "Толковый", QKeySequence(Qt::SHIFT | Qt::Key_F6) },
        { "N66", "Слова", {} },
        { "N65", "Триграммы", {} },
        { "N34", "Морфология", {} },
        { "N114", "Тематический фильтр", {} },
        { "N116", "Лексорама", {} },
    };
    for (const Item& item : items) {
        QAction* a = editor->action(item.name);
        // Stops the test on an unknown name before the null pointer is used; the name in the
        // message tells which row failed.
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(a->shortcut(), item.key) << item.name;
        EXPECT_TRUE(a->isEnabled()) << item.name;
    }
}

TEST_F(EditorTest, OpeningAnOpenFileOnlySwitchesToIt)
{
    const QString a = write(QStringLiteral("a.txt"), "first");
    const QString b = write(QStringLiteral("b.txt"), "second");
    editor->OpenFiles({ a, b });
    ASSERT_EQ(tabs().count, 3);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(caption(1), QStringLiteral("a.txt     "));
    editor->OpenFiles({ a });
    EXPECT_EQ(tabs().count, 3);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(editor->currentText(), QStringLiteral("first"));
    // Tab index and slot are different numbers, so the editor widget has to be looked up through
    // tabs().slot.
    EXPECT_TRUE(editor->memo(tabs().slot[1])->isVisible());
    EXPECT_FALSE(editor->memo(tabs().slot[2])->isVisible());
}

TEST_F(EditorTest, NinetyNineTabsAreTheLimit)
{
    // Starts at 1 because the first tab already exists: 98 clicks bring the count to 99.
    for (int i = 1; i < TTextTabs::MaxTabs; ++i)
        editor->NewClick();
    ASSERT_EQ(tabs().count, 99);
    ASSERT_EQ(strip()->count(), 99);
    editor->NewClick();
    EXPECT_EQ(tabs().count, 99);
    EXPECT_EQ(strip()->count(), 99);
    // At the limit NewClick gives up without a word, while DuplicateClick below reports it. The
    // message count must therefore be exactly one after both.
    EXPECT_TRUE(log.messages.empty());

    editor->DuplicateClick();
    EXPECT_EQ(tabs().count, 99);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].kind, QStringLiteral("inform"));
    EXPECT_EQ(log.messages[0].text, QStringLiteral("Открыто максимальное количество вкладок!"));

    const QString f = write(QStringLiteral("extra.txt"), "x");
    editor->OpenFiles({ f });
    EXPECT_EQ(tabs().count, 99) << "a file beyond the limit is skipped silently";
    EXPECT_EQ(log.messages.size(), 1u);
}

TEST_F(EditorTest, DuplicateCopiesTextNameAndCodePage)
{
    // These six bytes are "Привет" in Windows-1251, so the copy's text and page can be checked on
    // something other than ASCII.
    const QString f = write(QStringLiteral("d.txt"), QByteArray::fromHex("cff0e8e2e5f2"));
    editor->OpenFiles({ f });
    editor->DuplicateClick();
    ASSERT_EQ(tabs().count, 3);
    // The copy goes to the end of the strip as tab 2, but the original stays current.
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(tabs().file_name[2], tabs().file_name[1]);
    EXPECT_EQ(tabs().code_page[2], tabs().code_page[1]);
    EXPECT_TRUE(tabs().saved[2]);
    // A slot of its own is what keeps the two texts apart; with a shared one, the edit below would
    // show up in both tabs.
    EXPECT_NE(tabs().slot[2], tabs().slot[1]);
    EXPECT_EQ(caption(2), caption(1));
    strip()->setCurrentIndex(2);
    EXPECT_EQ(editor->currentText(), QStringLiteral("Привет"));
    // Editing the copy leaves the original alone.
    type(QStringLiteral("!"));
    strip()->setCurrentIndex(1);
    EXPECT_EQ(editor->currentText(), QStringLiteral("Привет"));
}

TEST_F(EditorTest, ClosingLastMiddleAndOnlyTabs)
{
    QStringList files;
    for (int i = 0; i < 4; ++i)
        files << write(QStringLiteral("f%1.txt").arg(i), QByteArray("file ") + QByteArray::number(i));
    editor->OpenFiles(files);
    // The new empty tab 0 plus four files; drop the empty one.
    strip()->setCurrentIndex(0);
    // Closing tab 0 shifts every entry down by one, so f0 to f3 now sit at indexes 0 to 3.
    editor->CloseClick();
    ASSERT_EQ(tabs().count, 4);

    // The last tab: the one before it becomes current.
    strip()->setCurrentIndex(3);
    editor->CloseClick();
    ASSERT_EQ(tabs().count, 3);
    // With f3 gone from index 3, the current index falls back to 2, which is f2.
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(editor->currentText(), QStringLiteral("file 2"));

    // A middle tab: its right neighbour becomes current.
    strip()->setCurrentIndex(1);
    editor->CloseClick();
    ASSERT_EQ(tabs().count, 2);
    // The index stays 1 but the document changes: f1 is removed and f2 moves from index 2 into its
    // place. The file name check below makes sure the registry shifted along with the strip.
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(editor->currentText(), QStringLiteral("file 2"));
    EXPECT_EQ(caption(0), QStringLiteral("f0.txt     "));
    EXPECT_EQ(tabs().file_name[1], files[2]);

    // The current tab is f2, now the last of two, so f0 is left as the only one.
    editor->CloseClick();
    ASSERT_EQ(tabs().count, 1);
    // The only tab is reset, not removed: no code page, nothing in the indicator.
    editor->CloseClick();
    ASSERT_EQ(tabs().count, 1);
    EXPECT_EQ(caption(0), newCaption);
    // This differs from the document made at start-up, which has page 65001 and shows "UTF-8";
    // with page 0 the indicator stays blank.
    EXPECT_EQ(tabs().code_page[0], 0);
    EXPECT_TRUE(tabs().file_name[0].isEmpty());
    EXPECT_FALSE(tabs().saved[0]);
    EXPECT_TRUE(editor->currentText().isEmpty());
    EXPECT_EQ(status(6), QString());
    EXPECT_TRUE(editor->currentMemo()->isVisible());
}

TEST_F(EditorTest, ClosingAnUnsavedDocumentAsksAndNoKeepsIt)
{
    type(QStringLiteral("черновик"));
    // The fake dialogs give this answer to a confirmation, so it has to be set before the command
    // that asks.
    log.answer = false;
    editor->CloseClick();
    ASSERT_EQ(log.count(QStringLiteral("confirm")), 1);
    EXPECT_EQ(log.messages[0].caption, QStringLiteral("Документ не сохранён"));
    EXPECT_EQ(log.messages[0].text, QStringLiteral("Всё равно закрыть?"));
    // Only the text shows that the refusal worked, since closing the only tab would leave the
    // count at 1 in either case.
    EXPECT_EQ(editor->currentText(), QStringLiteral("черновик"));
    log.answer = true;
    editor->CloseClick();
    EXPECT_TRUE(editor->currentText().isEmpty());
}

TEST_F(EditorTest, CloseGlyphClosesTheTab)
{
    const QString f = write(QStringLiteral("g.txt"), "glyph");
    editor->OpenFiles({ f });
    ASSERT_EQ(tabs().count, 2);
    // QRect::right() is the last pixel inside the rectangle, so a 16-pixel zone runs from right -
    // 15 to right. A press at right - 16 is the nearest one outside it, and right - 5 is well
    // inside.
    const QRect r = strip()->tabRect(1);
    // Just left of the 16-pixel zone: a plain press, nothing closes.
    mouse(QEvent::MouseButtonPress, QPoint(r.right() - 16, r.center().y()), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(r.right() - 16, r.center().y()), Qt::NoButton);
    EXPECT_EQ(tabs().count, 2);
    mouse(QEvent::MouseButtonPress, QPoint(r.right() - 5, r.center().y()), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(r.right() - 5, r.center().y()), Qt::NoButton);
    EXPECT_EQ(tabs().count, 1);
    EXPECT_TRUE(log.messages.empty()) << "the file was saved: no question";
}

TEST_F(EditorTest, DraggingTheThirdTabOntoTheFirstMovesItsEntry)
{
    const QString a = write(QStringLiteral("a.txt"), "aaa");
    const QString k = write(QStringLiteral("k.txt"), goldenBytes("text.koi8r.txt"));
    editor->OpenFiles({ a, k });
    ASSERT_EQ(tabs().count, 3);
    ASSERT_EQ(tabs().code_page[2], 5);
    // Remembered so that the end of the test can show that the entry moved together with its slot:
    // the text stays in the same widget and only the registry order changes.
    const int slot = tabs().slot[2];

    const QRect third = strip()->tabRect(2);
    const QRect first = strip()->tabRect(0);
    // Thirty pixels from the left edge keeps the press on the caption side, away from the closing
    // zone at the right.
    const QPoint start(third.left() + 30, third.center().y());
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // The press alone already makes the tab current, before any movement.
    ASSERT_EQ(current(), 2);
    // Less than 15 pixels is no drag yet.
    mouse(QEvent::MouseMove, start - QPoint(10, 0), Qt::LeftButton);
    // Now far beyond the 15-pixel threshold and over the first tab, so the entry moves there.
    mouse(QEvent::MouseMove, QPoint(first.center().x(), first.center().y()), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(first.center().x(), first.center().y()), Qt::NoButton);

    EXPECT_EQ(current(), 0);
    EXPECT_EQ(caption(0), QStringLiteral("k.txt     "));
    // The dragged entry is inserted, not swapped: new, a, k becomes k, new, a, and both others
    // move one place to the right.
    EXPECT_EQ(caption(1), newCaption);
    EXPECT_EQ(caption(2), QStringLiteral("a.txt     "));
    EXPECT_EQ(tabs().file_name[0], k);
    EXPECT_EQ(tabs().code_page[0], 5);
    EXPECT_TRUE(tabs().saved[0]);
    EXPECT_FALSE(tabs().saved[1]);
    EXPECT_EQ(tabs().slot[0], slot);
    EXPECT_EQ(status(6), QStringLiteral("KOI8-R"));
    // The strip keeps saved marks of its own, which must follow the same reordering as the
    // registry.
    EXPECT_TRUE(strip()->tabSaved(0));
    EXPECT_FALSE(strip()->tabSaved(1));
}

TEST_F(EditorTest, ShortDragMovesNothing)
{
    const QString a = write(QStringLiteral("a.txt"), "aaa");
    editor->OpenFiles({ a });
    const QRect second = strip()->tabRect(1);
    // Two pixels inside the second tab, so that a move of 8 to the left ends 6 pixels beyond its
    // edge, over the first tab. This separates the distance rule from the rule about which tab is
    // under the mouse.
    const QPoint start(second.left() + 2, second.center().y());
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Still over the first tab, but moved less than 15 pixels: a click, not a drag.
    mouse(QEvent::MouseMove, start - QPoint(8, 0), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, start - QPoint(8, 0), Qt::NoButton);
    EXPECT_EQ(tabs().file_name[1], a);
}

TEST_F(EditorTest, CloseRightOnTheLastTabAsksNothing)
{
    editor->NewClick();
    type(QStringLiteral("не сохранено"));
    // The unsaved tab is itself the last one. Nothing lies to its right, so the command has
    // nothing to close and no reason to ask.
    ASSERT_EQ(current(), 1);
    editor->CloseRightClick();
    EXPECT_EQ(tabs().count, 2);
    EXPECT_TRUE(log.messages.empty());

    // From the first tab, the unsaved one on the right is asked about; No keeps it.
    strip()->setCurrentIndex(0);
    log.answer = false;
    editor->CloseRightClick();
    EXPECT_EQ(tabs().count, 2);
    // A single question covers the tabs to the right, and a refusal keeps them.
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].caption, QStringLiteral("Есть несохранённые документы"));
    log.answer = true;
    editor->CloseRightClick();
    EXPECT_EQ(tabs().count, 1);
    EXPECT_EQ(current(), 0);
}

TEST_F(EditorTest, CloseAllButThisKeepsTheCurrentDocument)
{
    const QString a = write(QStringLiteral("a.txt"), "aaa");
    const QString b = write(QStringLiteral("b.txt"), "bbb");
    editor->OpenFiles({ a, b });
    strip()->setCurrentIndex(1);
    editor->CloseOthersClick();
    ASSERT_EQ(tabs().count, 1);
    EXPECT_EQ(strip()->count(), 1);
    EXPECT_EQ(caption(0), QStringLiteral("a.txt     "));
    EXPECT_EQ(tabs().file_name[0], a);
    EXPECT_EQ(editor->currentText(), QStringLiteral("aaa"));
    // The new document is empty, yet it is asked about here, whereas closing the whole window
    // passes over an empty one.
    EXPECT_EQ(log.count(QStringLiteral("confirm")), 1) << "the new document was unsaved";
    // A freed slot is empty when it is used again.
    editor->NewClick();
    // Slots are reused after a close, so text left over from an earlier document would appear in
    // the new tab.
    EXPECT_TRUE(editor->currentText().isEmpty());
}

TEST_F(EditorTest, ReloadOfADeletedFileSaysSo)
{
    const QString f = write(QStringLiteral("gone.txt"), "text");
    editor->OpenFiles({ f });
    // The caret is at the start after loading, so the typed words go in front: "more text".
    type(QStringLiteral("more "));
    ASSERT_TRUE(QFile::remove(f));
    editor->ReloadClick();
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text, QStringLiteral("Файл удалён!"));
    // With the file gone, the text in the editor is the only copy left, so a failed reload must
    // leave it and its unsaved mark untouched.
    EXPECT_EQ(editor->currentText(), QStringLiteral("more text"));
    EXPECT_FALSE(tabs().saved[1]);
}

TEST_F(EditorTest, ReloadReadsTheFileAgainAndKeepsItsCodePage)
{
    const QString f = write(QStringLiteral("k.txt"), goldenBytes("text.koi8r.txt"));
    editor->OpenFiles({ f });
    // An edit before the reload gives it something to undo: both the text and the saved mark have
    // to return to the state of the file.
    type(QStringLiteral("Правка "));
    EXPECT_FALSE(tabs().saved[1]);
    editor->ReloadClick();
    EXPECT_TRUE(tabs().saved[1]);
    EXPECT_EQ(tabs().code_page[1], 5);
    // The UTF-8 sample holds the same text as the KOI8-R one. Its line breaks are reduced to line
    // feeds because that is how currentText() returns them.
    EXPECT_EQ(editor->currentText(), qvr::scribe::toLf(QString::fromUtf8(goldenBytes("text.utf8.txt"))));
    EXPECT_TRUE(strip()->tabSaved(1));
}

TEST_F(EditorTest, StatusBarAtTheStartOfTheFirstLine)
{
    const QString f = write(QStringLiteral("s.txt"), "\xcf\xf0\xe8\xe2\xe5\xf2\r\nab\r\n");
    editor->OpenFiles({ f });
    // Six letters, a break, two letters and a break: 6 + 2 + 2 + 2 = 12.
    EXPECT_EQ(status(1), QStringLiteral("Размер: 12")); // both CR LF count as two
    // Lines and columns count from 0, while the total counts the empty line after the last break,
    // hence 3.
    EXPECT_EQ(status(2), QStringLiteral("Строка 0 из 3"));
    EXPECT_EQ(status(3), QStringLiteral("Колонка 0 из 6"));
    EXPECT_EQ(status(4), QStringLiteral("Символ: 1055 0x41F П"));
    EXPECT_EQ(status(5), QString());
    EXPECT_EQ(status(6), QStringLiteral("Windows-1251"));
    EXPECT_EQ(status(7), QString());

    QPlainTextEdit* m = editor->currentMemo();
    QTextCursor c = m->textCursor();
    // The anchor comes first, then the caret is moved with KeepAnchor; the line and column panels
    // follow the caret, not the anchor.
    c.setPosition(4);
    c.setPosition(8, QTextCursor::KeepAnchor); // "ет", the line break, "a"
    m->setTextCursor(c);
    EXPECT_EQ(status(2), QStringLiteral("Строка 1 из 3"));
    // The second line starts at position 7, after six letters and one break, so position 8 is
    // column 1 of 2.
    EXPECT_EQ(status(3), QStringLiteral("Колонка 1 из 2"));
    // Positions 4 to 8 span four characters in the widget, but the break counts as two, as in the
    // file: 5.
    EXPECT_EQ(status(5), QStringLiteral("Выделение: 5"));
    // Position 6 is the line break itself. The panel reports it as a carriage return, code 13,
    // although the widget holds a single separator there.
    c.setPosition(6);
    m->setTextCursor(c);
    EXPECT_EQ(status(4), QStringLiteral("Символ: 13 0xD "));
    m->moveCursor(QTextCursor::End);
    // At the end of the text no character follows the caret, so the panel keeps only its label.
    EXPECT_EQ(status(4), QStringLiteral("Символ: "));
}

TEST_F(EditorTest, TypingMarksTheDocumentButBulkCommandsDoNot)
{
    const QString f = write(QStringLiteral("t.txt"), "abc");
    editor->OpenFiles({ f });
    // Loading fills the widget with text as well, but must not count as an edit, unlike the single
    // typed letter below.
    EXPECT_TRUE(tabs().saved[1]);
    EXPECT_TRUE(strip()->tabSaved(1));
    type(QStringLiteral("й"));
    EXPECT_FALSE(tabs().saved[1]);
    EXPECT_FALSE(strip()->tabSaved(1));
    EXPECT_EQ(editor->currentText(), QStringLiteral("йabc"));
    editor->UndoClick();
    EXPECT_EQ(editor->currentText(), QStringLiteral("abc"));
}

TEST_F(EditorTest, ClosingTheWindowWithUnsavedWorkAsks)
{
    type(QStringLiteral("важный текст"));
    log.answer = false;
    // QWidget::close() returns false when the close event is refused, which is how "No" reaches
    // the caller.
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].caption, QStringLiteral("Есть несохранённые документы"));
    EXPECT_EQ(log.messages[0].text, QStringLiteral("Всё равно закрыть?"));

    editor->ExitClick();
    EXPECT_TRUE(editor->isVisible());
    // The exit command asks again by the same route; the earlier refusal is not remembered.
    EXPECT_EQ(log.messages.size(), 2u);

    log.answer = true;
    editor->ExitClick();
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(EditorTest, ClosingTheWindowWithNothingToLoseAsksNothing)
{
    // The empty new document and a saved file.
    const QString f = write(QStringLiteral("t.txt"), "abc");
    editor->OpenFiles({ f });
    // Tab 0 is still flagged as not saved, but it is empty, so there is nothing to lose and no
    // question.
    EXPECT_TRUE(editor->close());
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(EditorTest, WordWrapFollowsTheCurrentDocument)
{
    editor->action("WordWrap")->trigger();
    EXPECT_EQ(editor->currentMemo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Wrapped lines always fit the width, so there is nothing to scroll sideways.
    EXPECT_EQ(editor->currentMemo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    editor->NewClick();
    // Wrapping belongs to each document: the new tab starts without it, and the menu check has to
    // be refreshed on every switch to match the tab shown.
    EXPECT_FALSE(editor->action("WordWrap")->isChecked());
    strip()->setCurrentIndex(0);
    EXPECT_TRUE(editor->action("WordWrap")->isChecked());
}

TEST_F(EditorTest, StatusPanelsKeepTheirWidthsOrShrinkToStayInSight)
{
    auto* strip = editor->statusBar()->findChild<QWidget*>(QStringLiteral("StatusBar1"));
    ASSERT_NE(strip, nullptr);
    auto geometryOf = [&](int panel) {
        return editor->statusBar()->findChild<QWidget*>(QStringLiteral("StatusPanel%1").arg(panel))->geometry();
    };
    editor->resize(1100, editor->height());
    QApplication::processEvents();
    const int widths[] = { 150, 120, 150, 150, 150, 150, 50 };
    // Panels are numbered from 1 and the array from 0. Each panel takes up 2 pixels more than its
    // label is wide, so those are added before comparing.
    for (int p = 1; p <= 7; ++p)
        EXPECT_EQ(geometryOf(p).width() + 2, widths[p - 1]) << p;
    // The second panel starts where the full 150 pixels of the first end, gap included.
    EXPECT_EQ(geometryOf(2).left(), 150);

    // At the window's own width of 795 the seven panels (920 pixels) no longer fit: the room
    // their texts leave goes first, and every figure stays whole.
    const QString f = write(QStringLiteral("w.txt"), "\xcf\xf0\xe8\xe2\xe5\xf2 \xec\xe8\xf0\r\n");
    editor->OpenFiles({ f });
    editor->resize(795, editor->height());
    QApplication::processEvents();
    // Calls the timer's handler directly so that the panels are up to date now, without waiting
    // for the timer to fire.
    editor->Timer1Timer();
    const auto label = [&](int panel) {
        return editor->statusBar()->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel));
    };
    const auto fits = [&](int panel) {
        const QLabel* l = label(panel);
        // The frame takes its width on both sides, so the text needs that much more room than its
        // own advance.
        return l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() <= l->width();
    };
    EXPECT_LE(geometryOf(6).right(), strip->width());
    // The code page panel may shrink, but not below what a page name needs.
    EXPECT_GT(geometryOf(6).width(), 100);
    ASSERT_EQ(label(4)->text(), QStringLiteral("Символ: 1055 0x41F П"));
    for (int p = 1; p <= 6; ++p)
        EXPECT_TRUE(fits(p)) << p << " " << label(p)->text().toStdString() << " in " << label(p)->width();

    // A selection needs its panel: it gets room, and the others keep theirs as the caret moves.
    QPlainTextEdit* m = editor->currentMemo();
    QTextCursor c = m->textCursor();
    c.setPosition(0);
    // "Привет мир" is 6 + 1 + 3 = 10 characters on one line, so no break is counted twice here.
    c.setPosition(10, QTextCursor::KeepAnchor);
    m->setTextCursor(c);
    editor->Timer1Timer();
    ASSERT_EQ(label(5)->text(), QStringLiteral("Выделение: 10"));
    for (int p = 1; p <= 6; ++p)
        EXPECT_TRUE(fits(p)) << p << " " << label(p)->text().toStdString() << " in " << label(p)->width();
    c.setPosition(7);
    m->setTextCursor(c);
    editor->Timer1Timer();
    ASSERT_EQ(label(4)->text(), QStringLiteral("Символ: 1084 0x43C м"));
    // Taken once the selection is gone and used as the fixed reference: if widths followed each
    // text, the panels would jump with every caret move.
    const int sixth = geometryOf(6).left();
    // These positions hold a space, "П", "м" and "в", whose texts differ in width, so a layout
    // that followed the character would move the sixth panel.
    for (int position : { 6, 0, 7, 3 }) {
        c.setPosition(position);
        m->setTextCursor(c);
        editor->Timer1Timer();
        EXPECT_EQ(geometryOf(6).left(), sixth) << position;
        EXPECT_TRUE(fits(4)) << position;
    }
}

TEST_F(EditorTest, FontGoesToTheCurrentDocumentOnly)
{
    // Replaces only the font dialog and inherits the rest, including the constructor that takes
    // the log.
    struct BoldFont : FakeDialogs {
        using FakeDialogs::FakeDialogs;
        bool chooseFont(QWidget*, QFont& font) override
        {
            font.setBold(true);
            font.setPointSize(17);
            return true;
        }
    };
    editor->setDialogs(std::make_unique<BoldFont>(&log));
    editor->NewClick();
    editor->FontClick();
    EXPECT_EQ(editor->currentMemo()->font().pointSize(), 17);
    // The font was chosen on the new tab, so the first document, in its own slot, must keep its
    // old one.
    EXPECT_NE(editor->memo(tabs().slot[0])->font().pointSize(), 17);
    // A text loaded later into the slot keeps the font.
    const QString f = write(QStringLiteral("f.txt"), "abc");
    // Closing frees the slot, and the file opened next takes it over together with the font set on
    // its widget.
    editor->CloseClick();
    editor->OpenFiles({ f });
    EXPECT_EQ(editor->currentMemo()->font().pointSize(), 17);
}

TEST_F(EditorTest, ToolBarRepeatsTheMenuItemsInOrder)
{
    auto* bar = editor->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(bar, nullptr);
    QStringList captions;
    // Separators stand between groups, so counting starts at 1: eight separators make nine groups.
    int groups = 1;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            ++groups;
            continue;
        }
        captions << a->text();
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
    }
    const QStringList expected = { QStringLiteral("Новый"), QStringLiteral("Открыть"), QStringLiteral("Сохранить"),
        QStringLiteral("Отменить"), QStringLiteral("Копировать"), QStringLiteral("Вырезать"),
        QStringLiteral("Вставить"), QStringLiteral("Выделить всё"), QStringLiteral("Найти"),
        QStringLiteral("Найти далее"), QStringLiteral("Замена"), QStringLiteral("Шрифт"), QStringLiteral("Синонимы"),
        QStringLiteral("Антонимы"), QStringLiteral("Паронимы"), QStringLiteral("Аббревиатуры и сокращения"),
        QStringLiteral("Русско-английский"), QStringLiteral("Толковый"), QStringLiteral("Символы"),
        QStringLiteral("Слова"), QStringLiteral("Строки"), QStringLiteral("Биграммы"), QStringLiteral("Триграммы"),
        QStringLiteral("Морфология"), QStringLiteral("Просклонять по падежам"), QStringLiteral("Визуализация в RTF"),
        QStringLiteral("Визуализация в HTML"), QStringLiteral("Тематический фильтр"), QStringLiteral("Лексорама"),
        QStringLiteral("Справка"), QStringLiteral("О программе") };
    // Comparing whole lists checks the order and the absence of extra buttons as well as the
    // captions.
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(groups, 9);
    // The buttons are the menu items themselves: "Новый" on the bar adds a tab.
    bar->actions().first()->trigger();
    // The registry reacting shows that the bar's action is connected to the command, not merely
    // captioned like it.
    EXPECT_EQ(tabs().count, 2);
}

TEST_F(EditorTest, TabContextMenuItems)
{
    auto* menu = editor->findChild<QMenu*>(QStringLiteral("TabMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            captions << a->text();
    const QStringList expected
        = { QStringLiteral("Закрыть"), QStringLiteral("Закрыть все"), QStringLiteral("Закрыть все кроме этой"),
              QStringLiteral("Закрыть вкладки справа"), QStringLiteral("Новая вкладка"), QStringLiteral("Дублировать"),
              QStringLiteral("Сохранить"), QStringLiteral("Сохранить как"), QStringLiteral("Перезагрузить с диска") };
    EXPECT_EQ(captions, expected);
    editor->action("TabDuplicate")->trigger();
    EXPECT_EQ(tabs().count, 2);
    // A new document without a file can be duplicated too; the copy goes to the end and repeats
    // the caption.
    EXPECT_EQ(caption(1), newCaption);
}

TEST_F(EditorTest, ShortcutsReachTheCommands)
{
    QApplication::setActiveWindow(editor.get());
    // Qt delivers shortcuts only within the active window, so without this wait the key presses
    // below could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    editor->currentMemo()->setFocus();
    QTest::keyClick(editor->currentMemo(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(tabs().count, 2);
    // The memo is fetched again because Ctrl+N has switched to another document; the old widget is
    // now hidden.
    QTest::keyClick(editor->currentMemo(), Qt::Key_W, Qt::ControlModifier);
    // Ctrl+W toggles word wrap here instead of closing the tab, as it does in many other programs.
    EXPECT_TRUE(editor->action("WordWrap")->isChecked());
    EXPECT_EQ(editor->currentMemo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}
