#pragma once

// What both rendering workers share: a thread that waits for a start signal, does one job per
// start and never two at once, and runs every step for the window on the window thread while it
// waits for that step to finish.

#include "ColourTable.h"
#include "VisualOptions.h"

#include <QList>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <functional>

namespace Visual {

struct RunHooks;

// Steps of a run that both workers report to the window; each runs there while the worker waits.
struct WindowSteps {
    std::function<void(int)> progress; // 0..1000
    std::function<void()> colourFileMissing; // the topic option is off from now on
    std::function<void(const QList<ColourRow>&)> colourTable;
};

class VisualWorker : public QThread {
    Q_OBJECT
public:
    // window: the object whose thread runs progress and completion steps.
    explicit VisualWorker(QObject* window);
    ~VisualWorker() override;

    bool busy() const { return busy_.load(); }
    // Takes the text and options of one run and starts it; false (and nothing starts) while a run
    // is in progress.
    bool Start(const QString& text, const Options& options);

protected:
    // False while a job is in progress; otherwise the caller owns the input until signalStart().
    bool claim();
    // Starts the thread on first use and lets it run one job.
    void signalStart();
    // Runs f on the window thread and returns when it has run there.
    void onWindow(const std::function<void()>& f);
    // The last step of a job: the busy state ends on the window thread, then f runs there, so a
    // new start from f or after it is accepted.
    void complete(const std::function<void()>& f);
    // Hooks for a rendering run that pass its steps on to the window (progress only when it moves).
    RunHooks relayToWindow(const WindowSteps& steps);
    // Tells the thread to end and waits for it; derived destructors call it before their members go.
    void stopAndWait();

    virtual void job() = 0;

    // The input of the run in progress; a job clears the text when it has read it.
    QString text_;
    Options options_;

private:
    void run() override;

    QPointer<QObject> window_;
    QSemaphore startSignal_;
    std::atomic<bool> busy_ { false };
    std::atomic<bool> stopping_ { false };
};

} // namespace Visual
