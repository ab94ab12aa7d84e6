/*
 * Exercises a morphology dictionary that splits a word into a stem and an ending and reports the
 * initial form, part code and description of the splits that fit. Most tests write four small
 * files to a scratch directory, Load them, and query through find and allForms, which turn the
 * output arrays of Find and GetAllForms into lists. A stem line holds the stem, the zero-based
 * line numbers of its endings and its part, and a third number; descriptions belong to a stem by
 * line position. Tests on the sample dictionary share one loaded copy instead.
 */
#include "QVR_StringList.h"
#include "QVR_Word_Info.h"
#include "fixtures.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The result of one look-up as lists that can be compared whole. n keeps the method's return
// value, so it is -1 when no dictionary is loaded; the copy loop in run then does nothing and the
// lists stay empty.
struct Analyses {
    int n = 0;
    QStringList forms;
    QList<int> parts;
    QStringList descriptions;
};

// Calls Find or GetAllForms through a member pointer, since both take the same arguments. The
// output arrays have 100 slots, so max must not be larger than 100.
template <typename Method>
Analyses run(const QVR_Word_Info& dict, Method method, const QString& word, int mode, int max = 100)
{
    QString forms[100];
    int parts[100];
    // The value -9 marks slots the method did not write. No expected part code is negative, so a
    // test can tell an untouched slot from a code of 0.
    std::fill(std::begin(parts), std::end(parts), -9);
    QString descriptions[100];
    Analyses a;
    a.n = (dict.*method)(word, mode, forms, parts, descriptions, max);
    for (int k = 0; k < a.n; ++k) {
        a.forms.append(forms[k]);
        a.parts.append(parts[k]);
        a.descriptions.append(descriptions[k]);
    }
    return a;
}

Analyses find(const QVR_Word_Info& dict, const QString& word, int mode, int max = 100)
{
    return run(dict, &QVR_Word_Info::Find, word, mode, max);
}

Analyses allForms(const QVR_Word_Info& dict, const QString& word, int mode, int max = 100)
{
    return run(dict, &QVR_Word_Info::GetAllForms, word, mode, max);
}

// The four morphology files of a purpose-made dictionary.
void writeMorphology(const ScratchDir& dir, const QStringList& words, const QStringList& ends, const QStringList& parts,
    const QStringList& pads)
{
    // The order of words matters: the look-up bisects the stems, so a test that wants all of them
    // found must pass them sorted.
    dir.writeLines(QStringLiteral("init_words.list"), words);
    dir.writeLines(QStringLiteral("init_ends.list"), ends);
    dir.writeLines(QStringLiteral("init_parts.list"), parts);
    dir.writeLines(QStringLiteral("init_pads.list"), pads);
}

// Loads the sample dictionary once before the first test of a suite and deletes it after the last.
// The tests share it through a static pointer, so one that changed a field such as firstStemOnly
// would alter the results of those that run after it.
class SampleMorphology : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dict = new QVR_Word_Info;
        ASSERT_EQ(dict->Load(sampleDir()), 0);
    }
    static void TearDownTestSuite()
    {
        delete dict;
        // SampleFind inherits this set-up and runs it again for its own suite, so the pointer goes
        // back to null in between.
        dict = nullptr;
    }
    static QVR_Word_Info* dict;
};

QVR_Word_Info* SampleMorphology::dict = nullptr;

const QString kGenSg = S("родительный падеж, единственное число, женский род");
const QString kNomPl = S("именительный падеж, множественное число, женский род");
const QString kAccPl = S("винительный падеж, множественное число, женский род");

} // namespace

TEST_F(SampleMorphology, PublicArraysDescribeTheFiles)
{
    EXPECT_TRUE(dict->loaded);
    const int entries = dict->words.count;
    EXPECT_EQ(entries, 48);
    EXPECT_EQ(dict->paradigmOf.size(), entries);
    EXPECT_EQ(dict->partOf.size(), entries);
    EXPECT_EQ(dict->thirdOf.size(), entries);
    EXPECT_EQ(dict->infoStart.size(), entries);
    ASSERT_EQ(dict->endingsStart.size(), 8);
    EXPECT_EQ(dict->endingsCount[5], 24);
    EXPECT_EQ(dict->endingsCount[7], 1);
    // There is one code for each line of the parts file, and several lines may share one: the
    // first four here all give 1.
    EXPECT_EQ(dict->partCodes, (QList<int> { 1, 1, 1, 1, 2, 3, 9, 10, 5, 6, 7, 4, 8, 0 }));
    // Walking the members as the crossword helper does rebuilds every form of КНИГ.
    int first = -1;
    ASSERT_EQ(dict->words.Find(S("КНИГ"), 0, first), 1);
    const int p = dict->paradigmOf[first];
    // Offset 10 is the eleventh ending of the paradigm, АМИ. Descriptions use the same offsets
    // from infoStart, so offset 1 below is the genitive singular that goes with the second ending.
    EXPECT_EQ(dict->words.keys[first] + dict->endings[dict->endingsStart[p] + 10], S("КНИГАМИ"));
    EXPECT_EQ(dict->infos[dict->infoStart[first] + 1], kGenSg);
}

