// The editor's two visualiser commands: the analysis text goes to the visualiser window, which
// renders it as rich text or as an HTML page.

#include "editor.h"

#include "QVR_Lexicon.h"
#include "TNice_Text.h"
#include "frame/Paths.h"

namespace qvr::scribe {

TNice_Text* TEditor::visualiser()
{
    if (!NiceText) {
        const QVR_Lexicon* lexicon = Lexicon;
        if (!lexicon) {
            ownLexicon = std::make_unique<QVR_Lexicon>();
            lexicon = ownLexicon.get();
        }
        NiceText = new TNice_Text(lexicon, Frame::DataDirectory(), this);
    }
    return NiceText;
}

void TEditor::N36Click()
{
    storeAnalysisText();
    visualiser()->showFor(AnalysisText, TNice_Text::Mode::Rtf);
}

void TEditor::HTML1Click()
{
    storeAnalysisText();
    visualiser()->showFor(AnalysisText, TNice_Text::Mode::Html);
}

} // namespace qvr::scribe
