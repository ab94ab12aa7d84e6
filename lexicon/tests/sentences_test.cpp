/*
 * Tables of input and expected text pin down how sentences are cut and which line breaks survive.
 * SplitToSequences is checked for both its return value and the list it fills.
 * SmartRemoveLineBreaks and FormatText share the TextCase layout but follow different rules, so
 * the same kind of break can have different results in the two tables.
 */
#include "QVR_TextCore.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Sentences, SplitToSequences)
{
    // Sentence ends are found by character alone: "3.50" is cut after the dot into "Цена 3." and
    // "50 руб.". Marks with no text before them yield nothing, so "Ну... да" gives two sentences
    // and "..." gives none.
    const struct {
        const char* text;
        std::vector<const char*> sentences;
    } cases[] = {
        { "Привет. Как дела?", { "Привет.", "Как дела?" } },
        { "Ну... да", { "Ну.", "да" } },
        { "Без точки в конце", { "Без точки в конце" } },
        { "", {} },
        { "Что?! Да.", { "Что?", "Да." } },
        { "Строка\r\nпродолжение.\r\n", { "Строка продолжение." } },
        { "Пробелы   и\tтабы.", { "Пробелы и табы." } },
        { "Цена 3.50 руб.", { "Цена 3.", "50 руб." } },
        { "...", {} },
        { "Конец. \r\n ", { "Конец." } },
    };
    for (const auto& c : cases) {
        QStringList expected;
        for (const char* s : c.sentences)
            expected.append(U(s));
        // A leftover entry shows that the call replaces the list instead of adding to it.
        QStringList list = UL({ "old" });
        EXPECT_EQ(SplitToSequences(U(c.text), list), int(expected.size())) << c.text;
        EXPECT_EQ(list, expected) << c.text;
    }
}

struct TextCase {
    const char* in;
    const char* out;
};

TEST(LineBreaks, SmartRemoveLineBreaks)
{
    // A break stays when a sentence seems to end before it and a capital or digit follows.
    // Otherwise it becomes a space, or vanishes together with the hyphen when a lower-case word
    // was divided. Of the two breaks in "абзац\r\n\r\nНовый" the first becomes a space and the
    // second stays.
    const TextCase cases[] = {
        { "Слово пере-\r\nнос слова", "Слово перенос слова" },
        { "Конец строки.\r\nНовая строка", "Конец строки.\r\nНовая строка" },
        { "Конец строки.\r\nновая строка", "Конец строки. новая строка" },
        { "абзац\r\n\r\nНовый", "абзац \r\nНовый" },
        { "\r\n\r\nначало", "начало" },
        { "аб\r\nв", "аб в" }, // a break within the first three characters is never kept
        { "Итак!\r\n1 пункт", "Итак!\r\n1 пункт" },
        { "строка  \r\nдальше", "строка  дальше" },
        { "Конец.   \r\nНовая", "Конец.   Новая" }, // only three characters are looked back at
        { "Тире -\r\nдальше", "Тире - дальше" }, // the hyphen follows a space, not a lower-case letter
        { "пере-\r\nНос", "пере- Нос" },
        { "текст в конце\r\n", "текст в конце " },
        // Lone LF and lone CR are line breaks too; a kept one stays as it was.
        { "Один.\nДва\nтри", "Один.\nДва три" },
        { "Один.\rДва\rтри", "Один.\rДва три" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SmartRemoveLineBreaks(U(c.in)), U(c.out)) << c.in;
}

TEST(LineBreaks, FormatText)
{
    // Here a full stop does not keep the break, while a colon, a question mark, or a following
    // space, tab or empty line does. A leading break turns into a space, whereas
    // SmartRemoveLineBreaks drops it.
    const TextCase cases[] = {
        { "Первая строка.\r\nВторая.", "Первая строка. Вторая." },
        { "Строка\r\n отступ", "Строка\r\n отступ" },
        { "Строка\r\n\tтаб", "Строка\r\n\tтаб" },
        { "Абзац\r\n\r\nДругой", "Абзац\r\n Другой" }, // the empty line itself joins the next one
        { "Список:\r\nпункт", "Список:\r\nпункт" },
        { "Вопрос?\r\nОтвет", "Вопрос?\r\nОтвет" },
        { "пере-\r\nнос", "перенос" },
        { "LF\nтолько", "LF только" },
        { "LF\n\nабзац", "LF\n абзац" },
        { "", "" },
        { "\r\nстарт", " старт" },
        { "конец\r\n", "конец " },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(U(c.in)), U(c.out)) << c.in;
}

} // namespace
