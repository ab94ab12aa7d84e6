/*
 * Binds the processing menu to the functions that do the work and runs a chosen item over a
 * document. A table built on first use pairs handler names and captions with one work function and
 * a kind; look-up returns a pointer into that table. Running a command switches on the kind, which
 * decides how the text in scope is taken out, which function pointer is called and how the result
 * is put back as an edit. The document itself is not modified here: the caller receives a
 * DocumentEdit to apply.
 */
#include "ProcessingCommands.h"

#include "CaseMapping.h"
#include "LineCommands.h"
#include "QVR_TextCore.h"
#include "Transliteration.h"
#include "WrongLayout.h"

#include <QLatin1String>

namespace scribe {

namespace {

    // Adapters from the line-list helpers to the table's rebuild signature.
    template <QStringList (*F)(QStringList)> QStringList onLines(const QString& work, const ProcessingContext&)
    {
        return F(workLines(work));
    }

    QStringList byLength(const QString& work, const ProcessingContext&) { return sortByLineLength(workLines(work)); }
    QStringList emptyLines(const QString& work, const ProcessingContext&) { return removeEmptyLines(workLines(work)); }
    QStringList sentences(const QString& work, const ProcessingContext&) { return splitIntoSentences(work); }
    QStringList words(const QString& work, const ProcessingContext&) { return splitIntoWords(work); }
    QStringList syllables(const QString& work, const ProcessingContext&) { return splitIntoSyllables(work); }

    QStringList initialForms(const QString& work, const ProcessingContext& context)
    {
        QStringList lines = workLines(work);
        // Without a dictionary the lines go back unconverted, yet the command still takes the
        // rebuild route like any other list command.
        if (!context.morphology)
            return lines;
        return allWordsToInitialForm(lines, *context.morphology);
    }

    // The table stores plain pointers of the form QString (*)(const QString&), so the text core
    // functions are wrapped to give exactly that signature.
    QString removeLineBreaks(const QString& text) { return SmartRemoveLineBreaks(text); }
    QString capitalize(const QString& text) { return Capitalize(text); }
    QString inverse(const QString& text) { return InverseRegister(text); }

    constexpr auto D = CommandKind::Direct;
    constexpr auto R = CommandKind::Rebuild;
    constexpr auto P = CommandKind::InPlace;

    // The three builders below keep the table's main rule: the one function pointer that matches
    // the kind is set and the other two are null. runProcessingCommand calls the pointer chosen by
    // kind without checking it, so a row that breaks the rule would call through null.
    ProcessingCommand direct(const char* h, const char16_t* m, const char16_t* c, QString (*f)(const QString&))
    {
        return { h, m, c, D, f, nullptr, nullptr };
    }

    ProcessingCommand rebuild(
        const char* h, const char16_t* m, const char16_t* c, QStringList (*f)(const QString&, const ProcessingContext&))
    {
        return { h, m, c, R, nullptr, f, nullptr };
    }

    ProcessingCommand inPlace(const char* h, const char16_t* m, const char16_t* c, QString (*f)(QStringView))
    {
        return { h, m, c, P, nullptr, nullptr, f };
    }

    // Row order is menu order. An empty submenu string puts the item directly in the main menu,
    // and the window item has no work function at all, so it is written out without a builder.
    QList<ProcessingCommand> makeTable()
    {
        return {
            direct("N68Click", u"", u"Удаление переводов строк внутри предложений", removeLineBreaks),
            rebuild("N35Click", u"", u"Все слова в исходную форму", initialForms),
            rebuild("N80Click", u"Разбивка", u"На предложения", sentences),
            rebuild("N81Click", u"Разбивка", u"На слова", words),
            rebuild("N82Click", u"Разбивка", u"На слоги", syllables),
            direct("N83Click", u"Регистр", u"ВЕРХНИЙ", localeUpper),
            direct("N84Click", u"Регистр", u"нижний", localeLower),
            direct("N85Click", u"Регистр", u"Первая Заглавная", capitalize),
            direct("N86Click", u"Регистр", u"иНВЕРСИЯ", inverse),
            rebuild("N87Click", u"Сортировка", u"По алфавиту", onLines<sortAlphabetically>),
            rebuild("N88Click", u"Сортировка", u"По длине строки", byLength),
            rebuild("N89Click", u"Сортировка", u"Обратный порядок", onLines<reverseOrder>),
            rebuild("N90Click", u"Удаление пробелов", u"Ведущих", onLines<trimLeading>),
            rebuild("N91Click", u"Удаление пробелов", u"Завершающих", onLines<trimTrailing>),
            rebuild("N92Click", u"Удаление пробелов", u"Ведущих и завершающих", onLines<trimBoth>),
            rebuild("N93Click", u"Удаление пробелов", u"Многочисленных внутри строки", onLines<trimInsideLines>),
            rebuild("N79Click", u"", u"Удаление пустых строк", emptyLines),
            { "N96Click", u"", u"Очистка", CommandKind::ShowWindow, nullptr, nullptr, nullptr },
            inPlace("N98Click", u"", u"Неверная раскладка", fixWrongLayout),
            inPlace("N100Click", u"Транслит", u"Латиница по-русски в Русский", latinToRussian),
            inPlace("N101Click", u"Транслит", u"Русский в Латиница по-русски", russianToLatin),
        };
    }

} // namespace

const QList<ProcessingCommand>& processingCommands()
{
    // Built once, on the first call, and constant afterwards, so pointers to its elements stay
    // valid for the rest of the run.
    static const QList<ProcessingCommand> table = makeTable();
    return table;
}

const ProcessingCommand* findProcessingCommand(QStringView handlerOrCaption)
{
    // Linear scan in which the first match wins. The comparison is exact, letter case included,
    // and the submenu name is not considered: "N88Click" and "По длине строки" both lead to the
    // same row, "Сортировка" to none.
    for (const ProcessingCommand& c : processingCommands()) {
        if (handlerOrCaption == QLatin1String(c.handler) || handlerOrCaption == QStringView(c.caption))
            return &c;
    }
    return nullptr;
}

DocumentEdit runProcessingCommand(
    const ProcessingCommand& command, const QString& document, Selection selection, const ProcessingContext& context)
{
    switch (command.kind) {
    case CommandKind::Direct:
        // Direct commands get the scope as a single string, line breaks included, and their result
        // replaces it without passing through PostParams.
        return replaceScope(document, selection, command.direct(PrepareParams(document, selection)));
    case CommandKind::Rebuild: {
        const QString work = PrepareParams(document, selection);
        // The same document and selection go to both PrepareParams and PostParams, so the result
        // lands on the scope the work text was taken from. The last argument tells PostParams that
        // the lines were built anew rather than rewritten.
        return PostParams(document, selection, rebuiltText(command.rebuild(work, context)), WorkResult::Rebuild);
    }
    case CommandKind::InPlace: {
        const QString work = PrepareParams(document, selection);
        return PostParams(document, selection, rewriteLinesInPlace(work, command.inPlace), WorkResult::InPlace);
    }
    case CommandKind::ShowWindow:
        break;
    }
    // The edit for a command without text work: start and selection come from the normalized
    // selection, and the remaining fields keep their defaults.
    DocumentEdit none;
    none.start = normalizedSelection(document, selection).start;
    none.selection = normalizedSelection(document, selection);
    return none;
}

} // namespace scribe
