/*
 * Loads whole QVR_Lexicon aggregates and checks which members come up loaded and what they find.
 * The complete sample directory shows the normal case, while scratch directories that are empty or
 * hold only some of the files show that each member loads or fails on its own. A snapshot helper
 * flattens an aggregate into strings, so that two loads can be compared with a single equality.
 */
#include "QVR_Dictionaries.h"
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Everything a program could read of the aggregate, as one comparable picture.
QStringList snapshot(const QVR_Lexicon& lex)
{
    QStringList out;
    for (const QVR_List* list : { &lex.pictures, &lex.sounds, &lex.links, &lex.geo, &lex.abbreviations,
             &lex.backgrounds, &lex.music, &lex.rusEng }) {
        // The flag and the count come first, so a list that is not loaded differs from one that is
        // loaded but empty.
        out.append(QString::number(list->loaded) + QString::number(list->count));
        out += list->keys;
        out += list->values;
    }
    out += lex.synonyms.keys;
    out += lex.paronyms.keys;
    out += lex.antonyms.values;
    out += lex.wordInfo.words.keys;
    out += lex.wordInfo.infos;
    // The paths are part of the picture, so filters added twice by a repeated Load would show up
    // as a difference.
    out += lex.topicFilters.files;
    out += lex.topicFilters.keywords;
    return out;
}

} // namespace

TEST(Lexicon, LoadsEveryMemberOfTheSampleDirectory)
{
    QVR_Lexicon lex;
    lex.Load(sampleDir());
    for (const QVR_List* list : { &lex.pictures, &lex.sounds, &lex.links, &lex.geo, &lex.abbreviations,
             &lex.backgrounds, &lex.music, &lex.rusEng }) {
        EXPECT_TRUE(list->loaded);
        EXPECT_GT(list->count, 0);
    }
    EXPECT_TRUE(lex.synonyms.loaded);
    EXPECT_TRUE(lex.paronyms.loaded);
    EXPECT_TRUE(lex.antonyms.loaded);
    EXPECT_TRUE(lex.wordInfo.loaded);
    EXPECT_TRUE(lex.topicFilters.loaded);
    // The frequency member gets its data from Set, not from the directory, so Load alone leaves it
    // not loaded.
    EXPECT_FALSE(lex.frequency.loaded);

    int first = -1;
    ASSERT_EQ(lex.pictures.Find(S("КОТЁНОК"), 0, first), 1);
    EXPECT_EQ(lex.pictures.Get(first), S("кошка.jpg"));
    ASSERT_EQ(lex.abbreviations.Find(S("МГУ"), 0, first), 1);
    EXPECT_EQ(lex.abbreviations.Get(first), S("Московский государственный университет"));
    // The three words have to match one key as a phrase, "и т. д.".
    const QString phrase[] = { S("и"), S("т."), S("д.") };
    ASSERT_EQ(lex.abbreviations.Find(phrase, 0, 3, first), 1);
    EXPECT_EQ(lex.abbreviations.Get(first), S("и так далее"));
    ASSERT_EQ(lex.rusEng.Find(S("стол"), 0, first), 1);
    // The value keeps its inner TAB, which separates two translations.
    EXPECT_EQ(lex.rusEng.Get(first), S("table\tdesk"));
    QString out[10];
    ASSERT_EQ(lex.paronyms.Find(S("адресат"), out, 10), 1);
    EXPECT_EQ(out[0], S("адресант"));
    ASSERT_EQ(lex.wordInfo.Find(S("слонами"), 0, out, nullptr, nullptr, 10), 1);
    EXPECT_EQ(out[0], S("СЛОН"));
    EXPECT_EQ(lex.topicFilters.files.size(), 5);
    lex.frequency.Set(S("лес, лес и поле"));
    // "Лес" finds both occurrences of "лес", so case does not matter here.
    EXPECT_EQ(lex.frequency.Find(S("Лес")), 2);
}

