/*
 * Plans the formatting runs of the stored text on the worker thread and hands them to the window
 * thread.
 */
#include "Text2RTF.h"

Text2RTF::Text2RTF(const QVR_Lexicon* lexicon, const QString& dataDirectory, QObject* window)
    : VisualWorker(window)
    , lexicon_(lexicon)
    , dataDirectory_(dataDirectory)
{
}

// Ends the thread while the members job() uses still exist.
Text2RTF::~Text2RTF() { stopAndWait(); }

void Text2RTF::job()
{
    const Visual::RunHooks hooks = relayToWindow(callbacks_);
    const QList<Visual::RtfRun> runs = Visual::PlanRtf(text_, *lexicon_, dataDirectory_, options_, frequency_, hooks);
    text_.clear();
    complete([&] {
        if (callbacks_.completed)
            callbacks_.completed(runs);
    });
}
