// The editor's statistics and morphology commands open the right window with the right text.

#include "QVR_Lexicon.h"
#include "TEditor_Info.h"
#include "TPadezhi.h"
#include "TStat.h"
#include "editor_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>

using qvr::analysis::StatTable;

namespace {

// Helpers that put text and a selection into the current memo and read back the statistics window.
// They use the editor's pointers unchecked, so a test must have a memo open, and must have run a
// statistics command before it asks for a page or a grid.
class AnalysisTest : public EditorTest {
protected:
    void setText(const QString& text) { editor->currentMemo()->setPlainText(text); }
    // The anchor goes to `from` and the caret to `to`; equal positions select nothing and only
    // place the caret. A line break takes one position.
    void select(int from, int to)
    {
        QTextCursor c = editor->currentMemo()->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        editor->currentMemo()->setTextCursor(c);
    }
    // The page index is compared with StatTable values cast to int, so the tabs must stand in the
    // order of that enumeration.
    int statPage() const { return editor->statWindow()->findChild<QTabWidget*>()->currentIndex(); }
    const qvr::analysis::StatGrid& grid(StatTable t) const { return editor->statWindow()->grid(t); }
};

} // namespace

TEST_F(AnalysisTest, EachStatisticsItemFillsItsTableFromTheWholeText)
{
    // "мыла" stands 3 times in each of 3 lines, which gives 9. Each line holds 2 pairs and 1
    // triple of it, so 6 and 3; counting across the full stops would give 8 and 7. Only the last
    // two lines are equal, hence 2.
    setText(QStringLiteral("мама мыла мыла мыла.\nмыла мыла мыла.\nмыла мыла мыла."));
    struct Case {
        const char* item;
        StatTable table;
        const char16_t* first; // the most frequent entry, its words in columns from 3 on
        const char* count;
    };
    const Case cases[] = {
        { "N66", StatTable::Words, u"мыла", "9" },
        { "N64", StatTable::Lines, u"мыла мыла мыла.", "2" },
        { "N63", StatTable::Bigrams, u"МЫЛА МЫЛА", "6" }, // never across a full stop
        { "N65", StatTable::Trigrams, u"МЫЛА МЫЛА МЫЛА", "3" },
    };
    // Joins the word columns of the first data row, so the same check serves single words, whole
    // lines, pairs and triples.
    auto entry = [](const qvr::analysis::StatGrid& g) {
        QStringList words;
        for (int c = 3; c < g.columnCount(); ++c)
            words.append(g.cell(1, c));
        return words.join(u' ');
    };
    for (const Case& c : cases) {
        editor->action(c.item)->trigger();
        ASSERT_TRUE(editor->statWindow()->isVisible()) << c.item;
        EXPECT_EQ(statPage(), int(c.table)) << c.item;
        EXPECT_EQ(entry(grid(c.table)), QString::fromUtf16(c.first)) << c.item;
        EXPECT_EQ(grid(c.table).cell(1, 1), QString::fromLatin1(c.count)) << c.item;
    }
    // The symbol table sees the line break as CR LF.
    EXPECT_EQ(editor->analysisText(), QStringLiteral("мама мыла мыла мыла.\r\nмыла мыла мыла.\r\nмыла мыла мыла."));
    editor->action("N62")->trigger();
    EXPECT_EQ(statPage(), int(StatTable::Symbols));
    const auto& symbols = grid(StatTable::Symbols);
    // Column 4 holds the character's code in decimal. Three lines have two breaks between them, so
    // each code must count 2; a code that has no row leaves 0 and fails the check.
    int cr = 0, lf = 0;
    for (int r = 1; r < symbols.rowCount(); ++r) {
        if (symbols.cell(r, 4) == QLatin1String("13"))
            cr = symbols.cell(r, 1).toInt();
        if (symbols.cell(r, 4) == QLatin1String("10"))
            lf = symbols.cell(r, 1).toInt();
    }
    EXPECT_EQ(cr, 2);
    EXPECT_EQ(lf, 2);
    // Sorted by frequency: "м" and "а", 11 times each, lead.
    EXPECT_EQ(symbols.cell(1, 1), QStringLiteral("11"));
    EXPECT_EQ(symbols.cell(2, 1), QStringLiteral("11"));
    // "мама" has two of each letter and the nine "мыла" one each: 2 + 9 = 11. The order of the two
    // tied rows is not part of the test, so they are sorted before comparing.
    QStringList leaders { symbols.cell(1, 3), symbols.cell(2, 3) };
    leaders.sort();
    EXPECT_EQ(leaders, QStringList({ QStringLiteral("а"), QStringLiteral("м") }));
}

