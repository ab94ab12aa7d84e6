#pragma once

// The mark table of the clean-up window ("Очистка текста"): 256 flags by Windows-1251 code. The
// editor keeps one for the whole run, so the marks outlive the window.

#include "WorkText.h"

#include <QString>
#include <QStringView>

#include <array>

namespace scribe {

class SymbolMarks {
public:
    // The grid: 16 columns by 14 rows over the codes 32 to 255.
    static constexpr int kColumns = 16;
    static constexpr int kRows = 14;
    static constexpr int kFirstCode = 32;
    static int codeAt(int column, int row) { return kFirstCode + kColumns * row + column; }

    bool isMarked(int code) const { return code >= 0 && code < 256 && marks_[code]; }
    void setMarked(int code, bool on);
    // A click on a grid cell.
    void toggle(int code);

    // The class buttons only ever add marks.
    void markLatin(); // "Латиница"
    void markLatinCapitals(); // "Большие" of the Latin row
    void markLatinSmall(); // "Малые" of the Latin row
    void markCyrillic(); // "Кириллица"
    void markCyrillicCapitals(); // "Большие" of the Cyrillic row
    void markCyrillicSmall(); // "Малые" of the Cyrillic row
    void markDigits(); // "Цифры"
    void markSigns(); // "Знаки"
    void markSpace(); // "Пробел"

    // The check boxes "Табуляция", "Возврат каретки", "Перевод строки" set codes 9, 13 and 10.
    void setTab(bool on);
    void setCarriageReturn(bool on);
    void setLineFeed(bool on);
    bool tab() const { return tab_; }
    bool carriageReturn() const { return carriageReturn_; }
    bool lineFeed() const { return lineFeed_; }

    // "Очистить выделение": every mark and every check box off.
    void clear();

    // The Windows-1251 code a character is judged by: "?" (63) when the page cannot hold it.
    static int codeOf(char16_t c);

    // One line without its marked characters (removeMarked) or without its unmarked ones.
    QString filterLine(QStringView line, bool removeMarked) const;

private:
    void markRange(int from, int to);

    std::array<bool, 256> marks_ {};
    bool tab_ = false;
    bool carriageReturn_ = false;
    bool lineFeed_ = false;
};

// "Удалить выделенные символы" / "Удалить невыделенные символы" over the selection or the whole
// document, line by line, through the work control: line breaks between lines always stay.
DocumentEdit removeMarkedCharacters(const QString& document, Selection selection, const SymbolMarks& marks);
DocumentEdit removeUnmarkedCharacters(const QString& document, Selection selection, const SymbolMarks& marks);

} // namespace scribe
