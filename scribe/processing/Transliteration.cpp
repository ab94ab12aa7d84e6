/*
 * Converts text between Russian letters and a Latin spelling of them, driven by two constant
 * tables. Reading Latin needs patterns of up to three letters, so it scans by position and
 * consumes as much as the matched pattern covers; writing Latin replaces one character at a time.
 * Both directions look characters up in hash indexes that are built from the tables on first use
 * and shared by later calls. Characters without an entry are copied unchanged.
 */
#include "Transliteration.h"

#include <QHash>

namespace scribe {

namespace {

    // One spelling and the letter it stands for. Several spellings may give the same letter: "Jo"
    // and "Yo" both become Ё.
    struct Pattern {
        const char16_t* latin;
        const char16_t* russian;
    };

    // In the order they are tried.
    constexpr Pattern kLatinToRussian[] = {
        { u"Jo", u"Ё" },
        { u"jo", u"ё" },
        { u"Yo", u"Ё" },
        { u"yo", u"ё" },
        { u"Zh", u"Ж" },
        { u"zh", u"ж" },
        { u"Ch", u"Ч" },
        { u"ch", u"ч" },
        { u"Shh", u"Щ" },
        { u"shh", u"щ" },
        { u"Sh", u"Ш" },
        { u"sh", u"ш" },
        { u"Je", u"Э" },
        { u"je", u"э" },
        { u"Ju", u"Ю" },
        { u"ju", u"ю" },
        { u"Yu", u"Ю" },
        { u"yu", u"ю" },
        { u"Ja", u"Я" },
        { u"ja", u"я" },
        { u"Ya", u"Я" },
        { u"ya", u"я" },
        { u"a", u"а" },
        { u"A", u"А" },
        { u"b", u"б" },
        { u"B", u"Б" },
        { u"v", u"в" },
        { u"V", u"В" },
        { u"g", u"г" },
        { u"G", u"Г" },
        { u"d", u"д" },
        { u"D", u"Д" },
        { u"e", u"е" },
        { u"E", u"Е" },
        { u"z", u"з" },
        { u"Z", u"З" },
        { u"i", u"и" },
        { u"I", u"И" },
        { u"j", u"й" },
        { u"J", u"Й" },
        { u"k", u"к" },
        { u"K", u"К" },
        { u"l", u"л" },
        { u"L", u"Л" },
        { u"m", u"м" },
        { u"M", u"М" },
        { u"n", u"н" },
        { u"N", u"Н" },
        { u"o", u"о" },
        { u"O", u"О" },
        { u"p", u"п" },
        { u"P", u"П" },
        { u"r", u"р" },
        { u"R", u"Р" },
        { u"s", u"с" },
        { u"S", u"С" },
        { u"t", u"т" },
        { u"T", u"Т" },
        { u"u", u"у" },
        { u"U", u"У" },
        { u"f", u"ф" },
        { u"F", u"Ф" },
        { u"h", u"х" },
        { u"H", u"Х" },
        { u"x", u"х" },
        { u"X", u"Х" },
        { u"c", u"ц" },
        { u"C", u"Ц" },
        { u"#", u"ъ" },
        { u"y", u"ы" },
        { u"Y", u"Ы" },
        { u"'", u"ь" },
    };

    struct Letter {
        char16_t russian;
        const char16_t* latin;
    };

