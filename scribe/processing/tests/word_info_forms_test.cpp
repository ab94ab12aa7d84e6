/*
 * Checks initial word forms drawn from a QVR_Word_Info dictionary, both directly and through a
 * processing command, with sample data and with nothing loaded.
 */
#include "ProcessingCommands.h"
#include "QVR_Word_Info.h"
#include "WordInfoInitialForms.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace scribe;

namespace {

// The sample morphology of the repository's data directory: КОТ, КНИГ, ЧИТА and others.
class SampleMorphology : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
    // dictionary that failed to load.
    void SetUp() override { ASSERT_EQ(dictionary.Load(QStringLiteral(LEXORAMA_SOURCE_DIR "/data")), 0); }
    QVR_Word_Info dictionary;
};

TEST_F(SampleMorphology, InitialFormsKeepTheWordsDecoration)
{
    WordInfoInitialForms forms(dictionary);
    ProcessingContext context;
    // The context holds only a pointer, so forms must outlive the command run.
    context.morphology = &forms;
    const QString doc = U("Коты читают КНИГИ, а слоны? Зюзюки\r\nкот");
    const DocumentEdit edit = runProcessingCommand(*findProcessingCommand(u"N35Click"), doc, {}, context);
    EXPECT_EQ(applyEdit(doc, edit), U("Кот читать КНИГА, а слон? Зюзюки\r\nкот"));
}

TEST_F(SampleMorphology, UnknownWordGivesNoForm)
{
    WordInfoInitialForms forms(dictionary);
    EXPECT_TRUE(forms.initialForm(U("зюзюки")).isEmpty());
    EXPECT_FALSE(forms.initialForm(U("столы")).isEmpty());
}

TEST(WordInfoInitialForms, UnloadedDictionaryKnowsNothing)
{
    QVR_Word_Info empty;
    WordInfoInitialForms forms(empty);
    EXPECT_TRUE(forms.initialForm(U("коты")).isEmpty());
}

} // namespace
