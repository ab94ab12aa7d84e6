// The declension tables over the real morphology of the built data directory (skipped when it has
// not been built: cmake --build build --target lexorama_data).

#include "QVR_Word_Info.h"
#include "declension_cells.h"
#include "declension_tables.h"

#include "qt_printers.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using qvr::analysis::DeclensionTables;
using qvr::analysis::fillDeclensionTables;

using namespace declension_cells;

namespace {

class RealDeclension : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString dir = QStringLiteral(LEXORAMA_DATA_DIR);
        if (!QFileInfo::exists(dir + QStringLiteral("/init_pads.list")))
            return;
        morphology = new QVR_Word_Info;
        if (morphology->Load(dir) != 0) {
            delete morphology;
            morphology = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete morphology;
        morphology = nullptr;
    }
    void SetUp() override
    {
        if (!morphology)
            GTEST_SKIP() << "the real data directory is not built";
    }
    void fill(const char* text) { fillDeclensionTables(*morphology, U(text), tables); }
    const QString& d(int row, int column) const { return tables.declension[row][column]; }
    const QString& v(int row, int column) const { return tables.conjugation[row][column]; }

    static QVR_Word_Info* morphology;
    DeclensionTables tables;
};

QVR_Word_Info* RealDeclension::morphology = nullptr;

} // namespace

TEST_F(RealDeclension, PhraseOfAdjectiveAndNoun)
{
    fill("новый дом");
    // A cell gathers every form its labels fit, so the second genitive ("из дому") and the second
    // locative ("в дому") follow; the abbreviation "д" of the same source lexeme is in none.
    EXPECT_EQ(d(Nominative, Masculine), U("новый дом"));
    EXPECT_EQ(d(Genitive, Masculine), U("нового дома дому"));
    EXPECT_EQ(d(Dative, Masculine), U("новому дому"));
    EXPECT_EQ(d(Instrumental, Masculine), U("новым домом"));
    EXPECT_EQ(d(Prepositional, Masculine), U("новом доме дому"));
    EXPECT_EQ(d(Nominative, Plural), U("новые дома"));
    EXPECT_EQ(d(Genitive, Plural), U("новых домов"));
}

TEST_F(RealDeclension, PresentTenseThirdPerson)
{
    fill("читает");
    for (int person : { He, She, It })
        EXPECT_EQ(v(person, Present), U("читает")) << person;
    EXPECT_EQ(v(I, Present), U("читаю"));
}

TEST_F(RealDeclension, MasculinePast)
{
    fill("читал");
    for (int person : { I, You, He })
        EXPECT_EQ(v(person, Past), U("читал")) << person;
    EXPECT_EQ(v(She, Past), U("читала"));
}