    // One spelling per letter, so where the reverse table accepts alternatives a single one is
    // written: Ё gives "Yo", not "Jo", and х gives "h", not "x". The capitals Ъ and Ь have no row
    // and therefore pass through as they are.
    constexpr Letter kRussianToLatin[] = {
        { u'Ё', u"Yo" },
        { u'ё', u"yo" },
        { u'Ж', u"Zh" },
        { u'ж', u"zh" },
        { u'Ч', u"Ch" },
        { u'ч', u"ch" },
        { u'Щ', u"Shh" },
        { u'щ', u"shh" },
        { u'Ш', u"Sh" },
        { u'ш', u"sh" },
        { u'Э', u"Je" },
        { u'э', u"je" },
        { u'Ю', u"Yu" },
        { u'ю', u"yu" },
        { u'Я', u"Ya" },
        { u'я', u"ya" },
        { u'а', u"a" },
        { u'А', u"A" },
        { u'б', u"b" },
        { u'Б', u"B" },
        { u'в', u"v" },
        { u'В', u"V" },
        { u'г', u"g" },
        { u'Г', u"G" },
        { u'д', u"d" },
        { u'Д', u"D" },
        { u'е', u"e" },
        { u'Е', u"E" },
        { u'з', u"z" },
        { u'З', u"Z" },
        { u'и', u"i" },
        { u'И', u"I" },
        { u'й', u"j" },
        { u'Й', u"J" },
        { u'к', u"k" },
        { u'К', u"K" },
        { u'л', u"l" },
        { u'Л', u"L" },
        { u'м', u"m" },
        { u'М', u"M" },
        { u'н', u"n" },
        { u'Н', u"N" },
        { u'о', u"o" },
        { u'О', u"O" },
        { u'п', u"p" },
        { u'П', u"P" },
        { u'р', u"r" },
        { u'Р', u"R" },
        { u'с', u"s" },
        { u'С', u"S" },
        { u'т', u"t" },
        { u'Т', u"T" },
        { u'у', u"u" },
        { u'У', u"U" },
        { u'ф', u"f" },
        { u'Ф', u"F" },
        { u'х', u"h" },
        { u'Х', u"H" },
        { u'ц', u"c" },
        { u'Ц', u"C" },
        { u'ъ', u"#" },
        { u'ы', u"y" },
        { u'Ы', u"Y" },
        { u'ь', u"'" },
    };

    // Patterns grouped by their first character, each group kept in table order: trying only the
    // group of the current character tries the same patterns in the same order as the full table.
    struct LatinIndex {
        // The pointers refer to elements of the constant table, which lives as long as the
        // program, so the index owns no patterns.
        QHash<char16_t, QList<const Pattern*>> byFirst;
        LatinIndex()
        {
            // Appending in table order is what keeps "Shh" ahead of "Sh" and "Sh" ahead of "S"
            // within the group of S.
            for (const Pattern& p : kLatinToRussian)
                byFirst[p.latin[0]].append(&p);
        }
    };

    const LatinIndex& latinIndex()
    {
        static const LatinIndex index;
        return index;
    }

    const QHash<char16_t, QStringView>& russianIndex()
    {
        // Built once by the lambda. The views point at string literals, so they remain valid
        // without copying the text.
        static const QHash<char16_t, QStringView> index = [] {
            QHash<char16_t, QStringView> h;
            for (const Letter& l : kRussianToLatin)
                h.insert(l.russian, QStringView(l.latin));
            return h;
        }();
        return index;
    }

} // namespace

QString latinToRussian(QStringView line)
{
    const auto& index = latinIndex().byFirst;
    QString out;
    out.reserve(line.size());
    qsizetype i = 0;
    while (i < line.size()) {
        const auto group = index.constFind(line[i].unicode());
        bool matched = false;
        if (group != index.constEnd()) {
            // The first match wins, so a longer pattern has to stand before its own prefixes in
            // the table. For "shch" the group of s tries "shh", which fails, then "sh", which
            // gives ш; the scan moves on by two and "ch" gives ч. Letter case must match exactly,
            // so "SH" falls through to the single letters and becomes СХ.
            for (const Pattern* p : *group) {
                const QStringView latin(p->latin);
                // Near the end of the line the rest may be shorter than the pattern; startsWith is
                // then false and a shorter pattern gets its turn.
                if (line.mid(i).startsWith(latin)) {
                    out += QStringView(p->russian);
                    i += latin.size();
                    matched = true;
                    break;
                }
            }
        }
        // Advancing by one here guarantees progress, since a matched pattern has already moved the
        // position by its own length.
        if (!matched)
            out += line[i++];
    }
    return out;
}

QString russianToLatin(QStringView line)
{
    const auto& index = russianIndex();
    QString out;
    // The extra quarter is only an estimate for letters that turn into two or three characters;
    // the string still grows if the text needs more.
    out.reserve(line.size() + line.size() / 4);
    for (QChar c : line) {
        const auto it = index.constFind(c.unicode());
        // The result does not always convert back to the same text: "сх" is written "sh", which
        // reads as ш, and "йо" is written "jo", which reads as ё.
        if (it != index.constEnd())
            out += *it;
        else
            out += c;
    }
    return out;
}

} // namespace scribe