TEST(Lexicon, TrailingSeparatorMakesNoDifference)
{
    QVR_Lexicon plain;
    plain.Load(sampleDir());
    QVR_Lexicon slashed;
    slashed.Load(sampleDir() + QLatin1Char('/'));
    // The snapshot includes the filter paths, so both spellings of the directory must also lead to
    // identical paths.
    EXPECT_EQ(snapshot(plain), snapshot(slashed));
    // Loading the same aggregate again gives the same picture, filters not doubled.
    const QStringList before = snapshot(plain);
    plain.Load(sampleDir());
    EXPECT_EQ(snapshot(plain), before);
}

// Members that are not loaded answer in two ways: lists, wordInfo, filters and frequency return
// -1, while synonyms and antonyms return 0.
TEST(Lexicon, EmptyDirectoryLeavesEverythingNotLoaded)
{
    ScratchDir dir;
    QVR_Lexicon lex;
    lex.Load(dir.path());
    int first = -1;
    for (const QVR_List* list : { &lex.pictures, &lex.sounds, &lex.links, &lex.geo, &lex.abbreviations,
             &lex.backgrounds, &lex.music, &lex.rusEng }) {
        EXPECT_FALSE(list->loaded);
        EXPECT_EQ(list->Find(S("ДОМ"), 0, first), -1);
    }
    QString out[10];
    EXPECT_FALSE(lex.synonyms.loaded);
    EXPECT_EQ(lex.synonyms.Find(S("дом"), out, 10), 0);
    EXPECT_FALSE(lex.paronyms.loaded);
    EXPECT_EQ(lex.antonyms.Find(S("дом"), out, 10), 0);
    EXPECT_FALSE(lex.wordInfo.loaded);
    EXPECT_EQ(lex.wordInfo.Find(S("дом"), 0, out, nullptr, nullptr, 10), -1);
    EXPECT_FALSE(lex.topicFilters.loaded);
    EXPECT_EQ(lex.topicFilters.Find(S("ДОМ"), 0, first), -1);
    EXPECT_EQ(lex.frequency.Find(S("дом")), -1);

    // A directory that does not exist must be handled like an empty one.
    QVR_Lexicon missing;
    missing.Load(dir.file(QStringLiteral("нет")));
    EXPECT_FALSE(missing.wordInfo.loaded);
}

TEST(Lexicon, OnlySynonymsPresent)
{
    ScratchDir dir;
    // The copy is asserted, since without the file the checks below would fail for a reason
    // unrelated to loading.
    ASSERT_TRUE(QFile::copy(sampleDir() + QStringLiteral("/synonyms.list"), dir.file(QStringLiteral("synonyms.list"))));
    QVR_Lexicon lex;
    lex.Load(dir.path());
    QString out[10];
    EXPECT_TRUE(lex.synonyms.loaded);
    // The word itself is not among the results, so two hits mean two other fields.
    EXPECT_EQ(lex.synonyms.Find(S("смелый"), out, 10), 2);
    EXPECT_FALSE(lex.paronyms.loaded);
    EXPECT_FALSE(lex.antonyms.loaded);
    EXPECT_FALSE(lex.wordInfo.loaded);
    EXPECT_FALSE(lex.topicFilters.loaded);
    EXPECT_FALSE(lex.pictures.loaded);
    EXPECT_FALSE(lex.rusEng.loaded);
}

TEST(Lexicon, BrokenMorphologyDoesNotStopTheRest)
{
    ScratchDir dir;
    // Three of the morphology files are copied without init_pads.list, along with two unrelated
    // lists that must still load.
    for (const char* name : { "init_words.list", "init_ends.list", "init_parts.list", "antonyms.list", "geo.list" })
        ASSERT_TRUE(QFile::copy(
            sampleDir() + QLatin1Char('/') + QString::fromLatin1(name), dir.file(QString::fromLatin1(name))));
    QVR_Lexicon lex;
    lex.Load(dir.path());
    EXPECT_FALSE(lex.wordInfo.loaded) << "init_pads.list is missing";
    EXPECT_TRUE(lex.antonyms.loaded);
    EXPECT_TRUE(lex.geo.loaded);
}
