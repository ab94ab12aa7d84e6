#include "QVR_TextCore.h"
#include "QVR_Word_Info.h"
#include "TEditor_Info.h"
#include "TStat.h"
#include "prose.h"
#include "stat_sort.h"
#include "stat_tables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace qvr::analysis;

namespace {

// 2 MB as the editor would hand it over: two million characters, cut at a line end.
const QString& text2MB()
{
    static const QString text = [] {
        const QString prose = benchRussianProse();
        const qsizetype cut = prose.lastIndexOf(QStringLiteral("\r\n"), 2'000'000);
        return cut > 0 ? prose.left(cut + 2) : prose;
    }();
    return text;
}

// What the editor's command does: fill, then the frequency sort.
void BM_TableComputation(benchmark::State& state)
{
    const auto table = StatTable(state.range(0));
    int rows = 0;
    for (auto _ : state) {
        StatGrid grid = makeStatGrid(table);
        fillStatTable(table, text2MB(), grid);
        sortStatGrid(grid, frequencySort(table));
        rows = grid.rowCount() - 1;
        benchmark::DoNotOptimize(grid);
    }
    state.counters["rows"] = rows;
    state.counters["chars"] = double(text2MB().size());
}
BENCHMARK(BM_TableComputation)->DenseRange(0, 4)->ArgName("table")->Unit(benchmark::kMillisecond);

// The same through the window's handlers, with the grid view attached to the table.
void BM_TStatCommand(benchmark::State& state)
{
    const int table = int(state.range(0));
    QString shared = text2MB();
    TStat stat(shared);
    stat.show();
    using Handler = void (TStat::*)();
    const Handler fills[] = { &TStat::N2Click, &TStat::N3Click, &TStat::N4Click, &TStat::N5Click, &TStat::N6Click };
    const Handler sorts[] = { &TStat::N8Click, &TStat::N12Click, &TStat::N16Click, &TStat::N19Click, &TStat::N24Click };
    for (auto _ : state) {
        (stat.*fills[table])();
        (stat.*sorts[table])();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = stat.grid(StatTable(table)).rowCount() - 1;
}
BENCHMARK(BM_TStatCommand)->DenseRange(0, 4)->ArgName("table")->Unit(benchmark::kMillisecond)->UseRealTime();

// The first 100,000 words of the prose, with what lies between them.
const QString& text100kWords()
{
    static const QString text = [] {
        const QString& prose = text2MB();
        int words = 0;
        bool inWord = false;
        for (qsizetype i = 0; i < prose.size(); ++i) {
            const bool delimiter = isDelimeter(QString(prose.at(i)));
            if (!delimiter && !inWord && ++words > 100'000)
                return prose.left(i);
            inWord = !delimiter;
        }
        return prose;
    }();
    return text;
}

const QVR_Word_Info& sampleMorphology()
{
    static const QVR_Word_Info info = [] {
        QVR_Word_Info i;
        i.Load(QStringLiteral(LEXORAMA_SOURCE_DIR "/data"));
        return i;
    }();
    return info;
}

// A whole listing of 100,000 words, tick by tick, with the window repainting between ticks as
// the event loop would. Reports the mean, the 99th percentile and the longest tick.
void BM_MorphologyListing(benchmark::State& state)
{
    const QString shared = text100kWords();
    TEditor_Info view(shared, sampleMorphology());
    view.show();
    std::vector<double> ticks;
    for (auto _ : state) {
        ticks.clear();
        view.Begin1Click();
        QElapsedTimer clock;
        while (view.listing()) {
            clock.start();
            view.Timer1Timer();
            ticks.push_back(double(clock.nsecsElapsed()) / 1e6);
            // Paints now without running the window's own timer, so every tick is one of ours.
            view.repaint();
        }
    }
    std::sort(ticks.begin(), ticks.end());
    double sum = 0;
    for (double t : ticks)
        sum += t;
    state.counters["ticks"] = double(ticks.size());
    state.counters["tick_mean_ms"] = ticks.empty() ? 0 : sum / double(ticks.size());
    state.counters["tick_p99_ms"] = ticks.empty() ? 0 : ticks[ticks.size() * 99 / 100];
    state.counters["tick_max_ms"] = ticks.empty() ? 0 : ticks.back();
    state.counters["loaded"] = sampleMorphology().loaded ? 1 : 0;
}
BENCHMARK(BM_MorphologyListing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Starting a listing of 100,000 words: the split and the table of 100,001 rows.
void BM_MorphologyBegin(benchmark::State& state)
{
    const QString shared = text100kWords();
    TEditor_Info view(shared, sampleMorphology());
    view.show();
    for (auto _ : state) {
        view.Begin1Click();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = view.grid().rowCount() - 1;
}
BENCHMARK(BM_MorphologyBegin)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
