#include "CaseMapping.h"

#include <QLocale>

namespace scribe {

QString lowerSameLength(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            dst[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        } else if (c >= 0x0410 && c <= 0x042F) {
            dst[i] = char16_t(c + 32);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t cp = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            const char32_t lower = QChar::toLower(cp);
            // A mapping that would leave the supplementary planes is not taken: lengths must stay.
            const char32_t keep = QChar::requiresSurrogates(lower) ? lower : cp;
            dst[i] = QChar::highSurrogate(keep);
            dst[i + 1] = QChar::lowSurrogate(keep);
            ++i;
        } else {
            const char32_t lower = QChar::toLower(char32_t(c));
            dst[i] = QChar::requiresSurrogates(lower) ? c : char16_t(lower);
        }
    }
    return out;
}

QString localeUpper(const QString& text) { return QLocale().toUpper(text); }

QString localeLower(const QString& text) { return QLocale().toLower(text); }

} // namespace scribe