TEST_F(SampleMorphology, IdenticalDescriptionsShareOneString)
{
    // КНИГ and ДОРОГ both decline as feminine nouns: their descriptions are one set of strings.
    int book = -1;
    int road = -1;
    ASSERT_EQ(dict->words.Find(S("КНИГ"), 0, book), 1);
    ASSERT_EQ(dict->words.Find(S("ДОРОГ"), 0, road), 1);
    const QString& a = dict->infos[dict->infoStart[book] + 3];
    const QString& b = dict->infos[dict->infoStart[road] + 3];
    EXPECT_EQ(a, b);
    // Comparing the addresses shows that both entries refer to one Qt buffer. The comparison of
    // contents above would also pass for two separate copies.
    EXPECT_EQ(a.constData(), b.constData());
}

// One look-up with the lists it must give. The number of forms depends on the mode: книги gives
// one analysis in mode 1, because one stem fits, but three in mode 2, where each matching ending
// counts.
struct MorphFindCase {
    const char* word;
    int mode;
    QStringList forms;
    QList<int> parts; // modes 1 and 2
    QStringList descriptions; // mode 2
};

class SampleFind : public SampleMorphology, public testing::WithParamInterface<MorphFindCase> { };

TEST_P(SampleFind, Analyses)
{
    const MorphFindCase& c = GetParam();
    const Analyses a = find(*dict, S(c.word), c.mode);
    EXPECT_EQ(a.n, c.forms.size());
    EXPECT_EQ(a.forms, c.forms);
    if (c.mode >= 1) {
        EXPECT_EQ(a.parts, c.parts);
    } else {
        // run filled the array with -9 beforehand, so a list of nothing but -9 proves that the
        // method left the parts alone.
        EXPECT_EQ(a.parts, QList<int>(a.n, -9)) << "mode 0 writes no parts";
    }
    if (c.mode == 2) {
        EXPECT_EQ(a.descriptions, c.descriptions);
    } else {
        EXPECT_EQ(a.descriptions, QStringList(a.n, QString())) << "only mode 2 writes descriptions";
    }
}

