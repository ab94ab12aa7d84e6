/*
 * Turns plain text into one formatting run per word and merges such runs into a QTextDocument.
 * PlanRtf does the slow part without touching a document: it splits the text into word records,
 * loads topic colours, annotates and picks style, size and colour for each word. ApplyRtf only
 * writes, and takes a range so that a caller can spread a long list over several calls. The runs
 * hold character positions, so the document must still contain the planned text when they are
 * applied.
 */
#include "RtfRender.h"

#include "Annotations.h"
#include "ColourTable.h"
#include "QVR_Lexicon.h"
#include "QVR_Word_Frequency.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace Visual {

int FontSize(SizeMode mode, int c, int maxFrequency)
{
    static const int sizes[] = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22 };
    const QString step = SizeClass(mode, c, maxFrequency);
    if (step.isEmpty())
        return 0;
    return sizes[step.mid(1).toInt() - 1];
}

QList<RtfRun> PlanRtf(const QString& text, const QVR_Lexicon& lexicon, const QString& dataDirectory, Options& options,
    QVR_Word_Frequency& frequency, const RunHooks& hooks)
{
    WordRecords records;
    const int n
        = PrepareWords(text, lexicon.wordInfo, options.sizes != SizeMode::Same, frequency, hooks.progress, records);

    // Filled in row order, since a word's topic number is used below as an index into it.
    QList<QColor> colours;
    if (options.topics) {
        if (auto table = LoadColourTable(dataDirectory)) {
            QList<ColourRow> shown = *table;
            for (ColourRow& row : shown) {
                const quint32 reference = ParseColourNumber(row.colour);
                colours.append(ColourFromReference(reference));
                row.colour = QString::number(reference);
            }
            if (hooks.colourTable)
                hooks.colourTable(shown);
        } else {
            options.topics = false;
            if (hooks.colourFileMissing)
                hooks.colourFileMissing();
        }
    }
    // Runs after the colour table is tried, because a missing file has just cleared
    // options.topics.
    Annotate(records, lexicon, options, true, hooks.progress);

    QList<RtfRun> runs;
    runs.reserve(n);
    const int maxFrequency = frequency.maxFrequency;
    for (int j = 0; j < n; ++j) {
        RtfRun run;
        run.position = records.positions.at(j);
        run.length = records.lengths.at(j);
        if (options.partsOfSpeech) {
            switch (records.partCodes.at(j)) {
            case 1:
                run.setStyle = run.bold = true;
                break;
            case 2:
            case 8:
            case 9:
                run.setStyle = run.italic = true;
                break;
            case 3:
                run.setStyle = run.bold = run.italic = true;
                break;
            default:
                break;
            }
        }
        if (options.sizes != SizeMode::Same)
            run.pointSize = FontSize(options.sizes, frequency.Find(records.baseForms.at(j)), maxFrequency);
        // An unreadable or out-of-range topic still gets a colour, black: with five rows, "4"
        // takes the last row's colour and "5" gives black.
        if (options.topics && !records.topic.at(j).isEmpty()) {
            bool ok = false;
            const int t = records.topic.at(j).toInt(&ok);
            run.setColour = true;
            run.colour = ok && t >= 0 && t < colours.size() ? colours.at(t) : QColor(Qt::black);
        }
        if (run.setStyle || run.pointSize > 0 || run.setColour)
            runs.append(run);
    }
    return runs;
}

void ApplyRtf(QTextDocument& document, const QList<RtfRun>& runs, qsizetype from, qsizetype to)
{
    if (to < 0 || to > runs.size())
        to = runs.size();
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (qsizetype i = from; i < to; ++i) {
        const RtfRun& run = runs.at(i);
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        // Starts empty, so the merge changes only the properties set here and keeps the others the
        // text already has.
        QTextCharFormat format;
        if (run.setStyle) {
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
        }
        if (run.pointSize > 0)
            format.setFontPointSize(run.pointSize);
        if (run.setColour)
            format.setForeground(run.colour);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

} // namespace Visual