TEST_F(AnalysisTest, TheSelectionAloneIsAnalysed)
{
    setText(QStringLiteral("один два\nтри два"));
    select(5, 12); // "два\nтри"
    editor->action("N66")->trigger();
    EXPECT_EQ(editor->analysisText(), QStringLiteral("два\r\nтри"));
    const auto& words = grid(StatTable::Words);
    // Row 0 is no entry, so three rows mean two words. "два" occurs twice in the whole text but
    // once in the selection, and a count of 1 therefore shows that the rest was left out.
    ASSERT_EQ(words.rowCount(), 3);
    EXPECT_EQ(words.cell(1, 1), QStringLiteral("1"));
    EXPECT_NE(words.cell(1, 3), QStringLiteral("один"));
    EXPECT_NE(words.cell(2, 3), QStringLiteral("один"));
}

TEST_F(AnalysisTest, MorphologyListsTheTextAndDeclensionOpensEmpty)
{
    setText(QStringLiteral("белый дом"));
    editor->action("N34")->trigger();
    TEditor_Info* info = editor->infoWindow();
    ASSERT_TRUE(info->isVisible());
    EXPECT_TRUE(info->listing());
    EXPECT_EQ(editor->analysisText(), QStringLiteral("белый дом"));
    // The listing advances by timer steps, called directly here so that no event loop is needed.
    // The limit of 50 turns a listing that never ends into a failed check instead of a hang.
    for (int i = 0; i < 50 && info->listing(); ++i)
        info->Timer1Timer();
    EXPECT_FALSE(info->listing());
    EXPECT_EQ(info->grid().cell(1, 1), QStringLiteral("белый"));

    editor->action("N70")->trigger();
    EXPECT_TRUE(editor->padezhiWindow()->isVisible());
    // Opening the window does not by itself copy a word from the memo.
    EXPECT_TRUE(editor->padezhiWindow()->edit1()->text().isEmpty());
}

// The editor with the sample dictionaries of data/.
class AnalysisWithDictionaryTest : public AnalysisTest {
protected:
    // The base class prepares its own editor first; it is then replaced by one that was given the
    // lexicon. The new editor needs its own fake dialogs, which write to the same log.
    void SetUp() override
    {
        EditorTest::SetUp();
        lexicon = std::make_unique<QVR_Lexicon>();
        lexicon->Load(QStringLiteral(LEXORAMA_SOURCE_DIR "/data"));
        // Load leaves members unloaded when files are missing, so this stops the test before its
        // body runs without a dictionary.
        ASSERT_TRUE(lexicon->wordInfo.loaded);
        editor = std::make_unique<qvr::scribe::TEditor>(nullptr, lexicon.get());
        editor->setDialogs(std::make_unique<FakeDialogs>(&log));
        editor->show();
    }
    void TearDown() override
    {
        // The lexicon is released last, because the editor holds only a plain pointer to it.
        EditorTest::TearDown();
        lexicon.reset();
    }
    void caretTo(int position) { select(position, position); }

    std::unique_ptr<QVR_Lexicon> lexicon;
};

TEST_F(AnalysisWithDictionaryTest, MorphologyFindsTheInitialForms)
{
    setText(QStringLiteral("нового стола"));
    editor->action("N34")->trigger();
    TEditor_Info* info = editor->infoWindow();
    for (int i = 0; i < 50 && info->listing(); ++i)
        info->Timer1Timer();
    ASSERT_FALSE(info->listing());
    EXPECT_EQ(info->grid().cell(1, 1), QStringLiteral("нового"));
    // Lower-casing keeps the check independent of the letter case in which the initial form is
    // shown.
    EXPECT_EQ(info->grid().cell(1, 2).toLower(), QStringLiteral("новый"));
    EXPECT_EQ(info->grid().cell(2, 1), QStringLiteral("стола"));
    EXPECT_EQ(info->grid().cell(2, 2).toLower(), QStringLiteral("стол"));
}

TEST_F(AnalysisWithDictionaryTest, TheOpenDeclensionWindowDeclinesTheWordUnderTheCaret)
{
    setText(QStringLiteral("новый стол"));
    editor->action("N70")->trigger();
    TPadezhi* padezhi = editor->padezhiWindow();
    ASSERT_TRUE(padezhi->isVisible());
    auto* cases = padezhi->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    ASSERT_NE(cases, nullptr);

    // "стол" covers positions 6 to 9, so 8 lies inside it, as 2 below lies inside "новый".
    caretTo(8);
    // The timer handler is called by hand; it passes the word at the caret to the open declension
    // window.
    editor->Timer1Timer();
    EXPECT_EQ(padezhi->edit1()->text(), QStringLiteral("стол"));
    EXPECT_EQ(cases->item(2, 1)->text(), QStringLiteral("стола")); // genitive, masculine

    caretTo(2);
    editor->Timer1Timer();
    EXPECT_EQ(padezhi->edit1()->text(), QStringLiteral("новый"));
    EXPECT_EQ(cases->item(2, 1)->text(), QStringLiteral("нового"));
}
