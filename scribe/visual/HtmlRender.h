#pragma once

// One run of the HTML rendering: a plain text in, the page written next to the other temporary
// files of the suite.

#include "ColourTable.h"
#include "HtmlMarkup.h"
#include "VisualOptions.h"
#include "WordRecords.h"

#include <QString>
#include <functional>

class QVR_Lexicon;
class QVR_Word_Frequency;

namespace Visual {

struct RunHooks {
    Progress progress;
    // "teamfilter.list" is missing: tell the user; the caller also clears the topic option.
    std::function<void()> colourFileMissing;
    // The colour table as read, for the window's hidden grid.
    std::function<void(const QList<ColourRow>&)> colourTable;
};

struct HtmlResult {
    QString body;
    QString page;
    bool templateRead = false;
    bool written = false;
};

// QDir::tempPath() + "/QVR_Hub/temp.html".
QString HtmlOutputPath();

// The body alone (steps 7 and 8), for the records already annotated.
QString BuildBody(const WordRecords& records, const QVR_Word_Frequency* frequency, const MarkupContext& context,
    int& pictureCounter, const Progress& progress);

// The whole run. options.topics is cleared when the colour file is missing, so later runs skip
// the topics too. An empty outputPath builds the page without writing it.
HtmlResult RenderHtml(const QString& text, const QVR_Lexicon& lexicon, const QString& dataDirectory, Options& options,
    QVR_Word_Frequency& frequency, int& pictureCounter, const RunHooks& hooks, const QString& outputPath);

} // namespace Visual
