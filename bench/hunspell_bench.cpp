// The reference figure for the morphology look-up: hunspell's stemmer with Debian's Russian
// dictionary, over the same prose tokens.

#include "QVR_TextCore.h"
#include "prose.h"

#include <hunspell.hxx>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Measures one stem() call per iteration. The dictionary is loaded and the tokens are converted to
// std::string before the loop, so neither cost enters the figure.
void BM_HunspellStem(benchmark::State& state)
{
    Hunspell speller("/usr/share/hunspell/ru_RU.aff", "/usr/share/hunspell/ru_RU.dic");
    QStringList tokens;
    SplitToWords(benchRussianProse(), tokens);
    std::vector<std::string> words;
    words.reserve(size_t(tokens.size()));
    for (const QString& t : std::as_const(tokens))
        words.push_back(t.toStdString());
    // The loop reads words[0] at once, so an empty list has to leave here.
    if (words.empty()) {
        state.SkipWithError("no prose");
        return;
    }
    size_t i = 0;
    int64_t found = 0;
    for (auto _ : state) {
        // Counts words with at least one stem, not the stems themselves.
        found += !speller.stem(words[i]).empty();
        if (++i == words.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hit_rate"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_HunspellStem);

} // namespace

BENCHMARK_MAIN();
