/*
 * Turns word records into HTML spans and puts finished text into the page template. For each word
 * it gathers classes, an optional picture, a sound script and a tooltip according to the options,
 * then joins them in a fixed order. Escaping goes from the inside out: a value is first made a
 * script literal where it needs to be, then an attribute value in single quotes. Attributes built
 * here must therefore keep single quotes as their delimiters, because double quotes pass through
 * unescaped.
 */
#include "HtmlMarkup.h"

#include "frame/Paths.h"

namespace Visual {

namespace {

    // The first pass only looks for a character to replace, so ordinary words, the common case,
    // cost no new string. A single quote matters only inside attributes and stays as it is in text
    // content.
    QString escape(const QString& text, bool singleQuote)
    {
        bool plain = true;
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u == u'&' || u == u'<' || u == u'>' || (singleQuote && u == u'\'')) {
                plain = false;
                break;
            }
        }
        if (plain)
            return text; // shared, not copied
        QString out;
        out.reserve(text.size() + 8);
        for (QChar c : text) {
            switch (c.unicode()) {
            case u'&':
                out += QStringLiteral("&amp;");
                break;
            case u'<':
                out += QStringLiteral("&lt;");
                break;
            case u'>':
                out += QStringLiteral("&gt;");
                break;
            case u'\'':
                if (singleQuote)
                    out += QStringLiteral("&#39;");
                else
                    out += c;
                break;
            default:
                out += c;
            }
        }
        return out;
    }

} // namespace

QString HtmlEscape(const QString& text) { return escape(text, false); }

QString AttributeEscape(const QString& text) { return escape(text, true); }

QString ScriptString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'"' || u == u'\'' || u == u'<' || u == u'>' || u == u'&' || u < 0x20 || u == 0x2028
            || u == 0x2029)
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    out += QLatin1Char('"');
    return out;
}

QString SizeClass(SizeMode mode, int c, int m)
{
    if (mode == SizeMode::Same)
        return QString();
    // The limits use integer division and are tried from the lowest up. With m = 1000, a count of
    // 5 is below 7 (1000/128) and gives 3, 100 is below 125 (1000/8) and gives 7, and 500 is not
    // below 500 and gives 10. With a small m the middle steps vanish: for m = 4, a count of 3 goes
    // straight to 10. Counts up to 2 never depend on m.
    int step; // 1..10, growing with the count
    if (c <= 1)
        step = 1;
    else if (c == 2)
        step = 2;
    else if (c < m / 128)
        step = 3;
    else if (c < m / 64)
        step = 4;
    else if (c < m / 32)
        step = 5;
    else if (c < m / 16)
        step = 6;
    else if (c < m / 8)
        step = 7;
    else if (c < m / 4)
        step = 8;
    else if (c < m / 2)
        step = 9;
    else
        step = 10;
    // Mirrors the scale, so step 1 becomes 10 and step 10 becomes 1.
    if (mode == SizeMode::SmallerWhenFrequent)
        step = 11 - step;
    return QStringLiteral("f") + QString::number(step);
}

QString SoundScript(const QString& soundValue)
{
    // The result is plain script text; WordElement still has to escape it for the attribute.
    QString path = QStringLiteral("sounds/") + Frame::FileNameWithoutExtension(soundValue);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QStringLiteral("sound(") + ScriptString(path) + QStringLiteral(");");
}

QString SeparatorMarkup(const QString& separator)
{
    // The whole separator must match, so two line ends in a row, or a line end with a blank, go
    // out as ordinary text.
    if (separator == QStringLiteral("\r") || separator == QStringLiteral("\r\n"))
        return QStringLiteral("\n") + ParagraphStart();
    return HtmlEscape(separator);
}

namespace {

    // A file name from a list as a relative address: the characters that would end the path part
    // of an address are percent-encoded.
    QString relativeAddress(const QString& folder, const QString& value)
    {
        QString path = value;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The percent sign has to go first: done later, it would encode the new signs again and
        // turn "%23" into "%2523".
        path.replace(QLatin1Char('%'), QStringLiteral("%25"));
        path.replace(QLatin1Char('#'), QStringLiteral("%23"));
        path.replace(QLatin1Char('?'), QStringLiteral("%3F"));
        return AttributeEscape(folder + path);
    }

} // namespace

