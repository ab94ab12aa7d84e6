#include "CaseMapping.h"

#include <QLocale>

#include <memory>

namespace scribe {

namespace {

    // Simple lower-case mapping of every BMP unit that stays one unit; surrogates map to themselves.
    std::unique_ptr<char16_t[]> makeLowerTable()
    {
        auto table = std::make_unique<char16_t[]>(65536);
        for (int c = 0; c < 65536; ++c) {
            const char32_t lower = QChar::isSurrogate(char32_t(c)) ? char32_t(c) : QChar::toLower(char32_t(c));
            table[c] = QChar::requiresSurrogates(lower) ? char16_t(c) : char16_t(lower);
        }
        return table;
    }

    const char16_t* lowerTable()
    {
        static const std::unique_ptr<char16_t[]> table = makeLowerTable();
        return table.get();
    }

} // namespace

void lowerRange(QStringView text, qsizetype begin, qsizetype end, char16_t* out)
{
    const char16_t* table = lowerTable();
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    // A plain table pass (surrogates map to themselves), then the rare pairs.
    bool surrogates = false;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = src[i];
        out[i] = table[c];
        surrogates |= (c & 0xF800) == 0xD800;
    }
    if (Q_LIKELY(!surrogates))
        return;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = src[i];
        // Each unit of a pair is decided from the whole pair, so a range may end inside one.
        qsizetype high = -1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
            high = i;
        else if (QChar::isLowSurrogate(c) && i > 0 && QChar::isHighSurrogate(src[i - 1]))
            high = i - 1;
        if (high < 0)
            continue;
        const char32_t cp = QChar::surrogateToUcs4(src[high], src[high + 1]);
        const char32_t lower = QChar::toLower(cp);
        // A mapping that would leave the supplementary planes is not taken: lengths must stay.
        const char32_t keep = QChar::requiresSurrogates(lower) ? lower : cp;
        out[i] = i == high ? QChar::highSurrogate(keep) : QChar::lowSurrogate(keep);
    }
}

QString lowerSameLength(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    lowerRange(text, 0, text.size(), reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QString localeUpper(const QString& text) { return QLocale().toUpper(text); }

QString localeLower(const QString& text) { return QLocale().toLower(text); }

} // namespace scribe
