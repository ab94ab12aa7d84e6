#pragma once

// Rich text as an RTF file: Qt reads and writes HTML and Markdown, not RTF, so the visualiser
// writes the document's paragraphs and character runs itself.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace Visual {

// Bold, italic, point size, colour and font family of every run; one \par per paragraph.
// Characters are written as \uN with a Windows-1251 fallback, so any reader gets them right.
QByteArray DocumentToRtf(const QTextDocument& document);

// Through QSaveFile; false when the file could not be written.
bool SaveRtf(const QTextDocument& document, const QString& path);

} // namespace Visual
