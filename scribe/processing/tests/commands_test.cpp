/*
 * Runs the processing commands by handler name over whole documents and selections, applies the
 * returned edit and compares the resulting text. FakeMorphology takes the place of the dictionary
 * and is handed over through ProcessingContext, so it has to outlive the call. After the table of
 * cases come checks of the command table itself, of the modified flag and of single line
 * functions. The last test runs all commands over random texts and checks that nothing outside the
 * selection moves.
 */
#include "LineCommands.h"
#include "ProcessingCommands.h"

#include "qt_printers.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

using namespace scribe;

namespace {

// A dictionary of a few words; it answers for the word as written in any letter case and
// remembers what it was asked.
class FakeMorphology : public InitialFormLookup {
public:
    // The word is recorded before it is lowered, so asked shows the exact spelling the caller
    // used. An unknown word gives an empty string, the default of QHash::value.
    QString initialForm(const QString& word) override
    {
        asked.append(word);
        return forms.value(word.toLower());
    }
    // Keys and forms are in lower case, so the capitals in results such as "КОШКА" must come from
    // the code under test. The form " " is there for a word that must stay as written although the
    // lookup answered.
    QHash<QString, QString> forms {
        { U("кошки"), U("кошка") },
        { U("бегают"), U("бегать") },
        { U("мгу"), U("мгу") },
        { U("пробел"), U(" ") },
        { U("окна"), U("окно") },
    };
    QStringList asked;
};

// The selection counts UTF-16 units with CR LF as two: in "я\r\nб\r\nа\r\nв\r\nя" the range { 3, 9
// } runs from б up to the last я and takes three lines with their breaks.
struct CommandCase {
    const char* name;
    const char* handler;
    const char* document;
    Selection selection;
    const char* expected;
};

class CommandTest : public testing::TestWithParam<CommandCase> { };

TEST_P(CommandTest, TransformsScope)
{
    // The reference stays valid through the test, since the parameter belongs to the test
    // instance's registration.
    const CommandCase& c = GetParam();
    const ProcessingCommand* command = findProcessingCommand(QString::fromLatin1(c.handler));
    // A wrong handler name has to end the case here, because the pointer is dereferenced below.
    ASSERT_NE(command, nullptr) << c.handler;
    FakeMorphology morphology;
    ProcessingContext context;
    context.morphology = &morphology;
    const QString doc = U(c.document);
    const DocumentEdit edit = runProcessingCommand(*command, doc, c.selection, context);
    EXPECT_EQ(applyEdit(doc, edit), U(c.expected));
}

// Selecting all is not the same as selecting nothing: "б\r\nа" with { 0, 4 } sorts to
// "а\r\nб\r\n", while { 0, 0 } would drop the final break. In the same way "кошки" selected inside
// a line comes back as "кошка\r\n", which splits the line.
const CommandCase kCommandCases[] = {
    // Sorting a whole document adds no empty line; a selected block of whole lines gets one break.
    { "sort_whole", "N87Click", "б\r\nа\r\nв", { 0, 0 }, "а\r\nб\r\nв" },
    { "sort_whole_with_final_break", "N87Click", "б\r\nа\r\nв\r\n", { 0, 0 }, "а\r\nб\r\nв" },
    { "sort_selected_block", "N87Click", "я\r\nб\r\nа\r\nв\r\nя", { 3, 9 }, "я\r\nа\r\nб\r\nв\r\nя" },
    { "sort_selected_block_no_break", "N87Click", "б\r\nа", { 0, 4 }, "а\r\nб\r\n" },
    { "sort_code_unit_order", "N87Click", "а\r\nЁ\r\nb\r\nB", { 0, 0 }, "B\r\nb\r\nЁ\r\nа" },
    { "sort_by_length", "N88Click", "аааааааааа\r\nяяя\r\nбб", { 0, 0 }, "бб\r\nяяя\r\nаааааааааа" },
    { "sort_by_length_ties_by_text", "N88Click", "яя\r\nаа\r\n\r\nб", { 0, 0 }, "\r\nб\r\nаа\r\nяя" },
    { "reverse", "N89Click", "1\r\n2\r\n3", { 0, 0 }, "3\r\n2\r\n1" },
    { "trim_leading", "N90Click", " \t а \r\n\x01б ", { 0, 0 }, "а \r\nб " },
    { "trim_trailing", "N91Click", " а \t\r\nб", { 0, 0 }, " а\r\nб" },
    { "trim_both", "N92Click", "  а  б  ", { 0, 0 }, "а  б" },
    { "trim_inside", "N93Click", "  а   б \t в  ", { 0, 0 }, "а б \t в" },
    { "empty_lines", "N79Click", "а\r\n\r\n \r\n  б  в\r\n", { 0, 0 }, "а\r\nб в" },
    // Two spaces are as empty as one: nothing is left of either line.
    { "empty_lines_spaces_only", "N79Click", "а\r\n  \r\nб", { 0, 0 }, "а\r\nб" },
    { "empty_lines_keeps_tab", "N79Click", "\t\r\nа", { 0, 0 }, "\t\r\nа" },
    { "upper_selection_only", "N83Click", "кот и пёс", { 4, 1 }, "кот И пёс" },
    { "upper_whole", "N83Click", "ёж, Ёлка and x", { 0, 0 }, "ЁЖ, ЁЛКА AND X" },
    { "lower", "N84Click", "ЁЖ МГУ\r\nABC", { 0, 0 }, "ёж мгу\r\nabc" },
    { "capitalize", "N85Click", "иван петров", { 0, 0 }, "Иван Петров" },
    { "inverse", "N86Click", "Ёлка Tree", { 0, 0 }, "ёЛКА tREE" },
    { "line_breaks", "N68Click", "Это одна\r\nфраза.", { 0, 0 }, "Это одна фраза." },
    // Initial forms keep the word's case and every non-word; unknown words stay as written.
    { "initial_forms", "N35Click", "Кошки бегают", { 0, 0 }, "Кошка бегать" },
    { "initial_forms_decoration", "N35Click", "КОШКИ, «окна» и Бегают!", { 0, 0 }, "КОШКА, «окно» и Бегать!" },
    { "initial_forms_unknown_and_space_form", "N35Click", "пробел собаки", { 0, 0 }, "пробел собаки" },
    { "initial_forms_lines", "N35Click", "кошки\r\n\r\nокна\r\n", { 0, 0 }, "кошка\r\n\r\nокно" },
    { "initial_forms_selection", "N35Click", "кошки окна", { 0, 5 }, "кошка\r\n окна" },
    { "split_words", "N81Click", "Раз, два\r\nтри.", { 0, 0 }, "Раз\r\nдва\r\nтри" },
    { "wrong_layout_in_place", "N98Click", "ghbdtn\r\nмир", { 0, 0 }, "привет\r\nvbh" },
    { "wrong_layout_keeps_final_break", "N98Click", "ghbdtn\r\n", { 0, 0 }, "привет\r\n" },
    { "translit_to_russian", "N100Click", "Shhuka\r\nJozh", { 0, 0 }, "Щука\r\nЁж" },
    { "translit_to_latin_selection", "N101Click", "Щи да каша", { 0, 2 }, "Shhi да каша" },
    { "show_window_changes_nothing", "N96Click", "абв", { 0, 0 }, "абв" },
};

// GoogleTest builds the test names from the name field, so it must be unique and hold only
// letters, digits and underscores; otherwise registration aborts.
INSTANTIATE_TEST_SUITE_P(Cases, CommandTest, testing::ValuesIn(kCommandCases),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST(ProcessingCommands, TableHoldsEveryMenuItemOnce)
{
    const auto& table = processingCommands();
    ASSERT_EQ(table.size(), 21);
    QSet<QString> handlers;
    for (const ProcessingCommand& c : table) {
        handlers.insert(QString::fromLatin1(c.handler));
        // Comparing addresses demands the very same entry, so two commands sharing a caption would
        // fail here, as a lookup can return only one of them.
        EXPECT_EQ(findProcessingCommand(QStringView(c.caption)), &c) << c.handler;
        // The kind decides which function pointer has to be filled in; ShowWindow needs none.
        switch (c.kind) {
        case CommandKind::Direct:
            EXPECT_NE(c.direct, nullptr) << c.handler;
            break;
        case CommandKind::Rebuild:
            EXPECT_NE(c.rebuild, nullptr) << c.handler;
            break;
        case CommandKind::InPlace:
            EXPECT_NE(c.inPlace, nullptr) << c.handler;
            break;
        case CommandKind::ShowWindow:
            break;
        }
    }
    // A repeated handler would leave the set smaller than the table, so the two counts together
    // prove the names distinct.
    EXPECT_EQ(handlers.size(), 21);
    // The lookup takes a handler name or a caption, and both kinds of key are tried here.
    EXPECT_EQ(findProcessingCommand(u"N87Click")->caption, QStringView(u"По алфавиту"));
    EXPECT_EQ(QStringView(findProcessingCommand(u"По длине строки")->submenu), QStringView(u"Сортировка"));
    EXPECT_EQ(findProcessingCommand(u"N0Click"), nullptr);
}

TEST(ProcessingCommands, EmptyDocumentStaysEmptyAndUnmodified)
{
    FakeMorphology morphology;
    ProcessingContext context;
    context.morphology = &morphology;
    for (const ProcessingCommand& c : processingCommands()) {
        const DocumentEdit edit = runProcessingCommand(c, QString(), { 0, 0 }, context);
        EXPECT_TRUE(applyEdit(QString(), edit).isEmpty()) << c.handler;
        // PostParams leaves modified false only if nothing was removed and nothing is inserted, so
        // a command must not produce text out of an empty document.
        EXPECT_FALSE(edit.modified) << c.handler;
    }
}

TEST(ProcessingCommands, EmptySelectionWorksOnTheWholeDocument)
{
    const QString doc = U("б\r\nа");
    // The carets are the start, the place just before the break and the end of the four units;
    // none of them may narrow the scope.
    for (qsizetype caret : { 0, 1, 4 }) {
        const DocumentEdit edit = runProcessingCommand(*findProcessingCommand(u"N87Click"), doc, { caret, 0 });
        EXPECT_EQ(applyEdit(doc, edit), U("а\r\nб")) << caret;
    }
}

TEST(ProcessingCommands, ModifiedFlagFollowsTheWorkControl)
{
    // Already in order: the rebuilt "а\r\nб\r\n" loses its last break and equals the document, yet
    // four units were removed and put back, which sets modified.
    const QString sorted = U("а\r\nб");
    // A work-control command counts as a change even when the text comes back the same ...
    const DocumentEdit sort = runProcessingCommand(*findProcessingCommand(u"N87Click"), sorted, {});
    EXPECT_FALSE(sort.changed);
    EXPECT_TRUE(sort.modified);
    // ... a direct one only when it changes the text.
    const DocumentEdit upper = runProcessingCommand(*findProcessingCommand(u"N83Click"), U("АБ"), {});
    EXPECT_FALSE(upper.modified);
}

TEST(ProcessingCommands, WithoutDictionaryWordsStay)
{
    // The final break shows that the text still passes through the rebuild: the words stay, but
    // the break is dropped from the result.
    const QString doc = U("Кошки бегают\r\n");
    const DocumentEdit edit = runProcessingCommand(*findProcessingCommand(u"N35Click"), doc, {});
    EXPECT_EQ(applyEdit(doc, edit), U("Кошки бегают"));
}

TEST(InitialForms, AsksForEachWordAsWritten)
{
    FakeMorphology morphology;
    // Quotes, dash and ellipsis touch the words without spaces, so they must be split off before
    // the lookup and put back around the form.
    EXPECT_EQ(lineToInitialForms(u"«Кошки»—бегают…", morphology), U("«Кошка»—бегать…"));
    EXPECT_EQ(morphology.asked, UL({ "Кошки", "бегают" }));
}

// Lengths have to compare as numbers. Compared digit by digit without padding, 10 would come
// before 3.
TEST(SortByLength, LengthBeforeLetters)
{
    // A 3-character line comes before a 10-character one whatever their letters, and an empty line first.
    EXPECT_EQ(
        sortByLineLength(UL({ "ааааааааааа", "яяя", "", "ббббббббб" })), UL({ "", "яяя", "ббббббббб", "ааааааааааа" }));
    // Tabs inside a line survive the key's own tab.
    EXPECT_EQ(sortByLineLength(UL({ "a\tb\tc", "x" })), UL({ "x", "a\tb\tc" }));
}

TEST(SplitCommands, SentencesAndSyllablesOnePerLine)
{
    EXPECT_EQ(splitIntoSentences(U("Раз два.\r\nТри четыре! Пять?")).size(), 3);
    const QStringList syllables = splitIntoSyllables(U("молоко"));
    // Joining the pieces must give the word back, so no letter is lost or doubled; where exactly
    // the cuts fall is left open.
    EXPECT_EQ(syllables.join(QString()), U("молоко"));
    EXPECT_GT(syllables.size(), 1);
}

// Whatever the text and the selection, a command touches only its scope, and an in-place command
// keeps every line break.
TEST(ProcessingCommands, RandomTextsOutsideTheScopeStay)
{
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator rng(11);
    // The emoji takes two units, so a random offset can cut it in half; a lone CR checks that only
    // the full pair is treated as a line break.
    const QStringList pieces = UL({ "а", "Б", "ё", "z", "Q", " ", "  ", ".", ",", "\r\n", "\r", "\t", "1", "ъ",
        "\xF0\x9F\x98\x80", "Shh", "кот", "«", "—" });
    FakeMorphology morphology;
    ProcessingContext context;
    context.morphology = &morphology;
    for (int round = 0; round < 300; ++round) {
        QString doc;
        for (int i = 0, n = int(rng.bounded(25)); i < n; ++i)
            doc += pieces[int(rng.bounded(qint32(pieces.size())))];
        // bounded excludes its upper limit, so the + 1 is what allows an offset at the very end of
        // the text.
        const qsizetype a = rng.bounded(qint32(doc.size() + 1));
        const qsizetype b = rng.bounded(qint32(doc.size() + 1));
        const Selection asked { std::min(a, b), std::max(a, b) - std::min(a, b) };
        // Commands get the raw selection and must normalize it themselves; this copy only says
        // which range to expect.
        const Selection s = normalizedSelection(doc, asked);
        for (const ProcessingCommand& c : processingCommands()) {
            const DocumentEdit edit = runProcessingCommand(c, doc, asked, context);
            const QString result = applyEdit(doc, edit);
            // An empty selection means the whole document, which leaves no outside to check, and a
            // ShowWindow command makes no promise about its range.
            if (s.length > 0 && c.kind != CommandKind::ShowWindow) {
                ASSERT_EQ(edit.start, s.start) << c.handler;
                ASSERT_EQ(edit.removed, s.length) << c.handler;
                ASSERT_TRUE(result.startsWith(doc.left(s.start))) << c.handler;
                ASSERT_TRUE(result.endsWith(QStringView(doc).mid(s.start + s.length))) << c.handler;
            }
            if (c.kind == CommandKind::InPlace) {
                ASSERT_EQ(result.count(u"\r\n"), doc.count(u"\r\n")) << c.handler << " " << doc.toStdString();
            }
            // The new selection is measured against the edited text, which may be shorter than the
            // old one.
            ASSERT_LE(edit.selection.start + edit.selection.length, result.size()) << c.handler;
        }
    }
}

} // namespace
