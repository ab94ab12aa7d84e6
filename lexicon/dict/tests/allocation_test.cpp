// Counts heap allocations during look-ups by standing in for the C allocator of the whole process
// (the library's and Qt's allocations included). Not built with the sanitizers, which bring
// their own allocator.

#include "QVR_Dictionaries.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

extern "C" {
// The glibc allocator under its internal names. The replacements below must forward to these,
// since calling malloc from malloc would recurse without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

// Constant-initialized, so both are valid even for allocations made before main. They are atomic
// because malloc may be called from several threads at once.
std::atomic<bool> g_counting { false };
std::atomic<long> g_allocations { 0 };

void noteAllocation()
{
    // Must not allocate, as it runs inside malloc. Relaxed order is enough: no other data is
    // published through the counter.
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}

// Allocations made while body runs.
template <typename Body> long allocationsDuring(Body&& body)
{
    // Frees are not subtracted, so a string created and destroyed within body still counts.
    g_allocations = 0;
    g_counting = true;
    body();
    g_counting = false;
    return g_allocations.load();
}

} // namespace

extern "C" {
void* malloc(size_t size)
{
    noteAllocation();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size)
{
    noteAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size)
{
    // Counts as one allocation even if the block grows in place.
    noteAllocation();
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size)
{
    noteAllocation();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size)
{
    noteAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    noteAllocation();
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : 12; // ENOMEM
}
void free(void* p) { __libc_free(p); }
}

namespace {

const QStringList& words()
{
    // Built on the first call, which allocates; that call therefore has to come before a measured
    // stretch.
    static const QStringList list = S("книги столов новой читаешь дела зебра котов я столовая Книгами ДОМ лампы "
                                      "быстро делал слонами")
                                        .split(QLatin1Char(' '));
    return list;
}

class Allocations : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Loaded once and shared by the tests of the suite, which only look things up in it.
        lex = new QVR_Lexicon;
        lex->Load(sampleDir());
    }
    static void TearDownTestSuite()
    {
        delete lex;
        lex = nullptr;
    }
    static QVR_Lexicon* lex;
};

QVR_Lexicon* Allocations::lex = nullptr;

} // namespace

TEST_F(Allocations, TheCounterSeesQtAllocations)
{
    const QString a = S("кот");
    // Guards the other tests: if the replacements were not in effect, their expected zeros would
    // prove nothing.
    EXPECT_GE(allocationsDuring([&] { QString b = a + S("ёнок"); }), 1);
}

TEST_F(Allocations, FindAllocatesOnlyTheResultStrings)
{
    // An unloaded wordInfo returns -1 per word, which would spoil the sum in found.
    ASSERT_TRUE(lex->wordInfo.loaded);
    const QStringList& list = words();
    int found = 0;
    const long fresh = allocationsDuring([&] {
        for (const QString& word : list) {
            // Declared inside the loop so that each word starts with an empty slot and its result
            // has to allocate.
            QString forms[1];
            found += lex->wordInfo.Find(word, 0, forms, nullptr, nullptr, 1);
        }
    });
    // At least 11 of the 15 words must be found, or the comparison below would say little.
    ASSERT_GT(found, 10);
    EXPECT_EQ(fresh, found) << "one allocation per result string, none for the look-up itself";
}

TEST_F(Allocations, ReusedResultSlotsMakeLookUpsAllocationFree)
{
    QString forms[100];
    int parts[100];
    QString descriptions[100];
    // Unmeasured passes: they build words() and let the slots gain the capacity that the measured
    // pass reuses.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& word : words())
            lex->wordInfo.Find(word, 2, forms, parts, descriptions, 100);
    }
    const long reused = allocationsDuring([&] {
        for (const QString& word : words()) {
            lex->wordInfo.Find(word, 0, forms, parts, descriptions, 1);
            lex->wordInfo.Find(word, 2, forms, parts, descriptions, 100);
        }
    });
    EXPECT_EQ(reused, 0);
}

TEST_F(Allocations, ListAndFilterLookUpsAllocateNothing)
{
    // Keys and phrase are built outside the measured body, so their own allocations stay out of
    // the count.
    const QString keys[] = { S("ЛЕС"), S("КОТЁНОК"), S("МОРЕ"), S("ЗЕБРА"), S("МАТЧ") };
    const QString phrase[] = { S("ЧЕМПИОНАТ"), S("МИРА") };
    int hits = 0;
    const long n = allocationsDuring([&] {
        int first = 0;
        for (const QString& key : keys) {
            hits += lex->pictures.Find(key, 0, first) > 0;
            hits += lex->pictures.Find(key, 1, first) > 0;
            hits += lex->topicFilters.Find(key, 0, first) > 0;
        }
        hits += lex->topicFilters.Find(phrase, 0, 2, first) > 0;
    });
    // Each comparison adds 0 or 1, 16 at most; needing more than 5 shows that the zero below
    // covers successful look-ups, not just misses.
    EXPECT_GT(hits, 5);
    EXPECT_EQ(n, 0);
}
