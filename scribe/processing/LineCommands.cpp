/*
 * Stateless text transformations behind the line-oriented processing commands. Splitting starts
 * from one work string, while sorting, trimming and filtering take a list of lines, by value where
 * the copy itself can be altered and handed back. Word conversion walks a line once, cuts it at
 * delimiters and asks the morphology look-up about the pieces in between. Most text rules come
 * from the shared text core; blank trimming and the length sort key are built here.
 */
#include "LineCommands.h"

#include "Delimiters.h"
#include "QVR_TextCore.h"

#include <algorithm>
#include <climits>

namespace scribe {

namespace {

    // An empty or single-space answer counts as unknown, and the word then stays as typed.
    QString convertWord(const QString& word, InitialFormLookup& morphology)
    {
        const QString form = morphology.initialForm(word);
        if (form.isEmpty() || form == u" ")
            return word;
        return SetWordDecoration(form, GetWordDecoration(word));
    }

    bool isBlank(QChar c) { return c.unicode() <= 0x20; }

    QString withoutLeading(const QString& line)
    {
        qsizetype i = 0;
        while (i < line.size() && isBlank(line[i]))
            ++i;
        return i == 0 ? line : line.mid(i);
    }

    QString withoutTrailing(const QString& line)
    {
        qsizetype n = line.size();
        while (n > 0 && isBlank(line[n - 1]))
            --n;
        return n == line.size() ? line : line.left(n);
    }

} // namespace

QString lineToInitialForms(QStringView line, InitialFormLookup& morphology)
{
    QString out;
    out.reserve(line.size());
    // Start of the word being collected, or -1 between words; a word is converted only once its
    // end is known.
    qsizetype wordStart = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (isDelimiterChar(line[i])) {
            if (wordStart >= 0) {
                out += convertWord(line.mid(wordStart, i - wordStart).toString(), morphology);
                wordStart = -1;
            }
            out += line[i];
        } else if (wordStart < 0) {
            wordStart = i;
        }
    }
    // A word that runs to the end of the line meets no delimiter, so it is flushed here.
    if (wordStart >= 0)
        out += convertWord(line.mid(wordStart).toString(), morphology);
    return out;
}

QStringList allWordsToInitialForm(const QStringList& lines, InitialFormLookup& morphology)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines)
        out.append(lineToInitialForms(line, morphology));
    return out;
}

QStringList splitIntoSentences(const QString& work)
{
    QStringList list;
    SplitToSequences(SmartRemoveLineBreaks(work), list);
    return list;
}

QStringList splitIntoWords(const QString& work)
{
    QStringList list;
    SplitToWords(SmartRemoveLineBreaks(work), list);
    return list;
}

QStringList splitIntoSyllables(const QString& work)
{
    QStringList list;
    SplitToSlogs(work, list);
    return list;
}

QStringList sortAlphabetically(QStringList lines)
{
    // The list is this function's own copy, so sorting in place leaves the caller's lines alone.
    qSortI(lines.data(), int(lines.size()));
    return lines;
}

QStringList sortByLineLength(const QStringList& lines)
{
    QStringList keys;
    keys.reserve(lines.size());
    // The space padding makes text order follow numeric order: lengths 5 and 12 become "     5"
    // and "    12", and a space sorts before the digit 1. This holds up to 999999, the largest
    // number that fits six places.
    for (const QString& line : lines)
        keys.append(QString::asprintf("%6i", int(std::min<qsizetype>(line.size(), INT_MAX))) + u'\t' + line);
    qSortI(keys.data(), int(keys.size()));
    const QString tab(QLatin1Char('\t'));
    QStringList out;
    out.reserve(keys.size());
    for (const QString& key : keys)
        out.append(getEndFieldsFromString(1, key, tab));
    return out;
}

QStringList reverseOrder(QStringList lines)
{
    std::reverse(lines.begin(), lines.end());
    return lines;
}

QStringList trimLeading(QStringList lines)
{
    for (QString& line : lines)
        line = withoutLeading(line);
    return lines;
}

QStringList trimTrailing(QStringList lines)
{
    for (QString& line : lines)
        line = withoutTrailing(line);
    return lines;
}

QStringList trimBoth(QStringList lines)
{
    for (QString& line : lines)
        line = withoutTrailing(withoutLeading(line));
    return lines;
}

QStringList trimInsideLines(QStringList lines)
{
    for (QString& line : lines)
        line = TrimInside(line);
    return lines;
}

QStringList removeEmptyLines(const QStringList& lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines) {
        // Judged after trimming: a line of spaces only is as empty as one space.
        QString trimmed = TrimInside(line);
        // Lines that stay go out as TrimInside left them, not in their original spacing.
        if (!trimmed.isEmpty())
            out.append(std::move(trimmed));
    }
    return out;
}

} // namespace scribe
