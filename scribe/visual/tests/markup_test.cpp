// The markup rules of the HTML rendering on hand-made word records.

#include "HtmlMarkup.h"
#include "TNice_Text.h"
#include "WordRecords.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace Visual;

namespace {

// One record per word with empty annotations.
WordRecords recordsOf(const QString& text)
{
    WordRecords r;
    // SplitWords takes the word total from CountWords, so both calls must get the same text. The
    // empty callbacks leave progress unreported.
    SplitWords(text, CountWords(text, {}), r, {});
    const int n = r.size();
    r.baseForms = r.words;
    r.partCodes.fill(0, n);
    // These lists run parallel to the words and are indexed by word number, so each needs n
    // entries even when they are empty.
    for (QStringList* a : { &r.picture, &r.sound, &r.link, &r.tooltip, &r.topic })
        a->fill(QString(), n);
    return r;
}

// Options with the listed annotations off, so that a test turns on just what it checks. The size
// mode keeps its default.
Options bare()
{
    Options o;
    o.partsOfSpeech = o.topics = o.links = o.sounds = o.pictures = o.zoom = o.abbreviationTips = false;
    return o;
}

// Renders word j with an empty colour table, which is why the topic test builds its own context.
// counter is passed by reference and carries the picture number from one call to the next.
QString element(const WordRecords& r, int j, const Options& o, int& counter, int frequency = 0, int max = 0)
{
    MarkupContext context;
    context.options = o;
    context.maxFrequency = max;
    return WordElement(r, j, frequency, context, counter);
}

} // namespace

TEST(WordRecords, SplitKeepsSeparatorsAndDropsLeadingDelimiters)
{
    // In the string itself the words start at 2, 7 and 13. Each CR LF before a word takes one off,
    // which gives 2, 6 and 12. The two leading spaces end up in no separator.
    const WordRecords r = recordsOf(U("  Кот\r\nспит. Да"));
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r.words, UL({ "Кот", "спит", "Да" }));
    EXPECT_EQ(r.separators, UL({ "\r\n", ". ", "" }));
    // The control counts CR LF as one character.
    EXPECT_EQ(r.positions, (QList<int> { 2, 6, 12 }));
    EXPECT_EQ(r.lengths, (QList<int> { 3, 4, 2 }));
}

TEST(WordRecords, TextWithoutWordsHasNoRecords)
{
    EXPECT_EQ(CountWords(U(" ,.\r\n"), {}), 0);
    EXPECT_EQ(recordsOf(QString()).size(), 0);
}

