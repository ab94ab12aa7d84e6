// "Обработка", find and replace, and the clean-up window, run on the current tab's document.

#include "editor.h"

#include "FindDialogs.h"
#include "PlainTextDocument.h"
#include "ProcessingMenu.h"
#include "QVR_Lexicon.h"
#include "TSymbols.h"
#include "WordInfoInitialForms.h"
#include "slot_loader.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

namespace qvr::scribe {

::scribe::DocumentAccess& TEditor::documentAccess()
{
    // With no current memo the code carries on: the access object is still created and is pointed
    // at a null editor.
    QPlainTextEdit* m = currentMemo();
    if (m)
        loader->finish(m); // the commands work on the whole text, never on a part still loading
    if (!access) {
        access = std::make_unique<::scribe::PlainTextDocument>();
        // The tab index is checked before it is used, because currentTab() may lie outside the
        // saved flags. Nothing is marked unsaved while Bulk is set.
        access->onModifiedWithoutChange = [this] {
            const int tab = currentTab();
            if (tab >= 0 && tab < TEXT_TABS.count && !Bulk) {
                TEXT_TABS.saved[size_t(tab)] = false;
                redrawTabs();
            }
        };
        // Windows keep the pointer they were given and may read much later, when another load is
        // under way, so finishing above is not enough on its own.
        access->beforeRead = [this](QPlainTextEdit* memo) { loader->finish(memo); };
    }
    // Pointed afresh every time: the text it remembers belongs to one document object only.
    access->setEditor(m);
    return *access;
}

void TEditor::createProcessingMenu(QMenu* menu)
{
    ::scribe::fillProcessingMenu(menu, [this](const ::scribe::ProcessingCommand& command) {
        if (command.kind == ::scribe::CommandKind::ShowWindow) {
            N96Click();
            return;
        }
        ::scribe::ProcessingContext context;
        // Declared outside the if because the context holds only a raw pointer, and the object
        // must live until runProcessingCommand returns. Without a Lexicon, context.morphology
        // keeps its default.
        std::unique_ptr<::scribe::WordInfoInitialForms> forms;
        if (Lexicon) {
            forms = std::make_unique<::scribe::WordInfoInitialForms>(Lexicon->wordInfo);
            context.morphology = forms.get();
        }
        ::scribe::runProcessingCommand(documentAccess(), command, context);
    });
}

template <typename Window> static void showBeside(Window* window, QWidget* owner)
{
    // Sizing comes first: the centring below uses the window's width and height.
    window->adjustSize();
    QRect box = window->frameGeometry();
    box.moveCenter(owner->frameGeometry().center());
    window->move(box.topLeft());
    window->show();
    window->raise();
    window->activateWindow();
}

void TEditor::FindClick()
{
    if (!findWindow)
        findWindow = new ::scribe::TFind(this);
    findWindow->setDocumentAccess(&documentAccess());
    showBeside(findWindow, this);
}

void TEditor::FindNextClick()
{
    // The window is created if needed but not shown, so the search runs from whatever state it
    // holds.
    if (!findWindow)
        findWindow = new ::scribe::TFind(this);
    findWindow->setDocumentAccess(&documentAccess());
    findWindow->findNext();
}

void TEditor::ReplaceClick()
{
    if (!replaceWindow)
        replaceWindow = new ::scribe::TReplace(this);
    replaceWindow->setDocumentAccess(&documentAccess());
    showBeside(replaceWindow, this);
}

void TEditor::N96Click()
{
    // Built once and then reused, with this editor as parent; only the document access is renewed
    // on each call.
    if (!symbolsWindow)
        symbolsWindow = new ::scribe::TSymbols(&marks, this);
    symbolsWindow->setDocumentAccess(&documentAccess());
    showBeside(symbolsWindow, this);
}

} // namespace qvr::scribe
