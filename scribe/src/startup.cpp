/*
 * Creates the lexicon, fills it from the data directory and hands its ownership to the caller.
 */
#include "startup.h"

#include "QVR_Lexicon.h"
#include "frame/Paths.h"

namespace qvr::scribe {

QString dataDirectory() { return Frame::DataDirectory(); }

std::unique_ptr<QVR_Lexicon> loadLexicon()
{
    auto lexicon = std::make_unique<QVR_Lexicon>();
    lexicon->Load(dataDirectory());
    return lexicon;
}

} // namespace qvr::scribe
