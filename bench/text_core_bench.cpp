/*
 * Times the text core's counting, splitting, line-break and sorting functions. The text functions
 * work on the whole prose and report their speed through setCharacters(). The two sorting
 * benchmarks take the same shuffled words, so their times can be compared directly.
 */
#include "QVR_TextCore.h"
#include "prose.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

const QString& prose()
{
    static const QString text = benchRussianProse();
    return text;
}

void setCharacters(benchmark::State& state)
{
    // Items are UTF-16 units, so the reported items per second are characters per second.
    state.SetItemsProcessed(int64_t(state.iterations()) * prose().size());
    // Two bytes per unit, in millions: 3,000,000 characters give 6.
    state.counters["MB_utf16"] = double(prose().size()) * 2 / 1e6;
}

void BM_CountWordsInText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CountWordsInText(prose()));
    setCharacters(state);
}
BENCHMARK(BM_CountWordsInText)->Unit(benchmark::kMillisecond);

void BM_SplitToWords(benchmark::State& state)
{
    // Declared outside the loop, so each later pass receives the list as the pass before left it.
    QStringList list;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SplitToWords(prose(), list));
    }
    setCharacters(state);
}
BENCHMARK(BM_SplitToWords)->Unit(benchmark::kMillisecond);

void BM_SmartRemoveLineBreaks(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SmartRemoveLineBreaks(prose()));
    setCharacters(state);
}
BENCHMARK(BM_SmartRemoveLineBreaks)->Unit(benchmark::kMillisecond);

void BM_SplitToSequences(benchmark::State& state)
{
    QStringList list;
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitToSequences(prose(), list));
    setCharacters(state);
}
BENCHMARK(BM_SplitToSequences)->Unit(benchmark::kMillisecond);

void BM_SplitToSlogs(benchmark::State& state)
{
    QStringList list;
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitToSlogs(prose(), list));
    setCharacters(state);
}
BENCHMARK(BM_SplitToSlogs)->Unit(benchmark::kMillisecond);

// 100,000 distinct Russian words in a fixed shuffled order.
const std::vector<QString>& shuffledWords()
{
    // The fixed seed keeps the order the same between runs. 100,000 is an upper limit: the list is
    // shorter when the prose has fewer distinct words.
    static const std::vector<QString> words = [] {
        const QStringList distinct = benchDistinctWords(100000);
        std::vector<QString> v(distinct.begin(), distinct.end());
        std::shuffle(v.begin(), v.end(), std::mt19937(7));
        return v;
    }();
    return words;
}

void BM_qSortI(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Sorting works in place, so each pass needs a fresh copy; otherwise the second pass would
        // sort words already in order. The copy is made while the timing is paused.
        std::vector<QString> v = shuffledWords();
        state.ResumeTiming();
        qSortI(v.data(), int(v.size()));
        benchmark::DoNotOptimize(v.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(shuffledWords().size()));
}
BENCHMARK(BM_qSortI)->Unit(benchmark::kMillisecond);

// The yardstick for BM_qSortI: std::sort with QString's own operator<, which compares by UTF-16
// code units.
void BM_StdSort(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QString> v = shuffledWords();
        state.ResumeTiming();
        std::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(shuffledWords().size()));
}
BENCHMARK(BM_StdSort)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
