#include "WorkText.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace scribe;

namespace {

struct PostCase {
    const char* name;
    const char* document;
    Selection selection;
    const char* work;
    WorkResult kind;
    const char* expected;
};

class PostParamsTest : public testing::TestWithParam<PostCase> { };

TEST_P(PostParamsTest, ReplacesScopeWithTheFinalLineBreakRule)
{
    const PostCase& c = GetParam();
    const QString doc = U(c.document);
    const DocumentEdit edit = PostParams(doc, c.selection, U(c.work), c.kind);
    EXPECT_EQ(applyEdit(doc, edit), U(c.expected));
}

const PostCase kPostCases[] = {
    // Whole document: a rebuild's last CR LF is not carried over, an in-place rewrite goes back whole.
    { "rebuild_whole_drops_final_break", "x", { 0, 0 }, "а\r\nб\r\n", WorkResult::Rebuild, "а\r\nб" },
    { "rebuild_whole_single_line", "x", { 0, 0 }, "а\r\n", WorkResult::Rebuild, "а" },
    { "rebuild_whole_drops_only_one", "x", { 0, 0 }, "а\r\n\r\n", WorkResult::Rebuild, "а\r\n" },
    { "inplace_whole_keeps_final_break", "x", { 0, 0 }, "а\r\nб\r\n", WorkResult::InPlace, "а\r\nб\r\n" },
    { "inplace_whole_without_break", "x", { 0, 0 }, "а\r\nб", WorkResult::InPlace, "а\r\nб" },
    // A selection takes the work text whole, the rebuilt trailing break included.
    { "rebuild_selection_keeps_break", "1\r\nб\r\nа\r\n2", { 3, 6 }, "а\r\nб\r\n", WorkResult::Rebuild,
        "1\r\nа\r\nб\r\n2" },
    { "rebuild_partial_selection_gains_break", "xбаy", { 1, 2 }, "аб\r\n", WorkResult::Rebuild, "xаб\r\ny" },
    { "inplace_selection", "abcdef", { 2, 2 }, "ZZZ", WorkResult::InPlace, "abZZZef" },
    { "empty_document", "", { 0, 0 }, "", WorkResult::Rebuild, "" },
};

INSTANTIATE_TEST_SUITE_P(Cases, PostParamsTest, testing::ValuesIn(kPostCases),
    [](const testing::TestParamInfo<PostCase>& info) { return std::string(info.param.name); });

TEST(PrepareParams, SelectionOrWholeDocument)
{
    const QString doc = U("раз\r\nдва");
    EXPECT_EQ(PrepareParams(doc, { 5, 3 }), U("два"));
    EXPECT_EQ(PrepareParams(doc, { 2, 0 }), doc);
    // A selection running past the end is cut at the end, one before the start at the start.
    EXPECT_EQ(PrepareParams(doc, { 5, 100 }), U("два"));
    EXPECT_EQ(PrepareParams(doc, { -3, 5 }), U("ра"));
    EXPECT_EQ(PrepareParams(QString(), { 0, 0 }), QString());
}

TEST(PostParams, SelectionAndModifiedFlag)
{
    const QString doc = U("аб\r\nвг");
    // Through the work control the document is modified even when nothing changes ...
    DocumentEdit same = PostParams(doc, { 0, 0 }, doc, WorkResult::InPlace);
    EXPECT_FALSE(same.changed);
    EXPECT_TRUE(same.modified);
    // ... but not when there was nothing at all to process.
    DocumentEdit empty = PostParams(QString(), { 0, 0 }, QString(), WorkResult::Rebuild);
    EXPECT_FALSE(empty.changed);
    EXPECT_FALSE(empty.modified);
    // Replacing a selection leaves the caret after the inserted text.
    DocumentEdit sel = PostParams(doc, { 4, 2 }, U("xyz"), WorkResult::InPlace);
    EXPECT_EQ(sel.selection.start, 7);
    EXPECT_EQ(sel.selection.length, 0);
    EXPECT_TRUE(sel.changed);
}

TEST(ReplaceScope, ModifiedOnlyWhenChanged)
{
    const QString doc = U("АБ");
    EXPECT_FALSE(replaceScope(doc, { 0, 0 }, doc).modified);
    const DocumentEdit e = replaceScope(doc, { 1, 1 }, U("в"));
    EXPECT_TRUE(e.modified);
    EXPECT_EQ(applyEdit(doc, e), U("Ав"));
}

TEST(NormalizedSelection, NeverSplitsALineBreak)
{
    const QString doc = U("а\r\nб");
    // Start between CR and LF moves back onto the CR; an end there moves past the LF.
    EXPECT_EQ(normalizedSelection(doc, { 2, 1 }).start, 1);
    EXPECT_EQ(normalizedSelection(doc, { 2, 1 }).length, 2);
    EXPECT_EQ(normalizedSelection(doc, { 0, 2 }).length, 3);
    EXPECT_EQ(normalizedSelection(doc, { 1, -5 }).length, 0);
}

TEST(WorkLines, SplitOnlyAtCrLf)
{
    EXPECT_EQ(workLines(u""), QStringList());
    EXPECT_EQ(workLines(u"а"), UL({ "а" }));
    EXPECT_EQ(workLines(u"а\r\n"), UL({ "а" }));
    EXPECT_EQ(workLines(u"а\r\n\r\n"), UL({ "а", "" }));
    EXPECT_EQ(workLines(u"\r\n"), UL({ "" }));
    // A lone CR or LF belongs to its line.
    EXPECT_EQ(workLines(u"а\rб\nв\r\nг"), UL({ "а\rб\nв", "г" }));
}

TEST(RewriteLinesInPlace, KeepsEveryLineBreak)
{
    auto upper = [](QStringView s) { return s.toString().toUpper(); };
    EXPECT_EQ(rewriteLinesInPlace(u"аб\r\n\r\nв\r\n", upper), U("АБ\r\n\r\nВ\r\n"));
    EXPECT_EQ(rewriteLinesInPlace(u"аб", upper), U("АБ"));
    EXPECT_EQ(rewriteLinesInPlace(u"", upper), QString());
    EXPECT_EQ(rebuiltText(UL({ "а", "" })), U("а\r\n\r\n"));
}

} // namespace
