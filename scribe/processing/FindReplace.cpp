/*
 * Finds, counts and replaces text in a UTF-16 document and builds edits that describe
 * replacements. A Matcher, made anew for each search, holds the document and pattern and works on
 * one piece at a time, taking the piece's ends for word boundaries. The public functions give it
 * the whole document or the parts on either side of the caret, while a pattern with CR or LF goes
 * through the line-by-line functions in detail. The document passed in is not altered: results
 * come back as positions, counts, new strings or a DocumentEdit.
 */
#include "FindReplace.h"

#include "CaseMapping.h"
#include "Delimiters.h"

#include <algorithm>

namespace scribe {

QString countStatus(qsizetype count) { return QString::fromUtf16(kCountStatusPrefix) + QString::number(count); }

QString replacedStatus(qsizetype count) { return QString::fromUtf16(kReplacedStatusPrefix) + QString::number(count); }

namespace detail {
    // Matcher copies both sizes when it is built, so a change made through this reference reaches
    // only later searches.
    SearchChunks& searchChunks()
    {
        static SearchChunks chunks;
        return chunks;
    }
} // namespace detail

namespace {

    // Half-open range [begin, end) of the document searched as one piece.
    struct Piece {
        // Both offsets are positions in the document, not in a line.
        qsizetype begin;
        qsizetype end;
    };

    // Either character alone counts here, although only the pair CR LF ends a line in the
    // functions below.
    bool hasLineBreakChar(QStringView s) { return s.contains(u'\r') || s.contains(u'\n'); }

    // The document and the pattern, both lowered when letter case does not count. Lowering keeps
    // lengths, so positions in the lowered copy are positions in the document.
    class Matcher {
    public:
        // The minimum of 1 keeps ensure from dividing by zero and firstIn from standing still. The
        // text behind document must outlive the Matcher, which keeps only a view of it.
        Matcher(QStringView document, const QString& pattern, const FindOptions& options)
            : doc_(document)
            , wholeWord_(options.wholeWord)
            , window_(std::max<qsizetype>(1, detail::searchChunks().window))
            , block_(std::max<qsizetype>(1, detail::searchChunks().block))
        {
            if (options.matchCase) {
                hay_ = document;
                pattern_ = pattern;
            } else {
                // Lowered block by block as the search reaches it: a match near the caret costs
                // little however long the document is.
                lowered_ = QString(document.size(), Qt::Uninitialized);
                out_ = reinterpret_cast<char16_t*>(lowered_.data());
                // The extra flag covers a partial last block: 10 units in blocks of 4 need 10 / 4
                // + 1 = 3 flags.
                filled_.assign(size_t(document.size() / block_ + 1), false);
                hay_ = lowered_;
                pattern_ = lowerSameLength(pattern);
            }
        }

        // hay_ and out_ point into lowered_.
        Matcher(const Matcher&) = delete;
        Matcher& operator=(const Matcher&) = delete;

        // Makes hay_[begin, end) valid.
        void ensure(qsizetype begin, qsizetype end) const
        {
            // out_ stays null when letter case counts; hay_ is then the document itself and needs
            // no filling.
            if (!out_ || begin >= end)
                return;
            // end is exclusive, so the last block is that of end - 1: with blocks of 4, the range
            // [3, 8) fills blocks 0 and 1.
            for (qsizetype block = begin / block_; block <= (end - 1) / block_; ++block) {
                if (filled_[size_t(block)])
                    continue;
                const qsizetype from = block * block_;
                // The whole document is passed, not just the block, so a surrogate pair split by a
                // block edge is still lowered as a pair.
                lowerRange(doc_, from, std::min(from + block_, doc_.size()), out_);
                filled_[size_t(block)] = true;
            }
        }

        qsizetype length() const { return pattern_.size(); }
        QStringView document() const { return doc_; }

        bool boundaryAfter(qsizetype end, const Piece& piece) const
        {
            // The test against piece.end must come first: at the end of the document there is no
            // character to read.
            return end == piece.end || isDelimiterChar(doc_[end]);
        }

        bool acceptable(qsizetype at, const Piece& piece) const
        {
            if (!wholeWord_)
                return true;
            // Delimiters are looked up in the original text, so no lowered block is needed around
            // the match.
            const bool before = at == piece.begin || isDelimiterChar(doc_[at - 1]);
            return before && boundaryAfter(at + length(), piece);
        }