QString WordElement(const WordRecords& r, int j, int frequency, const MarkupContext& context, int& pictureCounter)
{
    const Options& o = context.options;
    // Each class is added with a blank after it; the last blank is trimmed when the element is put
    // together.
    QString classes;
    QString image;
    QString script;
    QString title;
    if (o.partsOfSpeech) {
        // Codes 2, 8 and 9 share one class, and a code not listed adds none.
        switch (r.partCodes.at(j)) {
        case 1:
            classes += QStringLiteral("pn ");
            break;
        case 2:
        case 8:
        case 9:
            classes += QStringLiteral("pa ");
            break;
        case 3:
            classes += QStringLiteral("pv ");
            break;
        default:
            break;
        }
    }
    if (o.sizes != SizeMode::Same)
        classes += SizeClass(o.sizes, frequency, context.maxFrequency) + QLatin1Char(' ');
    if (o.pictures && !r.picture.at(j).isEmpty()) {
        classes += QStringLiteral("pic_word ");
        image = QStringLiteral("<img src='") + relativeAddress(QStringLiteral("pictures/"), r.picture.at(j))
            + QStringLiteral("' height=30 class='pic_img'");
        if (o.zoom) {
            // The counter belongs to the caller, so identifiers stay distinct across calls as long
            // as the same counter is passed on.
            const QString id = QStringLiteral("pic") + QString::number(pictureCounter);
            // Escaped twice because the identifier is a script literal within an attribute; the
            // mouse handlers must name exactly the id written here.
            const QString argument = AttributeEscape(ScriptString(id));
            image += QStringLiteral(" id='") + id + QStringLiteral("' onmouseover='show_big(") + argument
                + QStringLiteral(")' onmouseout='show_small(") + argument + QStringLiteral(")'");
        }
        image += QLatin1Char('>');
        ++pictureCounter;
    }
    if (o.sounds && !r.sound.at(j).isEmpty()) {
        classes += QStringLiteral("a ");
        script = SoundScript(r.sound.at(j));
    }
    // A word with both a sound and a tooltip gets class "a" twice, which HTML treats as one.
    if ((o.abbreviationTips || o.englishToRussianTips || o.russianToEnglishTips) && !r.tooltip.at(j).isEmpty()) {
        classes += QStringLiteral("a ");
        title = QStringLiteral(" title='") + AttributeEscape(r.tooltip.at(j)) + QLatin1Char('\'');
    }
    if (o.topics && !r.topic.at(j).isEmpty())
        classes += TopicClass(context.colours, r.topic.at(j)) + QLatin1Char(' ');

    QString element = QStringLiteral("<span class='") + classes.trimmed() + QLatin1Char('\'');
    if (!script.isEmpty())
        element += QStringLiteral(" onmouseover='") + AttributeEscape(script) + QLatin1Char('\'');
    element += title;
    element += QLatin1Char('>');
    element += image;
    // The reader sees the word as it stood in the text; base forms serve only for look-ups and
    // counts.
    element += HtmlEscape(r.words.at(j));
    element += QStringLiteral("</span>");
    element += SeparatorMarkup(r.separators.at(j));
    element += QLatin1Char('\n');
    return element;
}

QString FilterRule(const ColourRow& row)
{
    // The class name is built by LoadColourTable from the row number, but the colour comes from
    // the file and is therefore reduced to its hexadecimal digits.
    return QLatin1Char('.') + row.className
        + QStringLiteral(" { border-radius: 3px; -webkit-border-radius: 3px; "
                         "behavior:url(border-radius.htc); border: 1px solid black; padding: 2px; "
                         "background-color: #")
        + CssColourDigits(row.colour) + QStringLiteral("; }\n");
}

QString FillTemplate(
    const QString& page, const QString& columns, const QString& base, const QString& body, const QString* filters)
{
    struct Placeholder {
        QString name;
        const QString* value;
    };
    // Holds pointers to the arguments, so a long body is not copied here; a null value leaves its
    // placeholder in the page as written.
    const Placeholder placeholders[] = {
        { QStringLiteral("[COLUMNS]"), &columns },
        { QStringLiteral("[BASE]"), &base },
        { QStringLiteral("[BODY]"), &body },
        { QStringLiteral("[FILTERS]"), filters },
    };
    QString out;
    out.reserve(page.size() + body.size() + 1024);
    qsizetype i = 0;
    while (i < page.size()) {
        const qsizetype open = page.indexOf(QLatin1Char('['), i);
        if (open < 0)
            break;
        out += QStringView(page).mid(i, open - i);
        bool replaced = false;
        for (const Placeholder& p : placeholders) {
            if (p.value && QStringView(page).mid(open).startsWith(p.name)) {
                out += *p.value;
                i = open + p.name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // An unknown bracket is copied alone and the search goes on right behind it, so
            // "[[BASE]" still has its placeholder replaced.
            out += QLatin1Char('[');
            i = open + 1;
        }
    }
    if (i < page.size())
        out += QStringView(page).mid(i);
    return out;
}

} // namespace Visual
