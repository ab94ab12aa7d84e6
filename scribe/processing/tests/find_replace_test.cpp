/*
 * Checks searching, counting and replacing in three ways: by tables of cases with known answers,
 * by comparing the public functions with their line-by-line counterparts in detail, and by
 * comparing them with Oracle, a slow model that tries each position. The random tests have fixed
 * seeds, so a failure comes back on the next run. BruteForceTest also shrinks the shared chunk
 * sizes and must put them back for the tests after it. Edits, search history, lower-casing and
 * message texts have small tests of their own.
 */
#include "CaseMapping.h"
#include "FindReplace.h"

#include "QVR_TextCore.h"
#include "qt_printers.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace scribe;

namespace {

// The flags are positional, in the order down, wrap, whole word, match case: opts(true, false,
// true) searches down for whole words without wrapping.
FindOptions opts(bool down, bool wrap = false, bool wholeWord = false, bool matchCase = false)
{
    FindOptions o;
    o.down = down;
    o.wrapAround = wrap;
    o.wholeWord = wholeWord;
    o.matchCase = matchCase;
    return o;
}

// The caret and the expected start are offsets into the whole document, not into a line.
struct FindCase {
    const char* name;
    const char* document;
    qsizetype caret;
    const char* pattern;
    FindOptions options;
    qsizetype expectedStart; // -1: not found
};

class FindNextTest : public testing::TestWithParam<FindCase> { };

// Pieces are searched in a fixed order, not by distance. In "пёс\r\nкот\r\nкот" with the caret at
// 2, going up finds nothing in [0, 2), has no line above and wraps to the bottom line, so the
// answer is 10 and not the nearer 5.
TEST_P(FindNextTest, FindsInPieceOrder)
{
    const FindCase& c = GetParam();
    const QString doc = U(c.document);
    const QString pattern = U(c.pattern);
    // Both implementations run on each case, so the table holds them to the same answers and not
    // merely to agreement with each other.
    for (bool byLines : { false, true }) {
        const FindMatch m = byLines ? detail::findNextByLines(doc, c.caret, pattern, c.options)
                                    : findNext(doc, c.caret, pattern, c.options);
        if (c.expectedStart < 0) {
            EXPECT_FALSE(m.found) << (byLines ? "by lines" : "shortcut");
        } else {
            // Has to stop here when nothing was found, as start and length mean something only for
            // a match.
            ASSERT_TRUE(m.found) << (byLines ? "by lines" : "shortcut");
            EXPECT_EQ(m.start, c.expectedStart) << (byLines ? "by lines" : "shortcut");
            // The match is as long as the pattern even with case off, because lower-casing keeps
            // the number of units.
            EXPECT_EQ(m.length, pattern.size());
        }
    }
}

// Offsets count CR LF as two: "кот дом\r\nкот" has its second кот at 9.
const FindCase kFindCases[] = {
    { "down_after_caret", "кот и кот и кот", 5, "кот", opts(true), 6 },
    { "down_at_caret", "кот и кот", 6, "кот", opts(true), 6 },
    { "down_no_wrap", "кот и пёс", 4, "кот", opts(true), -1 },
    { "down_wrap_same_line_before_caret", "кот и пёс", 4, "кот", opts(true, true), 0 },
    { "down_next_line_offset", "дом\r\nкот", 1, "кот", opts(true), 5 },
    { "down_third_line", "а\r\nб\r\nв кот", 0, "кот", opts(true), 8 },
    { "down_wrap_lines_above_first", "кот\r\nкот\r\nпёс", 7, "кот", opts(true, true), 0 },
    // Wrapping ends with the start of the caret line: an occurrence cut by the caret is in neither piece.
    { "down_match_crossing_caret_is_not_one", "котлета", 1, "кот", opts(true, true), -1 },
    { "up_nearest_before_caret", "кот и кот и кот", 10, "кот", opts(false), 6 },
    { "up_previous_line_last", "кот кот\r\nпёс", 11, "кот", opts(false), 4 },
    { "up_no_wrap", "пёс кот", 2, "кот", opts(false), -1 },
    { "up_wrap_from_bottom", "пёс\r\nкот\r\nкот", 2, "кот", opts(false, true), 10 },
    { "up_wrap_rest_of_caret_line_last", "пёс кот", 2, "кот", opts(false, true), 4 },
    // Whole word: the separate кот, not the start of котлета.
    { "whole_word_skips_part", "котлета и кот", 0, "кот", opts(true, false, true), 10 },
    { "whole_word_none", "котлета", 0, "кот", opts(true, false, true), -1 },
    { "whole_word_up", "кот и котлета", 13, "кот", opts(false, false, true), 0 },
    // The caret cuts a piece, and a piece's ends are word boundaries.
    { "whole_word_piece_end_is_boundary", "котлета", 3, "лета", opts(true, false, true), 3 },
    { "whole_word_punctuation", "(кот),кот-пёс", 0, "кот", opts(true, false, true), 1 },
    { "case_off_upper_pattern", "Кот кот", 0, "КОТ", opts(true), 0 },
    { "case_off_yo", "ЁЖ", 0, "ёж", opts(true), 0 },
    { "case_on", "Кот кот", 0, "КОТ", opts(true, true, false, true), -1 },
    { "case_on_exact", "Кот кот", 0, "кот", opts(true, false, false, true), 4 },
    { "empty_pattern", "кот", 0, "", opts(true, true), -1 },
    { "empty_document", "", 0, "кот", opts(true, true), -1 },
    { "caret_past_end_is_clamped", "кот", 99, "кот", opts(false), 0 },
    { "no_match_across_line_break", "ко\r\nт", 0, "кот", opts(true, true), -1 },
};

INSTANTIATE_TEST_SUITE_P(Cases, FindNextTest, testing::ValuesIn(kFindCases),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST(FindNext, PatternWithALoneLineFeedSearchesLineByLine)
{
    // A lone LF is part of its line; CR LF never is.
    const QString doc = U("а\nб\r\nа\nб");
    // The caret at 1 has already passed the start of the first occurrence at 0, so the search goes
    // on to the second line, which begins at 5.
    const FindMatch m = findNext(doc, 1, U("а\nб"), opts(true));
    ASSERT_TRUE(m.found);
    EXPECT_EQ(m.start, 5);
    // The pattern does stand in the text at 2, but it spans a line break and no piece contains
    // one; wrapping does not change that.
    EXPECT_FALSE(findNext(doc, 0, U("б\r\nа"), opts(true, true)).found);
}

TEST(FindNext, SearchCaretSkipsTheSelectedMatch)
{
    const QString doc = U("кот кот кот");
    const FindOptions up = opts(false);
    // The middle кот is selected: going up finds the first, going down the last.
    EXPECT_EQ(findNext(doc, searchCaret({ 4, 3 }, false), U("кот"), up).start, 0);
    // Going down from 4 would return the selected кот again, since a match at the caret counts.
    // The caret therefore has to lie behind 4, and the next start is 8.
    EXPECT_EQ(findNext(doc, searchCaret({ 4, 3 }, true), U("кот"), opts(true)).start, 8);
}

// The shortcut and the line walk must agree on every text; random texts over a tiny alphabet
// with line breaks, delimiters and both cases hit the corner cases often.
TEST(FindNext, ShortcutAgreesWithLineWalk)
{
    QRandomGenerator rng(7);
    const QString alphabet = U("аАб \r\n.");
    for (int round = 0; round < 3000; ++round) {
        QString doc;
        const int len = int(rng.bounded(12));
        for (int i = 0; i < len; ++i)
            doc += alphabet[int(rng.bounded(qint32(alphabet.size())))];
        // The order matters: pairs become LF first, then lone CRs, and only then does each LF
        // become a pair. With lone CRs first, one CR LF would turn into two breaks.
        doc.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        doc.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        doc.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        QString pattern;
        // Patterns have one or two characters and no line break, short enough to match often in
        // texts of at most 11 drawn characters.
        for (int i = 0, n = 1 + int(rng.bounded(2)); i < n; ++i)
            pattern += QStringView(u"аАб.")[int(rng.bounded(4))];
        // C++ leaves the order of these four draws open, so another compiler may give the same
        // seed other options.
        const FindOptions o = opts(rng.bounded(2) != 0, rng.bounded(2) != 0, rng.bounded(2) != 0, rng.bounded(2) != 0);
        // The caret may land between CR and LF here; both functions must agree on that position
        // too.
        const qsizetype caret = rng.bounded(qint32(doc.size() + 1));
        const FindMatch a = findNext(doc, caret, pattern, o);
        const FindMatch b = detail::findNextByLines(doc, caret, pattern, o);
        ASSERT_EQ(a.found, b.found) << doc.toStdString() << " / " << pattern.toStdString() << " caret " << caret;
        if (a.found) {
            ASSERT_EQ(a.start, b.start) << doc.toStdString() << " / " << pattern.toStdString();
        }
        ASSERT_EQ(countMatches(doc, pattern, o), detail::countMatchesByLines(doc, pattern, o));
        // The replacement is itself a letter of the alphabet, so searching inserted text again
        // would show up as a different text or count.
        const ReplaceAllResult ra = replaceAll(doc, pattern, U("б"), o);
        const ReplaceAllResult rb = detail::replaceAllByLines(doc, pattern, U("б"), o);
        ASSERT_EQ(ra.text, rb.text);
        ASSERT_EQ(ra.count, rb.count);
    }
}

// A brute-force reading of the rules, independent of the engine: the pieces in their order, every
// start position tried, delimiters asked of the library one character at a time.
class Oracle {
public:
    // The lowered text has the same length as the original, so a position found in hay_ is valid
    // in doc_ as well.
    Oracle(const QString& doc, const QString& pattern, const FindOptions& o)
        : doc_(doc)
        , hay_(o.matchCase ? doc : lowerSameLength(doc))
        , pat_(o.matchCase ? pattern : lowerSameLength(pattern))
        , o_(o)
    {
        // The last line is added even when it is empty: "а\r\n" gives [0, 1) and [3, 3), and an
        // empty document gives [0, 0). find relies on there being at least one line.
        qsizetype from = 0;
        for (;;) {
            const qsizetype br = doc.indexOf(QLatin1String("\r\n"), from);
            lines_.append({ from, br < 0 ? doc.size() : br });
            if (br < 0)
                break;
            from = br + 2;
        }
    }

    bool delim(qsizetype i) const { return isDelimeter(QString(doc_[i])); }

    // An occurrence has to lie wholly inside the piece [b, e). The piece's ends count as word
    // boundaries, and testing them first keeps delim from reading outside the text.
    bool at(qsizetype p, qsizetype b, qsizetype e) const
    {
        const qsizetype L = pat_.size();
        if (p < b || p + L > e || QStringView(hay_).mid(p, L) != pat_)
            return false;
        return !o_.wholeWord || ((p == b || delim(p - 1)) && (p + L == e || delim(p + L)));
    }

    // The caret must not stand between CR and LF. In "дом\r\nкот" a caret at 4 is past the first
    // line's end at 3, so line [5, 8) would be taken although it starts behind the caret.
    qsizetype find(qsizetype caret) const
    {
        if (pat_.isEmpty())
            return -1;
        int y = 0;
        while (caret > lines_[y].second)
            ++y;
        const auto [ys, ye] = lines_[y];
        QList<QPair<qsizetype, qsizetype>> pieces;
        const int n = int(lines_.size());
        // Going down, the pieces are the rest of the caret line, the lines below and, when
        // wrapping, the lines above and the start of the caret line. The caret line is cut in two,
        // so a match across the caret is in neither part.
        if (o_.down) {
            pieces.append({ caret, ye });
            for (int i = y + 1; i < n; ++i)
                pieces.append(lines_[i]);
            if (o_.wrapAround) {
                for (int i = 0; i < y; ++i)
                    pieces.append(lines_[i]);
                pieces.append({ ys, caret });
            }
        } else {
            // Going up mirrors this: the part before the caret, the lines above, then from the
            // last line back to the part after the caret.
            pieces.append({ ys, caret });
            for (int i = y - 1; i >= 0; --i)
                pieces.append(lines_[i]);
            if (o_.wrapAround) {
                for (int i = n - 1; i > y; --i)
                    pieces.append(lines_[i]);
                pieces.append({ caret, ye });
            }
        }
        for (const auto& [b, e] : pieces) {
            // The first match counts going down and the last one going up. Starting at p == e does
            // no harm, because a non-empty pattern cannot fit there.
            if (o_.down) {
                for (qsizetype p = b; p <= e; ++p)
                    if (at(p, b, e))
                        return p;
            } else {
                for (qsizetype p = e; p >= b; --p)
                    if (at(p, b, e))
                        return p;
            }
        }
        return -1;
    }

    qsizetype count() const
    {
        qsizetype c = 0;
        // Each start position counts, so overlapping matches do too: "аа" is found 3 times in
        // "аааа". The end of a line is left out, which makes an empty pattern count once per
        // character.
        for (const auto& [b, e] : lines_)
            for (qsizetype p = b; p < e; ++p)
                c += at(p, b, e) ? 1 : 0;
        return c;
    }

    QString replaceAll(const QString& r, qsizetype* count) const
    {
        *count = 0;
        if (pat_.isEmpty())
            return doc_;
        const qsizetype L = pat_.size();
        QString out;
        for (int li = 0; li < lines_.size(); ++li) {
            const auto [b, e] = lines_[li];
            QString line;
            qsizetype p = b;
            // Moves left to right and jumps over a replaced match, so matches here never overlap,
            // unlike in count.
            while (p < e) {
                bool ok = p + L <= e && QStringView(hay_).mid(p, L) == pat_;
                if (ok && o_.wholeWord) {
                    // The character before is taken from the output built so far, not from the
                    // document. Replacing "." by "Ж" as a whole word in ".." gives "Ж." with a
                    // count of 1: the second dot now follows a letter.
                    const bool before = line.isEmpty() || isDelimeter(QString(line.back()));
                    ok = before && (p + L == e || delim(p + L));
                }
                if (ok) {
                    line += r;
                    p += L;
                    ++*count;
                } else {
                    // Copies from doc_ and not from hay_, so text that does not match keeps its
                    // letter case.
                    line += doc_[p++];
                }
            }
            out += line;
            // A document ending in CR LF has an empty last line, so this also restores its final
            // break.
            if (li + 1 < lines_.size())
                out += QLatin1String("\r\n");
        }
        return out;
    }

private:
    QString doc_, hay_, pat_;
    FindOptions o_;
    QList<QPair<qsizetype, qsizetype>> lines_;
};

// The parameter is the pair of window and block size the search engine is to work with.
class BruteForceTest : public testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override
    {
        // searchChunks returns a reference to settings shared by all tests, so the old values have
        // to be saved before they are overwritten.
        saved_ = detail::searchChunks();
        detail::searchChunks().window = GetParam().first;
        detail::searchChunks().block = GetParam().second;
    }
    // GoogleTest calls this even after a failed ASSERT in the test body, so the small sizes do not
    // leak into later tests.
    void TearDown() override { detail::searchChunks() = saved_; }

private:
    detail::SearchChunks saved_;
};

// Windows and lowered blocks down to one character, so that occurrences and surrogate pairs sit
// on every kind of boundary; the last pair is the size used in earnest.
INSTANTIATE_TEST_SUITE_P(Chunks, BruteForceTest,
    testing::Values(std::pair(1, 1), std::pair(2, 1), std::pair(3, 2), std::pair(5, 3), std::pair(1 << 16, 1 << 14)),
    [](const testing::TestParamInfo<std::pair<int, int>>& info) {
        return "window" + std::to_string(info.param.first) + "_block" + std::to_string(info.param.second);
    });

TEST_P(BruteForceTest, AgreesWithABruteForceReadingOfTheRules)
{
    // The seed is the same for each pair of sizes, so all of them see the same texts, and a
    // failure with one pair only points to a chunk boundary.
    QRandomGenerator rng(3);
    // A lone CR followed by a lone LF joins into a real line break, so breaks arise in two ways.
    const QStringList docPieces
        = UL({ "а", "А", "б", " ", "\r\n", "\n", "\r", ".", "ё", "Ё", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8" });
    // No pattern piece holds a CR, so a pattern can never contain a line break; a lone LF is
    // ordinary text.
    const QStringList patPieces = UL({ "а", "А", "б", ".", " ", "\n", "ё", "\xF0\x90\x90\x80" });
    for (int round = 0; round < 4000; ++round) {
        QString doc;
        for (int i = 0, n = int(rng.bounded(14)); i < n; ++i)
            doc += docPieces[int(rng.bounded(qint32(docPieces.size())))];
        QString pattern;
        // Zero pieces are possible, which brings the empty pattern into all three comparisons.
        for (int i = 0, n = int(rng.bounded(4)); i < n; ++i)
            pattern += patPieces[int(rng.bounded(qint32(patPieces.size())))];
        const FindOptions o = opts(rng.bounded(2) != 0, rng.bounded(2) != 0, rng.bounded(2) != 0, rng.bounded(2) != 0);
        qsizetype caret = rng.bounded(qint32(doc.size() + 1));
        // Oracle::find needs a caret outside the CR LF pair, so it is moved in front of the CR.
        if (caret > 0 && caret < doc.size() && doc[caret - 1] == u'\r' && doc[caret] == u'\n')
            --caret;
        const Oracle oracle(doc, pattern, o);
        const std::string where = "doc \"" + doc.toStdString() + "\" pattern \"" + pattern.toStdString() + "\" caret "
            + std::to_string(caret) + " down " + std::to_string(o.down) + " wrap " + std::to_string(o.wrapAround)
            + " word " + std::to_string(o.wholeWord) + " case " + std::to_string(o.matchCase);
        const FindMatch m = findNext(doc, caret, pattern, o);
        ASSERT_EQ(m.found ? m.start : -1, oracle.find(caret)) << where;
        ASSERT_EQ(countMatches(doc, pattern, o), oracle.count()) << where;
        qsizetype expectedCount = 0;
        // "Ж" occurs in neither list of pieces, so each one in the result marks a replacement.
        const QString expected = oracle.replaceAll(U("Ж"), &expectedCount);
        const ReplaceAllResult r = replaceAll(doc, pattern, U("Ж"), o);
        ASSERT_EQ(r.text, expected) << where;
        ASSERT_EQ(r.count, expectedCount) << where;
    }
}

struct CountCase {
    const char* document;
    const char* pattern;
    bool wholeWord;
    bool matchCase;
    qsizetype expected;
};

class CountTest : public testing::TestWithParam<CountCase> { };

TEST_P(CountTest, CountsEveryStartPosition)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(countMatches(U(c.document), U(c.pattern), opts(true, false, c.wholeWord, c.matchCase)), c.expected);
}

// "аааа\r\nаа" gives 3 starts in the first line and 1 in the second. Replacing the same "аа" in
// "аааа" counts only 2, so a count can be higher than the number of replacements.
const CountCase kCountCases[] = {
    { "аааа", "аа", false, false, 3 },
    { "аааа\r\nаа", "аа", false, false, 4 },
    { "Кот кот КОТ", "кот", false, false, 3 },
    { "Кот кот КОТ", "кот", false, true, 1 },
    { "кот котлета кот.", "кот", true, false, 2 },
    // An empty pattern counts one per character; line breaks are not characters of a line.
    { "аб\r\nв", "", false, false, 3 },
    { "", "а", false, false, 0 },
};

INSTANTIATE_TEST_SUITE_P(Cases, CountTest, testing::ValuesIn(kCountCases),
    [](const testing::TestParamInfo<CountCase>& info) { return "case" + std::to_string(info.index); });

struct ReplaceCase {
    const char* document;
    const char* pattern;
    const char* replacement;
    bool wholeWord;
    bool matchCase;
    const char* expected;
    qsizetype count;
};

class ReplaceAllTest : public testing::TestWithParam<ReplaceCase> { };

// Text and count are checked together, since the same text can result from a different number of
// replacements, as when nothing visible changes.
TEST_P(ReplaceAllTest, ReplacesAndCounts)
{
    const ReplaceCase& c = GetParam();
    const ReplaceAllResult r
        = replaceAll(U(c.document), U(c.pattern), U(c.replacement), opts(true, false, c.wholeWord, c.matchCase));
    EXPECT_EQ(r.text, U(c.expected));
    EXPECT_EQ(r.count, c.count);
}

const ReplaceCase kReplaceCases[] = {
    { "а б а", "а", "аа", false, false, "аа б аа", 2 },
    // The inserted text is never searched again.
    { "аа", "а", "аа", false, false, "аааа", 2 },
    { "аааа", "аа", "б", false, false, "бб", 2 },
    { "Кот кот\r\nКОТ", "кот", "пёс", false, false, "пёс пёс\r\nпёс", 3 },
    { "Кот кот", "кот", "пёс", false, true, "Кот пёс", 1 },
    { "кот котлета\r\nкот", "кот", "пёс", true, false, "пёс котлета\r\nпёс", 2 },
    { "кот", "", "пёс", false, false, "кот", 0 },
    { "кот", "кот", "", false, false, "", 1 },
    { "", "кот", "пёс", false, false, "", 0 },
};

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllTest, testing::ValuesIn(kReplaceCases),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return "case" + std::to_string(info.index); });

