/*
 * Writes a QTextDocument out as RTF. The body is built first, because the font and colour tables
 * fill up as fragments refer to them; the header with the finished tables is then put in front.
 * Each fragment becomes a brace group of its own, so its formatting ends with it.
 */
#include "RtfWriter.h"

#include "QVR_StringList.h"

#include <QColor>
#include <QList>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace Visual {

namespace {

    // Entries are only appended, so a number already written into the body stays valid.
    struct Tables {
        QStringList fonts;
        QList<QRgb> colours; // index + 1 is the \cf number; 0 is the reader's automatic colour

        int font(const QString& family)
        {
            qsizetype i = fonts.indexOf(family);
            if (i < 0) {
                fonts.append(family);
                i = fonts.size() - 1;
            }
            return int(i);
        }
        int colour(const QColor& c)
        {
            qsizetype i = colours.indexOf(c.rgb());
            if (i < 0) {
                colours.append(c.rgb());
                i = colours.size() - 1;
            }
            return int(i) + 1;
        }
    };

    void appendText(QByteArray& out, const QString& text)
    {
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u == u'\\' || u == u'{' || u == u'}') {
                out += '\\';
                out += char(u);
            } else if (u == u'\t') {
                // The space ends the control word and is not shown by the reader.
                out += "\\tab ";
            } else if (u == QChar::LineSeparator) {
                out += "\\line ";
            } else if (u >= 0x20 && u < 0x80) {
                out += char(u);
            } else if (u < 0x20) {
                // Other control characters are dropped.
                continue;
            } else {
                // \uc1 : one fallback byte follows each \u.
                out += "\\u" + QByteArray::number(int(qint16(u))) + ' ';
                const int b = qvr::windows1251Byte(u);
                if (b >= 0x80)
                    out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
                else
                    out += '?';
            }
        }
    }

    QByteArray escapeName(const QString& name)
    {
        QByteArray out;
        appendText(out, name);
        return out;
    }

} // namespace

QByteArray DocumentToRtf(const QTextDocument& document)
{
    Tables tables;
    const QFont base = document.defaultFont();
    // Registered first so that the default family gets index 0, the font \deff0 names.
    tables.font(base.family());
    // A font sized in pixels reports a point size of -1; 10 points stand in for it.
    const double basePoints = base.pointSizeF() > 0 ? base.pointSizeF() : 10.0;

    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            const QString family
                = f.hasProperty(QTextFormat::FontFamilies) && !f.fontFamilies().toStringList().isEmpty()
                ? f.fontFamilies().toStringList().constFirst()
                : base.family();
            const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : basePoints;
            body += "{\\f" + QByteArray::number(tables.font(family));
            // \fs counts half points, so 10.5 points become \fs21.
            body += "\\fs" + QByteArray::number(qRound(points * 2));
            if (f.fontWeight() >= QFont::Bold)
                body += "\\b";
            if (f.fontItalic())
                body += "\\i";
            // Without a foreground brush no \cf is written and the text keeps the reader's
            // automatic colour.
            if (f.foreground().style() != Qt::NoBrush)
                body += "\\cf" + QByteArray::number(tables.colour(f.foreground().color()));
            // Ends the last control word; otherwise text starting with a digit would be read as
            // part of its number.
            body += ' ';
            appendText(body, fragment.text());
            body += '}';
        }
        // Separates paragraphs, so none follows the last one.
        if (block.next().isValid())
            body += "\\par\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < tables.fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 " + escapeName(tables.fonts.at(i)) + ";}";
    // The lone semicolon is entry 0, the automatic colour, which is why Tables::colour numbers
    // from 1.
    out += "}\n{\\colortbl ;";
    for (QRgb c : std::as_const(tables.colours))
        out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue"
            + QByteArray::number(qBlue(c)) + ';';
    out += "}\n\\pard\\plain ";
    out += body;
    out += "\n}\n";
    return out;
}

bool SaveRtf(const QTextDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An error here is remembered by QSaveFile and makes commit() return false, leaving an
    // existing file at the path as it was.
    file.write(DocumentToRtf(document));
    return file.commit();
}

} // namespace Visual