// Words may be given in any letter case, while the expected forms are in upper case. The cases
// with empty lists, such as зебра and the empty string, expect 0 analyses; -1 is kept for a
// dictionary that is not loaded.
INSTANTIATE_TEST_SUITE_P(Words, SampleFind,
    testing::Values(MorphFindCase { "книги", 0, { S("КНИГА") }, {}, {} },
        MorphFindCase { "книги", 1, { S("КНИГА") }, { 1 }, {} },
        // One ending, three grammatical readings: three analyses only in mode 2.
        MorphFindCase { "книги", 2, { S("КНИГА"), S("КНИГА"), S("КНИГА") }, { 1, 1, 1 }, { kGenSg, kNomPl, kAccPl } },
        MorphFindCase { "Книги", 0, { S("КНИГА") }, {}, {} },
        // ДЕЛА is a verb stem too, but no verb ending is empty; ДЕЛ + А gives дело three times.
        MorphFindCase { "дела", 2, { S("ДЕЛО"), S("ДЕЛО"), S("ДЕЛО") }, { 1, 1, 1 },
            { S("родительный падеж, единственное число, средний род"),
                S("именительный падеж, множественное число, средний род"),
                S("винительный падеж, множественное число, средний род") } },
        MorphFindCase { "делал", 1, { S("ДЕЛАТЬ") }, { 3 }, {} },
        MorphFindCase { "читаешь", 2, { S("ЧИТАТЬ") }, { 3 },
            { S("глагол, 2 лицо, единственное число, настоящее время, изъявительное наклонение") } },
        MorphFindCase { "новой", 1, { S("НОВЫЙ") }, { 2 }, {} },
        MorphFindCase { "Новой", 2, { S("НОВЫЙ"), S("НОВЫЙ"), S("НОВЫЙ"), S("НОВЫЙ") }, { 2, 2, 2, 2 },
            { S("прилагательное, родительный падеж, единственное число, женский род"),
                S("прилагательное, дательный падеж, единственное число, женский род"),
                S("прилагательное, творительный падеж, единственное число, женский род"),
                S("прилагательное, предложный падеж, единственное число, женский род") } },
        // The longer stem СТОЛОВ has no empty ending; the shorter СТОЛ gives the genitive plural.
        MorphFindCase { "столов", 0, { S("СТОЛ") }, {}, {} },
        MorphFindCase { "столовая", 1, { S("СТОЛОВЫЙ") }, { 2 }, {} },
        MorphFindCase { "котов", 2, { S("КОТ"), S("КОТ") }, { 1, 1 },
            { S("родительный падеж, множественное число, мужской род"),
                S("винительный падеж, множественное число, мужской род") } },
        MorphFindCase { "я", 1, { S("Я") }, { 4 }, {} }, MorphFindCase { "два", 1, { S("ДВА") }, { 8 }, {} },
        MorphFindCase { "быстро", 1, { S("БЫСТРО") }, { 9 }, {} }, MorphFindCase { "под", 1, { S("ПОД") }, { 10 }, {} },
        MorphFindCase { "и", 1, { S("И") }, { 5 }, {} }, MorphFindCase { "не", 1, { S("НЕ") }, { 6 }, {} },
        MorphFindCase { "ах", 1, { S("АХ") }, { 7 }, {} }, MorphFindCase { "МГУ", 1, { S("МГУ") }, { 0 }, {} },
        MorphFindCase { "зебра", 2, {}, {}, {} }, MorphFindCase { "", 2, {}, {}, {} },
        MorphFindCase { "книгии", 0, {}, {}, {} }));

TEST_F(SampleMorphology, MaxOneGivesTheFirstAnalysisOnly)
{
    const Analyses a = find(*dict, S("книги"), 2, 1);
    EXPECT_EQ(a.n, 1);
    EXPECT_EQ(a.descriptions, QStringList { kGenSg });
    QString forms[1];
    // With max 0 there is no slot to fill, and without a forms array there is nowhere to put the
    // initial form. Both calls return 0 although the word is known.
    EXPECT_EQ(dict->Find(S("книги"), 0, forms, nullptr, nullptr, 0), 0);
    EXPECT_EQ(dict->Find(S("книги"), 2, nullptr, nullptr, nullptr, 5), 0);
    // Missing part or description arrays are skipped, not written through.
    EXPECT_EQ(dict->Find(S("книги"), 2, forms, nullptr, nullptr, 1), 1);
    EXPECT_EQ(forms[0], S("КНИГА"));
}

TEST_F(SampleMorphology, GetAllFormsListsTheParadigmInOrder)
{
    // The list keeps one entry for each ending of the paradigm and does not remove repeats: КНИГИ
    // stands at 1, 6 and 9, and КНИГЕ at 2 and 5. The positions also select the descriptions
    // checked below.
    const QStringList book { S("КНИГА"), S("КНИГИ"), S("КНИГЕ"), S("КНИГУ"), S("КНИГОЙ"), S("КНИГЕ"), S("КНИГИ"),
        S("КНИГ"), S("КНИГАМ"), S("КНИГИ"), S("КНИГАМИ"), S("КНИГАХ") };
    for (const char* form : { "книга", "книгой", "КНИГАХ", "книг" }) {
        const Analyses a = allForms(*dict, S(form), 2);
        EXPECT_EQ(a.forms, book) << form;
        EXPECT_EQ(a.parts, QList<int>(12, 1));
        EXPECT_EQ(a.descriptions[1], kGenSg);
        EXPECT_EQ(a.descriptions[6], kNomPl);
    }
    // A small max cuts the list after its first five entries and does not change their order.
    EXPECT_EQ(allForms(*dict, S("книгой"), 0, 5).forms, book.mid(0, 5));
    // Here the mode decides only which arrays are written. Mode 0 still lists twelve forms,
    // whereas in Find the mode also changes the number of analyses.
    EXPECT_EQ(allForms(*dict, S("книгой"), 0).parts, QList<int>(12, -9));
    const Analyses verb = allForms(*dict, S("читали"), 1);
    ASSERT_EQ(verb.n, 13);
    EXPECT_EQ(verb.forms.first(), S("ЧИТАТЬ"));
    EXPECT_EQ(verb.forms.last(), S("ЧИТАЙТЕ"));
    EXPECT_EQ(allForms(*dict, S("зебра"), 0).n, 0);
}

