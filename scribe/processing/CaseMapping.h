#pragma once

#include <QString>
#include <QStringView>

namespace scribe {

// Lower case that never changes the length, so that positions in the lowered copy are positions in
// the original: each character takes its simple (one-to-one) lower-case mapping.
QString lowerSameLength(QStringView text);
// The same for text[begin, end) only, written to out[begin, end) (out spans the whole text).
void lowerRange(QStringView text, qsizetype begin, qsizetype end, char16_t* out);

// The case commands use the user's locale, as the platform's upper- and lower-casing does.
QString localeUpper(const QString& text);
QString localeLower(const QString& text);

} // namespace scribe
