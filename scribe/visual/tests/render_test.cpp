// Whole runs of the HTML rendering over the sample dictionaries of data/.

#include "Annotations.h"
#include "HtmlRender.h"
#include "QVR_Lexicon.h"
#include "QVR_StringList.h"
#include "fixtures.h"
#include "qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <random>

using namespace Visual;
using namespace VisualTest;

namespace {

// Runs the whole HTML rendering on a fresh data directory and lexicon for each test. The word
// frequencies, the picture counter and the hooks belong to the fixture, so they persist between
// several runs inside one test and start anew in the next.
class HtmlRun : public testing::Test {
protected:
    void SetUp() override
    {
        data = MakeDataDirectory();
        lexicon = LoadLexicon(data->path());
        // A failed assertion in SetUp keeps the test body from running, so no test reports odd
        // markup when the dictionaries simply did not load.
        ASSERT_TRUE(lexicon->wordInfo.loaded);
        ASSERT_TRUE(lexicon->topicFilters.loaded);
    }

    // options is not const because a run may change it: topics is switched off there when the
    // colour file is missing. Tests that look just at the returned strings leave out empty.
    HtmlResult run(const QString& text, Options& options, const QString& out = QString())
    {
        return RenderHtml(text, *lexicon, data->path(), options, frequency, counter, hooks, out);
    }

    // The pointer to member names the one option to turn on; nullptr leaves all the listed ones
    // off, as the size test needs.
    static Options only(bool Options::*flag)
    {
        Options o;
        o.partsOfSpeech = o.topics = o.links = o.sounds = o.pictures = o.zoom = o.abbreviationTips = false;
        if (flag)
            o.*flag = true;
        return o;
    }

    // Declared before the lexicon and therefore destroyed after it, so the temporary directory
    // outlives the lexicon loaded from it.
    std::unique_ptr<DataDirectory> data;
    std::unique_ptr<QVR_Lexicon> lexicon;
    QVR_Word_Frequency frequency;
    int counter = 1;
    RunHooks hooks;
};

} // namespace

TEST_F(HtmlRun, TextWithoutWordsGivesTheBareBody)
{
    Options o;
    EXPECT_EQ(run(QString(), o).body, U("<p align='justify'>"));
    // Separators are written along with the word before them, so without a word they vanish too
    // and the opening paragraph tag is all that is left.
    EXPECT_EQ(run(U(" ,;\r\n"), o).body, U("<p align='justify'>"));
}

TEST_F(HtmlRun, CatCrLfSleeps)
{
    Options o = only(&Options::partsOfSpeech);
    // The first paragraph tag opens the body itself; the second one comes from the CR LF between
    // the words.
    EXPECT_EQ(run(U("Кот\r\nспит."), o).body,
        U("<p align='justify'><span class='pn'>Кот</span>\n<p align='justify'>\n<span class=''>спит</span>.\n"));
    // A full stop before the line break keeps it in the text, without a paragraph.
    EXPECT_EQ(run(U("Кот.\r\nСтол"), o).body,
        U("<p align='justify'><span class='pn'>Кот</span>.\r\n\n<span class='pn'>Стол</span>\n"));
}

TEST_F(HtmlRun, BaseFormsDriveTheLookUps)
{
    // котом → КОТ: a noun with the cat's picture and sound; МГУ gets its expansion.
    Options o;
    const QString body = run(U("котом МГУ"), o).body;
    // The classes of one word are joined in a fixed order: part of speech, then picture, then
    // sound. The text keeps котом as it was typed, although the look-ups used its base form.
    EXPECT_TRUE(body.contains(U("<span class='pn pic_word a' onmouseover='sound(\"sounds/кошка\");'><img "
                                "src='pictures/кошка.jpg' height=30 class='pic_img' id='pic1' "
                                "onmouseover='show_big(\"pic1\")' onmouseout='show_small(\"pic1\")'>котом</span>")))
        << body.toStdString();
    EXPECT_TRUE(body.contains(U("<span class='a' title='Московский государственный университет'>МГУ</span>")))
        << body.toStdString();
}

