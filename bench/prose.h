#pragma once

#include <QString>
#include <QStringList>

// A few MB of real Russian prose assembled from Debian's fortunes-ru (installed by the test
// script's package list), with CR LF line breaks as the programs pass text. Empty when the
// package is missing.
QString benchRussianProse();

// Distinct words of that prose, in text order of first appearance.
QStringList benchDistinctWords(int count);