TEST_F(SampleMorphology, OnlyLengthsWhereAStemAndAnEndingFitAreTried)
{
    // ТЕЛЕФОН and СТУДЕНТ are the longest stems, -АМИ (among others) the longest ending.
    EXPECT_EQ(dict->longestStem(), 7);
    EXPECT_EQ(dict->longestEnding(), 3);
    // ТЕЛЕФОНАМИ has 7 + 3 = 10 letters, the greatest length a stem and an ending of this
    // dictionary can reach together, so a limit that is one too low would fail here.
    EXPECT_EQ(find(*dict, S("телефонами"), 0).forms, QStringList { S("ТЕЛЕФОН") });
    EXPECT_EQ(find(*dict, S("студентами"), 0).forms, QStringList { S("СТУДЕНТ") });
    EXPECT_EQ(find(*dict, S("я"), 0).forms, QStringList { S("Я") });
    EXPECT_EQ(allForms(*dict, S("телефонами"), 0).n, 12);
    // A pasted run of millions of letters is answered at once rather than after hashing every
    // one of its prefixes; a real form at its end does not make it a word.
    const QString huge = QString(3'000'000, QChar(u'а')) + S("телефонами");
    EXPECT_EQ(find(*dict, huge, 2).n, 0);
    EXPECT_EQ(allForms(*dict, huge, 2).n, 0);
    // A real stem at the front does not help either, because the millions of letters left over are
    // far longer than the longest ending.
    EXPECT_EQ(find(*dict, S("стол") + QString(3'000'000, QChar(u'а')), 0).n, 0);
}

TEST(WordInfo, AStemAndAnEndingOfAMillionLettersEach)
{
    // With such files every length of a long word can hold both parts; hashing each prefix anew
    // made one look-up take a quarter of an hour.
    const qsizetype n = 1'000'000;
    const QString stem(n, QChar(0x0411)); // Б
    const QString ending(n, QChar(0x0412)); // В
    ScratchDir dir;
    // Б is a stem of its own and also a prefix of the long stem. Both use the one paradigm, whose
    // endings are the empty string and a million times В.
    writeMorphology(dir, { S("Б\t0\t0\t0"), stem + S("\t0\t0\t0") }, { S("\t") + ending }, { S("существительное") },
        { S("им\tрод"), S("им\tрод") });
    QVR_Word_Info dict;
    ASSERT_EQ(dict.Load(dir.path()), 0);
    const QString lower = stem.toLower();
    // The word also begins with the stem Б, but the other 999,999 letters are not an ending, so
    // only the long stem is reported.
    EXPECT_EQ(find(dict, lower, 2).forms, QStringList { stem });
    EXPECT_EQ(find(dict, lower + ending.toLower(), 2).descriptions, QStringList { S("род") });
    EXPECT_EQ(allForms(dict, lower, 0).forms, (QStringList { stem, stem + ending }));
    // This word has the length of the long stem and differs from it in the last letter only, so
    // agreement on the first 999,999 letters must not be taken for a match.
    EXPECT_EQ(find(dict, lower.left(n - 1) + S("г"), 0).n, 0);
    EXPECT_EQ(find(dict, S("б") + ending, 0).forms, QStringList { S("Б") });
}

TEST(WordInfo, KoshkaOfTheStemAndEndingModel)
{
    ScratchDir dir;
    writeMorphology(dir, { S("КОШК\t0\t0\t0") }, { S("А\tИ\tЕ\tУ\tОЙ\tЕ") }, { S("существительное") },
        { S("им\tрод\tдат\tвин\tтвор\tпредл") });
    QVR_Word_Info dict;
    ASSERT_EQ(dict.Load(dir.path()), 0);
    // The initial form is the stem with the first ending of its paradigm: кошки matches as КОШК +
    // И, and КОШК + А is returned.
    EXPECT_EQ(find(dict, S("кошки"), 0).forms, QStringList { S("КОШКА") });
    EXPECT_EQ(find(dict, S("кошкой"), 2).descriptions, QStringList { S("твор") });
    // Mode 2 reports each ending that rebuilds the word: Е is dative and prepositional.
    EXPECT_EQ(find(dict, S("кошке"), 2).descriptions, (QStringList { S("дат"), S("предл") }));
    EXPECT_EQ(find(dict, S("кошке"), 1).n, 1);
}

