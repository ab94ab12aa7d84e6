/*
 * Checks a registry of open documents whose fields lie in parallel arrays indexed by position,
 * while each document also holds a slot number that stays with it when positions change. Tests
 * that need several documents start from one helper, so slot and position are equal until the
 * first change. They then compare names, slots and other fields position by position, and expect
 * -1 from a refused operation.
 */
#include "text_tabs.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using qvr::scribe::TTextTabs;

namespace {

QString name(int i) { return QStringLiteral("/docs/файл%1.txt").arg(i); }

// A registry with n documents named name(0)..name(n-1), code page i+1, saved when i is even.
TTextTabs filled(int n)
{
    TTextTabs t;
    // Adding in order to an empty registry gives document i slot i, which the slot numbers
    // expected below rely on.
    for (int i = 0; i < n; ++i)
        t.add(name(i), i + 1, i % 2 == 0);
    return t;
}

} // namespace

TEST(TextTabs, AddTakesTheLowestFreeSlotAndStopsAt99)
{
    TTextTabs t;
    for (int i = 0; i < TTextTabs::MaxTabs; ++i)
        ASSERT_EQ(t.add(name(i), 1, true), i);
    EXPECT_EQ(t.count, 99);
    EXPECT_EQ(t.add(name(99), 1, true), -1);
    EXPECT_EQ(t.count, 99);
    EXPECT_FALSE(t.slot_used[99]); // one slot always stays spare

    ASSERT_GE(t.remove(10), 0);
    EXPECT_EQ(t.add(QString(), 65001, false), 10) << "the freed slot is reused first";
    // With position 10 removed, the other 98 documents fill positions 0..97, so the new one stands
    // last, at 98, yet takes slot 10.
    EXPECT_EQ(t.slot[98], 10);
    EXPECT_EQ(t.code_page[98], 65001);
}

TEST(TextTabs, FindIsExactAndCaseSensitive)
{
    const TTextTabs t = filled(3);
    EXPECT_EQ(t.find(name(2)), 2);
    EXPECT_EQ(t.find(name(2).toUpper()), -1);
    EXPECT_EQ(t.find(QStringLiteral("/docs/нет.txt")), -1);
    // Unused entries have empty names, so this look-up would match if the search ran past the
    // count.
    EXPECT_EQ(TTextTabs().find(QString()), -1);
}

TEST(TextTabs, RemoveShiftsLeftAndResetsTheFreedEntry)
{
    TTextTabs t = filled(4);
    EXPECT_EQ(t.remove(4), -1);
    EXPECT_EQ(t.remove(-1), -1);
    ASSERT_GE(t.remove(1), 0);
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.file_name[1], name(2));
    // Document 2 (code page 3) now stands at position 1 but keeps slot 2; slot 1 went free with
    // its document.
    EXPECT_EQ(t.code_page[1], 3);
    EXPECT_TRUE(t.saved[1]);
    EXPECT_EQ(t.slot[1], 2);
    EXPECT_FALSE(t.slot_used[1]);
    EXPECT_EQ(t.slot[3], -1);
    EXPECT_EQ(t.code_page[3], -1);
    EXPECT_TRUE(t.file_name[3].isEmpty());
}

TEST(TextTabs, KeepOnlyMovesTheEntryToTheFront)
{
    TTextTabs t = filled(5);
    EXPECT_EQ(TTextTabs().keep_only(0), -1);
    EXPECT_EQ(t.keep_only(5), -1);
    ASSERT_GE(t.keep_only(3), 0);
    EXPECT_EQ(t.count, 1);
    EXPECT_EQ(t.file_name[0], name(3));
    EXPECT_EQ(t.slot[0], 3);
    EXPECT_EQ(t.code_page[0], 4);
    for (int s = 0; s < TTextTabs::Slots; ++s)
        EXPECT_EQ(t.slot_used[size_t(s)], s == 3) << s;
    EXPECT_EQ(t.slot[1], -1);
}

TEST(TextTabs, DuplicateInsertsACopyAfterThePosition)
{
    TTextTabs t = filled(3);
    // The result is the slot of the copy, not its position: the copy stands at position 1 and
    // takes slot 3.
    const int s = t.duplicate(0);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(t.count, 4);
    EXPECT_EQ(t.file_name[1], name(0));
    EXPECT_EQ(t.code_page[1], 1);
    EXPECT_TRUE(t.saved[1]);
    EXPECT_EQ(t.slot[1], 3);
    EXPECT_EQ(t.file_name[2], name(1));
    EXPECT_EQ(t.slot[2], 1);
    EXPECT_EQ(t.file_name[3], name(2));

    TTextTabs full = filled(TTextTabs::MaxTabs);
    EXPECT_EQ(full.duplicate(0), -1);
    EXPECT_EQ(t.duplicate(7), -1);
}

TEST(TextTabs, MoveCarriesEveryFieldBothWays)
{
    TTextTabs t = filled(4);
    t.line_break[2] = qvr::scribe::LineBreak::CrLf;
    EXPECT_EQ(t.move(0, 4), -1);
    // The order goes from 0,1,2,3 to 2,0,1,3; the second move below makes it 0,1,3,2.
    ASSERT_GE(t.move(2, 0), 0);
    EXPECT_EQ(t.file_name[0], name(2));
    EXPECT_EQ(t.code_page[0], 3);
    EXPECT_TRUE(t.saved[0]);
    EXPECT_EQ(t.slot[0], 2);
    EXPECT_EQ(t.line_break[0], qvr::scribe::LineBreak::CrLf);
    EXPECT_EQ(t.file_name[1], name(0));
    EXPECT_EQ(t.file_name[2], name(1));
    EXPECT_EQ(t.file_name[3], name(3));

    ASSERT_GE(t.move(0, 3), 0);
    EXPECT_EQ(t.file_name[3], name(2));
    EXPECT_EQ(t.file_name[0], name(0));
    EXPECT_EQ(t.slot[3], 2);
}