TEST_F(HtmlRun, PhraseMatchesCoverTheFollowingWords)
{
    // A topic phrase gives all its words the same filter; "чемпионат мира" is in both sports, and
    // the first of them (by filter number) wins.
    Options o = only(&Options::topics);
    const QString body = run(U("чемпионат мира по хоккею"), o).body;
    int first = 0;
    const QString keys[] = { U("ЧЕМПИОНАТ"), U("МИРА") };
    // The expected class is worked out from the loaded filters instead of being written down. Find
    // returns a positive number on a match and puts the entry's index in first; filter numbers
    // count from 0 and class names from 1, hence the + 1.
    ASSERT_GT(lexicon->topicFilters.Find(keys, 0, 2, first), 0);
    const QString cls = U("tf") + QString::number(lexicon->topicFilters.filterOf.at(first) + 1);
    EXPECT_TRUE(
        body.contains(U("<span class='") + cls + U("'>чемпионат</span> \n<span class='") + cls + U("'>мира</span>")))
        << body.toStdString();
    EXPECT_TRUE(body.contains(U("<span class=''>по</span>")));

    // A list phrase stores the matched value at its first word and the values of the entries
    // that follow it at the others: the same key's next value, or else the next key's.
    o = only(&Options::pictures);
    // In this layout the value stands before the tab and the key phrase after it. The same phrase
    // is entered twice on purpose, to give it two values.
    data->writeList(U("pictures.list"), U("a.jpg\tбелый медведь\nb.jpg\tбелый медведь\nc.jpg\tзебра\n"));
    // SetUp has already loaded the old list, so the rewritten file must be loaded again to have an
    // effect.
    lexicon->pictures.Load(data->path() + U("/pictures.list"), U("Value-Keys"));
    // белый takes a.jpg and медведь takes b.jpg, the second value of the same phrase. зебра lies
    // outside the match and gets c.jpg from its own entry.
    EXPECT_EQ(run(U("белый медведь, зебра"), o).body,
        U("<p align='justify'><span class='pic_word'><img src='pictures/a.jpg' height=30 class='pic_img'>белый</span> "
          "\n"
          "<span class='pic_word'><img src='pictures/b.jpg' height=30 class='pic_img'>медведь</span>, \n"
          "<span class='pic_word'><img src='pictures/c.jpg' height=30 class='pic_img'>зебра</span>\n"));
    // Now the phrase has a single value, so its second word takes the value of the following
    // entry: медведь shows e.jpg although бурый is not in the text.
    data->writeList(U("pictures.list"), U("d.jpg\tбелый медведь\ne.jpg\tбурый\n"));
    lexicon->pictures.Load(data->path() + U("/pictures.list"), U("Value-Keys"));
    // белого has to be reduced to its base form before the phrase can match.
    const QString next = run(U("белого медведь"), o).body;
    EXPECT_TRUE(next.contains(U("<img src='pictures/d.jpg' height=30 class='pic_img'>белого</span>")))
        << next.toStdString();
    EXPECT_TRUE(next.contains(U("<img src='pictures/e.jpg' height=30 class='pic_img'>медведь</span>")))
        << next.toStdString();
}

TEST_F(HtmlRun, FrequencyClassesOfALongText)
{
    Options o = only(nullptr);
    o.sizes = SizeMode::BiggerWhenFrequent;
    // The text holds лес once, гора twice and стол 300 times. With a maximum of 300 the last bound
    // is 150, so стол reaches the top step.
    QString text = U("лес гора гора ");
    for (int i = 0; i < 300; ++i)
        text += U("стол ");
    const QString body = run(text, o).body;
    EXPECT_TRUE(body.contains(U("<span class='f1'>лес</span>")));
    EXPECT_TRUE(body.contains(U("<span class='f2'>гора</span>")));
    EXPECT_TRUE(body.contains(U("<span class='f10'>стол</span>")));
    o.sizes = SizeMode::SmallerWhenFrequent;
    // The same frequency object is used again, yet лес must still give f10. Had the counts of the
    // first run been kept, лес would stand at 2 and give f9.
    const QString smaller = run(text, o).body;
    EXPECT_TRUE(smaller.contains(U("<span class='f10'>лес</span>")));
    EXPECT_TRUE(smaller.contains(U("<span class='f1'>стол</span>")));
}

TEST_F(HtmlRun, PictureCounterRunsOnAcrossRuns)
{
    Options o = only(&Options::pictures);
    // Both occurrences of кот take a number, which moves the counter from 1 to 3. They do so with
    // zoom off, when no id is written.
    run(U("кот и кот"), o);
    EXPECT_EQ(counter, 3);
    o.zoom = true;
    const QString body = run(U("кот"), o).body;
    EXPECT_TRUE(body.contains(U("id='pic3'"))) << body.toStdString();
    EXPECT_EQ(counter, 4);
}

