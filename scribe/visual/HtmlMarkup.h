#pragma once

// The markup rules of the HTML rendering: one element per word, the body, the page template.
// Everything that comes from the text or from a list is escaped here, so neither a word like
// <script> nor a quote in a tooltip can run code in the page or break its markup.

#include "ColourTable.h"
#include "VisualOptions.h"
#include "WordRecords.h"

#include <QString>

namespace Visual {

// Text content: & < > as character references.
QString HtmlEscape(const QString& text);
// The value of an attribute in single quotes: & < > ' as character references.
QString AttributeEscape(const QString& text);

// A string literal for a script inside an attribute: backslash, quotes and angle brackets as
// escapes, so the literal cannot end early.
QString ScriptString(const QString& text);

// The frequency class ("f1".."f10") of count c against the highest count M; "" for SizeMode::Same.
QString SizeClass(SizeMode mode, int c, int maxFrequency);

// The script of a word with a sound: sound("sounds/" + the value without its extension).
QString SoundScript(const QString& soundValue);

// The separator markup: a new paragraph for exactly CR or CR LF, otherwise the separator itself.
QString SeparatorMarkup(const QString& separator);

struct MarkupContext {
    Options options;
    QList<ColourRow> colours;
    int maxFrequency = 0;
};

// The element of word j; picture identifiers come from pictureCounter, which advances for every
// image emitted (zoom on or off).
QString WordElement(
    const WordRecords& records, int j, int frequency, const MarkupContext& context, int& pictureCounter);

// The style rule of one colour row for "[FILTERS]".
QString FilterRule(const ColourRow& row);

// Replaces "[COLUMNS]", "[BASE]", "[BODY]" and (when filters is non-null) "[FILTERS]" in one
// pass over the template, so text put in for one placeholder is never searched for another.
QString FillTemplate(
    const QString& page, const QString& columns, const QString& base, const QString& body, const QString* filters);

inline QString ParagraphStart() { return QStringLiteral("<p align='justify'>"); }

} // namespace Visual
