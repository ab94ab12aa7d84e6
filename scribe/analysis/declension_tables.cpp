/*
 * Sorts the forms of the typed words into a declension table and a conjugation table by searching
 * each form's Russian description for grammatical labels. The helpers turn labels into row and
 * column numbers, with 0 or an empty list meaning no match. fillDeclensionTables clears the old
 * forms, goes through the words and writes each form to the cells found. Label order in the
 * helpers and row order in the constructor must agree, since a label's position is used directly
 * as a table index.
 */
#include "declension_tables.h"

#include "QVR_TextCore.h"
#include "QVR_Word_Info.h"

#include <QStringList>

namespace qvr::analysis {

namespace {

    constexpr int kMaxWords = 10;
    // Limit for one word, not for the whole phrase; the arrays are reused for the next word.
    constexpr int kMaxForms = 100;

    // The last label of the list that the description contains, as its 1-based position; 0 if none.
    int lastOf(const QString& description, std::initializer_list<const char16_t*> labels)
    {
        int found = 0, index = 0;
        for (const char16_t* label : labels) {
            ++index;
            if (description.contains(QStringView(label)))
                found = index;
        }
        return found;
    }

    // The first label of the list that the description contains, 1-based; 0 if none.
    int firstOf(const QString& description, std::initializer_list<const char16_t*> labels)
    {
        int index = 0;
        for (const char16_t* label : labels) {
            ++index;
            if (description.contains(QStringView(label)))
                return index;
        }
        return 0;
    }

    // Row 0 holds the headings, so the 1-based position is already the row: "дательный падеж" is
    // third and gives row 3.
    int caseRow(const QString& s)
    {
        return lastOf(s,
            { u"именительный падеж", u"родительный падеж", u"дательный падеж", u"винительный падеж",
                u"творительный падеж", u"предложный падеж" });
    }

    // Plural stands last and therefore wins over a gender: a description with both "мужской род"
    // and "множественное число" gives column 4.
    int declensionColumn(const QString& s)
    {
        return lastOf(s, { u"мужской род", u"женский род", u"средний род", u"множественное число" });
    }

    // Joins forms with a blank, so the words of a phrase line up in one cell: "красный" and then
    // "дом" give "красный дом". Equal forms are not merged.
    void appendForm(QString& cell, const QString& form)
    {
        if (cell.isEmpty())
            cell = form;
        else
            cell += u' ' + form;
    }

