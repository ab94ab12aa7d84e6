#pragma once

// Find and replace over the CR LF form of a document, line by line as the find and replace
// windows search: an occurrence never spans a line break, and the ends of a searched piece
// count as word boundaries.

#include "WorkText.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace scribe {

inline constexpr char16_t kNotFoundMessage[] = u"Искомая строка не найдена";
inline constexpr char16_t kCountStatusPrefix[] = u"Найдено совпадений: ";
inline constexpr char16_t kReplacedStatusPrefix[] = u"Произведено замен: ";

QString countStatus(qsizetype count);
QString replacedStatus(qsizetype count);

struct FindOptions {
    bool wholeWord = false; // "Только слово целиком"
    bool matchCase = false; // "С учётом регистра"
    bool wrapAround = false; // "Зациклить поиск"
    bool down = true; // "Вниз" / "Вверх"
};

struct FindMatch {
    bool found = false;
    qsizetype start = 0;
    qsizetype length = 0;
};

// Where a search starts: the end of the selection going down, its start going up, so that the
// match found last (which is selected) is not found again.
qsizetype searchCaret(Selection selection, bool down);

// "Найти далее" from the caret (an offset into document). Down: the rest of the caret line, the
// lines below, then with wrap-around the lines above and the start of the caret line; up the
// mirror image, taking the last occurrence of each piece. An empty pattern finds nothing.
FindMatch findNext(QStringView document, qsizetype caret, const QString& pattern, const FindOptions& options);

// "Подсчитать": occurrences starting at every position of every line, overlapping ones included;
// direction and wrap-around do not matter. An empty pattern counts every character.
qsizetype countMatches(QStringView document, const QString& pattern, const FindOptions& options);

struct ReplaceAllResult {
    QString text;
    qsizetype count = 0;
};

// "Заменить все": every acceptable occurrence, scanning on after each inserted replacement (which
// is never searched again). An empty pattern replaces nothing.
ReplaceAllResult replaceAll(
    QStringView document, const QString& pattern, const QString& replacement, const FindOptions& options);

// The same as an edit of the whole document; the caret stays where it was when it still fits.
DocumentEdit replaceAllEdit(const QString& document, Selection selection, const QString& pattern,
    const QString& replacement, const FindOptions& options, qsizetype* count = nullptr);

// "Заменить": whatever is selected becomes the replacement; with nothing selected it is inserted
// at the caret.
DocumentEdit replaceSelection(const QString& document, Selection selection, const QString& replacement);

// The history rule of the search and replacement boxes: every entry equal to text goes (every
// entry at all when text is empty), then text becomes the first entry, the selected one.
QStringList saveHistory(QStringList history, const QString& text);

namespace detail {
    // Lengths of the search windows and of the blocks lowered at a time; tests shrink them so that
    // every boundary is crossed.
    struct SearchChunks {
        qsizetype window = qsizetype(1) << 16;
        qsizetype block = qsizetype(1) << 14;
    };
    SearchChunks& searchChunks();

    // The piece-by-piece search exactly as described, one line at a time; findNext takes a shortcut
    // when the pattern holds no CR or LF and must agree with this.
    FindMatch findNextByLines(
        QStringView document, qsizetype caret, const QString& pattern, const FindOptions& options);
    qsizetype countMatchesByLines(QStringView document, const QString& pattern, const FindOptions& options);
    ReplaceAllResult replaceAllByLines(
        QStringView document, const QString& pattern, const QString& replacement, const FindOptions& options);
} // namespace detail

} // namespace scribe
