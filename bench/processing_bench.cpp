/*
 * Times the processing commands, the character clean-up and the find, replace and count functions
 * on large Russian documents. document() makes the text by repeating the prose, and doc5() and
 * doc20() keep the two sizes for the life of the process, so benchmarks share them. Each benchmark
 * fetches its document and calls setSize() before its timing loop, which keeps the building of the
 * text out of the measured time. When there is no prose, setSize() marks the run as skipped and
 * the loop makes no pass.
 */
#include "FindReplace.h"
#include "ProcessingCommands.h"
#include "SymbolMarks.h"
#include "prose.h"

#include <QHash>

#include <benchmark/benchmark.h>

namespace {

// Used as a count of UTF-16 units, not of bytes: 5 * kMiB is 5,242,880 units, which take twice as
// many bytes in memory.
constexpr qsizetype kMiB = 1024 * 1024;

// Prose repeated up to `chars` UTF-16 units (a Windows-1251 file of that many bytes), cut at a line end.
QString document(qsizetype chars)
{
    const QString& prose = benchRussianProse();
    QString text;
    // Appending an empty string would never bring the text to `chars`, so without this return the
    // loop below would not end.
    if (prose.isEmpty())
        return text;
    // The loop passes `chars` by less than one length of the prose, so this room is enough and the
    // text is not reallocated while it grows.
    text.reserve(chars + prose.size());
    while (text.size() < chars)
        text += prose;
    // Searches backwards from `chars`, so the result is never longer than asked; the line break at
    // the cut is dropped too. With no break found, or one only at 0, the text is cut at `chars`
    // exactly.
    const qsizetype cut = text.lastIndexOf(u"\r\n", chars);
    text.truncate(cut > 0 ? cut : chars);
    return text;
}

const QString& doc5()
{
    static const QString d = document(5 * kMiB);
    return d;
}

const QString& doc20()
{
    static const QString d = document(20 * kMiB);
    return d;
}

// A dictionary of the prose's 20 000 first distinct words: every third one is known.
class HashMorphology : public scribe::InitialFormLookup {
public:
    HashMorphology()
    {
        const QStringList words = benchDistinctWords(20000);
        // Steps over indexes 0, 3, 6 and so on, up to 6,667 entries for 20,000 words. The made-up
        // form is the word without its last letter, but at least one letter long: "дома" gives
        // "дом", "и" stays "и".
        for (qsizetype i = 0; i < words.size(); i += 3)
            forms.insert(words[i].toLower(), words[i].toLower().left(qMax<qsizetype>(1, words[i].size() - 1)));
    }
    // A word that is not in the table gives an empty string. Lower case here matches the
    // lower-case keys made in the constructor.
    QString initialForm(const QString& word) override { return forms.value(word.toLower()); }
    QHash<QString, QString> forms;
};

// Has to be called before the timing loop, because SkipWithError() works by making that loop end
// at once.
void setSize(benchmark::State& state, const QString& doc)
{
    state.counters["Mchars"] = double(doc.size()) / 1e6;
    if (doc.isEmpty())
        state.SkipWithError("no prose: install fortunes-ru");
}

void BM_Command(benchmark::State& state)
{
    const scribe::ProcessingCommand& command = scribe::processingCommands().at(state.range(0));
    state.SetLabel(command.handler);
    // The library enters this function anew for each argument and each trial run; being static,
    // the dictionary is built once for them all.
    static HashMorphology morphology;
    scribe::ProcessingContext context;
    context.morphology = &morphology;
    const QString& doc = doc5();
    setSize(state, doc);
    for (auto _ : state) {
        scribe::DocumentEdit edit = scribe::runProcessingCommand(command, doc, {}, context);
        benchmark::DoNotOptimize(edit.inserted.data());
    }
}

// Called by Apply() while the benchmarks are registered, before main(). The argument is the row's
// index in the table, so the numbers have gaps where ShowWindow rows are left out.
void commandArgs(benchmark::internal::Benchmark* b)
{
    const auto& table = scribe::processingCommands();
    for (qsizetype i = 0; i < table.size(); ++i)
        if (table[i].kind != scribe::CommandKind::ShowWindow)
            b->Arg(int(i));
}
BENCHMARK(BM_Command)->Apply(commandArgs)->Unit(benchmark::kMillisecond);

void BM_CleanUp(benchmark::State& state)
{
    scribe::SymbolMarks marks;
    marks.markDigits();
    marks.markSigns();
    const QString& doc = doc5();
    setSize(state, doc);
    for (auto _ : state) {
        // Arg 1 removes the marked characters, Arg 0 the unmarked ones, with the same marks of
        // digits and signs.
        scribe::DocumentEdit edit = state.range(0) ? scribe::removeMarkedCharacters(doc, {}, marks)
                                                   : scribe::removeUnmarkedCharacters(doc, {}, marks);
        benchmark::DoNotOptimize(edit.inserted.data());
    }
}
BENCHMARK(BM_CleanUp)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Arg 0: case ignored; 1: whole words, case ignored.
void BM_ReplaceAll(benchmark::State& state)
{
    scribe::FindOptions o;
    o.wholeWord = state.range(0) != 0;
    const QString& doc = doc5();
    setSize(state, doc);
    qsizetype count = 0;
    for (auto _ : state) {
        scribe::ReplaceAllResult r = scribe::replaceAll(doc, QString::fromUtf8("не"), QString::fromUtf8("ни"), o);
        // Each pass starts from the same unchanged document, so the counter shows the replacements
        // of one pass, not a sum.
        count = r.count;
        benchmark::DoNotOptimize(r.text.data());
    }
    state.counters["replaced"] = double(count);
}
BENCHMARK(BM_ReplaceAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worst case: a word that is not there, searched through the whole 20 MB with wrap-around
// from the middle. Arg 0: case ignored; 1: case counts; 2: whole word, case ignored.
void BM_FindNextMissing(benchmark::State& state)
{
    scribe::FindOptions o;
    o.wrapAround = true;
    o.matchCase = state.range(0) == 1;
    o.wholeWord = state.range(0) == 2;
    const QString& doc = doc20();
    setSize(state, doc);
    const QString pattern = QString::fromUtf8("зюзюкаблям");
    for (auto _ : state)
        benchmark::DoNotOptimize(scribe::findNext(doc, doc.size() / 2, pattern, o).found);
}
BENCHMARK(BM_FindNextMissing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A frequent word found just after the caret.
void BM_FindNextNearby(benchmark::State& state)
{
    scribe::FindOptions o;
    o.wholeWord = true;
    // The same document and starting point as in BM_FindNextMissing.
    const QString& doc = doc20();
    setSize(state, doc);
    const QString pattern = QString::fromUtf8("что");
    for (auto _ : state)
        benchmark::DoNotOptimize(scribe::findNext(doc, doc.size() / 2, pattern, o).found);
}
BENCHMARK(BM_FindNextNearby)->Unit(benchmark::kMillisecond);

void BM_Count(benchmark::State& state)
{
    const QString& doc = doc5();
    setSize(state, doc);
    qsizetype count = 0;
    // The assignment keeps the last result for the counter, while DoNotOptimize() keeps the call
    // from being removed.
    for (auto _ : state)
        benchmark::DoNotOptimize(count = scribe::countMatches(doc, QString::fromUtf8("не"), {}));
    state.counters["found"] = double(count);
}
BENCHMARK(BM_Count)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
