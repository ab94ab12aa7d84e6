#pragma once

#include <QChar>

namespace scribe {

// isDelimeter of the one-character string c, from a table filled once from the library's own
// answer: the per-character loops of the commands test millions of characters.
bool isDelimiterChar(char16_t c);
inline bool isDelimiterChar(QChar c) { return isDelimiterChar(c.unicode()); }

} // namespace scribe
