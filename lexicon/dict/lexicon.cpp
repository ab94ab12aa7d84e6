#include "QVR_Lexicon.h"

#include "sorted_search.h"

#include <system_error>
#include <thread>

QVR_Lexicon::QVR_Lexicon() = default;

QVR_Lexicon::~QVR_Lexicon() = default;

void QVR_Lexicon::Load(const QString& directory)
{
    const QString dir = qvr::dict::withSeparator(directory);
    // The morphology takes most of the time and shares nothing with the other members: it loads
    // on a second thread meanwhile. Without one (none can be started) it loads in turn.
    std::thread morphology;
    try {
        morphology = std::thread([this, dir] { wordInfo.Load(dir); });
    } catch (const std::system_error&) {
        wordInfo.Load(dir);
    }

    const QString valueKeys = QStringLiteral("Value-Keys");
    const QString keyValue = QStringLiteral("Key-Value");
    const auto cp1251 = qvr::TextEncoding::Windows1251;
    pictures.Load(dir + QStringLiteral("pictures.list"), valueKeys, true, cp1251);
    sounds.Load(dir + QStringLiteral("sounds.list"), valueKeys, true, cp1251);
    links.Load(dir + QStringLiteral("links.list"), valueKeys, true, cp1251);
    geo.Load(dir + QStringLiteral("geo.list"), valueKeys, true, cp1251);
    backgrounds.Load(dir + QStringLiteral("backgrounds.list"), valueKeys, true, cp1251);
    music.Load(dir + QStringLiteral("music.list"), valueKeys, true, cp1251);
    synonyms.Load(dir + QStringLiteral("synonyms.list"));
    paronyms.Load(dir + QStringLiteral("paronyms.list"));
    antonyms.Load(dir + QStringLiteral("antonyms.list"));
    // A second Load must not add every filter twice.
    topicFilters.Clear();
    topicFilters.AddFilters(dir + QStringLiteral("teamfilter"));
    topicFilters.Load();
    abbreviations.Load(dir + QStringLiteral("abbrev.list"), keyValue, true, cp1251);
    rusEng.Load(dir + QStringLiteral("rus-eng.list"), keyValue, true, cp1251);

    if (morphology.joinable())
        morphology.join();
}
