/*
 * Tests the class that loads keyed text files and looks entries up by bisection. The tests write
 * small files into a scratch directory, load them as Value-Keys or Key-Value, and check the
 * parallel arrays of keys, values and word counts that result. A look-up returns how many entries
 * match and passes back the index of the first, which Get then turns into a value. The result -1
 * stands for a list that is not loaded, 0 for a loaded list without a match.
 */
#include "QVR_List.h"
#include "QVR_StringList.h"
#include "QVR_TextCore.h"
#include "fixtures.h"

#include <QFile>
#include <gtest/gtest.h>

#include <iterator>
#include <random>

namespace {

// Uses EXPECT_EQ because ASSERT_EQ needs a function returning void, so after a failed load the
// list is still returned. The unknown-format test opens t.list again by name, so the two must
// change together.
QVR_List loadList(const ScratchDir& dir, const QStringList& lines, const char* format, bool sort = true)
{
    QVR_List list;
    EXPECT_EQ(list.Load(dir.writeLines(QStringLiteral("t.list"), lines), QString::fromLatin1(format), sort), 0);
    return list;
}

} // namespace

TEST(ListLoad, ValueKeysLineGivesOneUpperCaseEntryPerKey)
{
    ScratchDir dir;
    QVR_List list = loadList(dir, { S("кошка.jpg\tкошка\tкот\tкотёнок") }, "Value-Keys");
    ASSERT_TRUE(list.loaded);
    ASSERT_EQ(list.count, 3);
    // TAB sorts below every letter, so КОТ precedes КОТЁНОК.
    EXPECT_EQ(list.keys, (QStringList { S("КОТ"), S("КОТЁНОК"), S("КОШКА") }));
    EXPECT_EQ(list.values, QStringList(3, S("кошка.jpg")));
    int first = -1;
    // Value-Keys upper-cases the stored keys, but Find does not fold its argument, so кот misses
    // and КОТ hits.
    EXPECT_EQ(list.Find(S("кот"), 0, first), 0);
    EXPECT_EQ(list.Find(S("КОТ"), 0, first), 1);
    EXPECT_EQ(first, 0);
}

TEST(ListLoad, KeyValueKeepsFurtherTabsInTheValue)
{
    ScratchDir dir;
    // The line is split at its first TAB alone. Unlike Value-Keys, this format also keeps the case
    // of the key.
    QVR_List list = loadList(dir, { S("стол\ttable\tdesk") }, "Key-Value");
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.keys[0], S("стол"));
    EXPECT_EQ(list.Get(0), S("table\tdesk"));
}

TEST(ListLoad, EqualKeysAreAdjacentAndOrderedByValue)
{
    ScratchDir dir;
    QVR_List list = loadList(dir, { S("лук\tonion"), S("дом\thouse"), S("лук\tbow") }, "Key-Value");
    int first = -1;
    // Find returns the length of the run, 2, and its start. Within the run bow comes before onion,
    // although the file has them the other way round.
    ASSERT_EQ(list.Find(S("лук"), 0, first), 2);
    EXPECT_EQ(list.Get(first), S("bow"));
    EXPECT_EQ(list.Get(first + 1), S("onion"));
}

// Malformed lines are taken as the format describes, never rejected.
struct MalformedCase {
    const char* name;
    const char* format;
    QByteArray bytes;
    QStringList keys;
    QStringList values;
    // Left empty when a case does not check word counts; the test compares them just for a filled
    // list.
    QList<quint8> wordCounts;
};

class ListMalformed : public testing::TestWithParam<MalformedCase> { };

TEST_P(ListMalformed, GivesTheSpecifiedEntries)
{
    const MalformedCase& c = GetParam();
    ScratchDir dir;
    QVR_List list;
    ASSERT_EQ(list.Load(dir.write(QStringLiteral("m.list"), c.bytes), QString::fromLatin1(c.format), true), 0);
    EXPECT_EQ(list.keys, c.keys);
    EXPECT_EQ(list.values, c.values);
    EXPECT_EQ(list.count, list.keys.size());
    if (!c.wordCounts.isEmpty()) {
        EXPECT_EQ(list.wordCounts, c.wordCounts);
    }
}

