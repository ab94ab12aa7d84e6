#pragma once

#include <QString>
#include <QStringView>

namespace scribe {

// "Латиница по-русски в Русский": at each position the patterns are tried in table order
// (three- and two-letter ones before single letters), matching exactly, letter case included.
QString latinToRussian(QStringView line);

// "Русский в Латиница по-русски": one character at a time.
QString russianToLatin(QStringView line);

} // namespace scribe
