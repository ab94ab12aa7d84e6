#pragma once

// The rich-text rendering: the worker computes one formatting run per word from the plain text;
// the window thread applies the runs to the control's document.

#include "HtmlRender.h"
#include "VisualOptions.h"

#include <QColor>
#include <QList>
#include <QString>

class QTextDocument;
class QVR_Lexicon;
class QVR_Word_Frequency;

namespace Visual {

struct RtfRun {
    int position = 0; // in the control, where CR LF is one character
    int length = 0;
    bool setStyle = false;
    bool bold = false;
    bool italic = false;
    int pointSize = 0; // 0: left as the control's font has it
    bool setColour = false;
    QColor colour;
};

// 8..22 points by the ten frequency steps; 0 for SizeMode::Same.
int FontSize(SizeMode mode, int c, int maxFrequency);

// text is the CR LF form of the control's text. options.topics is cleared when the colour file is
// missing. Words that get no formatting get no run.
QList<RtfRun> PlanRtf(const QString& text, const QVR_Lexicon& lexicon, const QString& dataDirectory, Options& options,
    QVR_Word_Frequency& frequency, const RunHooks& hooks);

// Applies runs [from, to) (all of them by default) in one edit block, without undo steps.
void ApplyRtf(QTextDocument& document, const QList<RtfRun>& runs, qsizetype from = 0, qsizetype to = -1);

} // namespace Visual
