#pragma once

// The colour table of the topic dictionaries, read from "teamfilter.list" of the data directory:
// one row per line that holds a TAB, matched to filter numbers by row position.

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace Visual {

struct ColourRow {
    QString name; // field 0 of the line
    QString colour; // field 1: hexadecimal RGB digits as written
    QString className; // "tf" + (row + 1)
};

// nullopt when the file does not exist.
std::optional<QList<ColourRow>> LoadColourTable(const QString& dataDirectory);

// The class of row t, "tf0" when the table has no such row; t is the stored filter number.
QString TopicClass(const QList<ColourRow>& table, const QString& filterNumber);

// The colour digits fit for a style sheet: anything but a hexadecimal digit is dropped, so a
// list line cannot end the style rule or the style element.
QString CssColourDigits(const QString& colour);

// Field 1 read as a hexadecimal number (either case; any other character counts as the digit 0).
quint32 ParseColourNumber(const QString& colour);

// A colour number as the rich-text rendering uses it: 0x00BBGGRR, so "FF0000" gives blue.
QColor ColourFromReference(quint32 reference);

} // namespace Visual