// A dictionary in which one stem begins with another, so that дома can be read as ДОМА with an
// empty ending or as ДОМ + А. Directory and dictionary are members and are built anew for each
// test, which is why a test here may change firstStemOnly.
class TwoStems : public testing::Test {
protected:
    void SetUp() override
    {
        // The second line of endings is empty, yet it makes a paradigm with one ending, the empty
        // string. Without it ДОМА would match nothing.
        writeMorphology(dir, { S("ДОМ\t0\t0\t0"), S("ДОМА\t1\t1\t0") }, { S("\tА\tУ\tАХ"), QString() },
            { S("существительное"), S("наречие") }, { S("им\tрод\tдат\tпредл мн"), S("нареч") });
        ASSERT_EQ(dict.Load(dir.path()), 0);
    }
    ScratchDir dir;
    QVR_Word_Info dict;
};

TEST_F(TwoStems, LongestStemComesFirst)
{
    const Analyses a = find(dict, S("дома"), 2);
    EXPECT_EQ(a.forms, (QStringList { S("ДОМА"), S("ДОМ") }));
    EXPECT_EQ(a.parts, (QList<int> { 9, 1 }));
    EXPECT_EQ(a.descriptions, (QStringList { S("нареч"), S("род") }));
    EXPECT_EQ(find(dict, S("дома"), 0, 1).forms, QStringList { S("ДОМА") });
}

TEST_F(TwoStems, FirstStemOnlyStopsAfterTheLongestStemWithResults)
{
    dict.firstStemOnly = 1;
    EXPECT_EQ(find(dict, S("дома"), 0).forms, QStringList { S("ДОМА") });
    // ДОМА is a stem but gives nothing for ДОМАХ; the search goes on to ДОМ + АХ.
    EXPECT_EQ(find(dict, S("домах"), 2).descriptions, QStringList { S("предл мн") });
    dict.firstStemOnly = 0;
    EXPECT_EQ(find(dict, S("дома"), 0).n, 2);
}

TEST_F(TwoStems, GetAllFormsTakesTheFirstStemThatFits)
{
    // Find reports both stems for дома, but GetAllForms stops at ДОМА, whose paradigm has a single
    // form. ДОМУ does not begin with ДОМА, so дому reaches ДОМ and lists its four forms.
    EXPECT_EQ(allForms(dict, S("дома"), 0).forms, QStringList { S("ДОМА") });
    EXPECT_EQ(allForms(dict, S("дому"), 0).forms, (QStringList { S("ДОМ"), S("ДОМА"), S("ДОМУ"), S("ДОМАХ") }));
}

TEST(WordInfo, UpperCaseUsesTheFullMapping)
{
    const QString longStem = S("Д") + QString(69, QChar(0x0410));
    ScratchDir dir;
    // The ending line holds two letters that look alike: the second ending is the Cyrillic Е and
    // the fourth the Latin E.
    writeMorphology(dir, { S("STRASS\t0\t0\t0"), S("ЁЖ\t0\t0\t0"), longStem + S("\t0\t0\t0") }, { S("\tЕ\tА\tE") },
        { S("существительное") }, { S("им\tпредл\tрод\tлат") });
    QVR_Word_Info dict;
    ASSERT_EQ(dict.Load(dir.path()), 0);
    EXPECT_EQ(find(dict, S("ёжа"), 0).forms, QStringList { S("ЁЖ") });
    // Ё and Е are different letters to the look-up, so a word written with е does not find a stem
    // spelt with Ё.
    EXPECT_EQ(find(dict, S("ежа"), 0).n, 0);
    // The six letters of the word become the seven of STRASSE, which splits into STRASS and the
    // Latin E. Lengths therefore have to be taken after the change to upper case.
    EXPECT_EQ(find(dict, S("straße"), 0).forms, QStringList { S("STRASS") }); // ß upper-cases to SS
    EXPECT_EQ(find(dict, longStem.toLower() + S("а"), 0).forms, QStringList { longStem });
}

