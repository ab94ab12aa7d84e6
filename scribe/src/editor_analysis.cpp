// The analysis windows of the editor: statistics, declension and the morphology view. They read
// the one analysis text the editor keeps and never touch the document.

#include "editor.h"

#include "QVR_Lexicon.h"
#include "QVR_Word_Info.h"
#include "TEditor_Info.h"
#include "TPadezhi.h"
#include "TStat.h"

namespace qvr::scribe {

void TEditor::createAnalysisWindows()
{
    const QVR_Word_Info* morphology = Lexicon ? &Lexicon->wordInfo : nullptr;
    if (!morphology) {
        // Without dictionaries the windows still open; they just find nothing.
        ownMorphology = std::make_unique<QVR_Word_Info>();
        morphology = ownMorphology.get();
    }
    EditorInfo = new TEditor_Info(AnalysisText, *morphology, this);
    Padezhi = new TPadezhi(*morphology, this);
    Stat = new TStat(AnalysisText, this);
}

void TEditor::storeAnalysisText()
{
    const QString selection = selectionText();
    AnalysisText = selection.isEmpty() ? CrLfForm(currentText()) : selection;
}

namespace {
    void bringUp(QWidget* window)
    {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void TEditor::N62Click()
{
    storeAnalysisText();
    bringUp(Stat);
    Stat->N2Click();
    Stat->N8Click();
}

void TEditor::N66Click()
{
    storeAnalysisText();
    bringUp(Stat);
    Stat->N3Click();
    Stat->N12Click();
}

void TEditor::N64Click()
{
    storeAnalysisText();
    bringUp(Stat);
    Stat->N4Click();
    Stat->N16Click();
}

void TEditor::N63Click()
{
    storeAnalysisText();
    bringUp(Stat);
    Stat->N5Click();
    Stat->N19Click();
}

void TEditor::N65Click()
{
    storeAnalysisText();
    bringUp(Stat);
    Stat->N6Click();
    Stat->N24Click();
}

void TEditor::N34Click()
{
    storeAnalysisText();
    bringUp(EditorInfo);
    EditorInfo->Begin1Click();
}

void TEditor::N70Click() { bringUp(Padezhi); }

} // namespace qvr::scribe
