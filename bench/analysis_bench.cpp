#include "TStat.h"
#include "prose.h"
#include "stat_sort.h"
#include "stat_tables.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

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

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
