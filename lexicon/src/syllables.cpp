/*
 * Splits a text into syllables by spelling alone: SplitToSlogs cuts it into words at delimiters,
 * and splitWord cuts each word between neighbouring vowels. The distance between two vowels, and a
 * soft or hard sign among the consonants there, decide where the cut falls. Syllables of
 * successive words follow one another in the list with nothing to mark the word boundary.
 */
#include "QVR_TextCore.h"
#include "char_table.h"

#include <vector>

using namespace qvr::detail;

namespace {

bool isVowel(char16_t c)
{
    switch (c) {
    case u'а':
    case u'я':
    case u'о':
    case u'ё':
    case u'е':
    case u'э':
    case u'у':
    case u'ю':
    case u'и':
    case u'ы':
    case u'А':
    case u'Я':
    case u'О':
    case u'Ё':
    case u'Е':
    case u'Э':
    case u'У':
    case u'Ю':
    case u'И':
    case u'Ы':
        return true;
    default:
        return false;
    }
}

bool isSign(char16_t c) { return c == u'ь' || c == u'Ь' || c == u'ъ' || c == u'Ъ'; }

// Splits one word (start, length within text) into syllables. vowels is scratch space kept
// between words so that long texts do not allocate per word.
void splitWord(const QString& text, qsizetype start, qsizetype len, std::vector<qsizetype>& vowels, QStringList& list)
{
    const QChar* w = text.constData() + start;
    vowels.clear();
    for (qsizetype i = 0; i < len; ++i) {
        if (isVowel(w[i].unicode()))
            vowels.push_back(i + 1);
    }
    // With no vowel or just one there is nothing to cut between, so the word stays whole.
    if (vowels.size() < 2) {
        list.append(text.mid(start, len));
        return;
    }
    // Positions are 1-based within the word, as the rules are stated.
    auto signAt = [&](qsizetype pos) { return isSign(w[pos - 1].unicode()); };
    qsizetype from = 1;
    for (size_t k = 0; k + 1 < vowels.size(); ++k) {
        const qsizetype v = vowels[k];
        const qsizetype d = vowels[k + 1] - v;
        qsizetype end;
        // d - 1 letters lie between the two vowels, so signAt looks no further than the letter
        // before the next vowel. "молоко" has d = 2 and gives мо-ло-ко; "лампа" has d = 3 and
        // gives лам-па; in "коньяк" the sign at v + 2 stays with the left part: конь-як.
        switch (d) {
        case 1:
        case 2:
            end = v;
            break;
        case 3:
            end = signAt(v + 2) ? v + 2 : v + 1;
            break;
        case 4:
            end = signAt(v + 3) ? v + 3 : v + 2;
            break;
        case 5:
            end = signAt(v + 4) ? v + 4 : signAt(v + 3) ? v + 3 : v + 2;
            break;
        case 6:
            end = signAt(v + 5) ? v + 5 : signAt(v + 4) ? v + 4 : v + 3;
            break;
        default:
            end = v + 3;
            break;
        }
        list.append(text.mid(start + from - 1, end - from + 1));
        from = end + 1;
    }
    // The last syllable takes whatever remains, so the pieces joined together give the word again.
    list.append(text.mid(start + from - 1, len - from + 1));
}

} // namespace

int SplitToSlogs(const QString& text, QStringList& list)
{
    list.clear();
    std::vector<qsizetype> vowels;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && isDelimiterUnit(text.at(i)))
            ++i;
        const qsizetype start = i;
        while (i < n && !isDelimiterUnit(text.at(i)))
            ++i;
        if (i > start)
            splitWord(text, start, i - start, vowels, list);
    }
    return int(list.size());
}