        // First acceptable occurrence starting at or after `from` inside the piece, or -1. The piece
        // is searched in windows that overlap by one pattern length less one, so every occurrence
        // lies whole in exactly one window as a start position.
        qsizetype firstIn(const Piece& piece, qsizetype from) const
        {
            const qsizetype len = length();
            for (qsizetype start = from; start + len <= piece.end; start += window_) {
                // With a window of 10 and a pattern of 3, the first view is [0, 12): it holds the
                // matches starting at 0 to 9, and the next window begins at 10.
                const qsizetype end = std::min(piece.end, start + window_ + len - 1);
                ensure(start, end);
                const QStringView view = hay_.mid(start, end - start);
                // After a rejected occurrence the search moves on by one unit, not by the
                // pattern's length, so an overlapping occurrence still gets its chance.
                for (qsizetype i = view.indexOf(pattern_); i >= 0; i = view.indexOf(pattern_, i + 1)) {
                    if (acceptable(start + i, piece))
                        return start + i;
                }
            }
            return -1;
        }

        // Last acceptable occurrence of the piece, or -1.
        qsizetype lastIn(const Piece& piece) const
        {
            const qsizetype len = length();
            // last is the highest start position not yet tried. With a window of 10 and last = 25,
            // starts 16 to 25 are tried, then last becomes 15.
            for (qsizetype last = piece.end - len; last >= piece.begin;) {
                const qsizetype start = std::max(piece.begin, last - window_ + 1);
                ensure(start, last + len);
                const QStringView view = hay_.mid(start, last + len - start);
                // The loop must stop below zero: lastIndexOf takes a negative position as counted
                // from the end and would search the view again.
                for (qsizetype from = last - start; from >= 0;) {
                    const qsizetype i = view.lastIndexOf(pattern_, from);
                    if (i < 0)
                        break;
                    if (acceptable(start + i, piece))
                        return start + i;
                    from = i - 1;
                }
                last = start - 1;
            }
            return -1;
        }

        qsizetype searchPiece(const Piece& piece, bool down) const
        {
            if (piece.end - piece.begin < length())
                return -1;
            return down ? firstIn(piece, piece.begin) : lastIn(piece);
        }

        qsizetype countIn(const Piece& piece) const
        {
            qsizetype count = 0;
            // An empty pattern counts positions instead: without wholeWord, each character of the
            // piece is one. In "ab\r\nc" the line walk gives 2 + 1 = 3.
            if (length() == 0) {
                for (qsizetype p = piece.begin; p < piece.end; ++p)
                    count += acceptable(p, piece) ? 1 : 0;
                return count;
            }
            qsizetype at = firstIn(piece, piece.begin);
            while (at >= 0) {
                ++count;
                // Stepping by one counts overlapping occurrences: "aa" occurs 3 times in "aaaa",
                // whereas replaceIn, which steps over the whole match, replaces 2.
                at = firstIn(piece, at + 1);
            }
            return count;
        }

        // Appends the piece with every acceptable occurrence replaced; the character before an
        // occurrence is the one of the line as rewritten so far.
        qsizetype replaceIn(const Piece& piece, const QString& replacement, QString& out) const
        {
            const qsizetype len = length();
            ensure(piece.begin, piece.end);
            const QStringView view = hay_.mid(piece.begin, piece.end - piece.begin);
            // out may already hold earlier lines; comparing with this size tells whether the
            // present piece has written anything yet.
            const qsizetype outStart = out.size();
            qsizetype copied = piece.begin; // document offset up to which the piece is in `out`
            qsizetype i = 0;
            qsizetype count = 0;
            // An empty pattern skips the loop, where i would never advance, and the piece is
            // copied as it is.
            while (len > 0 && i + len <= view.size()) {
                i = view.indexOf(pattern_, i);
                if (i < 0 || i + len > view.size())
                    break;
                const qsizetype at = piece.begin + i;
                bool ok = true;
                // When a match directly follows a replaced one, the last character written
                // decides. If the pattern is a delimiter and the replacement is not, the second of
                // two adjacent matches is therefore kept.
                if (wholeWord_) {
                    bool before;
                    if (at > copied)
                        before = isDelimiterChar(doc_[at - 1]);
                    else if (out.size() > outStart)
                        before = isDelimiterChar(out.back());
                    else
                        before = true;
                    ok = before && boundaryAfter(at + len, piece);
                }
                if (ok) {
                    out += doc_.mid(copied, at - copied);
                    out += replacement;
                    copied = at + len;
                    // The search goes on in the original text behind the match, so the replacement
                    // is never searched: replacing "a" by "aa" ends.
                    i += len;
                    ++count;
                } else {
                    ++i;
                }
            }
            // Copies what follows the last replacement, or the whole piece if there was none.
            out += doc_.mid(copied, piece.end - copied);
            return count;
        }