TEST(WordInfo, MalformedNumbersAndShortLines)
{
    ScratchDir dir;
    writeMorphology(dir, { S("А\t5\t0\t0"), S("Б\t0\t9\t0"), S("В\t1\t1"), S("Г\tx\ty\tz"), S("Д\t1\t0\t7\t99") },
        { S("\tЫ"), S("\tОЙ") }, { S("глагол") }, { S("а0\tа1"), S("б0") });
    QVR_Word_Info dict;
    ASSERT_EQ(dict.Load(dir.path()), 0);
    // The 5 of А is kept although there are only two paradigms. В has two numbers instead of
    // three, and then all of them read as 0, not just the absent one; the letters of Г read as 0
    // too, and the extra field of Д is ignored.
    EXPECT_EQ(dict.paradigmOf, (QList<int> { 5, 0, 0, 0, 1 }));
    EXPECT_EQ(dict.partOf, (QList<int> { 0, 9, 0, 0, 0 }));
    EXPECT_EQ(dict.thirdOf, (QList<int> { 0, 0, 0, 0, 7 }));
    // A paradigm number past the end of init_ends.list gives no analysis.
    EXPECT_EQ(find(dict, S("а"), 2).n, 0);
    // A part line past the end gives code 0; a description past the end of the line gives "".
    const Analyses b = find(dict, S("бы"), 2);
    // бы is Б + Ы, the ending at index 1 of paradigm 0. The description line of Б has only the
    // field at index 0, so its description is empty.
    EXPECT_EQ(b.forms, QStringList { S("Б") });
    EXPECT_EQ(b.parts, QList<int> { 0 });
    EXPECT_EQ(b.descriptions, QStringList { QString() });
    // Entries without an init_pads.list line (the file is short) have empty descriptions.
    const Analyses v = find(dict, S("вы"), 2);
    EXPECT_EQ(v.forms, QStringList { S("В") });
    EXPECT_EQ(v.parts, QList<int> { 3 });
    EXPECT_EQ(v.descriptions, QStringList { QString() });
    EXPECT_EQ(allForms(dict, S("дой"), 2).forms, (QStringList { S("Д"), S("ДОЙ") }));
    EXPECT_EQ(allForms(dict, S("дой"), 2).descriptions, (QStringList { QString(), QString() }));
}

TEST(WordInfo, UnsortedStemFileDefeatsTheBisection)
{
    ScratchDir dir;
    writeMorphology(dir, { S("ЛЕС\t0\t0\t0"), S("ДОМ\t0\t0\t0") }, { S("\tА") }, { S("существительное") },
        { S("им\tрод"), S("им\tрод") });
    QVR_Word_Info dict;
    // Load accepts stems that are out of order and reports no error. The effect shows only at
    // look-up, where дома gives 0 although ДОМ is in the file.
    ASSERT_EQ(dict.Load(dir.path()), 0);
    EXPECT_EQ(find(dict, S("леса"), 0).forms, QStringList { S("ЛЕС") });
    EXPECT_EQ(find(dict, S("дома"), 0).n, 0);
}

TEST(WordInfo, UnsortedStemFileRepeatingOneStemMillionsOfTimes)
{
    // Every copy of ДОМ used to join one probe chain of the stem index: an hour of loading.
    QStringList stems(2'000'000, S("ДОМ\t0\t0\t0"));
    stems.prepend(S("ЛЕС\t0\t0\t0"));
    ScratchDir dir;
    writeMorphology(dir, stems, { S("\tА") }, { S("существительное") }, { S("им\tрод") });
    // Releases the test's own list of two million entries before Load builds the dictionary.
    stems.clear();
    QVR_Word_Info dict;
    ASSERT_EQ(dict.Load(dir.path()), 0);
    // Repeated stems are not merged: two million copies of ДОМ and one ЛЕС make 2,000,001 entries.
    EXPECT_EQ(dict.words.count, 2'000'001);
    EXPECT_EQ(find(dict, S("леса"), 0).forms, QStringList { S("ЛЕС") });
    EXPECT_EQ(find(dict, S("дома"), 0).n, 0) << "the bisection still misses what sorts before the first stem";
}

// The file to remove and the code Load must then return, a different one for each of the four
// files.
struct MorphLoadCase {
    const char* missing;
    int result;
};

class WordInfoLoad : public testing::TestWithParam<MorphLoadCase> { };

