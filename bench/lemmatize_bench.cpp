// Per-token cost of qvr lemmatize's analysis (no cache, no input or output) and the time to build
// the ending index, over the real data directory. Run build/bin/lemmatize_bench after
// `cmake --build build --target lexorama_data`.

#include "data_directory.h"
#include "guessers.h"
#include "lemmatizer.h"
#include "prose.h"

#include "QVR_Word_Info.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Loads the morphology once and keeps the outcome, failure included: a null result stays null for
// the run, so callers must test it.
const QVR_Word_Info* morphology()
{
    static const std::unique_ptr<QVR_Word_Info> m = [] {
        auto info = std::make_unique<QVR_Word_Info>();
        // Load is tried only when the data exists, and a result other than 0 counts as failure.
        if (!benchHaveData() || info->Load(benchDataDirectory()) != 0)
            info.reset();
        return info;
    }();
    return m.get();
}

// The prose's runs of letters, digits and hyphens that hold a Russian letter, in text order.
const QStringList& tokens()
{
    static const QStringList list = [] {
        QStringList out;
        // The Unicode option lets \w match Cyrillic letters; without it the runs would hold only
        // ASCII.
        static const QRegularExpression run(QStringLiteral("[\\w-]+"), QRegularExpression::UseUnicodePropertiesOption);
        // ё and Ё are listed apart because they lie outside the а–я and А–Я ranges.
        static const QRegularExpression russian(QStringLiteral("[а-яА-ЯёЁ]"));
        const QString prose = benchRussianProse();
        for (auto it = run.globalMatch(prose); it.hasNext();) {
            const QString t = it.next().captured();
            if (t.contains(russian))
                out << t;
        }
        return out;
    }();
    return list;
}

// One iteration analyses the whole token list. The check before the loop also builds the list, so
// its cost is not timed.
void lemmatizeAll(benchmark::State& state, bool guess)
{
    const QVR_Word_Info* m = morphology();
    if (!m || tokens().isEmpty()) {
        state.SkipWithError("no data directory or no prose: build lexorama_data, install fortunes-ru");
        return;
    }
    // Declared before the lemmatizer, which is given pointers into it, so that it is destroyed
    // after it.
    qvr::cli::Guessers guessers;
    if (guess)
        guessers.build(*m, benchDataDirectory());
    // Null pointers stand for no guessing, and the guessers then stay unbuilt.
    const qvr::cli::Lemmatizer lemmatizer(*m, guess ? &guessers.every : nullptr, guess ? &guessers.names : nullptr);
    QString form;
    qint64 found = 0;
    for (auto _ : state) {
        for (const QString& t : tokens())
            found += lemmatizer.initialForm(t, form) != qvr::cli::Lemmatizer::Source::None ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
    // Iterations times tokens gives a rate per token; dividing by the same product keeps found_%
    // between 0 and 100.
    state.SetItemsProcessed(state.iterations() * tokens().size());
    state.counters["found_%"] = 100.0 * double(found) / double(state.iterations() * tokens().size());
}

void BM_LemmatizeEveryToken(benchmark::State& state) { lemmatizeAll(state, false); }
BENCHMARK(BM_LemmatizeEveryToken)->Unit(benchmark::kMillisecond);

void BM_LemmatizeEveryTokenWithGuess(benchmark::State& state) { lemmatizeAll(state, true); }
BENCHMARK(BM_LemmatizeEveryTokenWithGuess)->Unit(benchmark::kMillisecond);

void BM_BuildEndingIndex(benchmark::State& state)
{
    const QVR_Word_Info* m = morphology();
    if (!m) {
        state.SkipWithError("no data directory: build the lexorama_data target first");
        return;
    }
    size_t suffixes = 0, nameSuffixes = 0;
    for (auto _ : state) {
        // A new object each time makes every build start from nothing. The suffix counts are read
        // before it goes away, and the last iteration's are reported.
        qvr::cli::Guessers guessers;
        guessers.build(*m, benchDataDirectory());
        suffixes = guessers.every.indexedSuffixes();
        nameSuffixes = guessers.names.indexedSuffixes();
    }
    state.counters["suffixes"] = double(suffixes);
    state.counters["name_suffixes"] = double(nameSuffixes);
}
BENCHMARK(BM_BuildEndingIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
