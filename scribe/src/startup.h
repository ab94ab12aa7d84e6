#pragma once

#include <QString>

namespace qvr::scribe {

// The one place that names the editor's data directory: the executable's own directory, where
// the dictionaries live beside the programs.
QString dataDirectory();

} // namespace qvr::scribe
