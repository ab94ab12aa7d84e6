/*
 * Runs one job at a time on a thread that sleeps on a semaphore between jobs. Start() claims
 * busy_, stores the input and releases the semaphore; run() then wakes and calls job(), which
 * reports through onWindow() and ends with complete(). Once stopping_ is set, the loop ends and
 * window steps are skipped.
 */
#include "VisualWorker.h"

#include "HtmlRender.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <memory>

namespace Visual {

VisualWorker::VisualWorker(QObject* window)
    : window_(window)
{
}

VisualWorker::~VisualWorker() { stopAndWait(); }

bool VisualWorker::Start(const QString& text, const Options& options)
{
    if (!claim())
        return false;
    text_ = text;
    options_ = options;
    signalStart();
    return true;
}

RunHooks VisualWorker::relayToWindow(const WindowSteps& steps)
{
    RunHooks hooks;
    // Starts at -1 so that position 0 is reported; copies of the hook share the value. The hooks
    // hold a reference to steps, which must outlive them.
    auto shown = std::make_shared<int>(-1);
    hooks.progress = [this, &steps, shown](int position) {
        if (position == *shown || !steps.progress)
            return;
        *shown = position;
        onWindow([&] { steps.progress(position); });
    };
    hooks.colourFileMissing = [this, &steps] {
        if (steps.colourFileMissing)
            onWindow([&] { steps.colourFileMissing(); });
    };
    hooks.colourTable = [this, &steps](const QList<ColourRow>& rows) {
        if (steps.colourTable)
            onWindow([&] { steps.colourTable(rows); });
    };
    return hooks;
}

void VisualWorker::stopAndWait()
{
    // A derived destructor has already stopped the thread when the base destructor calls this
    // again.
    if (stopping_.exchange(true))
        return;
    // Wakes run() from acquire() so that it sees stopping_ and returns.
    startSignal_.release();
    // A job blocked on a window step needs this thread's events to get on; the step itself is
    // skipped once stopping is set.
    while (!wait(10))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool VisualWorker::claim()
{
    if (stopping_.load())
        return false;
    bool expected = false;
    return busy_.compare_exchange_strong(expected, true);
}

void VisualWorker::signalStart()
{
    if (!isRunning())
        start();
    startSignal_.release();
}

void VisualWorker::run()
{
    for (;;) {
        startSignal_.acquire();
        if (stopping_.load())
            return;
        job();
    }
}

void VisualWorker::onWindow(const std::function<void()>& f)
{
    if (stopping_.load() || !window_)
        return;
    QMetaObject::invokeMethod(
        window_.data(),
        [this, &f] {
            // Tested again, since stopping may begin between the post and its delivery.
            if (!stopping_.load())
                f();
        },
        Qt::BlockingQueuedConnection);
}

void VisualWorker::complete(const std::function<void()>& f)
{
    if (stopping_.load() || !window_) {
        busy_.store(false);
        return;
    }
    QMetaObject::invokeMethod(
        window_.data(),
        [this, &f] {
            // Cleared before f, or a Start() called from f would be refused.
            busy_.store(false);
            if (!stopping_.load())
                f();
        },
        Qt::BlockingQueuedConnection);
}

} // namespace Visual
