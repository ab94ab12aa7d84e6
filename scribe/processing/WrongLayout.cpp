/*
 * Turns text typed in the wrong keyboard layout into the text meant, through a 256-entry table
 * indexed by Windows-1251 code. The table starts as the identity, then takes the two-way pairs,
 * then the one-way keys, and is built once on first use. fixWrongLayout encodes a line character
 * by character, maps each code and decodes the collected bytes at the end.
 */
#include "WrongLayout.h"

#include "QVR_StringList.h"

#include <QByteArray>

namespace scribe {

namespace {

    struct KeyPair {
        char latin;
        char16_t cyrillic;
    };

    // Lower-case letters and the unshifted punctuation keys; the capitals of the 26 letters follow.
    constexpr KeyPair kSwapped[] = {
        { 'q', u'й' },
        { 'w', u'ц' },
        { 'e', u'у' },
        { 'r', u'к' },
        { 't', u'е' },
        { 'y', u'н' },
        { 'u', u'г' },
        { 'i', u'ш' },
        { 'o', u'щ' },
        { 'p', u'з' },
        { 'a', u'ф' },
        { 's', u'ы' },
        { 'd', u'в' },
        { 'f', u'а' },
        { 'g', u'п' },
        { 'h', u'р' },
        { 'j', u'о' },
        { 'k', u'л' },
        { 'l', u'д' },
        { ';', u'ж' },
        { '\'', u'э' },
        { 'z', u'я' },
        { 'x', u'ч' },
        { 'c', u'с' },
        { 'v', u'м' },
        { 'b', u'и' },
        { 'n', u'т' },
        { 'm', u'ь' },
        { ',', u'б' },
        { '.', u'ю' },
        // Shifted punctuation keys carry the Cyrillic capitals.
        { '<', u'Б' },
        { '>', u'Ю' },
        { ':', u'Ж' },
        { '"', u'Э' },
    };

    // The cast hides the negative result that marks a character without a code, so pass only
    // characters Windows-1251 holds, as the table does.
    unsigned char cp(char16_t c) { return static_cast<unsigned char>(qvr::windows1251Byte(c)); }

    std::array<unsigned char, 256> makeTable()
    {
        std::array<unsigned char, 256> t {};
        // A code no later step touches maps to itself, which lets digits and spaces through
        // unchanged.
        for (int b = 0; b < 256; ++b)
            t[b] = static_cast<unsigned char>(b);
        for (const KeyPair& p : kSwapped) {
            const auto latin = static_cast<unsigned char>(p.latin);
            const unsigned char cyr = cp(p.cyrillic);
            t[latin] = cyr;
            t[cyr] = latin;
            // The row q/й also gives Q/Й here. Punctuation is left out because its shifted signs
            // have rows of their own: Б belongs to "<", not to a capital comma.
            if (latin >= 'a' && latin <= 'z') {
                const auto upperLatin = static_cast<unsigned char>(latin - 32);
                const unsigned char upperCyr = cp(QChar(p.cyrillic).toUpper().unicode());
                t[upperLatin] = upperCyr;
                t[upperCyr] = upperLatin;
            }
        }
        // Keys whose other-layout letter has no way back on the same key.
        t['['] = cp(u'х');
        t[cp(u'х')] = '[';
        // Both cases of the letter end at "[", while "[" gives only the small one, so Х sent
        // through twice comes back as х.
        t[cp(u'Х')] = '[';
        t[']'] = cp(u'ъ');
        t[cp(u'ъ')] = ']';
        t[cp(u'Ъ')] = ']';
        // Only this direction is set: ё and Ё keep their identity entries and stay as they are.
        t['`'] = cp(u'ё');
        t['~'] = cp(u'Ё');
        return t;
    }

} // namespace

const std::array<unsigned char, 256>& wrongLayoutTable()
{
    static const std::array<unsigned char, 256> table = makeTable();
    return table;
}

QString fixWrongLayout(QStringView line)
{
    const auto& table = wrongLayoutTable();
    QByteArray bytes;
    bytes.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < line.size() && QChar::isLowSurrogate(line[i + 1].unicode())) {
            // One character, however many units it takes: one "?".
            bytes.append('?');
            ++i;
            continue;
        }
        const int b = qvr::windows1251Byte(c);
        // A character without a code takes the entry of "?", which no row changes.
        bytes.append(char(table[b < 0 ? '?' : b]));
    }
    return qvr::decodeWindows1251(bytes);
}

} // namespace scribe
