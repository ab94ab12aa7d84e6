// The data directory built from the open sources, loaded the way every program loads it.

#include "QVR_Lexicon.h"
#include "QVR_StringList.h"
#include "qt_printers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The path is fixed when the test is compiled: QStringLiteral accepts only a literal, so
// LEXORAMA_DATA_DIR has to be defined as a quoted string.
const QString kData = QStringLiteral(LEXORAMA_DATA_DIR);

// The lexicon is loaded once for the whole suite and shared by its tests, so a test must leave it
// as it found it.
class RealData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Without the stamp file nothing is loaded and lexicon stays null, which SetUp turns into
        // a skip.
        if (QFileInfo::exists(kData + QStringLiteral("/.lexorama-data.stamp"))) {
            lexicon = new QVR_Lexicon;
            lexicon->Load(kData);
        }
    }
    static void TearDownTestSuite()
    {
        delete lexicon;
        lexicon = nullptr;
    }
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so the tests can use lexicon without
        // checking it for null.
        if (!lexicon)
            GTEST_SKIP() << "no data directory: cmake --build build --target lexorama_data";
    }
    static QVR_Lexicon* lexicon;
};
QVR_Lexicon* RealData::lexicon = nullptr;

// Collects all values of a key. Find returns the number of matches and sets first to the earliest;
// the others follow it directly. With no match the loop does not run, so first is not used and the
// list stays empty.
QStringList values(const QVR_List& list, const QString& key)
{
    int first = -1;
    const int n = list.Find(key, 0, first);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << list.Get(first + i);
    return out;
}

TEST_F(RealData, EveryMemberLoads)
{
    const QVR_List* lists[] = { &lexicon->pictures, &lexicon->sounds, &lexicon->links, &lexicon->geo,
        &lexicon->abbreviations, &lexicon->backgrounds, &lexicon->music, &lexicon->rusEng };
    for (const QVR_List* l : lists)
        EXPECT_TRUE(l->loaded);
    EXPECT_TRUE(lexicon->synonyms.loaded);
    EXPECT_TRUE(lexicon->paronyms.loaded);
    EXPECT_TRUE(lexicon->antonyms.loaded);
    EXPECT_TRUE(lexicon->wordInfo.loaded);
    EXPECT_TRUE(lexicon->topicFilters.loaded);
    // The lists built from sources are full, not merely present.
    EXPECT_GT(lexicon->pictures.count, 1000);
    EXPECT_GT(lexicon->links.count, 5000);
    EXPECT_GT(lexicon->geo.count, 4000);
    EXPECT_GE(lexicon->abbreviations.count, 300);
    EXPECT_GT(lexicon->rusEng.count, 50000);
    EXPECT_GT(lexicon->synonyms.count, 50000);
    EXPECT_GT(lexicon->antonyms.count, 1500);
    EXPECT_GT(lexicon->wordInfo.words.count, 150000);
}

// Gives a file's own size, or for a directory the sum over all files below it. A path that does
// not exist counts as 0.
qint64 sizeOnDisk(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return info.size();
    qint64 total = 0;
    // Without the Hidden flag, files whose names begin with a dot would be left out of the sum.
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

TEST_F(RealData, WholeDirectoryStaysWithinThreeHundredMegabytes)
{
    QStringList built;
    // Only entries named in this list are counted, so other files lying in the directory do not
    // affect the total.
    ASSERT_TRUE(qvr::loadStringList(built, kData + QStringLiteral("/.lexorama-data.files"), qvr::TextEncoding::Utf8));
    ASSERT_GT(built.size(), 15);
    qint64 total = 0;
    for (const QString& name : built)
        total += sizeOnDisk(kData + QLatin1Char('/') + name);
    // The lower bound matters because a missing entry adds 0 and would pass the upper bound
    // unnoticed.
    EXPECT_GT(total, 100'000'000);
    // Megabytes are decimal here: 300,000,000 bytes, not 300 times 1,048,576.
    EXPECT_LE(total, 300'000'000);
}

TEST_F(RealData, MorphologyFindsInitialFormsIncludingESpellings)
{
    struct Case {
        const char* word;
        const char* initial;
    } cases[] = {
        { "кошки", "КОШКА" },
        { "несёт", "НЕСТИ" },
        { "несет", "НЕСТИ" },
        { "ещё", "ЕЩЁ" },
        { "людьми", "ЛЮДИ" },
        { "меня", "МЕНЯ" },
        { "я", "Я" },
        { "прочитанной", "ПРОЧИТАННЫЙ" },
        { "двумя", "ДВА" },
    };
    QString form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // form is shared by all cases, so a word that is not found has to end the test; otherwise
        // the previous word's form would be compared.
        ASSERT_GE(lexicon->wordInfo.Find(QString::fromUtf8(c.word), 0, &form, nullptr, nullptr, 1), 1);
        EXPECT_EQ(form, QString::fromUtf8(c.initial));
    }
}

