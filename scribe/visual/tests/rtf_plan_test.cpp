// The formatting runs of the rich-text rendering, their application to a document, and the RTF
// written from it.

#include "ColourTable.h"
#include "QVR_Lexicon.h"
#include "RtfRender.h"
#include "RtfWriter.h"
#include "WordRecords.h"
#include "fixtures.h"
#include "qt_printers.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace Visual;
using namespace VisualTest;

TEST(RtfSizes, TenStepsFromEightToTwentyTwoPoints)
{
    const int counts[] = { 1, 2, 3, 7, 15, 31, 62, 125, 250, 500 }; // one per step at M = 1000
    const int bigger[] = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22 };
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(FontSize(SizeMode::BiggerWhenFrequent, counts[i], 1000), bigger[i]) << counts[i];
        // The ten sizes read backwards: a count of 1 gives 22 points and a count of 500 gives 8.
        EXPECT_EQ(FontSize(SizeMode::SmallerWhenFrequent, counts[i], 1000), bigger[9 - i]) << counts[i];
        // Zero means that the run leaves the font size alone.
        EXPECT_EQ(FontSize(SizeMode::Same, counts[i], 1000), 0);
    }
}

TEST(RtfColours, FileDigitsAreReadAsBlueGreenRed)
{
    EXPECT_EQ(ParseColourNumber(U("FF0000")), 0xFF0000u);
    EXPECT_EQ(ParseColourNumber(U("7cC47f")), 0x7CC47Fu);
    EXPECT_EQ(ParseColourNumber(U("1G2")), 0x102u); // G counts as the digit 0
    // The highest byte is blue and the lowest red, so 0x7CC47F means red 7F, green C4 and blue 7C.
    EXPECT_EQ(ColourFromReference(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColourFromReference(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColourFromReference(0x7CC47F), QColor(0x7F, 0xC4, 0x7C));
}

namespace {

// Plans the formatting runs for a text on a fresh data directory and lexicon. No document is
// involved until a test applies the runs itself.
class RtfPlan : public testing::Test {
protected:
    void SetUp() override
    {
        data = MakeDataDirectory();
        lexicon = LoadLexicon(data->path());
    }
    QList<RtfRun> plan(const QString& text, Options& o)
    {
        return PlanRtf(text, *lexicon, data->path(), o, frequency, hooks);
    }
    // Finds the run that starts exactly at position, or nullptr if there is none. The pointer
    // leads into the caller's list and holds as long as that list is not changed.
    static const RtfRun* at(const QList<RtfRun>& runs, int position)
    {
        for (const RtfRun& r : runs)
            if (r.position == position)
                return &r;
        return nullptr;
    }

    std::unique_ptr<DataDirectory> data;
    std::unique_ptr<QVR_Lexicon> lexicon;
    QVR_Word_Frequency frequency;
    RunHooks hooks;
};

} // namespace

TEST_F(RtfPlan, PartsOfSpeechBecomeBoldAndItalic)
{
    Options o;
    o.topics = false;
    // Кот (noun), читает (verb), быстро (adverb), новый (adjective), спит (unknown).
    const QList<RtfRun> runs = plan(U("Кот читает быстро новый спит"), o);
    // Five words give four runs, because a word with nothing to change gets none. The check must
    // stop the test here, since the loop below indexes the list.
    ASSERT_EQ(runs.size(), 4);
    const struct {
        int position, length;
        bool bold, italic;
    } expected[] = { { 0, 3, true, false }, { 4, 6, true, true }, { 11, 6, false, true }, { 18, 5, false, true } };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i].position, expected[i].position);
        EXPECT_EQ(runs[i].length, expected[i].length);
        EXPECT_TRUE(runs[i].setStyle);
        EXPECT_EQ(runs[i].bold, expected[i].bold) << i;
        EXPECT_EQ(runs[i].italic, expected[i].italic) << i;
        EXPECT_EQ(runs[i].pointSize, 0); // "Все слова одного размера"
    }
}

TEST_F(RtfPlan, CrLfShiftsThePositionsBack)
{
    Options o;
    o.topics = false;
    const QString text = U("спит\r\nКот\r\n\r\nстол");
    const QList<RtfRun> runs = plan(text, o);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].position, 5); // index 6, one CR before
    EXPECT_EQ(runs[1].position, 10); // index 13, three CRs before
    // Applied to the control's form of the text (LF), the runs land on the words.
    QTextDocument doc;
    // Without its CRs the text has Кот at 5 to 7 and стол at 10 to 13, the positions the runs were
    // planned for.
    doc.setPlainText(ToLf(text));
    ApplyRtf(doc, runs);
    auto boldAt = [&](int p) { return FormatAt(doc, p).fontWeight() >= QFont::Bold; };
    EXPECT_FALSE(boldAt(3));
    EXPECT_TRUE(boldAt(5));
    EXPECT_TRUE(boldAt(7));
    // Position 9 is the empty paragraph between the two breaks, where FormatAt falls back on the
    // format of the block.
    EXPECT_FALSE(boldAt(9));
    EXPECT_TRUE(boldAt(10));
    EXPECT_TRUE(boldAt(13));
    EXPECT_FALSE(boldAt(0));
}