    // Rows of the conjugation table a verb form goes to, or an empty list.
    QList<int> conjugationRows(const QString& s, int& column)
    {
        const int tense = firstOf(s, { u"настоящее время", u"прошедшее время", u"будущее время" });
        if (tense == 0)
            return {};
        // Columns 0 to 3 are labels, so present, past and future go to columns 4, 5 and 6.
        column = 3 + tense;
        const bool singular = s.contains(QStringView(u"единственное число"));
        const bool plural = !singular && s.contains(QStringView(u"множественное число"));
        if (!singular && !plural)
            return {};
        // Past forms differ by gender, not by person. A masculine form fills the rows of Я, Ты and
        // Он, a feminine one only Она and a neuter one only Оно; a plural form fills all three
        // plural rows.
        if (tense == 2) {
            if (plural)
                return { 6, 7, 8 };
            switch (firstOf(s, { u"мужской род", u"женский род", u"средний род" })) {
            case 1:
                return { 1, 2, 3 };
            case 2:
                return { 4 };
            case 3:
                return { 5 };
            default:
                return {};
            }
        }
        if (plural) {
            const int person = firstOf(s, { u"1 лицо", u"2 лицо", u"3 лицо" });
            // Plural persons take rows 6 to 8, so "2 лицо" gives 5 + 2 = 7, the row of Вы.
            return person == 0 ? QList<int>() : QList<int> { 5 + person };
        }
        if (tense == 1) {
            switch (firstOf(s, { u"1 лицо", u"2 лицо", u"3 лицо" })) {
            case 1:
                return { 1 };
            case 2:
                return { 2 };
            case 3:
                // One third person form serves Он, Она and Оно.
                return { 3, 4, 5 };
            default:
                return {};
            }
        }
        // Future forms may be labelled by person or by gender. The persons come first in the list
        // and win: "3 лицо" with "мужской род" fills rows 3 to 5, while "мужской род" alone fills
        // only row 3.
        switch (firstOf(s, { u"1 лицо", u"2 лицо", u"3 лицо", u"мужской род", u"женский род", u"средний род" })) {
        case 1:
            return { 1 };
        case 2:
            return { 2 };
        case 3:
            return { 3, 4, 5 };
        case 4:
            return { 3 };
        case 5:
            return { 4 };
        case 6:
            return { 5 };
        default:
            return {};
        }
    }

} // namespace

// Writes the headings and row labels once. clearForms spares them, so they last as long as the
// object.
DeclensionTables::DeclensionTables()
{
    const char16_t* declensionHeader[]
        = { u"Падеж", u"Мужской род", u"Женский род", u"Средний род", u"Множественное число" };
    for (int c = 0; c < kDeclensionColumns; ++c)
        declension[0][std::size_t(c)] = QString::fromUtf16(declensionHeader[c]);
    const char16_t* cases[] = { u"Именительный (кто,что?)", u"Родительный (кого,чего?)", u"Дательный (кому,чему?)",
        u"Винительный (кого,что?)", u"Творительный (кем,чем?)", u"Предложный (о ком,о чём?)" };
    for (int r = 1; r < kDeclensionRows; ++r)
        declension[std::size_t(r)][0] = QString::fromUtf16(cases[r - 1]);

    const char16_t* conjugationHeader[]
        = { u"Число", u"Лицо", u"Род", u"Местоимение", u"Настоящее время", u"Прошедшее время", u"Будущее время" };
    for (int c = 0; c < kConjugationColumns; ++c)
        conjugation[0][std::size_t(c)] = QString::fromUtf16(conjugationHeader[c]);
    // Число, Лицо, Род, Местоимение for rows 1..8.
    const char16_t* fixed[8][4] = {
        { u"Единственное", u"1-е", u"", u"Я" },
        { u"", u"2-е", u"", u"Ты" },
        { u"", u"3-е", u"Мужской", u"Он" },
        { u"", u"", u"Женский", u"Она" },
        { u"", u"", u"Средний", u"Оно" },
        { u"Множественное", u"1-е", u"", u"Мы" },
        { u"", u"2-е", u"", u"Вы" },
        { u"", u"3-е", u"", u"Они" },
    };
    // The label array has no heading row, so table row 1 takes its entry 0.
    for (int r = 1; r < kConjugationRows; ++r) {
        for (int c = 0; c < 4; ++c)
            conjugation[std::size_t(r)][std::size_t(c)] = QString::fromUtf16(fixed[r - 1][c]);
    }
}

// Starts after the heading row and after the label columns, one in the declension table and four
// in the conjugation table.
void DeclensionTables::clearForms()
{
    for (int r = 1; r < kDeclensionRows; ++r) {
        for (int c = 1; c < kDeclensionColumns; ++c)
            declension[std::size_t(r)][std::size_t(c)].clear();
    }
    for (int r = 1; r < kConjugationRows; ++r) {
        for (int c = 4; c < kConjugationColumns; ++c)
            conjugation[std::size_t(r)][std::size_t(c)].clear();
    }
}

int fillDeclensionTables(const QVR_Word_Info& morphology, const QString& text, DeclensionTables& tables)
{
    // Needed before each fill, because appendForm adds to what a cell already holds.
    tables.clearForms();
    QString words[kMaxWords];
    const int wordCount = explode(QStringLiteral(" "), text, words, kMaxWords);
    QString forms[kMaxForms];
    int parts[kMaxForms] = {};
    QString descriptions[kMaxForms];
    int page = -1;
    for (int w = 0; w < wordCount; ++w) {
        // Taken from the word as typed and applied to each of its forms below.
        const int decoration = GetWordDecoration(words[w]);
        const int n = morphology.GetAllForms(words[w], 2, forms, parts, descriptions, kMaxForms);
        for (int i = 0; i < n; ++i) {
            const QString& s = descriptions[i];
            const QString form = SetWordDecoration(forms[i], decoration);

            int row = caseRow(s);
            int column = declensionColumn(s);
            // A form with both a case and a gender or number goes here first, even if its
            // description also contains "глагол".
            if (row > 0 && column > 0) {
                // Only a word's first form can choose the page, and a later word overrides an
                // earlier one: a noun followed by a verb can end on page 1.
                if (i == 0)
                    page = 0;
                appendForm(tables.declension[std::size_t(row)][std::size_t(column)], form);
                continue;
            }
            if (s.contains(QStringView(u"числительное"))) {
                // A numeral without a gender or number goes to the plural column.
                if (column == 0)
                    column = 4;
                if (i == 0)
                    page = 0;
                // A numeral with "родительный падеж" and no gender goes to row 2, column 4.
                // Without a case it falls through to the verb test.
                if (row > 0) {
                    appendForm(tables.declension[std::size_t(row)][std::size_t(column)], form);
                    continue;
                }
            }
            if (s.contains(QStringView(u"глагол"))) {
                if (i == 0)
                    page = 1;
                int verbColumn = 0;
                const QList<int> rows = conjugationRows(s, verbColumn);
                // Verb forms replace the cell's text instead of being joined, so the last form for
                // a cell stands.
                for (int r : rows)
                    tables.conjugation[std::size_t(r)][std::size_t(verbColumn)] = form;
            }
        }
    }
    return page;
}

} // namespace qvr::analysis
