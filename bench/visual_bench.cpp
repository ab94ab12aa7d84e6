#include "HtmlRender.h"
#include "QVR_Lexicon.h"
#include "QVR_StringList.h"
#include "RtfRender.h"
#include "TNice_Text.h"
#include "WebEngineSetup.h"
#include "dictionary_data.h"
#include "prose.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// 1 MB as the editor hands it over: a million characters, cut at a line end.
const QString& text1MB()
{
    static const QString text = [] {
        const QString prose = benchRussianProse();
        const qsizetype cut = prose.lastIndexOf(QStringLiteral("\r\n"), 1'000'000);
        return cut > 0 ? prose.left(cut + 2) : prose;
    }();
    return text;
}

// The data directory: LEXORAMA_VISUAL_DATA when set; with LEXORAMA_VISUAL_SYNTHETIC=1 a generated
// one of the real dictionaries' shape (with the page template and a colour row per filter);
// otherwise the built data directory when build/bin has one, else the samples of data/.
QString dataDirectory()
{
    static std::unique_ptr<QTemporaryDir> temp;
    static const QString dir = []() -> QString {
        if (qEnvironmentVariableIsSet("LEXORAMA_VISUAL_DATA"))
            return qEnvironmentVariable("LEXORAMA_VISUAL_DATA");
        const QString samples = QStringLiteral(LEXORAMA_SOURCE_DIR) + QStringLiteral("/data");
        if (qEnvironmentVariable("LEXORAMA_VISUAL_SYNTHETIC") == QStringLiteral("1")) {
            temp = std::make_unique<QTemporaryDir>();
            if (!writeSyntheticDataDirectory(temp->path(), benchDistinctWords(200000))) {
                std::fprintf(stderr, "could not write the synthetic data directory\n");
                std::exit(1);
            }
            QFile::copy(samples + QStringLiteral("/visual.html"), temp->path() + QStringLiteral("/visual.html"));
            QStringList rows;
            for (int f = 0; f < 30; ++f)
                rows.append(QStringLiteral("Тема%1\t%2").arg(f).arg(0x40A0C0 + f * 0x050301, 6, 16, QLatin1Char('0')));
            qvr::saveStringList(rows, temp->path() + QStringLiteral("/teamfilter.list"));
            return temp->path();
        }
        const QString bin = QCoreApplication::applicationDirPath();
        if (QFileInfo::exists(bin + QStringLiteral("/init_words.list"))
            && QFileInfo::exists(bin + QStringLiteral("/visual.html")))
            return bin;
        return samples;
    }();
    return dir;
}

const QVR_Lexicon& lexicon()
{
    static const QVR_Lexicon* loaded = [] {
        auto* l = new QVR_Lexicon;
        l->Load(dataDirectory());
        return l;
    }();
    return *loaded;
}

Visual::Options allOn()
{
    Visual::Options o;
    o.sizes = Visual::SizeMode::BiggerWhenFrequent;
    o.englishToRussianTips = o.russianToEnglishTips = true;
    return o;
}

void describe(benchmark::State& state)
{
    state.counters["chars"] = double(text1MB().size());
    state.counters["stems"] = double(lexicon().wordInfo.words.count);
}

