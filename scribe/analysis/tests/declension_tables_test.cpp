/*
 * Checks fillDeclensionTables on short Russian phrases against a small dictionary that the whole
 * suite shares. Each test gets its own tables, fills them and compares single cells or a whole
 * verb column. The result of fill() is checked as well: 0 when the last word is a noun, 1 when it
 * is a verb and -1 when it gives no table. A last test uses a dictionary that was never loaded.
 */
#include "declension_cells.h"
#include "declension_tables.h"
#include "morphology_fixture.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using qvr::analysis::DeclensionTables;
using qvr::analysis::fillDeclensionTables;

using namespace declension_cells;

namespace {

class Declension : public testing::Test {
protected:
    // The dictionary is loaded once for all tests of the suite. The added stem is what makes "дом"
    // a known word in the phrases below.
    static void SetUpTestSuite() { morphology = new MorphologyFixture(QStringLiteral("ДОМ")); }
    static void TearDownTestSuite()
    {
        delete morphology;
        morphology = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running on a dictionary that did not load.
    void SetUp() override { ASSERT_TRUE(morphology->ok()); }

    int fill(const char* text) { return fillDeclensionTables(morphology->info(), U(text), tables); }
    const QString& d(int row, int column) const { return tables.declension[row][column]; }
    const QString& v(int row, int column) const { return tables.conjugation[row][column]; }

    // One column of the conjugation table, rows 1..8 (Я, Ты, Он, Она, Оно, Мы, Вы, Они).
    QStringList verbColumn(int column) const
    {
        QStringList out;
        for (int r = 1; r <= 8; ++r)
            out.append(v(r, column));
        return out;
    }

    bool allFormsEmpty() const
    {
        // Compares with new tables and not with blank ones, because new tables already hold the
        // headings and labels. A lost label would therefore fail the check too.
        DeclensionTables empty;
        return tables.declension == empty.declension && tables.conjugation == empty.conjugation;
    }

    static MorphologyFixture* morphology;
    DeclensionTables tables;
};

MorphologyFixture* Declension::morphology = nullptr;

} // namespace

// Nothing is filled here, so these texts must be present as soon as the tables are constructed.
TEST_F(Declension, FixedTexts)
{
    EXPECT_EQ(d(0, 0), U("Падеж"));
    EXPECT_EQ(d(0, 4), U("Множественное число"));
    EXPECT_EQ(d(6, 0), U("Предложный (о ком,о чём?)"));
    EXPECT_EQ(v(0, 3), U("Местоимение"));
    EXPECT_EQ(v(0, 6), U("Будущее время"));
    EXPECT_EQ(v(1, 0), U("Единственное"));
    EXPECT_EQ(v(6, 0), U("Множественное"));
    EXPECT_EQ(v(3, 2), U("Мужской"));
    EXPECT_EQ(v(8, 3), U("Они"));
    EXPECT_EQ(v(4, 1), QString());
}

TEST_F(Declension, PhraseAccumulatesInEachCell)
{
    EXPECT_EQ(fill("новый дом"), 0);
    EXPECT_EQ(d(Genitive, Masculine), U("нового дома"));
    EXPECT_EQ(d(Nominative, Masculine), U("новый дом"));
    EXPECT_EQ(d(Instrumental, Masculine), U("новым домом"));
    // The noun's plural forms carry "мужской род" too; "множественное число" is tested later and wins.
    EXPECT_EQ(d(Genitive, Plural), U("новых домов"));
    // Only the adjective has feminine and neuter forms.
    EXPECT_EQ(d(Dative, Feminine), U("новой"));
    EXPECT_EQ(d(Prepositional, Neuter), U("новом"));
    // The phrase has no verb, so all eight cells of the column are empty strings.
    EXPECT_EQ(verbColumn(Present), QStringList(8));
}

TEST_F(Declension, FormsTakeTheCaseOfTheTypedWord)
{
    fill("Новый СТОЛ");
    EXPECT_EQ(d(Genitive, Masculine), U("Нового СТОЛА"));
    fill("книга");
    EXPECT_EQ(d(Instrumental, Feminine), U("книгой"));
    EXPECT_EQ(d(Genitive, Plural), U("книг"));
}

TEST_F(Declension, PresentThirdPersonFillsHeSheIt)
{
    EXPECT_EQ(fill("читает"), 1);
    // The third person singular has one form for three pronouns, so "читает" is expected in rows 3
    // to 5.
    EXPECT_EQ(
        verbColumn(Present), UL({ "читаю", "читаешь", "читает", "читает", "читает", "читаем", "читаете", "читают" }));
}

TEST_F(Declension, PastMasculineFillsIYouHe)
{
    fill("ЧИТАЛ");
    EXPECT_EQ(verbColumn(Past), UL({ "ЧИТАЛ", "ЧИТАЛ", "ЧИТАЛ", "ЧИТАЛА", "ЧИТАЛО", "ЧИТАЛИ", "ЧИТАЛИ", "ЧИТАЛИ" }));
    // No future forms in the paradigm; the imperative and the infinitive have no row.
    EXPECT_EQ(verbColumn(Future), QStringList(8));
    for (int r = 1; r <= 6; ++r)
        EXPECT_TRUE(d(r, Masculine).isEmpty());
}

TEST_F(Declension, PageFollowsTheFirstFormOfTheLastWord)
{
    // The same two words in either order show that the last one decides the result, while both
    // tables are filled in either case.
    EXPECT_EQ(fill("стол читать"), 1);
    EXPECT_EQ(fill("читать стол"), 0);
    EXPECT_EQ(d(Dative, Masculine), U("столу"));
    EXPECT_EQ(v(1, Present), U("читаю"));
    // A word that has no table rows (an indeclinable one) leaves the page as it was.
    EXPECT_EQ(fill("очень"), -1);
}

TEST_F(Declension, EmptyUnknownAndTooManyWords)
{
    // Filling first makes the checks below prove that old forms are cleared, not merely that none
    // were added.
    fill("новый дом");
    EXPECT_EQ(fill(""), -1);
    EXPECT_TRUE(allFormsEmpty());
    EXPECT_EQ(fill("абракадабра  ,"), -1);
    EXPECT_TRUE(allFormsEmpty());

    // Ten words are looked at; the eleventh is not.
    fill("и и и и и и и и и стол");
    EXPECT_EQ(d(Nominative, Masculine), U("стол"));
    fill("и и и и и и и и и и стол");
    EXPECT_TRUE(allFormsEmpty());
}

TEST_F(Declension, SameCellTwiceGetsBothForms)
{
    // A repeated word is not merged: its form is appended again after a blank.
    fill("стол стол");
    EXPECT_EQ(d(Accusative, Masculine), U("стол стол"));
    EXPECT_EQ(d(Prepositional, Plural), U("столах столах"));
}

TEST(DeclensionUnloaded, NothingIsWritten)
{
    QVR_Word_Info unloaded;
    DeclensionTables tables;
    // The old text is planted to show that the cell is emptied even when the call fails with -1.
    tables.declension[1][1] = U("старое");
    EXPECT_EQ(fillDeclensionTables(unloaded, U("стол"), tables), -1);
    EXPECT_TRUE(tables.declension[1][1].isEmpty());
}
