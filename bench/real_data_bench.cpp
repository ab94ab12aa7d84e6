// The real data directory: QVR_Lexicon::Load and QVR_Word_Info::Find over Russian prose.
// Run build/bin/real_data_bench after `cmake --build build --target lexorama_data`.

#include "QVR_Lexicon.h"
#include "QVR_TextCore.h"
#include "data_directory.h"
#include "prose.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The second field of statm is the number of resident pages, taken here as 4096 bytes each: 25,600
// pages give 100. The result is 0 when the file cannot be read.
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

void BM_LexiconLoadRealData(benchmark::State& state)
{
    if (!benchHaveData()) {
        state.SkipWithError("no data directory: build the lexorama_data target first");
        return;
    }
    // Resident growth of the first load: later loads reuse memory the allocator kept.
    double growth = -1;
    for (auto _ : state) {
        const double before = residentMb();
        auto lexicon = std::make_unique<QVR_Lexicon>();
        lexicon->Load(benchDataDirectory());
        state.PauseTiming();
        // The start value of -1 stands for "not measured yet", so later passes leave the first
        // growth alone.
        if (growth < 0)
            growth = residentMb() - before;
        if (!lexicon->wordInfo.loaded)
            state.SkipWithError("the morphology did not load");
        // Freed while the timing is paused, so the benchmark shows the loading alone.
        lexicon.reset();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = growth;
}
// With a fixed count the library makes no trial runs, so the first pass measured is also the
// benchmark's first load.
BENCHMARK(BM_LexiconLoadRealData)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WordInfoFindRealProse(benchmark::State& state)
{
    if (!benchHaveData()) {
        state.SkipWithError("no data directory: build the lexorama_data target first");
        return;
    }
    QVR_Word_Info morphology;
    morphology.Load(benchDataDirectory());
    QStringList words;
    SplitToWords(benchRussianProse(), words);
    QStringList tokens;
    for (const QString& w : words) {
        // One Russian letter is enough to keep a mixed token. Ё and ё are listed apart because
        // they lie outside the range from А to я.
        if (getWordType(w) == QLatin1String("cyr") || w.contains(QRegularExpression(QStringLiteral("[А-яЁё]"))))
            tokens << w;
    }
    QString form;
    qint64 known = 0;
    for (auto _ : state) {
        // Starts again from zero in each pass; otherwise the percentage would grow with the number
        // of passes.
        known = 0;
        for (const QString& t : tokens)
            known += morphology.Find(t, 0, &form, nullptr, nullptr, 1) > 0 ? 1 : 0;
        benchmark::DoNotOptimize(known);
    }
    state.SetItemsProcessed(state.iterations() * tokens.size());
    // The test avoids a division by zero when the prose is missing.
    state.counters["known_percent"] = tokens.isEmpty() ? 0 : 100.0 * static_cast<double>(known) / tokens.size();
}
BENCHMARK(BM_WordInfoFindRealProse)->Unit(benchmark::kMillisecond);

} // namespace
