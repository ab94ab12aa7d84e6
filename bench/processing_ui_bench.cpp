#include "PlainTextDocument.h"
#include "ProcessingMenu.h"
#include "prose.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace {

// Prose repeated to 5 Mi characters in CR LF form, held by the widget with LF breaks.
const QString& widgetText()
{
    static const QString text = [] {
        const QString& prose = benchRussianProse();
        const qsizetype size = 5 * 1024 * 1024;
        QString t;
        while (!prose.isEmpty() && t.size() < size)
            t += prose;
        // Cut at a line end, as the other benchmarks do, before the breaks become LF.
        const qsizetype cut = t.lastIndexOf(u"\r\n", size);
        t.truncate(cut > 0 ? cut : qMin(size, t.size()));
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return t;
    }();
    return text;
}

// Everything the user waits for: reading the widget's text, the command, the one-step edit of the
// widget. Arg: index into the command table.
void BM_CommandOnPlainTextEdit(benchmark::State& state)
{
    const scribe::ProcessingCommand& command = scribe::processingCommands().at(state.range(0));
    state.SetLabel(command.handler);
    if (widgetText().isEmpty()) {
        state.SkipWithError("no prose: install fortunes-ru");
        return;
    }
    QPlainTextEdit edit;
    edit.resize(800, 500);
    edit.show();
    scribe::PlainTextDocument document(&edit);
    for (auto _ : state) {
        state.PauseTiming();
        edit.setPlainText(widgetText());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        scribe::runProcessingCommand(document, command);
        QCoreApplication::processEvents();
    }
    state.counters["Mchars"] = double(widgetText().size()) / 1e6;
}
// Sorting (rebuild), wrong layout (in place), upper case (direct).
BENCHMARK(BM_CommandOnPlainTextEdit)->Arg(9)->Arg(18)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
