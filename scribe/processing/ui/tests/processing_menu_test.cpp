/*
 * Checks the menu built from the command table, then triggers actions by object name to see
 * commands run on a live editor. The trigger callback calls runProcessingCommand itself, so the
 * path from menu action to changed text is covered.
 */
#include "PlainTextDocument.h"
#include "ProcessingMenu.h"

#include "qt_printers.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace scribe;

namespace {

QStringList titles(const QMenu& menu)
{
    QStringList out;
    for (const QAction* a : menu.actions())
        out.append(a->text());
    return out;
}

TEST(ProcessingMenu, ItemsInMenuOrderWithSubmenus)
{
    QMenu menu;
    // The callback is empty because only the structure is examined.
    fillProcessingMenu(&menu, [](const ProcessingCommand&) {});
    EXPECT_EQ(titles(menu),
        UL({ "Удаление переводов строк внутри предложений", "Все слова в исходную форму", "Разбивка", "Регистр",
            "Сортировка", "Удаление пробелов", "Удаление пустых строк", "Очистка", "Неверная раскладка", "Транслит" }));
    // Indexes count from 0 in the title list above: 4 is "Сортировка" and 9 is "Транслит".
    QMenu* sorting = menu.actions().at(4)->menu();
    ASSERT_NE(sorting, nullptr);
    EXPECT_EQ(titles(*sorting), UL({ "По алфавиту", "По длине строки", "Обратный порядок" }));
    EXPECT_EQ(sorting->actions().at(1)->objectName(), QStringLiteral("N88"));
    QMenu* translit = menu.actions().at(9)->menu();
    ASSERT_NE(translit, nullptr);
    EXPECT_EQ(titles(*translit), UL({ "Латиница по-русски в Русский", "Русский в Латиница по-русски" }));
}

TEST(ProcessingMenu, TriggeredItemRunsItsCommandOnTheDocument)
{
    QPlainTextEdit edit;
    edit.setPlainText(U("ghbdtn"));
    PlainTextDocument document(&edit);
    QMenu menu;
    QStringList ran;
    fillProcessingMenu(&menu, [&](const ProcessingCommand& c) {
        ran.append(QString::fromLatin1(c.handler));
        runProcessingCommand(document, c);
    });
    // findChild searches recursively, so an action is found by name even inside a sub-menu.
    menu.findChild<QAction*>(QStringLiteral("N98"))->trigger();
    EXPECT_EQ(ran, UL({ "N98Click" }));
    EXPECT_EQ(edit.toPlainText(), U("привет"));
    // "Очистка" only opens its window: the text stays.
    menu.findChild<QAction*>(QStringLiteral("N96"))->trigger();
    EXPECT_EQ(edit.toPlainText(), U("привет"));
    // One undo restores the first text, so the window command added no undo step of its own.
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), U("ghbdtn"));
}

} // namespace
