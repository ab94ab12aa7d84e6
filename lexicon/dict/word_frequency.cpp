/*
 * Counts how often each word occurs in a text, ignoring case. Set upper-cases and sorts the words
 * so that equal ones become neighbours, then folds each run into one entry of two parallel arrays.
 * Find needs that order for its binary search.
 */
#include "QVR_Word_Frequency.h"

#include "QVR_TextCore.h"

QVR_Word_Frequency::QVR_Word_Frequency() = default;

QVR_Word_Frequency::~QVR_Word_Frequency()
{
    Clear();
    mostFrequent.clear();
}

void QVR_Word_Frequency::Clear()
{
    loaded = false;
    count = 0;
    words.clear();
    frequencies.clear();
}

void QVR_Word_Frequency::Set(const QString& text)
{
    Clear();
    maxFrequency = 0;
    mostFrequent.clear();
    if (text.isEmpty())
        return;
    QStringList all;
    SplitToWords(text, all);
    for (QString& word : all)
        word = word.toUpper();
    qSortI(all.data(), int(all.size()));
    for (const QString& word : std::as_const(all)) {
        if (!words.isEmpty() && words.constLast() == word) {
            int& f = frequencies.last();
            // Strictly greater, so a tie keeps the word that sorts first: in "b a b a", A reaches
            // 2 and B's later 2 does not replace it.
            if (++f > maxFrequency) {
                maxFrequency = f;
                mostFrequent = word;
            }
            continue;
        }
        words.append(word);
        frequencies.append(1);
        if (words.size() == 1) {
            maxFrequency = 1;
            mostFrequent = word;
        }
    }
    count = int(words.size());
    loaded = true;
}

int QVR_Word_Frequency::Find(const QString& word) const
{
    if (!loaded)
        return -1;
    if (count == 0)
        return 0;
    const QString key = word.toUpper();
    int c = key.compare(words.at(0));
    if (c == 0)
        return frequencies.at(0);
    if (c < 0)
        return 0;
    const int last = count - 1;
    c = key.compare(words.at(last));
    if (c == 0)
        return frequencies.at(last);
    if (c > 0)
        return 0;
    int low = 0;
    int high = last;
    // low and high always mark entries already compared and unequal to key, so once they are
    // adjacent the word is absent.
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        c = key.compare(words.at(mid));
        if (c == 0)
            return frequencies.at(mid);
        if (c > 0)
            low = mid;
        else
            high = mid;
    }
    return 0;
}
