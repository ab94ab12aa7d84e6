#pragma once

// The HTML rendering worker of the visualiser window.

#include "ColourTable.h"
#include "HtmlRender.h"
#include "VisualOptions.h"
#include "VisualWorker.h"

#include "QVR_Word_Frequency.h"

#include <QString>
#include <functional>

class QVR_Lexicon;

class Text2HTML : public Visual::VisualWorker {
    Q_OBJECT
public:
    // Every callback runs on the window thread while the worker waits.
    struct Callbacks : Visual::WindowSteps {
        std::function<void(const Visual::HtmlResult&)> completed;
    };

    Text2HTML(const QVR_Lexicon* lexicon, const QString& dataDirectory, QObject* window);
    ~Text2HTML() override;

    void setCallbacks(const Callbacks& callbacks) { callbacks_ = callbacks; }

    QString outputPath() const { return outputPath_; }
    void setOutputPath(const QString& path) { outputPath_ = path; }
    // The identifier the next picture gets; it is never reset between runs.
    int pictureCounter() const { return pictureCounter_; }

protected:
    void job() override;

private:
    const QVR_Lexicon* lexicon_;
    QString dataDirectory_;
    QString outputPath_;
    Callbacks callbacks_;
    QVR_Word_Frequency frequency_;
    int pictureCounter_ = 1;
};