TEST(WordRecords, ProgressFollowsTheCharacterSchedule)
{
    const QString text = QString(U("слово ")).repeated(100); // 600 characters
    QList<int> seen;
    CountWords(text, [&](int p) { seen.append(p); });
    ASSERT_EQ(seen.size(), 20); // every 600 / 20 + 1 = 31 characters
    EXPECT_EQ(seen.first(), 0);
    // Counting and splitting share one scale: counting reports from 0 to below 100, splitting from
    // 100 to below 300.
    EXPECT_LT(seen.last(), 100);
    WordRecords r;
    seen.clear();
    SplitWords(text, 100, r, [&](int p) { seen.append(p); });
    EXPECT_EQ(seen.first(), 100);
    EXPECT_LT(seen.last(), 300);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST(Markup, ParagraphBreakOnlyForExactlyCrOrCrLf)
{
    EXPECT_EQ(SeparatorMarkup(U("\r\n")), U("\n<p align='justify'>"));
    EXPECT_EQ(SeparatorMarkup(U("\r")), U("\n<p align='justify'>"));
    // One more character beside the line break, or a second break, makes the whole separator
    // ordinary text.
    EXPECT_EQ(SeparatorMarkup(U(".\r\n")), U(".\r\n"));
    EXPECT_EQ(SeparatorMarkup(U("\r\n\r\n")), U("\r\n\r\n"));
    EXPECT_EQ(SeparatorMarkup(U(" ")), U(" "));
}

TEST(Markup, ElementsOfCatCrLfSleeps)
{
    WordRecords r = recordsOf(U("Кот\r\nспит."));
    r.partCodes[0] = 1;
    Options o = bare();
    o.partsOfSpeech = true;
    int counter = 1;
    // An element is the span, the markup of its separator and one line feed, so the paragraph tag
    // made from CR LF stands between the two words.
    EXPECT_EQ(element(r, 0, o, counter), U("<span class='pn'>Кот</span>\n<p align='justify'>\n"));
    EXPECT_EQ(element(r, 1, o, counter), U("<span class=''>спит</span>.\n"));
}

TEST(Markup, PartOfSpeechClasses)
{
    const struct {
        int code;
        const char* cls;
    } cases[] = { { 1, "pn" }, { 2, "pa" }, { 8, "pa" }, { 9, "pa" }, { 3, "pv" }, { 4, "" }, { 10, "" }, { 0, "" } };
    WordRecords r = recordsOf(U("слово"));
    Options o = bare();
    o.partsOfSpeech = true;
    int counter = 1;
    for (const auto& c : cases) {
        r.partCodes[0] = c.code;
        // The class attribute is written even when no class applies, so codes 4, 10 and 0 give an
        // empty one.
        EXPECT_EQ(element(r, 0, o, counter), U("<span class='") + U(c.cls) + U("'>слово</span>\n")) << c.code;
    }
    o.partsOfSpeech = false;
    r.partCodes[0] = 1;
    EXPECT_EQ(element(r, 0, o, counter), U("<span class=''>слово</span>\n"));
}

TEST(Markup, FrequencyClassesFollowTheTable)
{
    // Counts of 0 and 1 give step 1 and a count of 2 gives step 2, even where 2 is also the
    // maximum. From 3 up the bounds are max / 128, max / 64 and so on to max / 2, in whole
    // numbers. A count equal to a bound belongs to the next step: 1000 / 128 is 7, so 7 is already
    // f4. With a maximum of 3 the largest bound is 1, so 3 goes straight to f10.
    const struct {
        int c, max;
        const char* bigger;
        const char* smaller;
    } cases[] = {
        { 0, 1000, "f1", "f10" }, { 1, 1000, "f1", "f10" }, { 2, 1000, "f2", "f9" },
        { 3, 1000, "f3", "f8" }, // 3 < 1000 / 128 = 7
        { 7, 1000, "f4", "f7" }, // 7 < 15
        { 15, 1000, "f5", "f6" }, // 15 < 31
        { 31, 1000, "f6", "f5" }, // 31 < 62
        { 62, 1000, "f7", "f4" }, // 62 < 125
        { 125, 1000, "f8", "f3" }, // 125 < 250
        { 250, 1000, "f9", "f2" }, // 250 < 500
        { 500, 1000, "f10", "f1" }, { 1000, 1000, "f10", "f1" }, { 2, 2, "f2", "f9" },
        { 3, 3, "f10", "f1" }, // the most frequent word of a short text
    };
    for (const auto& c : cases) {
        // In each row the two class numbers add up to 11, because the second mode runs through the
        // same ten steps backwards.
        EXPECT_EQ(SizeClass(SizeMode::BiggerWhenFrequent, c.c, c.max), U(c.bigger)) << c.c << "/" << c.max;
        EXPECT_EQ(SizeClass(SizeMode::SmallerWhenFrequent, c.c, c.max), U(c.smaller)) << c.c << "/" << c.max;
        EXPECT_EQ(SizeClass(SizeMode::Same, c.c, c.max), QString());
    }
}

TEST(Markup, SoundScriptDropsTheExtensionAndTurnsBackslashes)
{
    // The cut is at the last dot, so the dot in the folder name a.b survives. A name with no dot
    // loses everything and leaves just the sounds folder.
    EXPECT_EQ(SoundScript(U("birds\\crow.wav")), U("sound(\"sounds/birds/crow\");"));
    EXPECT_EQ(SoundScript(U("a.b\\c.ogg")), U("sound(\"sounds/a.b/c\");"));
    EXPECT_EQ(SoundScript(U("README")), U("sound(\"sounds/\");"));

    WordRecords r = recordsOf(U("ворона"));
    r.sound[0] = U("birds\\crow.wav");
    Options o = bare();
    o.sounds = true;
    int counter = 1;
    EXPECT_EQ(
        element(r, 0, o, counter), U("<span class='a' onmouseover='sound(\"sounds/birds/crow\");'>ворона</span>\n"));
    // The record still holds its sound, but both the handler and the class a depend on the option.
    o.sounds = false;
    EXPECT_EQ(element(r, 0, o, counter), U("<span class=''>ворона</span>\n"));
}

TEST(Markup, PicturesCountEvenWithoutZoom)
{
    WordRecords r = recordsOf(U("кот кот кот"));
    for (int j = 0; j < 3; ++j)
        r.picture[j] = U("звери\\кошка.jpg");
    Options o = bare();
    o.pictures = true;
    int counter = 1;
    EXPECT_EQ(element(r, 0, o, counter),
        U("<span class='pic_word'><img src='pictures/звери/кошка.jpg' height=30 class='pic_img'>кот</span> \n"));
    EXPECT_EQ(counter, 2);
    // Called for its effect on the counter alone: without zoom a picture has no id but still uses
    // up a number.
    element(r, 1, o, counter);
    EXPECT_EQ(counter, 3);
    // Two numbers are used up by now, so the first id written is pic3.
    o.zoom = true;
    EXPECT_EQ(element(r, 2, o, counter),
        U("<span class='pic_word'><img src='pictures/звери/кошка.jpg' height=30 class='pic_img' id='pic3' "
          "onmouseover='show_big(\"pic3\")' onmouseout='show_small(\"pic3\")'>кот</span>\n"));
    EXPECT_EQ(counter, 4);
}

TEST(Markup, TooltipsAndTopics)
{
    WordRecords r = recordsOf(U("МГУ лес"));
    r.tooltip[0] = U("Московский государственный университет");
    // Topic values are filter numbers counted from 0, so "1" picks the second colour row, tf2.
    r.topic[1] = U("1");
    Options o = bare();
    o.abbreviationTips = true;
    o.topics = true;
    MarkupContext context;
    context.options = o;
    context.colours = { { U("Природа"), U("7CC47F"), U("tf1") }, { U("Кухня"), U("E8A04C"), U("tf2") } };
    int counter = 1;
    EXPECT_EQ(WordElement(r, 0, 0, context, counter),
        U("<span class='a' title='Московский государственный университет'>МГУ</span> \n"));
    EXPECT_EQ(WordElement(r, 1, 0, context, counter), U("<span class='tf2'>лес</span>\n"));
    // A filter number past the table, or not a number at all.
    for (const char* t : { "2", "17", "x" }) {
        // 2 and 17 lie past the two rows and give tf0, while x gives tf1, the same class as filter
        // number 0.
        r.topic[1] = U(t);
        EXPECT_EQ(WordElement(r, 1, 0, context, counter),
            U(t) == U("x") ? U("<span class='tf1'>лес</span>\n") : U("<span class='tf0'>лес</span>\n"))
            << t;
    }
    // Tooltips are shown by any of the three tooltip options, and by none without them.
    context.options.abbreviationTips = false;
    context.options.russianToEnglishTips = true;
    EXPECT_TRUE(WordElement(r, 0, 0, context, counter).contains(U(" title='")));
    context.options.russianToEnglishTips = false;
    EXPECT_FALSE(WordElement(r, 0, 0, context, counter).contains(U(" title='")));
}

TEST(Markup, TextAndListValuesCannotBreakThePage)
{
    WordRecords r = recordsOf(U("<script>alert('x')</script> Атос"));
    const int last = r.size() - 1;
    // Attributes are written in single quotes, so apostrophes must become character references
    // while double quotes can stay as they are.
    r.tooltip[last] = U("граф ' onmouseover='alert(1)' \"де Ла Фер\" <b>");
    r.sound[last] = U("x');alert(1);('.ogg");
    r.picture[last] = U("a' onerror='alert(1).jpg");
    Options o = bare();
    o.abbreviationTips = o.sounds = o.pictures = o.zoom = true;
    int counter = 1;
    QString all;
    for (int j = 0; j < r.size(); ++j)
        all += element(r, j, o, counter);
    // "<" and ">" are delimiters, so they sit in the separators, escaped.
    EXPECT_FALSE(all.contains(U("<script")));
    EXPECT_FALSE(all.contains(U("</script")));
    EXPECT_TRUE(all.contains(U("<span class=''>script</span>&gt;")));
    EXPECT_TRUE(all.contains(U("<span class=''>x</span>')&lt;/")));
    EXPECT_TRUE(all.contains(U(" title='граф &#39; onmouseover=&#39;alert(1)&#39; \"де Ла Фер\" &lt;b&gt;'")));
    EXPECT_TRUE(all.contains(U("onmouseover='sound(\"sounds/x\\u0027);alert(1);(\\u0027\");'")));
    EXPECT_TRUE(all.contains(U("<img src='pictures/a&#39; onerror=&#39;alert(1).jpg'")));
}

TEST(Markup, FilterRuleKeepsOnlyColourDigits)
{
    EXPECT_EQ(FilterRule({ U("Природа"), U("7CC47F"), U("tf1") }),
        U(".tf1 { border-radius: 3px; -webkit-border-radius: 3px; behavior:url(border-radius.htc); border: 1px solid "
          "black; padding: 2px; background-color: #7CC47F; }\n"));
    // Hexadecimal digits are all that survives: ff0000 from the front, then the e of style and the
    // c of script, which makes ff0000ec.
    const QString hostile = FilterRule({ U("x"), U("ff0000; } </style><script>"), U("tf2") });
    EXPECT_FALSE(hostile.contains(U("</style>")));
    EXPECT_TRUE(hostile.endsWith(U("background-color: #ff0000ec; }\n"))) << hostile.toStdString();
}

TEST(Markup, TemplatePlaceholdersAreFilledOnce)
{
    // Both [BODY] marks are replaced, the unknown [X] stays, and the [FILTERS] that arrives inside
    // the body text is not filled in turn.
    const QString page = U("<base href='[BASE]'>c=[COLUMNS] [FILTERS]<body>[BODY]</body>[BODY][X]");
    const QString filters = U(".tf1 {}");
    EXPECT_EQ(FillTemplate(page, U("3"), U("file:///d/"), U("B[FILTERS]"), &filters),
        U("<base href='file:///d/'>c=3 .tf1 {}<body>B[FILTERS]</body>B[FILTERS][X]"));
    // Without topic dictionaries "[FILTERS]" stays as it stands.
    EXPECT_EQ(FillTemplate(page, U("1"), U("b"), U("B"), nullptr), U("<base href='b'>c=1 [FILTERS]<body>B</body>B[X]"));
}

TEST(SaveNames, ExtensionRules)
{
    // Extensions are compared without regard to case, and the spelling given is kept. Both .htm
    // and .html count for a page; another ending stays and gets the new one appended, as in
    // a.txt.html.
    const struct {
        const char* in;
        const char* html;
        const char* rtf;
    } cases[] = {
        { "отчёт", "отчёт.html", "отчёт.rtf" },
        { "отчёт.RTF", "отчёт.RTF.html", "отчёт.RTF" },
        { "page.HTM", "page.HTM", "page.HTM.rtf" },
        { "page.Html", "page.Html", "page.Html.rtf" },
        { "a.txt", "a.txt.html", "a.txt.rtf" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithHtmlExtension(U(c.in)), U(c.html));
        EXPECT_EQ(WithRtfExtension(U(c.in)), U(c.rtf));
    }
}
