#include "guessers.h"

#include "proper_names.h"

#include <thread>
#include <vector>

namespace qvr::cli {

EndingGuesser::Options Guessers::namesOptions()
{
    EndingGuesser::Options options;
    // Names in prose stand mostly in the nominative, while the dictionary's stems vote for every
    // case alike: a capitalised word stays as written once a quarter of the votes read it so.
    options.keepShare = 0.25;
    return options;
}

void Guessers::build(const QVR_Word_Info& morphology, const QString& dataDirectory)
{
    std::thread namesThread([&] {
        std::vector<bool> notNames = properNameEntries(morphology, dataDirectory);
        notNames.flip();
        names.build(morphology, &notNames);
    });
    every.build(morphology);
    namesThread.join();
}

} // namespace qvr::cli