    private:
        QStringView doc_;
        QString lowered_;
        char16_t* out_ = nullptr;
        // Mutable because ensure, a const method, fills blocks during a search; threads sharing
        // one Matcher would need a lock.
        mutable std::vector<bool> filled_;
        // Views either the document or lowered_; in the latter case only ranges passed to ensure
        // hold text.
        QStringView hay_;
        QString pattern_;
        bool wholeWord_;
        qsizetype window_;
        qsizetype block_;
    };

    // Line geometry over CR LF.
    qsizetype lineStartOf(QStringView doc, qsizetype pos)
    {
        // No pair fits before position 2, and a negative start would make lastIndexOf count from
        // the end. In "ab\r\ncd", position 5 searches back from 3, finds the pair at 2 and returns
        // 4.
        if (pos < 2)
            return 0;
        const qsizetype i = doc.lastIndexOf(u"\r\n", pos - 2);
        return i < 0 ? 0 : i + 2;
    }

    qsizetype lineEndOf(QStringView doc, qsizetype pos)
    {
        const qsizetype i = doc.indexOf(u"\r\n", pos);
        return i < 0 ? doc.size() : i;
    }

    // Clamps the caret into the document and moves it off the middle of a CR LF: in "ab\r\ncd", 3
    // becomes 2. Without this the line functions would miss the pair around it.
    qsizetype normalizedCaret(QStringView doc, qsizetype caret)
    {
        caret = std::clamp<qsizetype>(caret, 0, doc.size());
        if (caret > 0 && caret < doc.size() && doc[caret - 1] == u'\r' && doc[caret] == u'\n')
            --caret;
        return caret;
    }

    FindMatch matchAt(qsizetype at, qsizetype length)
    {
        if (at < 0)
            return {};
        return { true, at, length };
    }

    // Calls visit(piece) for every line, first to last, until it returns true.
    template <typename Visit> void forEachLine(QStringView doc, Visit&& visit)
    {
        // An empty document still yields one empty line, and a text ending in CR LF yields an
        // empty last one.
        qsizetype start = 0;
        for (;;) {
            const qsizetype end = lineEndOf(doc, start);
            if (visit(Piece { start, end }) || end == doc.size())
                return;
            start = end + 2;
        }
    }

} // namespace

qsizetype searchCaret(Selection selection, bool down)
{
    // Searching down starts behind the selection, so repeating a search does not find the selected
    // match again; a negative length counts as zero.
    return down ? selection.start + std::max<qsizetype>(selection.length, 0) : selection.start;
}

namespace detail {

    FindMatch findNextByLines(QStringView document, qsizetype caret, const QString& pattern, const FindOptions& options)
    {
        if (pattern.isEmpty())
            return {};
        const Matcher m(document, pattern, options);
        const QStringView doc = document;
        caret = normalizedCaret(doc, caret);
        const qsizetype caretLineStart = lineStartOf(doc, caret);
        const qsizetype caretLineEnd = lineEndOf(doc, caret);
        const qsizetype n = doc.size();
        qsizetype at = -1;
        auto search = [&](const Piece& p) {
            at = m.searchPiece(p, options.down);
            return at >= 0;
        };

        // Order going down: the rest of the caret's line, the lines below, then with wrapping the
        // lines from the top and the caret's line up to the caret. A match lying across the caret
        // is not found, since no piece contains it.
        if (options.down) {
            if (search({ caret, caretLineEnd }))
                return matchAt(at, m.length());
            for (qsizetype start = caretLineEnd + 2; start <= n && caretLineEnd < n;) {
                const qsizetype end = lineEndOf(doc, start);
                if (search({ start, end }))
                    return matchAt(at, m.length());
                if (end == n)
                    break;
                start = end + 2;
            }
            if (options.wrapAround) {
                for (qsizetype start = 0; start < caretLineStart;) {
                    const qsizetype end = lineEndOf(doc, start);
                    if (search({ start, end }))
                        return matchAt(at, m.length());
                    start = end + 2;
                }
                if (search({ caretLineStart, caret }))
                    return matchAt(at, m.length());
            }
            return {};
        }

        if (search({ caretLineStart, caret }))
            return matchAt(at, m.length());
        // Subtracting 2 steps over the line break before a line. From the first line this gives
        // -2, which ends the loop.
        for (qsizetype end = caretLineStart - 2; end >= 0;) {
            const qsizetype start = lineStartOf(doc, end);
            if (search({ start, end }))
                return matchAt(at, m.length());
            end = start - 2;
        }
        if (options.wrapAround) {
            // Wrapping upwards starts at the last line and stops at the caret's line, whose part
            // after the caret is searched last.
            for (qsizetype end = n, start = lineStartOf(doc, n); start > caretLineStart;) {
                if (search({ start, end }))
                    return matchAt(at, m.length());
                end = start - 2;
                start = lineStartOf(doc, end);
            }
            if (search({ caret, caretLineEnd }))
                return matchAt(at, m.length());
        }
        return {};
    }

