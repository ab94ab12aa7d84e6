/*
 * Renders a text as an HTML page: words are prepared and annotated, each becomes an element of the
 * body, and the body is put into a template from the data directory. The steps share the word
 * records and the frequency table, and their order matters because each reads what earlier ones
 * filled in. A missing colour file only switches topics off, while an unreadable template ends the
 * run with the body alone. The page is written in the encoding detected for the template.
 */
#include "HtmlRender.h"

#include "Annotations.h"
#include "HtmlMarkup.h"
#include "QVR_Lexicon.h"
#include "QVR_StringList.h"
#include "QVR_Word_Frequency.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace Visual {

namespace {

    // Counted in UTF-16 units and checked after a word is added, so a chunk can exceed it by one
    // element.
    constexpr qsizetype kChunkLimit = 100000;

    // A page kept in the single-byte code page would lose every character the page has no byte for;
    // a character reference keeps it.
    QByteArray encodeWindows1251Page(const QString& page)
    {
        QString safe;
        safe.reserve(page.size());
        for (qsizetype i = 0; i < page.size(); ++i) {
            const QChar c = page.at(i);
            if (qvr::windows1251Byte(c.unicode()) >= 0) {
                safe += c;
                continue;
            }
            char32_t code = c.unicode();
            // A surrogate pair becomes one reference: D83D DE00 gives "&#128512;". The extra step
            // over the second half keeps it from being written again.
            if (c.isHighSurrogate() && i + 1 < page.size() && page.at(i + 1).isLowSurrogate()) {
                code = QChar::surrogateToUcs4(c, page.at(i + 1));
                ++i;
            }
            safe += QStringLiteral("&#") + QString::number(quint32(code)) + QLatin1Char(';');
        }
        return qvr::encodeWindows1251(safe);
    }

    bool writePage(const QString& page, const QString& outputPath, qvr::TextEncoding encoding, bool byteOrderMark)
    {
        QDir().mkpath(QFileInfo(outputPath).absolutePath());
        // Saved as lines, as the template's lines came: CR LF after each.
        QString lines = qvr::splitLines(page).join(QStringLiteral("\r\n"));
        // The join puts line ends only between lines, so the last one needs its own.
        lines += QStringLiteral("\r\n");
        QByteArray bytes;
        if (encoding == qvr::TextEncoding::Windows1251)
            bytes = encodeWindows1251Page(lines);
        else
            bytes = qvr::encodeText(lines, encoding, byteOrderMark);
        // QSaveFile replaces the target only at commit, so a failed write leaves an earlier page
        // intact, and commit reports the failure.
        QSaveFile file(outputPath);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(bytes);
        return file.commit();
    }

} // namespace

QString HtmlOutputPath() { return QDir::tempPath() + QStringLiteral("/QVR_Hub/temp.html"); }

QString BuildBody(const WordRecords& records, const QVR_Word_Frequency* frequency, const MarkupContext& context,
    int& pictureCounter, const Progress& progress)
{
    const int n = records.size();
    QString body = ParagraphStart();
    QString chunk;
    chunk.reserve(kChunkLimit + 4096);
    for (int j = 0; j < n; ++j) {
        if (progress && WordReportDue(j, n))
            progress(900 + j * 100 / (n + 1));
        // Counting by base form gives all forms of a word the same size.
        const int c
            = frequency && context.options.sizes != SizeMode::Same ? frequency->Find(records.baseForms.at(j)) : 0;
        chunk += WordElement(records, j, c, context, pictureCounter);
        if (chunk.size() > kChunkLimit) {
            body += chunk;
            chunk.clear();
        }
    }
    body += chunk;
    return body;
}

HtmlResult RenderHtml(const QString& text, const QVR_Lexicon& lexicon, const QString& dataDirectory, Options& options,
    QVR_Word_Frequency& frequency, int& pictureCounter, const RunHooks& hooks, const QString& outputPath)
{
    HtmlResult result;
    WordRecords records;
    PrepareWords(text, lexicon.wordInfo, options.sizes != SizeMode::Same, frequency, hooks.progress, records);

    MarkupContext context;
    if (options.topics) {
        if (auto table = LoadColourTable(dataDirectory)) {
            context.colours = *table;
            if (hooks.colourTable)
                hooks.colourTable(context.colours);
        } else {
            // The options belong to the caller, who sees this change too. It has to come before
            // Annotate, which then skips the topic look-ups.
            options.topics = false;
            if (hooks.colourFileMissing)
                hooks.colourFileMissing();
        }
    }

    Annotate(records, lexicon, options, false, hooks.progress);

    // Copied only now, so that the context carries the topic setting as the colour table left it.
    context.options = options;
    context.maxFrequency = frequency.maxFrequency;
    result.body = BuildBody(
        records, options.sizes != SizeMode::Same ? &frequency : nullptr, context, pictureCounter, hooks.progress);
    // The body holds all that is needed from here on, so the word lists are released before the
    // page is assembled.
    records = WordRecords();

    QFile templateFile(dataDirectory + QStringLiteral("/visual.html"));
    if (!templateFile.open(QIODevice::ReadOnly))
        return result;
    const QByteArray templateBytes = templateFile.readAll();
    templateFile.close();
    result.templateRead = true;
    qvr::TextEncoding encoding = qvr::TextEncoding::Detect;
    int markLength = 0;
    const bool byteOrderMark = qvr::detectByteOrderMark(templateBytes, &markLength) != qvr::TextEncoding::Detect;
    const QString templateText = qvr::decodeText(templateBytes, qvr::TextEncoding::Detect, &encoding);

    QString filters;
    for (const ColourRow& row : std::as_const(context.colours))
        filters += FilterRule(row);
    // The page finds pictures and sounds relative to the data directory.
    const QString base
        = AttributeEscape(QUrl::fromLocalFile(dataDirectory + QLatin1Char('/')).toString(QUrl::FullyEncoded));
    // Columns are held to 1..5: 0 gives 1 and 9 gives 5.
    result.page = FillTemplate(templateText, QString::number(qBound(1, options.columns, 5)), base, result.body,
        options.topics ? &filters : nullptr);
    // With an empty path the page is only returned, not saved.
    if (!outputPath.isEmpty())
        result.written = writePage(result.page, outputPath, encoding, byteOrderMark);
    return result;
}

} // namespace Visual