TEST_P(WordInfoLoad, MissingFileGivesItsCodeAndLeavesNothingLoaded)
{
    ScratchDir dir;
    writeMorphology(dir, { S("КОТ\t0\t0\t0") }, { S("\tА") }, { S("существительное") }, { S("им\tрод") });
    QVR_Word_Info dict;
    // The first Load has to succeed, here with a slash after the directory, so that the failing
    // one below has old data to drop.
    ASSERT_EQ(dict.Load(dir.path() + QLatin1Char('/')), 0);
    ASSERT_EQ(find(dict, S("кота"), 0).n, 1);
    ASSERT_TRUE(QFile::remove(dir.file(QString::fromLatin1(GetParam().missing))));
    EXPECT_EQ(dict.Load(dir.path()), GetParam().result);
    EXPECT_FALSE(dict.loaded);
    EXPECT_EQ(find(dict, S("кота"), 0).n, -1);
    EXPECT_EQ(allForms(dict, S("кота"), 0).n, -1);
    EXPECT_EQ(dict.words.count, 0);
    EXPECT_TRUE(dict.infos.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, WordInfoLoad,
    testing::Values(MorphLoadCase { "init_words.list", -1 }, MorphLoadCase { "init_ends.list", -2 },
        MorphLoadCase { "init_parts.list", -3 }, MorphLoadCase { "init_pads.list", -4 }));

TEST(WordInfo, NotLoadedAndEmptyFiles)
{
    QVR_Word_Info dict;
    EXPECT_EQ(find(dict, S("кот"), 0).n, -1);
    ScratchDir dir;
    // Four empty files make a valid dictionary without entries, so look-ups change from -1 before
    // Load to 0 after it.
    writeMorphology(dir, {}, {}, {}, {});
    ASSERT_EQ(dict.Load(dir.path()), 0);
    EXPECT_TRUE(dict.loaded);
    EXPECT_EQ(find(dict, S("кот"), 2).n, 0);
    EXPECT_EQ(allForms(dict, S("кот"), 2).n, 0);
}

TEST(WordInfo, ByteOrderMarksAndCrOnlyLinesInTheTextFiles)
{
    ScratchDir dir;
    dir.writeLines(QStringLiteral("init_words.list"), { S("ЛЕС\t0\t0\t0"), S("РЕК\t1\t1\t0") });
    // Three files differ in encoding and line ends: UTF-8 with CR LF, Windows-1251 with a bare CR,
    // and UTF-16LE with a bare CR. What holds for one file must not be carried over to the next.
    dir.write(
        QStringLiteral("init_ends.list"), qvr::encodeText(S("\tА\tУ\r\nА\tИ\r\n"), qvr::TextEncoding::Utf8, true));
    dir.write(QStringLiteral("init_parts.list"), cp1251Lines({ S("существительное"), S("глагол") }, "\r"));
    dir.write(QStringLiteral("init_pads.list"),
        qvr::encodeText(S("им\tрод\tдат\rим ж\tрод ж\r"), qvr::TextEncoding::Utf16LE, true));
    QVR_Word_Info dict;
    ASSERT_EQ(dict.Load(dir.path()), 0);
    // Two counts for two lines: CR LF is one break, and the break at the end of the file does not
    // open a third, empty paradigm.
    EXPECT_EQ(dict.endingsCount, (QList<int> { 3, 2 }));
    EXPECT_EQ(dict.partCodes, (QList<int> { 1, 3 }));
    const Analyses a = find(dict, S("лесу"), 2);
    EXPECT_EQ(a.forms, QStringList { S("ЛЕС") });
    EXPECT_EQ(a.descriptions, QStringList { S("дат") });
    EXPECT_EQ(find(dict, S("реки"), 2).descriptions, QStringList { S("род ж") });

    // The same descriptions in Windows-1251 with bare CR line ends.
    dir.write(QStringLiteral("init_pads.list"), cp1251Lines({ S("им\tрод\tдат"), S("им ж\tрод ж") }, "\r"));
    ASSERT_EQ(dict.Load(dir.path()), 0);
    EXPECT_EQ(find(dict, S("реки"), 2).descriptions, QStringList { S("род ж") });
    EXPECT_EQ(dict.infoCount, (QList<int> { 3, 2 }));
}

TEST(WordInfo, AtMostOneHundredFieldsPerLine)
{
    QStringList many;
    for (int i = 0; i < 105; ++i)
        many.append(S("д") + QString::number(i));
    ScratchDir dir;
    writeMorphology(
        dir, { S("К\t0\t0\t0") }, { many.join(QLatin1Char('\t')) }, { S("союз") }, { many.join(QLatin1Char('\t')) });
    QVR_Word_Info dict;
    ASSERT_EQ(dict.Load(dir.path()), 0);
    // The fields are numbered from д0, so the first 100 of the 105 end at д99, and the remaining
    // five are dropped without an error.
    EXPECT_EQ(dict.endingsCount, QList<int> { 100 });
    EXPECT_EQ(dict.infoCount, QList<int> { 100 });
    EXPECT_EQ(dict.endings.last(), S("д99"));
    EXPECT_EQ(dict.infos.last(), S("д99"));
}

// init_pads.list is read in large blocks; a line break at the end of a block must count once.
class PadsBlockBoundary : public testing::TestWithParam<bool> { };

TEST_P(PadsBlockBoundary, LineBreakAtTheBlockEndCountsOnce)
{
    const bool crlf = GetParam();
    // 8 << 20 is 8,388,608 bytes. It has to equal the block size of the reader, or the line break
    // no longer falls on a block boundary and the test passes without testing it.
    constexpr qsizetype kBlock = 8 << 20;
    // Lines of 1024 bytes; with CR LF a first line of 1025 bytes puts a CR last in the block and
    // its LF first in the next, with a bare CR the CR of a line is the block's last byte.
    const QByteArray line = crlf ? QByteArray(1022, 'X') + "\r\n" : QByteArray(1023, 'X') + "\r";
    QByteArray bytes = crlf ? QByteArray(1023, 'Y') + "\r\n" : QByteArray();
    // 8,388,608 / 1024 = 8192 lines fill one block, and three more carry the file into the next.
    const qsizetype repeats = kBlock / line.size() + 3;
    for (qsizetype i = 0; i < repeats; ++i)
        bytes += line;
    ASSERT_EQ(bytes.at(kBlock - 1), '\r');
    ASSERT_EQ(bytes.at(kBlock), crlf ? '\n' : 'X');
    const qsizetype lines = repeats + (crlf ? 1 : 0);
    ScratchDir dir;
    writeMorphology(dir, { S("К\t0\t0\t0") }, { QString() }, { S("союз") }, {});
    dir.write(QStringLiteral("init_pads.list"), bytes);
    QVR_Word_Info dict;
    ASSERT_EQ(dict.Load(dir.path()), 0);
    // infoStart has an entry for each description line even though there is only one stem, so its
    // size counts the lines: 8196 with CR LF and 8195 with a bare CR. A break counted twice would
    // add an empty line.
    ASSERT_EQ(dict.infoStart.size(), lines);
    EXPECT_EQ(dict.infos.size(), lines);
    EXPECT_EQ(dict.infos.count(QString::fromLatin1(line.left(line.indexOf('\r')))), repeats);
}

// The lambda names the two cases CrLf and Cr, where gtest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(LineEnds, PadsBlockBoundary, testing::Values(true, false),
    [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "CrLf" : "Cr"); });