    qsizetype countMatchesByLines(QStringView document, const QString& pattern, const FindOptions& options)
    {
        const Matcher m(document, pattern, options);
        qsizetype count = 0;
        forEachLine(document, [&](const Piece& p) {
            count += m.countIn(p);
            return false;
        });
        return count;
    }

    ReplaceAllResult replaceAllByLines(
        QStringView document, const QString& pattern, const QString& replacement, const FindOptions& options)
    {
        ReplaceAllResult result;
        if (pattern.isEmpty()) {
            result.text = document.toString();
            return result;
        }
        const Matcher m(document, pattern, options);
        result.text.reserve(document.size());
        forEachLine(document, [&](const Piece& p) {
            result.count += m.replaceIn(p, replacement, result.text);
            // Pieces leave out their line breaks, so each is put back; the last line has none.
            if (p.end < document.size())
                result.text += u"\r\n";
            return false;
        });
        return result;
    }

} // namespace detail

// Without CR or LF in the pattern no occurrence can reach across a line break, and since both
// are delimiters a line's ends are word boundaries anyway: the text between the caret and the
// document's ends can then be searched as one piece, which is what the line walk amounts to.
FindMatch findNext(QStringView document, qsizetype caret, const QString& pattern, const FindOptions& options)
{
    if (pattern.isEmpty())
        return {};
    if (hasLineBreakChar(pattern))
        return detail::findNextByLines(document, caret, pattern, options);
    const Matcher m(document, pattern, options);
    caret = normalizedCaret(document, caret);
    const Piece after { caret, document.size() };
    const Piece before { 0, caret };
    // Wrapping searches only the other side of the caret, so "aba" in "abab" is not found from
    // caret 1: neither "bab" nor "a" holds it.
    qsizetype at = m.searchPiece(options.down ? after : before, options.down);
    if (at < 0 && options.wrapAround)
        at = m.searchPiece(options.down ? before : after, options.down);
    return matchAt(at, m.length());
}

qsizetype countMatches(QStringView document, const QString& pattern, const FindOptions& options)
{
    // An empty pattern takes the line walk too, so the characters of line breaks are not counted
    // as positions.
    if (pattern.isEmpty() || hasLineBreakChar(pattern))
        return detail::countMatchesByLines(document, pattern, options);
    const Matcher m(document, pattern, options);
    return m.countIn({ 0, document.size() });
}

ReplaceAllResult replaceAll(
    QStringView document, const QString& pattern, const QString& replacement, const FindOptions& options)
{
    if (pattern.isEmpty() || hasLineBreakChar(pattern))
        return detail::replaceAllByLines(document, pattern, replacement, options);
    ReplaceAllResult result;
    const Matcher m(document, pattern, options);
    result.text.reserve(document.size());
    result.count = m.replaceIn({ 0, document.size() }, replacement, result.text);
    return result;
}

DocumentEdit replaceAllEdit(const QString& document, Selection selection, const QString& pattern,
    const QString& replacement, const FindOptions& options, qsizetype* count)
{
    ReplaceAllResult r = replaceAll(document, pattern, replacement, options);
    if (count)
        *count = r.count;
    DocumentEdit edit;
    edit.start = 0;
    edit.removed = document.size();
    // Matches replaced by identical text leave the edit unchanged, though count still reports
    // them.
    edit.changed = r.count > 0 && r.text != document;
    edit.modified = edit.changed;
    // The caret stays at the old selection's start, cut to the new length if the text became
    // shorter.
    const qsizetype caret = std::min(normalizedSelection(document, selection).start, r.text.size());
    edit.selection = normalizedSelection(r.text, { caret, 0 });
    // Moved last, because the lines above still read r.text.
    edit.inserted = std::move(r.text);
    return edit;
}

DocumentEdit replaceSelection(const QString& document, Selection selection, const QString& replacement)
{
    const Selection s = normalizedSelection(document, selection);
    DocumentEdit edit;
    edit.start = s.start;
    edit.removed = s.length;
    edit.inserted = replacement;
    // The caret goes behind the inserted text: start 4 with 3 new characters gives 7.
    edit.selection = { s.start + replacement.size(), 0 };
    edit.changed = QStringView(document).mid(s.start, s.length) != replacement;
    edit.modified = edit.changed;
    return edit;
}

QStringList saveHistory(QStringList history, const QString& text)
{
    // Newest first, without duplicates: adding "b" to "a", "b" gives "b", "a". An empty text drops
    // the earlier entries and leaves a list holding just the empty string.
    if (text.isEmpty())
        history.clear();
    else
        history.removeAll(text);
    history.prepend(text);
    return history;
}

} // namespace scribe
