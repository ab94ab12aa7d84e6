#pragma once

// The rich-text rendering worker: it computes the formatting runs of the words; the window
// applies them to its control in the completion step, on the window thread.

#include "ColourTable.h"
#include "RtfRender.h"
#include "VisualOptions.h"
#include "VisualWorker.h"

#include "QVR_Word_Frequency.h"

#include <QString>
#include <functional>

class QVR_Lexicon;

class Text2RTF : public Visual::VisualWorker {
    Q_OBJECT
public:
    // Every callback runs on the window thread while the worker waits.
    struct Callbacks : Visual::WindowSteps {
        std::function<void(const QList<Visual::RtfRun>&)> completed;
    };

    Text2RTF(const QVR_Lexicon* lexicon, const QString& dataDirectory, QObject* window);
    ~Text2RTF() override;

    void setCallbacks(const Callbacks& callbacks) { callbacks_ = callbacks; }

protected:
    void job() override;

private:
    const QVR_Lexicon* lexicon_;
    QString dataDirectory_;
    Callbacks callbacks_;
    QVR_Word_Frequency frequency_;
};
