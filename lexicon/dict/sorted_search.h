#pragma once

// The look-ups shared by every sorted index of the library (lists, filters): a bisection that
// meets one match and widens it to the run of adjacent matches, and the longest-phrase search.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace qvr::dict {

// mode 0: equal keys; any other mode: equal or one a proper prefix of the other.
int findKey(const QStringList& keys, QStringView key, int mode, int& first);
int findPhrase(const QStringList& keys, const QString* words, int index, int n, int& first);

// The path prefix of a directory: "/" appended unless it ends with a separator already.
QString withSeparator(const QString& directory);

} // namespace qvr::dict