TEST_F(HtmlRun, ColourTableBecomesStyleRules)
{
    Options o = only(&Options::topics);
    QList<ColourRow> shown;
    // The hook must be in place before the run, since the rows are handed over while it is under
    // way.
    hooks.colourTable = [&](const QList<ColourRow>& rows) { shown = rows; };
    const HtmlResult result = run(U("лес"), o);
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown.at(0).name, U("Природа"));
    EXPECT_EQ(shown.at(0).className, U("tf1"));
    EXPECT_TRUE(result.page.contains(U(".tf1 { border-radius: 3px;")));
    EXPECT_TRUE(result.page.contains(U(".tf5 { border-radius: 3px;")));
    EXPECT_FALSE(result.page.contains(U("[FILTERS]")));
    // The rows of teamfilter.list follow the filter numbers of the sample filters.
    ASSERT_EQ(lexicon->topicFilters.files.size(), shown.size());
    // Row i has to describe filter i, because a word's class is taken from its filter number
    // alone. The size check above keeps the index inside both lists.
    for (int i = 0; i < shown.size(); ++i) {
        QString name = shown.at(i).name;
        // Names are compared with forward slashes, so a row that separates folders with
        // backslashes still matches.
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        EXPECT_EQ(lexicon->topicFilters.LongName(lexicon->topicFilters.files.at(i)), name) << i;
    }
    EXPECT_TRUE(result.body.contains(U("<span class='tf1'>лес</span>")));
}

TEST_F(HtmlRun, MissingColourFileSwitchesTopicsOff)
{
    // The lexicon is loaded by now and keeps its topic filters. What goes missing is the colour
    // file, which the run itself looks for.
    data->remove(U("teamfilter.list"));
    Options o;
    int told = 0;
    hooks.colourFileMissing = [&] { ++told; };
    const HtmlResult result = run(U("лес"), o);
    EXPECT_EQ(told, 1);
    // The run clears the flag in the caller's own options, and this is what keeps the second run
    // below from calling the hook again.
    EXPECT_FALSE(o.topics);
    EXPECT_TRUE(result.page.contains(U("[FILTERS]")));
    // Words carry no topic class at all, not even tf0.
    EXPECT_FALSE(result.body.contains(U("tf")));
    run(U("лес"), o);
    EXPECT_EQ(told, 1); // later runs skip the topics without asking again
}

