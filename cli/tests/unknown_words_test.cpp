// Words the dictionary lacks: hyphenated compounds analysed by their parts, and initial forms
// predicted from endings, over the sample morphology of data/ and (when it is built) the real
// data directory.

#include "compound_words.h"
#include "ending_guesser.h"
#include "guessers.h"
#include "lemmatizer.h"
#include "proper_names.h"
#include "qt_printers.h"

#include "QVR_Word_Info.h"

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace {

using qvr::cli::EndingGuesser;
using qvr::cli::Lemmatizer;
using Source = Lemmatizer::Source;

const QString kSampleData = QStringLiteral(LEXORAMA_SOURCE_DIR "/data");
const QString kRealData = QStringLiteral(LEXORAMA_DATA_DIR);

struct Case {
    const char* token;
    const char* form; // empty: stays unknown
    Source source;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.token; }

const QVR_Word_Info& sampleMorphology()
{
    static const std::unique_ptr<QVR_Word_Info> m = [] {
        auto info = std::make_unique<QVR_Word_Info>();
        EXPECT_EQ(info->Load(kSampleData), 0);
        return info;
    }();
    return *m;
}

const EndingGuesser& sampleGuesser()
{
    static const std::unique_ptr<EndingGuesser> g = [] {
        auto guesser = std::make_unique<EndingGuesser>();
        guesser->build(sampleMorphology());
        return guesser;
    }();
    return *g;
}

void expectCase(const Lemmatizer& lemmatizer, const Case& c)
{
    QString form;
    const Source source = lemmatizer.initialForm(QString::fromUtf8(c.token), form);
    EXPECT_EQ(form, QString::fromUtf8(c.form));
    EXPECT_EQ(int(source), int(c.source));
}

// The sample dictionary knows ГАЗЕТ-, СТОЛ-, ДИВАН- and a few dozen more stems, no compounds.
class SampleCompound : public ::testing::TestWithParam<Case> { };

TEST_P(SampleCompound, IsAnalysedByItsParts) { expectCase(Lemmatizer(sampleMorphology(), nullptr), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, SampleCompound,
    ::testing::Values(
        // The last part is declined, the first parts are kept as written, each in its own case.
        Case { "интернет-газеты", "интернет-газета", Source::Compound },
        Case { "Веб-Диваны", "Веб-Диван", Source::Compound },
        Case { "ГАЗЕТЫ-ЖУРНАЛЫ", "ГАЗЕТЫ-ЖУРНАЛ", Source::Compound },
        Case { "красно-белой", "красно-белый", Source::Compound }, Case { "а-б-столами", "а-б-стол", Source::Compound },
        // Particles come off, the base is analysed, and they go back on as written.
        Case { "газеты-то", "газета-то", Source::Compound }, Case { "Газетой-либо", "Газета-либо", Source::Compound },
        Case { "столом-нибудь", "стол-нибудь", Source::Compound }, Case { "читай-ка", "читать-ка", Source::Compound },
        Case { "читали-таки", "читать-таки", Source::Compound }, Case { "газеты-ДЕ", "газета-ДЕ", Source::Compound },
        Case { "интернет-газеты-то", "интернет-газета-то", Source::Compound },
        // A particle after an unknown base is no particle: the general rule has nothing to decline.
        Case { "кваква-то", "", Source::None },
        // Numbers and Latin parts are never declined.
        Case { "USB-диваны", "USB-диван", Source::Compound }, Case { "диваны-2", "диван-2", Source::Compound },
        Case { "газеты-X-3D", "газета-X-3D", Source::Compound },
        // What stays unknown: an empty part, an unknown last word, nothing Russian to decline.
        Case { "-газеты", "", Source::None }, Case { "газеты-", "", Source::None },
        Case { "газеты--столы", "", Source::None }, Case { "газеты-кваква", "", Source::None },
        Case { "USB-2", "", Source::None }, Case { "газеты-ст0лы", "", Source::None }, Case { "-", "", Source::None },
        // The dictionary's own answer always comes first.
        Case { "газеты", "газета", Source::Dictionary }));

TEST(CompoundInitialForm, AnalysesOnlyTheWordThatIsDeclined)
{
    QStringList asked;
    const QString form = qvr::cli::compoundInitialForm(QStringLiteral("Абу-ль-Фараджа-2"), [&](const QString& w) {
        asked << w;
        return w == QStringLiteral("Фараджа") ? QStringLiteral("Фарадж") : QString();
    });
    EXPECT_EQ(form, QStringLiteral("Абу-ль-Фарадж-2"));
    EXPECT_EQ(asked, QStringList { QStringLiteral("Фараджа") });
}

// Guesses from the sample: 6 first-declension stems in -А (4 of them in -ТА), 7 adjectives,
// 6 verbs in -ТЬ (5 of them in -АТЬ).
class SampleGuess : public ::testing::TestWithParam<Case> { };

TEST_P(SampleGuess, PredictsFromTheLongestTrustedEnding)
{
    expectCase(Lemmatizer(sampleMorphology(), &sampleGuesser()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, SampleGuess,
    ::testing::Values(Case { "ракетой", "ракета", Source::Guess }, Case { "Зелеными", "Зеленый", Source::Guess },
        Case { "ПРЫГАЛИ", "ПРЫГАТЬ", Source::Guess }, Case { "зазнаешь", "зазнать", Source::Guess },
        // "-ОЙ" is both a noun's and an adjective's ending: the nouns have more stems.
        Case { "кваквой", "кваква", Source::Guess },
        // A compound's last part may be guessed; then the whole is a guess.
        Case { "интернет-ракетой", "интернет-ракета", Source::Guess },
        Case { "ракетой-то", "ракета-то", Source::Guess },
        // Known words are the dictionary's.
        Case { "газетой", "газета", Source::Dictionary },
        // Too short, not all Russian letters, or no trusted ending: unknown.
        Case { "ой", "", Source::None }, Case { "кой", "", Source::None }, Case { "xyzой", "", Source::None },
        Case { "ракет0й", "", Source::None }, Case { "щщщщ", "", Source::None }, Case { "хвостъ", "", Source::None },
        Case { "", "", Source::None }));

TEST(EndingGuesser, TrustsAnEndingOnlyWhenEnoughStemsShareIt)
{
    // "-ЫМИ" belongs to the 7 adjectives alone.
    for (int minStems : { 7, 8 }) {
        EndingGuesser::Options options;
        options.minStems = minStems;
        EndingGuesser guesser(options);
        guesser.build(sampleMorphology());
        EXPECT_EQ(guesser.guess(u"зелеными"), minStems <= 7 ? QStringLiteral("ЗЕЛЕНЫЙ") : QString()) << minStems;
    }
}

TEST(EndingGuesser, LeavesExcludedEntriesOutOfTheIndex)
{
    // Without five of the seven adjectives "-ЫМИ" has two stems left, too few: the one-letter
    // ending "-И" of the nouns in -ГИ, -КИ decides instead.
    const QVR_Word_Info& m = sampleMorphology();
    std::vector<bool> excluded(size_t(m.words.count), false);
    for (const char* stem : { "БЕЛ", "БЫСТР", "ДОБР", "КРАСН", "НОВ" }) {
        int first = -1;
        ASSERT_EQ(m.findStem(QString::fromUtf8(stem), first), 1) << stem;
        excluded[size_t(first)] = true;
    }
    EndingGuesser guesser;
    guesser.build(m, &excluded);
    EXPECT_EQ(sampleGuesser().guess(u"зелеными"), QStringLiteral("ЗЕЛЕНЫЙ"));
    EXPECT_EQ(guesser.guess(u"зелеными"), QStringLiteral("ЗЕЛЕНЫМА"));
}

TEST(EndingGuesser, UnloadedDictionaryGuessesNothing)
{
    QVR_Word_Info empty;
    EndingGuesser guesser;
    guesser.build(empty);
    EXPECT_EQ(guesser.indexedSuffixes(), 0u);
    EXPECT_TRUE(guesser.guess(u"ракетой").isEmpty());
    EXPECT_EQ(qvr::cli::evaluateHeldOut(empty, 100, 1).sampled, 0);
}

// The real data directory, when it has been built.
class RealData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QFileInfo::exists(kRealData + QStringLiteral("/.lexorama-data.stamp")))
            return;
        morphology = new QVR_Word_Info;
        if (morphology->Load(kRealData) != 0) {
            delete morphology;
            morphology = nullptr;
            return;
        }
        guessers = new qvr::cli::Guessers;
        guessers->build(*morphology, kRealData);
    }
    static void TearDownTestSuite()
    {
        delete guessers;
        delete morphology;
        guessers = nullptr;
        morphology = nullptr;
    }
    void SetUp() override
    {
        if (!morphology)
            GTEST_SKIP() << "no data directory: cmake --build build --target lexorama_data";
    }
    static QVR_Word_Info* morphology;
    static qvr::cli::Guessers* guessers;
};
QVR_Word_Info* RealData::morphology = nullptr;
qvr::cli::Guessers* RealData::guessers = nullptr;

TEST_F(RealData, CompoundsAndGuessesGiveTheExpectedInitialForms)
{
    const Case withoutGuess[] = {
        // The dictionary has some compounds itself.
        { "интернет-магазина", "интернет-магазин", Source::Dictionary },
        { "кого-нибудь", "кто-нибудь", Source::Dictionary },
        { "песни-то", "песня-то", Source::Compound },
        { "сделай-ка", "сделать-ка", Source::Compound },
        { "мотор-редуктора", "мотор-редуктор", Source::Compound },
        { "Своп-Файлами", "Своп-Файл", Source::Compound },
        { "IP-адреса", "IP-адрес", Source::Compound },
        { "отрефакторил", "", Source::None },
        { "-Ж", "", Source::None },
        { "центрально-", "", Source::None },
    };
    const Case withGuess[] = {
        { "отрефакторил", "отрефакторить", Source::Guess },
        { "прокрастинирующих", "прокрастинирующий", Source::Guess },
        { "брандашмыгами", "брандашмыга", Source::Guess },
        { "сиреневенькой", "сиреневенький", Source::Guess },
        { "веб-серверами", "веб-сервер", Source::Compound },
        { "кошки", "кошка", Source::Dictionary },
        { "ъъъъ", "", Source::None },
        { "qwerty", "", Source::None },
        { "12345", "", Source::None },
    };
    for (const Case& c : withoutGuess) {
        SCOPED_TRACE(c.token);
        expectCase(Lemmatizer(*morphology, nullptr), c);
    }
    for (const Case& c : withGuess) {
        SCOPED_TRACE(c.token);
        expectCase(Lemmatizer(*morphology, &guessers->every, &guessers->names), c);
    }
}

TEST_F(RealData, CapitalisedUnknownWordsAreReadAsNames)
{
    // Made-up names: kept when they look like a nominative, reduced like the dictionary's names
    // otherwise (a woman's surname to the man's, as the dictionary gives Иванова → Иванов).
    const Case names[] = {
        { "Фестилий", "Фестилий", Source::Guess },
        { "Кардино", "Кардино", Source::Guess },
        { "Мелисан", "Мелисан", Source::Guess },
        { "Пульхеев", "Пульхеев", Source::Guess },
        { "Бувье", "Бувье", Source::Guess },
        { "Шмыгуновым", "Шмыгунов", Source::Guess },
        { "Квакиной", "Квакин", Source::Guess },
        { "Забубенского", "Забубенский", Source::Guess },
        { "Иванова", "Иванов", Source::Dictionary },
        // A word opening a sentence that ends like many common words and hardly like a name
        // (-УГЛИТЬ against -ТЬ) is a common word.
        { "Загуглить", "Загуглить", Source::Guess },
        { "Декодируется", "Декодироваться", Source::Guess },
    };
    const Lemmatizer lemmatizer(*morphology, &guessers->every, &guessers->names);
    for (const Case& c : names) {
        SCOPED_TRACE(c.token);
        expectCase(lemmatizer, c);
    }
    EXPECT_GT(guessers->names.indexedSuffixes(), 1000u);
}

TEST_F(RealData, HeldOutNamesAreGuessedBetterByTheNamesIndex)
{
    const std::vector<bool> names = qvr::cli::properNameEntries(*morphology, kRealData);
    const auto share = [&](const std::vector<bool>* index, const EndingGuesser::Options& options) {
        const qvr::cli::HeldOutResult r = qvr::cli::evaluateHeldOut(*morphology, 2000, 11, options, &names, index);
        EXPECT_EQ(r.sampled, 2000);
        return r.answered ? 100.0 * r.agreeing / r.answered : 0.0;
    };
    // Measured about 78 % and 85 %.
    const double everyWord = share(nullptr, EndingGuesser::Options());
    const double namesOnly = share(&names, qvr::cli::Guessers::namesOptions());
    EXPECT_GT(namesOnly, everyWord + 3.0) << everyWord << " " << namesOnly;
}

TEST_F(RealData, HeldOutFormsAreMostlyGuessedRight)
{
    const qvr::cli::HeldOutResult r = qvr::cli::evaluateHeldOut(*morphology, 5000, 7);
    ASSERT_EQ(r.sampled, 5000);
    EXPECT_GE(r.answered, 4900);
    EXPECT_GE(r.agreeing, r.exact);
    // Measured about 90 %; a broken index falls far below.
    EXPECT_GE(100.0 * r.agreeing / r.answered, 85.0) << r.agreeing << " of " << r.answered;
}

} // namespace