// Key-Value makes an entry even of a line without a TAB: the whole line becomes the value of an
// empty key, which sorts first. Value-Keys makes one entry per TAB, so a line without one gives
// none, while x.jpg with the fields empty, кот, empty gives three. An empty key still has a word
// count of 1. Runs of spaces in a key shrink to one and a trailing space goes, which leaves 2
// words in the cleaned case.
INSTANTIATE_TEST_SUITE_P(Lines, ListMalformed,
    testing::Values(MalformedCase { "KeyValueNoTab", "Key-Value", cp1251Lines({ S("просто строка"), S("б\tв") }),
                        { S("б"), QString() }, { S("в"), S("просто строка") }, {} },
        MalformedCase { "KeyValueEmptyLine", "Key-Value", cp1251Lines({ S("а\t1"), QString(), S("б\t2") }),
            { QString(), S("а"), S("б") }, { QString(), S("1"), S("2") }, {} },
        MalformedCase { "KeyValueTrailingTab", "Key-Value", cp1251Lines({ S("а\t") }), { S("а") }, { QString() }, {} },
        MalformedCase { "KeyValueSpacesCleaned", "Key-Value", cp1251Lines({ S("белый   дом \tWhite House") }),
            { S("белый дом") }, { S("White House") }, { 2 } },
        MalformedCase { "CrOnlyLineEnds", "Key-Value", cp1251Lines({ S("а\t1"), S("б\t2"), S("в\t3") }, "\r"),
            { S("а"), S("б"), S("в") }, { S("1"), S("2"), S("3") }, { 1, 1, 1 } },
        MalformedCase { "LfOnlyLineEnds", "Key-Value", cp1251Lines({ S("а\t1"), S("б\t2") }, "\n"), { S("а"), S("б") },
            { S("1"), S("2") }, {} },
        MalformedCase { "ValueKeysNoTab", "Value-Keys", cp1251Lines({ S("одинокое"), S("x.jpg\tключ") }), { S("КЛЮЧ") },
            { S("x.jpg") }, {} },
        MalformedCase { "ValueKeysEmptyKeyFields", "Value-Keys", cp1251Lines({ S("x.jpg\t\tкот\t") }),
            { QString(), QString(), S("КОТ") }, { S("x.jpg"), S("x.jpg"), S("x.jpg") }, { 1, 1, 1 } },
        MalformedCase { "ValueKeysPhraseKey", "Value-Keys", cp1251Lines({ S("52,44\tнижний новгород") }),
            { S("НИЖНИЙ НОВГОРОД") }, { S("52,44") }, { 2 } },
        MalformedCase { "EmptyFile", "Key-Value", QByteArray(), {}, {}, {} }),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST(ListLoad, MissingFileKeepsThePreviousList)
{
    ScratchDir dir;
    QVR_List list = loadList(dir, { S("дом\thouse") }, "Key-Value");
    EXPECT_EQ(list.Load(dir.file(QStringLiteral("нет.list")), QStringLiteral("Key-Value")), -1);
    EXPECT_EQ(list.Load(dir.path(), QStringLiteral("Key-Value")), -1); // a directory cannot be read
    EXPECT_TRUE(list.loaded);
    int first = -1;
    EXPECT_EQ(list.Find(S("дом"), 0, first), 1);
    EXPECT_EQ(list.Get(first), S("house"));
}

TEST(ListLoad, UnknownFormatLeavesTheListEmpty)
{
    ScratchDir dir;
    QVR_List list = loadList(dir, { S("дом\thouse") }, "Key-Value");
    // The file is readable here and just the format name is wrong. This failure empties the list,
    // while an unreadable file leaves it as it was, so -1 alone does not tell a caller whether the
    // old entries survive.
    EXPECT_EQ(list.Load(dir.file(QStringLiteral("t.list")), QStringLiteral("Key-Values")), -1);
    EXPECT_FALSE(list.loaded);
    EXPECT_EQ(list.count, 0);
    int first = -1;
    EXPECT_EQ(list.Find(S("дом"), 0, first), -1);
}

TEST(ListLoad, BinaryFileLoadsWithoutHarm)
{
    QByteArray bytes;
    // 151 is odd, so 256 steps in a row produce each byte value once. The 4096 bytes hold each
    // value 16 times, which means 16 TABs and so 16 entries, with line ends and control bytes
    // mixed in.
    for (int i = 0; i < 4096; ++i)
        bytes.append(char((i * 151 + 7) & 0xFF));
    ScratchDir dir;
    QVR_List list;
    ASSERT_EQ(list.Load(dir.write(QStringLiteral("bin.list"), bytes), QStringLiteral("Value-Keys")), 0);
    EXPECT_TRUE(list.loaded);
    // Every byte decodes, so every TAB of the file still makes one entry.
    EXPECT_EQ(list.count, bytes.count('\t'));
    int first = -1;
    for (const QString& key : std::as_const(list.keys)) {
        const int n = list.Find(key, 0, first);
        // A miss is accepted even for a key taken from the list. Entries are ordered before double
        // spaces are removed from the keys, as the joined-strings test shows, so cleaned keys need
        // not ascend and the bisection can pass one by.
        ASSERT_GE(n, 0);
        if (n > 0) {
            EXPECT_EQ(list.keys[first], key);
        }
    }
}

// The TAB takes part in the comparison, which differs from comparing keys alone. Of the keys А and
// А followed by U+0001, the longer comes first, because U+0001 is below TAB; a plain key
// comparison would put the shorter first.
TEST(ListLoad, ValueKeysSortsLikeTheJoinedEntryStrings)
{
    // The reference: the entry strings key TAB value, sorted whole and split at their first TAB.
    // Units below TAB, surrogates, empty and repeated keys and values all take part.
    const char16_t alphabet[] = { u'а', u'А', u'б', u'a', u' ', u'\x01', u'\x08', 0xD83D, 0xDE00, 0xFFFF, u'ё', u'.' };
    std::mt19937 rng(5);
    // Draws 0 to maxLength code units one by one, so a surrogate can stand without its partner and
    // the string can be empty.
    auto piece = [&](int maxLength) {
        QString out;
        for (int n = int(rng() % unsigned(maxLength + 1)); n > 0; --n)
            out += QChar(alphabet[rng() % std::size(alphabet)]);
        return out;
    };
    QStringList lines;
    QStringList joined;
    for (int i = 0; i < 400; ++i) {
        // Every seventh value is empty and every fifth line uses кот for its keys, so equal keys
        // are frequent and the value has to decide the order. At i = 35 both apply.
        const QString value = i % 7 == 0 ? QString() : piece(4);
        QString line = value;
        for (int k = int(rng() % 4); k > 0; --k) {
            const QString key = i % 5 == 0 ? S("кот") : piece(3);
            line += QLatin1Char('\t') + key;
            joined.append(key.toUpper() + QLatin1Char('\t') + value);
        }
        lines.append(line);
    }
    qSortI(joined.data(), int(joined.size()));
    ScratchDir dir;
    // UTF-16 carries lone surrogates and U+FFFF, which Windows-1251 cannot represent.
    const QString path
        = dir.write(QStringLiteral("vk.list"), qvr::encodeText(lines.join(u"\r\n"), qvr::TextEncoding::Utf16LE));
    QVR_List list;
    ASSERT_EQ(list.Load(path, QStringLiteral("Value-Keys"), true, qvr::TextEncoding::Utf16LE), 0);
    ASSERT_EQ(list.count, joined.size());
    for (qsizetype i = 0; i < joined.size(); ++i) {
        const qsizetype tab = joined[i].indexOf(QLatin1Char('\t'));
        ASSERT_EQ(list.keys[i], removeDoubleSpaces(joined[i].left(tab))) << i;
        ASSERT_EQ(list.values[i], joined[i].mid(tab + 1)) << i;
    }
}

TEST(ListLoad, ValueKeysLineWithALongValueAndManyKeysKeepsOneCopyOfIt)
{
    // A megabyte of value with 300 keys: one copy per key made a 1 MB file take 1.2 GB.
    const QString value(1'000'000, QChar(u'ж'));
    QString line = value;
    for (int k = 0; k < 300; ++k)
        line += QLatin1Char('\t') + QString::number(k);
    ScratchDir dir;
    QVR_List list = loadList(dir, { line }, "Value-Keys");
    ASSERT_EQ(list.count, 300);
    EXPECT_EQ(list.keys[0], QStringLiteral("0"));
    // Keys sort as text, so of 0 to 299 the last is 99.
    EXPECT_EQ(list.keys[299], QStringLiteral("99"));
    for (const QString& v : std::as_const(list.values)) {
        ASSERT_EQ(v, value);
        // Equal text would not prove sharing, so the data pointers are compared. A non-const
        // data() call would detach a shared string and make the very copy this test forbids.
        ASSERT_EQ(v.constData(), list.values[0].constData()) << "every entry of the line shares the one value";
    }
}

TEST(ListLoad, WithoutSortingTheFileOrderStaysAndBisectionReliesOnIt)
{
    ScratchDir dir;
    QVR_List list = loadList(dir, { S("Б\t1"), S("А\t2"), S("В\t3") }, "Key-Value", false);
    EXPECT_EQ(list.keys, (QStringList { S("Б"), S("А"), S("В") }));
    int first = -1;
    // А sorts before the first key, so the look-up gives up at once.
    EXPECT_EQ(list.Find(S("А"), 0, first), 0);
    EXPECT_EQ(list.Find(S("В"), 0, first), 1);
}

TEST(ListLoad, ReadsTheEncodingTheCallerNames)
{
    QVR_List numbers;
    ASSERT_EQ(numbers.Load(sampleDir() + QStringLiteral("/numbers.list"), QStringLiteral("Key-Value"), true,
                  qvr::TextEncoding::Utf8),
        0);
    int first = -1;
    ASSERT_EQ(numbers.Find(QStringLiteral("100"), 0, first), 1);
    EXPECT_EQ(numbers.Get(first), S("сто"));

    // A caller that asks for detection gets the byte-order mark honoured; with Windows-1251 named
    // the mark's bytes are simply the first characters of the first key.
    ScratchDir dir;
    const QString path = dir.write(
        QStringLiteral("bom.list"), qvr::encodeText(S("ёж\thedgehog\r\n"), qvr::TextEncoding::Utf16LE, true));
    QVR_List detected;
    ASSERT_EQ(detected.Load(path, QStringLiteral("Key-Value"), true, qvr::TextEncoding::Detect), 0);
    EXPECT_EQ(detected.keys, QStringList { S("ёж") });
    const QString utf8
        = dir.write(QStringLiteral("bom8.list"), qvr::encodeText(S("ёж\thedgehog\r\n"), qvr::TextEncoding::Utf8, true));
    QVR_List literal;
    // No encoding is passed, so the default, Windows-1251, applies. The mark takes 3 bytes in
    // UTF-8 and ёж takes 4, so the key comes out 7 characters long.
    ASSERT_EQ(literal.Load(utf8, QStringLiteral("Key-Value")), 0);
    EXPECT_EQ(
        literal.keys, QStringList { qvr::decodeWindows1251(qvr::encodeText(S("ёж"), qvr::TextEncoding::Utf8, true)) });
}

// The look-up over a fixed sorted key set; modes 1 and 2 are the same.
struct ListFindCase {
    const char* name;
    QStringList keys;
    const char* key;
    // 0 asks for an equal key; 1 and 2 also accept a key that begins with the word or that the
    // word begins with.
    int mode;
    int result;
    int first;
};

class ListFind : public testing::TestWithParam<ListFindCase> { };

TEST_P(ListFind, FollowsTheBisection)
{
    const ListFindCase& c = GetParam();
    ScratchDir dir;
    QStringList lines;
    for (const QString& k : c.keys)
        lines.append(k + QStringLiteral("\tv"));
    QVR_List list = loadList(dir, lines, "Key-Value");
    ASSERT_EQ(list.keys, c.keys) << "the case's keys must be given sorted";
    // -7 is no possible index, so a match that fails to set first is caught.
    int first = -7;
    EXPECT_EQ(list.Find(S(c.key), c.mode, first), c.result);
    if (c.result > 0) {
        EXPECT_EQ(first, c.first);
    }
}

// Keep this in ascending order, because the test stops a case whose keys are not sorted. Ё has a
// lower code than the letters А to Я, and the expected indexes count positions here, so a new key
// shifts them.
const QStringList kAnimals { S("КОЗА"), S("КОТ"), S("КОТЁНОК"), S("КОШКА"), S("МЫШЬ") };

INSTANTIATE_TEST_SUITE_P(Modes, ListFind,
    testing::Values(ListFindCase { "ExactMiddle", kAnimals, "КОТЁНОК", 0, 1, 2 },
        ListFindCase { "ExactFirst", kAnimals, "КОЗА", 0, 1, 0 },
        ListFindCase { "ExactLast", kAnimals, "МЫШЬ", 0, 1, 4 },
        ListFindCase { "ExactBeforeAll", kAnimals, "АИСТ", 0, 0, 0 },
        ListFindCase { "ExactAfterAll", kAnimals, "ЯК", 0, 0, 0 },
        ListFindCase { "ExactAbsentInside", kAnimals, "КОТЫ", 0, 0, 0 },
        ListFindCase { "ExactPrefixIsNoMatch", kAnimals, "КО", 0, 0, 0 },
        // A longer word meets КОТЁНОК and widens to КОТ below it.
        ListFindCase { "PrefixWidensToShorterKey", kAnimals, "КОТЁНОК", 1, 2, 1 },
        ListFindCase { "PrefixMode2Same", kAnimals, "КОТЁНОК", 2, 2, 1 },
        // A prefix matches every key that begins with it.
        ListFindCase { "PrefixOfSeveralKeys", kAnimals, "КО", 1, 4, 0 },
        ListFindCase { "PrefixNoMatch", kAnimals, "КА", 1, 0, 0 },
        // К (a prefix of КОТЁНОК) is met first at index 0; the run ends at КИТ, so КОТ and КОТЁНОК
        // are not reported: the matches need not be contiguous.
        ListFindCase { "PrefixMatchesAreNotContiguous", { S("К"), S("КИТ"), S("КОТ"), S("КОТЁНОК"), S("МЫШЬ") },
            "КОТЁНОК", 1, 1, 0 },
        ListFindCase { "SingleKey", { S("ДОМ") }, "ДОМ", 0, 1, 0 },
        ListFindCase { "SingleKeyMiss", { S("ДОМ") }, "ДЫМ", 0, 0, 0 }),
    [](const testing::TestParamInfo<ListFindCase>& info) { return std::string(info.param.name); });

TEST(ListFind, NotLoadedAndEmpty)
{
    QVR_List list;
    int first = -1;
    EXPECT_EQ(list.Find(S("дом"), 0, first), -1);
    EXPECT_EQ(list.Get(0), QString());
    const QString words[] = { S("дом") };
    EXPECT_EQ(list.Find(words, 0, 1, first), -1);
    ScratchDir dir;
    // A loaded file without entries is a valid list, so the same look-ups change from -1 to 0.
    ASSERT_EQ(list.Load(dir.write(QStringLiteral("e.list"), QByteArray()), QStringLiteral("Key-Value")), 0);
    EXPECT_EQ(list.Find(S("дом"), 0, first), 0);
    EXPECT_EQ(list.Find(S("дом"), 1, first), 0);
    EXPECT_EQ(list.Find(words, 0, 1, first), 0);
}

TEST(ListGet, OutOfRangeGivesEmpty)
{
    ScratchDir dir;
    QVR_List list = loadList(dir, { S("а\t1"), S("б\t2") }, "Key-Value");
    EXPECT_EQ(list.Get(-1), QString());
    EXPECT_EQ(list.Get(list.count), QString());
    EXPECT_EQ(list.Get(1), S("2"));
}

class ListPhrase : public testing::Test {
protected:
    void SetUp() override
    {
        // The numbers are the values and tell the entries apart. Once sorted they run 1, 2, 3, 5,
        // 4: TAB sorts below the space, so a phrase comes before the longer ones that extend it.
        list = loadList(dir,
            { S("1\tнижний"), S("2\tнижний новгород"), S("3\tнижний новгород кремль"), S("4\tновгород"),
                S("5\tнижний новгород кремль") },
            "Value-Keys");
    }
    ScratchDir dir;
    QVR_List list;
};

TEST_F(ListPhrase, LongestKeyWins)
{
    const QString words[] = { S("НИЖНИЙ"), S("НОВГОРОД"), S("КРЕМЛЬ"), S("СТОИТ") };
    int first = -1;
    // Two entries carry the three-word key; both are reported, the one-word key is not.
    ASSERT_EQ(list.Find(words, 0, 4, first), 2);
    EXPECT_EQ(list.keys[first], S("НИЖНИЙ НОВГОРОД КРЕМЛЬ"));
    EXPECT_EQ(list.Get(first), S("3"));
    EXPECT_EQ(list.Get(first + 1), S("5"));
    EXPECT_EQ(list.wordCounts[first], 3);
}

TEST_F(ListPhrase, StopsAtTheEndOfTheWords)
{
    const QString words[] = { S("НИЖНИЙ"), S("НОВГОРОД"), S("КРЕМЛЬ") };
    int first = -1;
    // The third argument is the end of the word array, not a length from the start index. With end
    // 2 КРЕМЛЬ is out of reach; from index 1 with end 3, НОВГОРОД КРЕМЛЬ is no key, so НОВГОРОД
    // alone matches.
    ASSERT_EQ(list.Find(words, 0, 2, first), 1);
    EXPECT_EQ(list.Get(first), S("2"));
    ASSERT_EQ(list.Find(words, 1, 3, first), 1);
    EXPECT_EQ(list.Get(first), S("4"));
}

TEST_F(ListPhrase, NoMatchAndBadIndex)
{
    const QString words[] = { S("НИЖНИЙ"), S("ТАГИЛ"), S("ВЕРХНИЙ") };
    int first = -1;
    ASSERT_EQ(list.Find(words, 0, 3, first), 1);
    EXPECT_EQ(list.Get(first), S("1"));
    EXPECT_EQ(list.Find(words, 2, 3, first), 0);
    // On a loaded list a start at the end, a negative start and a null array count as no match and
    // return 0, not -1.
    EXPECT_EQ(list.Find(words, 3, 3, first), 0);
    EXPECT_EQ(list.Find(words, -1, 3, first), 0);
    EXPECT_EQ(list.Find(nullptr, 0, 3, first), 0);
}

TEST(ListSave, WritesKeyValueLinesInWindows1251)
{
    ScratchDir dir;
    QVR_List list = loadList(dir, { S("ёж.jpg\tёж\tколючка") }, "Value-Keys");
    const QString out = dir.file(QStringLiteral("saved.list"));
    ASSERT_EQ(list.Save(out), 0);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cp1251Lines({ S("ЁЖ\tёж.jpg"), S("КОЛЮЧКА\tёж.jpg") }));
    // The saved form is key TAB value even for a list loaded as Value-Keys, so it must be read
    // back as Key-Value. That format keeps case, so the upper-cased keys compare equal.
    QVR_List again;
    ASSERT_EQ(again.Load(out, QStringLiteral("Key-Value")), 0);
    EXPECT_EQ(again.keys, list.keys);
    EXPECT_EQ(again.values, list.values);
}

TEST(ListSave, NotLoadedWritesNothing)
{
    ScratchDir dir;
    QVR_List list;
    const QString out = dir.file(QStringLiteral("none.list"));
    EXPECT_EQ(list.Save(out), -1);
    EXPECT_FALSE(QFile::exists(out));
}

TEST(ListSample, AggregateListsOfTheDataDirectory)
{
    QVR_List geo;
    ASSERT_EQ(geo.Load(sampleDir() + QStringLiteral("/geo.list"), QStringLiteral("Value-Keys")), 0);
    int first = -1;
    ASSERT_EQ(geo.Find(S("ЛЕНИНГРАД"), 0, first), 1);
    EXPECT_EQ(geo.Get(first), S("59.9386,30.3141"));
    const QString words[] = { S("ОЗЕРО"), S("БАЙКАЛ") };
    ASSERT_EQ(geo.Find(words, 0, 2, first), 1);
    EXPECT_EQ(geo.keys[first], S("ОЗЕРО БАЙКАЛ"));
    for (int i = 1; i < geo.count; ++i) {
        EXPECT_LE(geo.keys[i - 1], geo.keys[i]);
    }
}
