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

QString lowerSameLength(QStringView text)
{
    const char16_t* table = lowerTable();
    QString out(text.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    // A plain table pass first: surrogate pairs are rare and fixed up afterwards.
    bool surrogates = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        dst[i] = table[c];
        surrogates |= (c & 0xFC00) == 0xD800;
    }
    if (!surrogates)
        return out;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (!QChar::isHighSurrogate(src[i]) || !QChar::isLowSurrogate(src[i + 1]))
            continue;
        const char32_t cp = QChar::surrogateToUcs4(src[i], src[i + 1]);
        const char32_t lower = QChar::toLower(cp);
        // A mapping that would leave the supplementary planes is not taken: lengths must stay.
        const char32_t keep = QChar::requiresSurrogates(lower) ? lower : cp;
        dst[i] = QChar::highSurrogate(keep);
        dst[i + 1] = QChar::lowSurrogate(keep);
        ++i;
    }
    return out;
}

QString localeUpper(const QString& text) { return QLocale().toUpper(text); }

QString localeLower(const QString& text) { return QLocale().toLower(text); }

} // namespace scribe
