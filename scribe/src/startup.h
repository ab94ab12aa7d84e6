#pragma once

#include <QString>

#include <memory>

class QVR_Lexicon;

namespace qvr::scribe {

// The editor's data directory: the executable's own directory, where the dictionaries live
// beside the programs.
QString dataDirectory();

// The one aggregate of the run, loaded from the data directory; missing files leave their
// members unloaded.
std::unique_ptr<QVR_Lexicon> loadLexicon();

} // namespace qvr::scribe