// Range 0: the menu's defaults; 1: every option on (sizes by frequency, both translations).
void BM_TextToPage(benchmark::State& state)
{
    QTemporaryDir out;
    const QString path = out.path() + QStringLiteral("/temp.html");
    QVR_Word_Frequency frequency;
    int counter = 1;
    // Where the time goes: the stage boundaries on the progress scale.
    const int bounds[] = { 100, 300, 400, 450, 900, 1000 };
    const char* names[] = { "ms_count", "ms_split", "ms_base", "ms_freq", "ms_annotate", "ms_markup", "ms_page" };
    double stage[7] = {};
    for (auto _ : state) {
        Visual::Options o = state.range(0) ? allOn() : Visual::Options();
        QElapsedTimer clock;
        clock.start();
        int current = 0;
        Visual::RunHooks hooks;
        hooks.progress = [&](int p) {
            while (current < 6 && p >= bounds[current]) {
                stage[current] += double(clock.restart());
                ++current;
            }
        };
        const Visual::HtmlResult r
            = Visual::RenderHtml(text1MB(), lexicon(), dataDirectory(), o, frequency, counter, hooks, path);
        stage[current] += double(clock.restart());
        benchmark::DoNotOptimize(r.written);
    }
    for (int i = 0; i < 7; ++i)
        state.counters[names[i]] = stage[i] / double(state.iterations());
    describe(state);
    state.counters["page_MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_TextToPage)->Arg(0)->Arg(1)->ArgName("all_options")->Unit(benchmark::kMillisecond);

void BM_RtfPlanAndApply(benchmark::State& state)
{
    QVR_Word_Frequency frequency;
    QTextDocument doc;
    const QString lf = Visual::ToLf(text1MB());
    qsizetype runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        doc.setPlainText(lf);
        state.ResumeTiming();
        Visual::Options o = allOn();
        const QList<Visual::RtfRun> plan = Visual::PlanRtf(text1MB(), lexicon(), dataDirectory(), o, frequency, {});
        Visual::ApplyRtf(doc, plan);
        runs = plan.size();
    }
    describe(state);
    state.counters["runs"] = double(runs);
}
BENCHMARK(BM_RtfPlanAndApply)->Unit(benchmark::kMillisecond);

// The window thread's share: the runs applied to a document, and its layout in a control.
void BM_RtfApplyAndLayout(benchmark::State& state)
{
    QVR_Word_Frequency frequency;
    Visual::Options o = allOn();
    const QList<Visual::RtfRun> plan = Visual::PlanRtf(text1MB(), lexicon(), dataDirectory(), o, frequency, {});
    const QString lf = Visual::ToLf(text1MB());
    double applyMs = 0;
    double layoutMs = 0;
    for (auto _ : state) {
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        doc.setPlainText(lf);
        QElapsedTimer clock;
        clock.start();
        Visual::ApplyRtf(doc, plan);
        applyMs += double(clock.restart());
        doc.setTextWidth(800);
        benchmark::DoNotOptimize(doc.size());
        layoutMs += double(clock.restart());
    }
    state.counters["ms_apply"] = applyMs / double(state.iterations());
    state.counters["ms_layout"] = layoutMs / double(state.iterations());
}
BENCHMARK(BM_RtfApplyAndLayout)->Unit(benchmark::kMillisecond);

// Through the window: from the command to the completion step, the page loaded or the rich text
// shown. A 10 ms timer on the window thread measures the longest time the window did not answer.
void renderThroughWindow(benchmark::State& state, TNice_Text::Mode mode)
{
    TNice_Text window(&lexicon(), dataDirectory());
    window.showMessage = [](const QString&) {};
    window.SizeBigger->setChecked(true);
    window.RemoveLineBreaks->setChecked(false);
    window.resize(900, 600);
    window.show();
    qint64 longestStall = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&window, &TNice_Text::renderingFinished, &loop, &QEventLoop::quit);
        QElapsedTimer tick;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] { longestStall = std::max(longestStall, tick.restart()); });
        tick.start();
        timer.start();
        window.showFor(text1MB(), mode);
        loop.exec();
        // Let the control lay out and paint what the rendering gave it.
        QCoreApplication::processEvents();
        longestStall = std::max(longestStall, tick.restart());
        timer.stop();
    }
    describe(state);
    state.counters["longest_stall_ms"] = double(longestStall);
}

void BM_PageThroughWindow(benchmark::State& state) { renderThroughWindow(state, TNice_Text::Mode::Html); }
BENCHMARK(BM_PageThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RtfThroughWindow(benchmark::State& state) { renderThroughWindow(state, TNice_Text::Mode::Rtf); }
BENCHMARK(BM_RtfThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Visual::PrepareWebEngine();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Text and dictionaries are made before the first measurement.
    text1MB();
    lexicon();
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
