/*
 * Renders the stored text to HTML on the worker thread, then passes the result to the completed
 * callback on the window thread.
 */
#include "Text2HTML.h"

#include "HtmlRender.h"

Text2HTML::Text2HTML(const QVR_Lexicon* lexicon, const QString& dataDirectory, QObject* window)
    : VisualWorker(window)
    , lexicon_(lexicon)
    , dataDirectory_(dataDirectory)
    , outputPath_(Visual::HtmlOutputPath())
{
}

Text2HTML::~Text2HTML() { stopAndWait(); }

void Text2HTML::job()
{
    const Visual::RunHooks hooks = relayToWindow(callbacks_);
    const Visual::HtmlResult result = Visual::RenderHtml(
        text_, *lexicon_, dataDirectory_, options_, frequency_, pictureCounter_, hooks, outputPath_);
    // Cleared before complete(), because the callback may start a new run that fills text_ again.
    text_.clear();
    complete([&] {
        if (callbacks_.completed)
            callbacks_.completed(result);
    });
}