TEST_F(RealData, VerbAndNumeralDescriptionsCarryTheirPartOfSpeech)
{
    // The last argument of GetAllForms is the room in these arrays, so the 100 has to agree in
    // both places.
    QString forms[100], descriptions[100];
    int parts[100];
    const int verbForms = lexicon->wordInfo.GetAllForms(QStringLiteral("читать"), 2, forms, parts, descriptions, 100);
    ASSERT_GT(verbForms, 10);
    // The initial form comes first in the result.
    EXPECT_EQ(forms[0], QStringLiteral("ЧИТАТЬ"));
    for (int i = 0; i < verbForms; ++i)
        EXPECT_TRUE(descriptions[i].contains(QStringLiteral("глагол"))) << descriptions[i].toStdString();
    EXPECT_EQ(parts[0], 3);

    const int numeralForms = lexicon->wordInfo.GetAllForms(QStringLiteral("пяти"), 2, forms, parts, descriptions, 100);
    ASSERT_GT(numeralForms, 3);
    // The arrays still hold entries of the verb beyond this call's results, so the loop must stop
    // at the returned count.
    for (int i = 0; i < numeralForms; ++i)
        EXPECT_TRUE(descriptions[i].contains(QStringLiteral("числительное"))) << descriptions[i].toStdString();

    QString labelSlots[6];
    const int nounForms = lexicon->wordInfo.GetAllForms(QStringLiteral("кошкой"), 2, forms, parts, descriptions, 100);
    ASSERT_GT(nounForms, 5);
    for (int i = 0; i < nounForms; ++i) {
        if (forms[i] == QStringLiteral("КОШКОЙ")) {
            // Sorts the parts of a description into numbered slots; for КОШКОЙ slot 0 receives the
            // case and slot 2 the number.
            QVR_Word_Info::AddInfoTranslate(descriptions[i], labelSlots);
            EXPECT_EQ(labelSlots[0], QStringLiteral("творительный"));
            EXPECT_EQ(labelSlots[2], QStringLiteral("единственное"));
        }
    }
}

TEST_F(RealData, DictionariesAnswerTypicalQueries)
{
    QString out[100];
    const int antonyms = lexicon->antonyms.Find(QStringLiteral("рай"), out, 100);
    ASSERT_GE(antonyms, 1);
    // The answer is one string with words separated by tabs. Splitting it makes "ад" match as a
    // whole word and not as part of a longer one.
    EXPECT_TRUE(out[0].split(QLatin1Char('\t')).contains(QStringLiteral("ад"))) << out[0].toStdString();

    // The capital letter is deliberate: the lookup has to find the word regardless of case.
    const int paronyms = lexicon->paronyms.Find(QStringLiteral("Одеть"), out, 100);
    ASSERT_GE(paronyms, 1);
    EXPECT_EQ(out[0], QStringLiteral("надеть"));

    EXPECT_GT(lexicon->synonyms.Find(QStringLiteral("абзац"), out, 100), 0);
    EXPECT_TRUE(values(lexicon->abbreviations, QStringLiteral("ООН"))
                    .contains(QStringLiteral("Организация Объединённых Наций")));
    const QStringList english = values(lexicon->rusEng, QStringLiteral("кошка"));
    ASSERT_EQ(english.size(), 1);
    EXPECT_TRUE(english.first().contains(QStringLiteral("cat")));
    const QStringList moscow = values(lexicon->geo, QStringLiteral("МОСКВА"));
    ASSERT_EQ(moscow.size(), 1);
    // The value begins with the latitude, compared as text so that further decimals do not matter.
    EXPECT_TRUE(moscow.first().startsWith(QStringLiteral("55.7"))) << moscow.first().toStdString();
    EXPECT_FALSE(values(lexicon->links, QStringLiteral("МОСКВА")).isEmpty());
}

TEST_F(RealData, PicturesNamedInTheListExistAsJpeg)
{
    const QStringList cats = values(lexicon->pictures, QStringLiteral("КОШКА"));
    ASSERT_FALSE(cats.isEmpty());
    int checked = 0;
    // Every 97th entry is opened as a sample. With 1001 pictures the indexes 0, 97 and so on up to
    // 970 give 11 files, just enough for the check after the loop.
    for (int i = 0; i < lexicon->pictures.count; i += 97) {
        const QString path = kData + QStringLiteral("/pictures/") + lexicon->pictures.Get(i);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        // A JPEG file begins with these three bytes, so a picture of another format under the same
        // name is caught.
        EXPECT_TRUE(f.read(3).startsWith("\xFF\xD8\xFF")) << path.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST_F(RealData, TopicFiltersAreLargeAndColouredInEngineOrder)
{
    const QVR_Sieve& sieve = lexicon->topicFilters;
    ASSERT_GE(sieve.files.size(), 20);
    for (int i = 0; i < sieve.files.size(); ++i) {
        QStringList records;
        sieve.GetRecords(i, records);
        EXPECT_GE(records.size(), 80) << sieve.files[i].toStdString();
    }
    QStringList colours;
    ASSERT_TRUE(qvr::loadStringList(colours, kData + QStringLiteral("/teamfilter.list")));
    // Colour lines and topic files are paired by index, so the counts have to agree before the
    // loop compares the names one by one.
    ASSERT_EQ(colours.size(), sieve.files.size());
    for (int i = 0; i < colours.size(); ++i) {
        const QStringList fields = colours[i].split(QLatin1Char('\t'));
        ASSERT_GE(fields.size(), 2);
        // Both names are copies because replace() changes the string in place. Backslashes become
        // slashes on both sides, so only the separators may differ.
        QString own = fields[0];
        QString engine = sieve.LongName(sieve.files[i]);
        EXPECT_EQ(
            own.replace(QLatin1Char('\\'), QLatin1Char('/')), engine.replace(QLatin1Char('\\'), QLatin1Char('/')));
        EXPECT_EQ(fields[1].size(), 6);
    }
    int first = -1;
    const int hits = sieve.Find(QStringLiteral("ФУТБОЛ"), 0, first);
    ASSERT_GE(hits, 1);
    // Get turns a hit into the index of its topic file; first is valid because at least one hit
    // was asserted.
    EXPECT_TRUE(sieve.files[sieve.Get(first)].contains(QStringLiteral("Спорт")));
}

} // namespace
