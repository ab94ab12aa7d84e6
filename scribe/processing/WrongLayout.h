#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace scribe {

// Windows-1251 code -> code of the key in the other layout (QWERTY <-> ЙЦУКЕН); the identity
// except for the swapped pairs and the one-way entries.
const std::array<unsigned char, 256>& wrongLayoutTable();

// One line through the table: both directions in one pass; a character Windows-1251 cannot hold
// comes out as "?".
QString fixWrongLayout(QStringView line);

} // namespace scribe