TEST(ReplaceAll, EditKeepsCaretAndReportsCount)
{
    const QString doc = U("а б а");
    // Starts at -1, a value no count can have, so the check proves that the call wrote to it.
    qsizetype count = -1;
    const DocumentEdit e = replaceAllEdit(doc, { 3, 1 }, U("а"), U("аа"), opts(true), &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(applyEdit(doc, e), U("аа б аа"));
    // The caret goes to the start of the old selection and is not shifted, although the text grew
    // from 5 to 7 units.
    EXPECT_EQ(e.selection.start, 3);
    EXPECT_TRUE(e.modified);
    EXPECT_EQ(replacedStatus(count), U("Произведено замен: 2"));
    EXPECT_EQ(countStatus(3), U("Найдено совпадений: 3"));
    EXPECT_FALSE(replaceAllEdit(doc, {}, U("я"), U("ю"), opts(true)).modified);
}

TEST(ReplaceSelection, ReplacesSelectionOrInsertsAtCaret)
{
    const QString doc = U("кот и пёс");
    const DocumentEdit sel = replaceSelection(doc, { 0, 3 }, U("кит"));
    EXPECT_EQ(applyEdit(doc, sel), U("кит и пёс"));
    // The caret ends up behind the inserted text, 3 units from the start.
    EXPECT_EQ(sel.selection.start, 3);
    const DocumentEdit caret = replaceSelection(doc, { 4, 0 }, U("кит "));
    EXPECT_EQ(applyEdit(doc, caret), U("кот кит и пёс"));
}

TEST(History, SaveRule)
{
    // A saved text moves to the front and its older copies go, both of them here, while the others
    // keep their order.
    EXPECT_EQ(saveHistory(UL({ "кот", "пёс", "кот" }), U("кот")), UL({ "кот", "пёс" }));
    EXPECT_EQ(saveHistory(UL({ "пёс", "кот" }), U("кот")), UL({ "кот", "пёс" }));
    EXPECT_EQ(saveHistory({}, U("кот")), UL({ "кот" }));
    // Exact comparison: letter case makes another entry.
    EXPECT_EQ(saveHistory(UL({ "кот" }), U("Кот")), UL({ "Кот", "кот" }));
    // An empty text clears the history and stands alone.
    EXPECT_EQ(saveHistory(UL({ "кот", "пёс" }), QString()), QStringList { QString() });
}

TEST(LowerSameLength, KeepsEveryPosition)
{
    EXPECT_EQ(lowerSameLength(u"ЁЖ АБВ ABC ÄÖ"), U("ёж абв abc äö"));
    // İ lower-cases to two units in full mapping; here it keeps one, so offsets stay valid.
    EXPECT_EQ(lowerSameLength(u"\u0130x").size(), 2);
    // A supplementary capital (Deseret) lowers within its pair; a lone surrogate is left alone.
    EXPECT_EQ(lowerSameLength(U("\xF0\x90\x90\x80")), U("\xF0\x90\x90\xA8"));
    // 0xD801 opens a surrogate pair, but Я does not complete it. The lone unit must stay, and the
    // letter after it must still be lowered.
    const QString lone = QString(QChar(0xD801)) + U("Я");
    EXPECT_EQ(lowerSameLength(lone), QString(QChar(0xD801)) + U("я"));
    EXPECT_EQ(lowerSameLength(u""), QString());
}

TEST(FindNext, CaseOffFindsSupplementaryLetters)
{
    const QString doc = U("a \xF0\x90\x90\x80");
    // The document has the capital and the pattern the small letter, each two units long, so
    // lowering unit by unit would miss the match.
    const FindMatch m = findNext(doc, 0, U("\xF0\x90\x90\xA8"), opts(true));
    ASSERT_TRUE(m.found);
    EXPECT_EQ(m.start, 2);
    EXPECT_EQ(m.length, 2);
}

// The constant is zero-terminated UTF-16, and fromUtf16 without a length reads up to that zero.
TEST(Messages, ExactTexts) { EXPECT_EQ(QString::fromUtf16(kNotFoundMessage), U("Искомая строка не найдена")); }

} // namespace
