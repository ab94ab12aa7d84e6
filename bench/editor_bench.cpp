// Speed of the editor where a user waits: Detect on its 4000 bytes, opening 20 MB files until the
// text is on screen, and one keystroke (with the status refresh) in a 20 MB document.

#include "QVR_StringList.h"
#include "decode.h"
#include "document_io.h"
#include "editor.h"
#include "prose.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

#include <algorithm>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qsizetype twentyMegabytes = 20 * 1024 * 1024;

QByteArray repeatTo(const QByteArray& piece, qsizetype size)
{
    QByteArray out;
    out.reserve(size + piece.size());
    while (out.size() < size)
        out += piece;
    out.truncate(size);
    return out;
}

QByteArray proseIn1251() { return qvr::encodeWindows1251(benchRussianProse()); }

// Fake dialogs are not needed: nothing here asks anything, except the window's own close,
// which the benchmark never triggers.
class Quiet : public qvr::scribe::TEditorDialogs {
public:
    bool confirm(QWidget*, const QString&, const QString&) override { return true; }
    void inform(QWidget*, const QString&) override { }
    void error(QWidget*, const QString&) override { }
};

std::unique_ptr<qvr::scribe::TEditor> newEditor()
{
    auto editor = std::make_unique<qvr::scribe::TEditor>();
    editor->setDialogs(std::make_unique<Quiet>());
    editor->show();
    QApplication::processEvents();
    return editor;
}

QString writeFile(QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    QFile f(dir.filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return f.fileName();
}

void BM_Detect4000(benchmark::State& state)
{
    const QByteArray prose = proseIn1251();
    if (prose.size() < qvr::decode::DetectLimit) {
        state.SkipWithError("fortunes-ru is missing");
        return;
    }
    QByteArray bytes = prose.left(qvr::decode::DetectLimit);
    const int page = int(state.range(0));
    const qvr::decode engine;
    engine.Convert(bytes, 1, page);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.Detect(bytes));
    state.SetLabel(std::to_string(engine.Detect(bytes)));
}
BENCHMARK(BM_Detect4000)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

// Open until shown: read, decide the code page, fill the text control with its first part and
// paint it. With `whole` the clock runs on until the last line is in the document.
void openBenchmark(benchmark::State& state, bool utf8, bool whole)
{
    const QByteArray prose = proseIn1251();
    if (prose.isEmpty()) {
        state.SkipWithError("fortunes-ru is missing");
        return;
    }
    QTemporaryDir dir;
    const QByteArray piece = utf8 ? benchRussianProse().toUtf8() : prose;
    const QString file = writeFile(dir, utf8 ? "big-utf8.txt" : "big-1251.txt", repeatTo(piece, twentyMegabytes));
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = newEditor();
        state.ResumeTiming();
        editor->OpenFiles({ file });
        editor->currentMemo()->viewport()->repaint();
        QApplication::processEvents();
        if (whole)
            benchmark::DoNotOptimize(editor->currentText());
        state.PauseTiming();
        if (editor->tabs().count != 2)
            state.SkipWithError("the file did not open");
        state.SetLabel(qvr::codePageName(editor->tabs().code_page[1]).toStdString());
        editor->CloseAllClick();
        editor.reset();
        state.ResumeTiming();
    }
}

void BM_Open20MbUtf8(benchmark::State& state) { openBenchmark(state, true, false); }
void BM_Open20MbWindows1251(benchmark::State& state) { openBenchmark(state, false, false); }
void BM_Open20MbUtf8Whole(benchmark::State& state) { openBenchmark(state, true, true); }
void BM_Open20MbWindows1251Whole(benchmark::State& state) { openBenchmark(state, false, true); }
BENCHMARK(BM_Open20MbUtf8)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Open20MbWindows1251)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Open20MbUtf8Whole)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Open20MbWindows1251Whole)->Unit(benchmark::kMillisecond)->Iterations(3);

// While the rest of a 20 MB file is appended, the window keeps handling events: the longest single
// pass through the event loop is what a user could feel as a stall.
void BM_BackgroundLoadLongestStall(benchmark::State& state)
{
    const QByteArray prose = proseIn1251();
    if (prose.isEmpty()) {
        state.SkipWithError("fortunes-ru is missing");
        return;
    }
    QTemporaryDir dir;
    const QString file = writeFile(dir, "stall.txt", repeatTo(prose, twentyMegabytes));
    double longest = 0;
    for (auto _ : state) {
        auto editor = newEditor();
        editor->OpenFiles({ file });
        QPlainTextEdit* memo = editor->currentMemo();
        const qsizetype whole = qvr::scribe::toLf(qvr::decodeWindows1251(repeatTo(prose, twentyMegabytes))).size();
        QElapsedTimer total;
        total.start();
        while (memo->document()->characterCount() - 1 < whole && total.elapsed() < 60000) {
            QElapsedTimer one;
            one.start();
            QApplication::processEvents();
            longest = std::max(longest, double(one.nsecsElapsed()) / 1e6);
        }
        state.PauseTiming();
        editor->CloseAllClick();
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_BackgroundLoadLongestStall)->Unit(benchmark::kMillisecond)->Iterations(1);

// One typed character in the middle of the document plus the status bar's refresh; the
// argument is the document size in MB (0 for 20 KB), to show the cost does not grow with it.
void BM_Keystroke(benchmark::State& state)
{
    const QByteArray prose = proseIn1251();
    if (prose.isEmpty()) {
        state.SkipWithError("fortunes-ru is missing");
        return;
    }
    QTemporaryDir dir;
    const qsizetype size = state.range(0) == 0 ? 20 * 1024 : state.range(0) * 1024 * 1024;
    const QString file = writeFile(dir, "typing.txt", repeatTo(prose, size));
    auto editor = newEditor();
    editor->OpenFiles({ file });
    benchmark::DoNotOptimize(editor->currentText()); // the whole document, not its first part
    QPlainTextEdit* memo = editor->currentMemo();
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(memo->document()->characterCount() / 2);
    memo->setTextCursor(cursor);
    memo->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ж"));
        QApplication::sendEvent(memo, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QStringLiteral("ж"));
        QApplication::sendEvent(memo, &release);
        editor->Timer1Timer();
        memo->viewport()->repaint();
    }
    editor->CloseAllClick();
}
BENCHMARK(BM_Keystroke)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