TEST_F(RtfPlan, SizesAndTopicColours)
{
    Options o;
    o.partsOfSpeech = false;
    o.sizes = SizeMode::BiggerWhenFrequent;
    // лес occurs once, мяч twice and стол 40 times; they start at 0, 4 and 12. As 40 is above half
    // the maximum, стол gets the largest size.
    QString text = U("лес мяч мяч ");
    for (int i = 0; i < 40; ++i)
        text += U("стол ");
    QList<ColourRow> shown;
    hooks.colourTable = [&](const QList<ColourRow>& rows) { shown = rows; };
    const QList<RtfRun> runs = plan(text, o);
    ASSERT_EQ(shown.size(), 5);
    // 0x7CC47F is shown as 8176767.
    EXPECT_EQ(shown.at(0).colour, QString::number(0x7CC47F)); // the grid holds the number in decimal
    const RtfRun* forest = at(runs, 0);
    const RtfRun* ball = at(runs, 4);
    const RtfRun* table = at(runs, 12);
    // at gives nullptr when a run is missing, so this has to come before the pointers are used.
    ASSERT_TRUE(forest && ball && table);
    EXPECT_EQ(forest->pointSize, 8);
    EXPECT_EQ(ball->pointSize, 9);
    EXPECT_EQ(table->pointSize, 22);
    // лес is in filter 0 (row "7CC47F", read as 0x00BBGGRR), мяч in the football filter.
    EXPECT_TRUE(forest->setColour);
    EXPECT_EQ(forest->colour, QColor(0x7F, 0xC4, 0x7C));
    EXPECT_TRUE(ball->setColour);
    EXPECT_EQ(ball->colour, ColourFromReference(0x5C9BD6));
    // стол has a run because of its size alone; the flag tells the writer to leave its colour
    // untouched.
    EXPECT_FALSE(table->setColour);
}

TEST_F(RtfPlan, FilterPastTheColourTableIsBlack)
{
    // One row covers filter 0 and no more, so the filter of мяч has no colour of its own. The list
    // can be rewritten after SetUp because the plan reads the colours from the directory.
    data->writeList(U("teamfilter.list"), U("Природа\tFF0000\n"));
    Options o;
    o.partsOfSpeech = false;
    const QList<RtfRun> runs = plan(U("лес мяч"), o);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].colour, QColor(0, 0, 255)); // "FF0000" is blue here
    EXPECT_EQ(runs[1].colour, QColor(Qt::black));
}

TEST_F(RtfPlan, MissingColourFileSwitchesTopicsOff)
{
    data->remove(U("teamfilter.list"));
    int told = 0;
    hooks.colourFileMissing = [&] { ++told; };
    Options o;
    o.partsOfSpeech = false;
    // With topics gone, parts of speech off and one size for all words, nothing is left to format.
    EXPECT_TRUE(plan(U("лес"), o).isEmpty());
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(o.topics);
}

TEST(RtfWriter, RunsBecomeControlWords)
{
    QTextDocument doc;
    QFont font(U("DejaVu Sans"), 8);
    // RTF gives sizes in half points, so this default of 8 comes out as \fs16 and the noun's 22 as
    // \fs44.
    doc.setDefaultFont(font);
    doc.setPlainText(U("Кот читает {книгу}\\\nлес"));
    RtfRun noun;
    noun.position = 0;
    noun.length = 3;
    noun.setStyle = noun.bold = true;
    noun.pointSize = 22;
    RtfRun verb;
    verb.position = 4;
    verb.length = 6;
    verb.setStyle = verb.bold = verb.italic = true;
    RtfRun topic;
    // The braces, the backslash and the line break each count as one position, which puts лес at
    // 20.
    topic.position = 20;
    topic.length = 3;
    topic.setColour = true;
    topic.colour = QColor(0, 0, 255);
    ApplyRtf(doc, { noun, verb, topic });
    const QByteArray rtf = DocumentToRtf(doc);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
    EXPECT_TRUE(rtf.endsWith("}\n"));
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset204 DejaVu Sans;}}"));
    // The colour table starts with an empty entry for the automatic colour, so the first real
    // colour is number 1 and the topic run refers to it as \cf1.
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red0\\green0\\blue255;}"));
    // К = U+041A (1050), byte 0xCA in Windows-1251.
    EXPECT_TRUE(rtf.contains("{\\f0\\fs44\\b \\u1050 \\'ca\\u1086 \\'ee\\u1090 \\'f2}")) << rtf.constData();
    // The verb sets no size and so takes the document's 8 points.
    EXPECT_TRUE(rtf.contains("\\fs16\\b\\i \\u1095 "));
    EXPECT_TRUE(rtf.contains("\\{\\u1082 \\'ea"));
    EXPECT_TRUE(rtf.contains("\\}\\\\}\\par\n{\\f0\\fs16\\cf1 \\u1083 "));
    // Braces stay balanced, so readers see one group.
    int depth = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        // A negative depth would mean a group closed before it was opened, which the final check
        // for zero could miss.
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}
