// Capitalised words the dictionary lacks are predicted from proper names first, and a guesser can
// be told to keep a word as written when enough stems read it so. A made-up morphology of three
// paradigms shows both: surnames in -ОВ (Петров), feminines in -А (сова) and masculines whose
// genitive plural ends in -ОВ (стол, столов).

#include "ending_guesser.h"
#include "lemmatizer.h"
#include "proper_names.h"
#include "qt_printers.h"

#include "QVR_StringList.h"
#include "QVR_Word_Info.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using qvr::cli::EndingGuesser;
using qvr::cli::Lemmatizer;

bool writeList(const QString& path, const QStringList& lines)
{
    return qvr::saveStringList(lines, path, qvr::TextEncoding::Windows1251);
}

class NameGuess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString d = dir.path() + QLatin1Char('/');
        const QString surname = QStringLiteral("\t0\t1\t0"), feminine = QStringLiteral("\t1\t0\t0"),
                      masculine = QStringLiteral("\t2\t0\t0");
        QStringList words;
        // Ascending code-unit order, as the look-ups need.
        for (const char* stem : { "ДОМ", "ИВАНОВ", "КОТ", "ЛЕС", "МОСТ", "ОБНОВ", "ОРЛОВ", "ОСНОВ", "ПЕТРОВ", "ПОДКОВ",
                 "СЛОН", "СОВ", "СТОЛ" }) {
            const QString s = QString::fromUtf8(stem);
            const bool isSurname
                = s == QStringLiteral("ИВАНОВ") || s == QStringLiteral("ОРЛОВ") || s == QStringLiteral("ПЕТРОВ");
            const bool isFeminine = s.endsWith(QStringLiteral("ОВ")) && !isSurname;
            words << s + (isSurname ? surname : isFeminine ? feminine : masculine);
            pads << QStringLiteral("именительный падеж\tродительный падеж\tдательный падеж\tтворительный падеж");
        }
        ASSERT_TRUE(writeList(d + QStringLiteral("init_words.list"), words));
        ASSERT_TRUE(writeList(d + QStringLiteral("init_ends.list"),
            { QStringLiteral("\tА\tУ\tЫМ"), QStringLiteral("А\tЫ\tЕ\tОЙ"), QStringLiteral("\tА\tОВ\tОМ") }));
        ASSERT_TRUE(writeList(d + QStringLiteral("init_parts.list"),
            { QStringLiteral("существительное"), QStringLiteral("существительное, фамилия") }));
        ASSERT_TRUE(writeList(d + QStringLiteral("init_pads.list"), pads));
        ASSERT_EQ(morphology.Load(dir.path()), 0);
    }

    EndingGuesser namesGuesser(double keepShare = 0) const
    {
        EndingGuesser::Options options;
        options.keepShare = keepShare;
        EndingGuesser g(options);
        std::vector<bool> notNames = qvr::cli::properNameEntries(morphology, dir.path());
        notNames.flip();
        g.build(morphology, &notNames);
        return g;
    }

    QTemporaryDir dir;
    QStringList pads;
    QVR_Word_Info morphology;
};

TEST_F(NameGuess, ProperNamesAreTheEntriesWhosePartLineSaysSo)
{
    const std::vector<bool> proper = qvr::cli::properNameEntries(morphology, dir.path());
    ASSERT_EQ(proper.size(), size_t(morphology.words.count));
    QStringList names;
    for (int j = 0; j < morphology.words.count; ++j) {
        if (proper[size_t(j)])
            names << morphology.words.keys.at(j);
    }
    EXPECT_EQ(names, (QStringList { QStringLiteral("ИВАНОВ"), QStringLiteral("ОРЛОВ"), QStringLiteral("ПЕТРОВ") }));

    // Without a readable part list nothing is a name, and nothing breaks.
    ASSERT_TRUE(QFile::remove(dir.path() + QStringLiteral("/init_parts.list")));
    const std::vector<bool> none = qvr::cli::properNameEntries(morphology, dir.path());
    EXPECT_EQ(none, std::vector<bool>(size_t(morphology.words.count), false));
}

TEST_F(NameGuess, CapitalisedWordsAskTheNamesFirst)
{
    EndingGuesser every;
    every.build(morphology);
    const EndingGuesser names = namesGuesser();
    // "-ОВА": four feminines keep it, three surnames cut it.
    EXPECT_EQ(every.guess(u"сидорова"), QStringLiteral("СИДОРОВА"));
    EXPECT_EQ(names.guess(u"сидорова"), QStringLiteral("СИДОРОВ"));

    const Lemmatizer lemmatizer(morphology, &every, &names);
    const struct {
        const char* token;
        const char* form;
    } cases[] = {
        { "Сидорова", "Сидоров" }, // a name, so the surnames decide
        { "сидорова", "сидорова" }, // lower case: every word votes
        { "СИДОРОВА", "СИДОРОВА" }, // all capitals are headings and abbreviations, not names
        { "Соваой", "Соваа" }, // no name ends so: every word votes
        { "Петрова", "Петров" }, // the dictionary answers before any guess
    };
    for (const auto& c : cases) {
        QString form;
        lemmatizer.initialForm(QString::fromUtf8(c.token), form);
        EXPECT_EQ(form, QString::fromUtf8(c.form)) << c.token;
    }
    // Without a names index capitalised words are guessed like any other.
    QString form;
    Lemmatizer(morphology, &every).initialForm(QStringLiteral("Сидорова"), form);
    EXPECT_EQ(form, QStringLiteral("Сидорова"));
}

TEST_F(NameGuess, KeepShareLeavesAWordAsWrittenWhenEnoughStemsReadItSo)
{
    // "-ОВ": six masculines read "сидоров" as the genitive plural of "сидор", three surnames as
    // it stands, which is half the votes of the best rule.
    const struct {
        double keepShare;
        const char* form;
    } cases[] = { { 0, "СИДОР" }, { 0.25, "СИДОРОВ" }, { 0.5, "СИДОРОВ" }, { 0.6, "СИДОР" } };
    for (const auto& c : cases) {
        EndingGuesser::Options options;
        options.keepShare = c.keepShare;
        EndingGuesser g(options);
        g.build(morphology);
        EXPECT_EQ(g.guess(u"сидоров"), QString::fromUtf8(c.form)) << c.keepShare;
    }
}

} // namespace
