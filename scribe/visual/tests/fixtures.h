#pragma once

// A data directory for the visualiser tests: the sample lists of data/, the page template and
// colour file written for the suite, and a real picture.

#include <QString>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <memory>

class QVR_Lexicon;
class QTextDocument;

namespace VisualTest {

QString SourceData();

struct DataDirectory {
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    // Replaces a list file (UTF-8 text written as Windows-1251 with CR LF).
    void writeList(const QString& name, const QString& text) const;
    void remove(const QString& name) const;
};

// Copies every file of data/ (teamfilter/ included) and adds pictures/кошка.jpg (80 × 60).
std::unique_ptr<DataDirectory> MakeDataDirectory();

std::unique_ptr<QVR_Lexicon> LoadLexicon(const QString& directory);

QString ReadUtf8(const QString& path);

// The character format of the character at position p.
QTextCharFormat FormatAt(const QTextDocument& document, int p);

} // namespace VisualTest
