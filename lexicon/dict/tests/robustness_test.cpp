// Garbage in every file a dictionary reads: loading succeeds or fails with its code, look-ups stay
// within their arrays (the sanitizer pass watches), and nothing throws.

#include "QVR_Dictionaries.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Bytes weighted towards the characters the parsers react to.
QByteArray garbage(std::mt19937& rng, int size)
{
    // TAB is listed twice to be drawn twice as often. About one byte in four comes from this
    // array, so a TAB turns up roughly once in 19 bytes and 6000 bytes hold some 300. The array is
    // not a string literal, so sizeof gives exactly its 10 entries.
    static const char special[] = { '\t', '\t', '\r', '\n', '-', '0', '7', '9', ' ', '\0' };
    QByteArray out;
    out.reserve(size);
    for (int i = 0; i < size; ++i) {
        const unsigned r = rng() % 4;
        out.append(r == 0 ? special[rng() % sizeof special] : char(rng() % 256));
    }
    return out;
}

// A plausible stem file with hostile numbers: negative, huge, missing, not numbers.
QByteArray hostileStems(std::mt19937& rng)
{
    // The % 9 below must match the number of entries. The list holds both limits of a 32-bit int
    // and a value that does not fit one.
    const char* numbers[] = { "0", "1", "-1", "-2147483648", "2147483647", "99999999999", "", "x", "3" };
    QStringList lines;
    for (int i = 0; i < 300; ++i) {
        QString line = S("СТ") + QString::number(i);
        const int fields = int(rng() % 5);
        for (int f = 0; f < fields; ++f)
            line += QLatin1Char('\t') + QString::fromLatin1(numbers[rng() % 9]);
        lines.append(line);
    }
    // Text order puts СТ10 before СТ2; a look-up by bisection relies on this order, not on that of
    // the numbers.
    lines.sort();
    return cp1251Lines(lines);
}

} // namespace

TEST(DictionaryRobustness, GarbageMorphologyNeverReadsOutOfBounds)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 6; ++round) {
        ScratchDir dir;
        // Even rounds take readable stems with bad numbers and odd rounds plain noise, so both
        // number handling and line splitting are exercised.
        dir.write(QStringLiteral("init_words.list"), round % 2 ? garbage(rng, 6000) : hostileStems(rng));
        dir.write(QStringLiteral("init_ends.list"), garbage(rng, 3000));
        dir.write(QStringLiteral("init_parts.list"), garbage(rng, 500));
        dir.write(QStringLiteral("init_pads.list"), garbage(rng, 20000));
        QVR_Word_Info dict;
        ASSERT_EQ(dict.Load(dir.path()), 0);
        QString forms[8];
        int parts[8];
        QString descriptions[8];
        for (const QString& key : std::as_const(dict.words.keys)) {
            // Tries the stem itself, the stem with an ending, and СТ1, which the even rounds
            // write. value() returns a default for an index that endings does not have, so the
            // draw up to 49 needs no bound check.
            for (const QString& word : { key, key + dict.endings.value(int(rng() % 50)), S("СТ1") }) {
                // The capacity passed must match the size of the three arrays above.
                const int n = dict.Find(word, 2, forms, parts, descriptions, 8);
                ASSERT_GE(n, 0);
                ASSERT_LE(n, 8);
                const int m = dict.GetAllForms(word, 2, forms, parts, descriptions, 8);
                ASSERT_GE(m, 0);
                ASSERT_LE(m, 8);
            }
        }
    }
}

TEST(DictionaryRobustness, GarbageListsSynonymsAndFilters)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 4; ++round) {
        ScratchDir dir;
        const QString file = dir.write(QStringLiteral("g.list"), garbage(rng, 8000));
        QVR_List valueKeys;
        ASSERT_EQ(valueKeys.Load(file, QStringLiteral("Value-Keys")), 0);
        QVR_List keyValue;
        ASSERT_EQ(keyValue.Load(file, QStringLiteral("Key-Value"), true, qvr::TextEncoding::Utf8), 0);
        QVR_Synonyms synonyms;
        ASSERT_EQ(synonyms.Load(file), 0);
        QVR_Antonyms antonyms;
        ASSERT_EQ(antonyms.Load(file), 0);
        QVR_Sieve sieve;
        sieve.AddFilter(file);
        ASSERT_EQ(sieve.Load(), 0);
        QString out[4];
        int first = -1;
        for (const QString& key : std::as_const(valueKeys.keys)) {
            for (int mode = 0; mode < 3; ++mode) {
                const int n = valueKeys.Find(key, mode, first);
                ASSERT_GE(n, 0);
                if (n > 0) {
                    ASSERT_GE(first, 0);
                    // The whole run must lie inside the list, not just its start: with count 10
                    // and first 8, n may be 2 at most.
                    ASSERT_LE(first + n, valueKeys.count);
                }
            }
            const QString words[] = { key, key };
            ASSERT_GE(keyValue.Find(words, 0, 2, first), 0);
            ASSERT_LE(synonyms.Find(key, out, 4), 4);
            ASSERT_LE(antonyms.Find(key, out, 4), 4);
            // Upper-cased because the sieve does not fold the case of a look-up word.
            ASSERT_GE(sieve.Find(key.toUpper(), 1, first), 0);
        }
        QVR_Text text;
        ASSERT_GE(text.Set(qvr::decodeWindows1251(garbage(rng, 4000))), 0);
        QVR_Word_Frequency frequency;
        frequency.Set(qvr::decodeWindows1251(garbage(rng, 4000)));
        EXPECT_TRUE(frequency.loaded);
    }
}
