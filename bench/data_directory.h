#pragma once

#include <QString>

// The data directory the real-data benchmarks read: $LEXORAMA_DATA_DIR, else the directory of
// the executable (where the lexorama_data target builds it).
QString benchDataDirectory();

// Whether the morphology of that directory has been built.
bool benchHaveData();
