/*
 * Times loading the dictionaries and looking words up in them. The data directory, the prose
 * tokens and one loaded lexicon are function-local statics, built on first use and then shared for
 * the rest of the run. The load benchmarks fill fresh objects in each iteration, while the look-up
 * benchmarks take the shared lexicon before their loops and walk the tokens in a circle.
 */
#include "QVR_Dictionaries.h"
#include "QVR_TextCore.h"
#include "dictionary_data.h"
#include "prose.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Resident and peak resident memory of this process in MB, from /proc/self/status.
double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon ties the match to the whole field name, so a longer name with the same start does
    // not match.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives the value in kB after some padding: "VmRSS:   204800 kB" is trimmed,
        // cut at the space and becomes 200 MB.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    // A negative figure means the field was not found, just as for a status file that cannot be
    // opened.
    return -1;
}

// The data directory: LEXORAMA_BENCH_DATA when it holds one (for example the real data);
// otherwise a synthetic one of the same shape is generated, into LEXORAMA_BENCH_DATA when set
// (kept for the next run) or into a temporary directory removed at exit.
const QString& dataDirectory()
{
    // Static because QTemporaryDir deletes its directory when destroyed; as a local of the lambda
    // it would take the data away before the first load.
    static std::unique_ptr<QTemporaryDir> temp;
    static const QString dir = [] {
        QString path = QString::fromLocal8Bit(qgetenv("LEXORAMA_BENCH_DATA"));
        // init_words.list marks a usable directory. A path without it falls through and is filled
        // with synthetic data.
        if (!path.isEmpty() && QFile::exists(path + QStringLiteral("/init_words.list")))
            return path;
        if (path.isEmpty()) {
            temp = std::make_unique<QTemporaryDir>();
            path = temp->path();
        }
        QElapsedTimer timer;
        timer.start();
        if (!writeSyntheticDataDirectory(path, benchDistinctWords(200000))) {
            std::fprintf(stderr, "could not write the synthetic data directory\n");
            std::exit(1);
        }
        std::fprintf(stderr, "synthetic data directory written in %.1f s\n", double(timer.elapsed()) / 1000.0);
        return path;
    }();
    return dir;
}

const QStringList& proseTokens()
{
    static const QStringList tokens = [] {
        QStringList list;
        SplitToWords(benchRussianProse(), list);
        return list;
    }();
    return tokens;
}

const QVR_Lexicon& loadedLexicon()
{
    static const std::unique_ptr<QVR_Lexicon> lex = [] {
        auto l = std::make_unique<QVR_Lexicon>();
        l->Load(dataDirectory());
        return l;
    }();
    return *lex;
}

void BM_LexiconLoad(benchmark::State& state)
{
    // Asked for before the first memory reading, so generating the data is neither timed nor
    // counted as growth caused by the load.
    const QString& dir = dataDirectory();
    const double before = statusMegabytes("VmRSS");
    double after = 0;
    for (auto _ : state) {
        auto lex = std::make_unique<QVR_Lexicon>();
        lex->Load(dir);
        // Reading /proc, setting counters and freeing the lexicon stay off the clock. The memory
        // reading has to come before the reset, while the lexicon is still held.
        state.PauseTiming();
        after = statusMegabytes("VmRSS");
        state.counters["stems"] = lex->wordInfo.words.count;
        state.counters["descriptions"] = double(lex->wordInfo.infos.size());
        state.counters["rusEng"] = lex->rusEng.count;
        lex.reset();
        state.ResumeTiming();
    }
    state.counters["RSS_before_MB"] = before;
    state.counters["RSS_loaded_MB"] = after;
    // VmHWM is the peak of the whole process so far, so it also covers earlier benchmarks and any
    // generation of data.
    state.counters["RSS_peak_MB"] = statusMegabytes("VmHWM");
}
BENCHMARK(BM_LexiconLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// The parts of the aggregate's load, to see where its time goes.
void BM_WordInfoLoad(benchmark::State& state)
{
    for (auto _ : state) {
        QVR_Word_Info info;
        benchmark::DoNotOptimize(info.Load(dataDirectory()));
    }
}
BENCHMARK(BM_WordInfoLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StemListLoad(benchmark::State& state)
{
    for (auto _ : state) {
        QVR_List list;
        benchmark::DoNotOptimize(list.Load(dataDirectory() + QStringLiteral("/init_words.list"),
            QStringLiteral("Key-Value"), false, qvr::TextEncoding::Windows1251));
    }
}
BENCHMARK(BM_StemListLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KeyValueListLoad(benchmark::State& state)
{
    for (auto _ : state) {
        QVR_List list;
        benchmark::DoNotOptimize(
            list.Load(dataDirectory() + QStringLiteral("/rus-eng.list"), QStringLiteral("Key-Value"), true));
    }
}
BENCHMARK(BM_KeyValueListLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SynonymsLoad(benchmark::State& state)
{
    for (auto _ : state) {
        QVR_Synonyms synonyms;
        benchmark::DoNotOptimize(synonyms.Load(dataDirectory() + QStringLiteral("/synonyms.list")));
    }
}
BENCHMARK(BM_SynonymsLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WordInfoFind(benchmark::State& state)
{
    const QVR_Word_Info& info = loadedLexicon().wordInfo;
    const QStringList& tokens = proseTokens();
    // The arguments are the search mode and the result limit. The arrays below have 100 entries to
    // match the largest limit registered, so raise them together.
    const int mode = int(state.range(0));
    const int max = int(state.range(1));
    QString forms[100];
    int parts[100];
    QString descriptions[100];
    qsizetype i = 0;
    int64_t found = 0;
    for (auto _ : state) {
        // The comparison adds 0 or 1, so hit_rate is the share of look-ups with a result, however
        // many forms each one gave.
        found += info.Find(tokens.at(i), mode, forms, parts, descriptions, max) > 0;
        if (++i == tokens.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hit_rate"] = double(found) / double(state.iterations());
    state.counters["tokens"] = double(tokens.size());
}
BENCHMARK(BM_WordInfoFind)->Args({ 0, 1 })->Args({ 2, 100 });

void BM_ListFind(benchmark::State& state)
{
    const QVR_List& list = loadedLexicon().rusEng;
    const QStringList& tokens = proseTokens();
    qsizetype i = 0;
    int first = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.Find(tokens.at(i), 0, first));
        if (++i == tokens.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListFind);

} // namespace

BENCHMARK_MAIN();