TEST(WordInfo, EntriesOfOneParadigmMayHaveDifferentDescriptions)
{
    ScratchDir dir;
    // All four stems use paradigm 0, so descriptions cannot be looked up by paradigm. The fourth
    // line differs from the first only in its second field, so sharing descriptions after
    // comparing just the first field or the field count would give ТИГР the text of ВОЛК.
    writeMorphology(dir, { S("ВОЛК\t0\t0\t0"), S("ЛИС\t0\t0\t0"), S("СЛОН\t0\t0\t0"), S("ТИГР\t0\t0\t0") },
        { S("\tА") }, { S("существительное") }, { S("им\tрод"), S("им ж\tрод ж"), S("им\tрод"), S("им\tрод ред") });
    QVR_Word_Info dict;
    ASSERT_EQ(dict.Load(dir.path()), 0);
    EXPECT_EQ(find(dict, S("волка"), 2).descriptions, QStringList { S("род") });
    EXPECT_EQ(find(dict, S("лиса"), 2).descriptions, QStringList { S("род ж") });
    EXPECT_EQ(find(dict, S("слона"), 2).descriptions, QStringList { S("род") });
    EXPECT_EQ(find(dict, S("тигра"), 2).descriptions, QStringList { S("род ред") });
    EXPECT_EQ(find(dict, S("тигр"), 2).descriptions, QStringList { S("им") });
}
