#pragma once

// Cutting a text into word records and giving each its base form: the stages both renderings share.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QVR_Word_Frequency;
class QVR_Word_Info;

namespace Visual {

// Receives progress on the 0..1000 scale; may be empty.
using Progress = std::function<void(int)>;

// Per-word arrays, all of size n.
struct WordRecords {
    QStringList words; // as they stand in the text
    QStringList separators; // delimiters after the word, up to the next one
    QList<int> positions; // first character in a rich-text control (CR LF counted as one)
    QList<int> lengths;
    QStringList baseForms;
    QList<int> partCodes; // 0 when the morphology does not know the word
    QStringList picture, sound, link, tooltip, topic;

    int size() const { return int(words.size()); }
};

// isDelimeter of one UTF-16 unit, looked up in a table built once from the library's function.
bool IsDelimiterUnit(char16_t c);

// Step 1: words are counted where a word character follows a delimiter or the start of the text.
// Progress i * 100 / (L + 1).
int CountWords(const QString& text, const Progress& progress);

// Step 2: fills words, separators, positions and lengths; delimiters before the first word are
// dropped. Progress 100 + i * 200 / (L + 1).
void SplitWords(const QString& text, int n, WordRecords& records, const Progress& progress);

// Step 3: base form and part code of every word, and all base forms joined (each followed by one
// blank) for the frequency table. Progress 300 + j * 100 / (n + 1).
QString FindBaseForms(WordRecords& records, const QVR_Word_Info& wordInfo, const Progress& progress);

// Steps 1 to 3 as both renderings run them, then the frequency table of the base forms (only
// when countFrequencies: the font sizes follow it) and progress 450. Returns the word count of
// step 1.
int PrepareWords(const QString& text, const QVR_Word_Info& wordInfo, bool countFrequencies,
    QVR_Word_Frequency& frequency, const Progress& progress, WordRecords& records);

// Progress is reported every L / 20 + 1 characters and every n / 100 + 1 words.
inline bool CharacterReportDue(qsizetype i, qsizetype length) { return i % (length / 20 + 1) == 0; }
inline bool WordReportDue(int j, int n) { return j % (n / 100 + 1) == 0; }

// Text widgets hold LF; the renderings count and split the CR LF form of a text.
QString ToCrLf(const QString& text);
QString ToLf(const QString& text);

} // namespace Visual