TEST_F(HtmlRun, PageIsWrittenInTheTemplatesEncoding)
{
    QTemporaryDir out;
    // The folder QVR_Hub does not exist yet in the new temporary directory, so the run has to
    // create it before it can write the page.
    const QString path = out.path() + U("/QVR_Hub/temp.html");
    Options o;
    HtmlResult result = run(U("Кот Ω"), o, path);
    ASSERT_TRUE(result.written);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The same QFile object is opened again after the second run, and open fails on a file that is
    // still open.
    f.close();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The byte-order mark takes three bytes and is cut off before decoding.
    const QString page = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(page.contains(U("column-count: 3;")));
    // The base address must end in a slash. Without it a browser would drop the last folder when
    // resolving relative names such as pictures/кошка.jpg.
    EXPECT_TRUE(page.contains(
        U("<base href='") + QUrl::fromLocalFile(data->path() + U("/")).toString(QUrl::FullyEncoded) + U("'>")));
    EXPECT_TRUE(page.contains(U(">Ω</span>")));
    EXPECT_FALSE(page.contains(U("[BODY]")));

    // A template without a byte-order mark is Windows-1251; what that page has no byte for
    // becomes a character reference.
    QFile t(data->path() + U("/visual.html"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
    t.write(qvr::encodeWindows1251(U("<html><body class='к'>\r\n[BODY]\r\n</body></html>\r\n")));
    // Closing flushes the new template to disk, so the next run reads it in full.
    t.close();
    o.columns = 5;
    result = run(U("Кот Ω"), o, path);
    ASSERT_TRUE(result.written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray single = f.readAll();
    EXPECT_FALSE(single.startsWith("\xEF\xBB\xBF"));
    const QString decoded = qvr::decodeWindows1251(single);
    EXPECT_TRUE(decoded.startsWith(U("<html><body class='к'>\r\n<p align='justify'>")));
    // Ω is U+03A9, which is 937 in decimal.
    EXPECT_TRUE(decoded.contains(U(">&#937;</span>")));
}

TEST_F(HtmlRun, MissingTemplateWritesNothing)
{
    data->remove(U("visual.html"));
    QTemporaryDir out;
    const QString path = out.path() + U("/temp.html");
    Options o;
    const HtmlResult result = run(U("кот"), o, path);
    // The result tells the two failures apart: the template could not be read, and therefore no
    // page was written.
    EXPECT_FALSE(result.templateRead);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(HtmlRun, ProgressClimbsToTheEnd)
{
    QList<int> seen;
    hooks.progress = [&](int p) { seen.append(p); };
    Options o;
    run(QString(U("Кот спит на диване. ")).repeated(300), o);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), 0);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // 450 must be reported exactly, not just passed on the way.
    EXPECT_TRUE(seen.contains(450));
    EXPECT_GE(seen.last(), 990);
    EXPECT_LE(seen.last(), 1000);
    // About twenty reports per character stage and a hundred per word stage.
    EXPECT_LT(seen.size(), 20 * 2 + 101 * 3 + 1 + 5);
    // Together the two bounds allow 311 to 348 reports, counting two character stages and three
    // word stages. The text has 1200 words and 6000 characters, enough for each stage to report in
    // full.
    EXPECT_GT(seen.size(), 20 * 2 + 90 * 3);
}

// The look-ups skip words no key can match and remember single-word results; the annotations
// must be exactly those of asking the library's phrase look-up at every word.
TEST_F(HtmlRun, AnnotationsEqualThoseOfTheLibraryLookUpAtEveryWord)
{
    // The keys are chosen to overlap. кот begins two longer phrases, котёнок and сапог resemble
    // parts of other keys without being equal to them, and лесу ends one phrase and begins
    // another.
    data->writeList(U("pictures.list"),
        U("1.jpg\tкот\n2.jpg\tкот в сапогах\n3.jpg\tкотёнок\n4.jpg\tв\n5.jpg\tв лесу\n6.jpg\tсапог\n"
          "7.jpg\tкот в\n8.jpg\tлесу тёмном\n"));
    lexicon->pictures.Load(data->path() + U("/pictures.list"), U("Value-Keys"));
    const QStringList vocabulary = UL({ "кот", "в", "сапогах", "котёнок", "лесу", "тёмном", "сапог", "дом", "коты" });
    // The fixed seed repeats the same texts on each run. The generator's sequence is set by the
    // C++ standard, while the results of the library's distributions are not, so the numbers are
    // reduced with % instead.
    std::mt19937 rng(7);
    Options o = only(&Options::pictures);
    for (int round = 0; round < 50; ++round) {
        QString text;
        const int length = 1 + int(rng() % 12);
        for (int i = 0; i < length; ++i)
            text += vocabulary.at(int(rng() % vocabulary.size())) + U(" ");

        WordRecords records;
        // The order matters: base forms are found for the words already split, and the annotations
        // are looked up by those base forms.
        SplitWords(text, CountWords(text, {}), records, {});
        FindBaseForms(records, lexicon->wordInfo, {});
        Annotate(records, *lexicon, o, false, {});

        // The reference: the library asked at every word, with the same filling rule.
        const int n = records.size();
        // The keys are put in upper case for Find, as in the topic look-up above.
        QStringList keys;
        for (const QString& b : std::as_const(records.baseForms))
            keys.append(b.toUpper());
        QStringList expected(n);
        for (int j = 0; j < n; ++j) {
            int first = 0;
            // A word already filled by an earlier phrase is not looked up again, so no new phrase
            // can begin inside a match that left a value there.
            if (!expected.at(j).isEmpty() || lexicon->pictures.Find(keys.constData(), j, n, first) <= 0)
                continue;
            expected[j] = lexicon->pictures.Get(first);
            // A three-word match at entry 4 fills words j, j + 1 and j + 2 from entries 4, 5 and
            // 6. These may belong to other keys.
            for (int k = 1; k < lexicon->pictures.wordCounts.at(first) && j + k < n; ++k)
                expected[j + k] = lexicon->pictures.Get(first + k);
        }
        ASSERT_EQ(records.picture, expected) << text.toStdString();
    }
}
