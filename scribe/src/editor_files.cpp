// File and tab commands: new, open, save, close, duplicate, reload, the edit commands and the view.

#include "editor.h"

#include "QVR_TextCore.h"
#include "slot_loader.h"
#include "tab_strip.h"

#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace qvr::scribe {

// The table entry comes first because add can refuse it with a negative result; the strip then
// stays unchanged and both keep the same number of tabs.
void TEditor::NewClick()
{
    if (TEXT_TABS.add(QString(), CodePageUtf8, false) < 0)
        return;
    Bulk = true;
    showOnly(-1);
    const int tab = TabControl1->addTab(captionFor(QString()));
    TabControl1->setCurrentIndex(tab);
    N31Click();
    Bulk = false;
    redrawTabs();
}

void TEditor::OpenClick()
{
    const QStringList paths = dialogs->openFileNames(this);
    if (!paths.isEmpty())
        OpenFiles(paths);
}

// Loads path into a tab that already has its table entry. On false neither the text nor the record
// has been touched, so a failed reload keeps the document, while OpenFiles removes the entry it
// had just added.
bool TEditor::readInto(int tab, const QString& path, bool reload)
{
    QByteArray bytes;
    QString error;
    // A pipe would block the window until something writes to it, a device like /dev/zero never
    // ends, and a save would put a regular file in the device's place.
    const QFileInfo info(path);
    // Missing paths and directories pass this test on purpose and get their error from
    // readFileBytes.
    if (info.exists() && !info.isDir() && !info.isFile()) {
        dialogs->error(this,
            QStringLiteral("«%1» — не обычный файл (канал или устройство), его нельзя открыть как документ.")
                .arg(path));
        return false;
    }
    if (!readFileBytes(path, bytes, error)) {
        dialogs->error(this, error);
        return false;
    }
    const auto t = size_t(tab);
    // A reload hands the decoder the tab's present code page, while a first opening has no page
    // yet and goes by the auto-detect item instead.
    const LoadedText loaded = reload ? decodeReloaded(bytes, TEXT_TABS.code_page[t], Decode)
                                     : decodeOpened(bytes, autoDetect->isChecked(), Decode);
    setSlotText(slotOf(tab), loaded.text);
    TEXT_TABS.code_page[t] = loaded.codePage;
    TEXT_TABS.read_as[t] = loaded.readAs;
    TEXT_TABS.line_break[t] = loaded.lineBreak;
    TEXT_TABS.saved[t] = true;
    return true;
}

// Opens several files in one go and ends on the last one that was opened or found already open.
void TEditor::OpenFiles(const QStringList& paths)
{
    Bulk = true;
    showOnly(-1);
    int toShow = -1;
    for (const QString& chosen : paths) {
        // Names are stored in absolute form, so a relative path to an open file still matches in
        // find.
        const QString path = QFileInfo(chosen).absoluteFilePath();
        const int known = TEXT_TABS.find(path);
        if (known >= 0) {
            toShow = known;
            continue;
        }
        // A refused entry skips this file but not the rest, since a later path may already be open
        // and can still be shown.
        if (TEXT_TABS.add(path, 0, true) < 0)
            continue;
        const int tab = TabControl1->addTab(captionFor(path));
        TabControl1->setCurrentIndex(tab);
        if (!readInto(tab, path, false)) {
            // An entry for a file that could not be read would save an empty text over it later.
            clearSlot(slotOf(tab));
            TEXT_TABS.remove(tab);
            TabControl1->removeTab(tab);
            // The first unreadable file ends the batch. Files opened before it stay, and toShow
            // still points at the last good one.
            break;
        }
        toShow = tab;
    }
    // With nothing to show, the first tab is selected.
    TabControl1->setCurrentIndex(toShow >= 0 ? toShow : 0);
    Bulk = false;
    N31Click();
    redrawTabs();
}

// The bytes come from currentText() but the name and encoding from tab, so tab must be the current
// one; otherwise one document's text would land in another's file.
bool TEditor::saveTab(int tab)
{
    const auto t = size_t(tab);
    const QByteArray bytes = encodeForSave(currentText(), TEXT_TABS.code_page[t], TEXT_TABS.line_break[t], Decode);
    QString error;
    if (!writeFileBytes(TEXT_TABS.file_name[t], bytes, error)) {
        dialogs->error(this, error);
        return false;
    }
    // Set after the write has succeeded, so a failed save leaves the flag as it was.
    TEXT_TABS.saved[t] = true;
    redrawTabs();
    return true;
}

// Saves without a file dialog and does nothing for a document that has no name yet; SaveClick
// sends those to SaveAsClick.
void TEditor::N54Click()
{
    const int tab = currentTab();
    if (tab >= 0 && tab < TEXT_TABS.count && !TEXT_TABS.file_name[size_t(tab)].isEmpty())
        saveTab(tab);
}

void TEditor::SaveClick()
{
    const int tab = currentTab();
    if (tab < 0)
        return;
    if (TEXT_TABS.file_name[size_t(tab)].isEmpty())
        SaveAsClick();
    else
        N54Click();
}

void TEditor::SaveAsClick()
{
    const int tab = currentTab();
    if (tab < 0)
        return;
    const QString chosen = dialogs->saveFileName(this, TEXT_TABS.file_name[size_t(tab)]);
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    const QString previous = TEXT_TABS.file_name[size_t(tab)];
    // saveTab takes its target from the table, so the new name has to be stored before the call
    // and the old one kept for a failure.
    TEXT_TABS.file_name[size_t(tab)] = path;
    TabControl1->setTabText(tab, captionFor(path));
    // A failed save keeps the document tied to the file it came from, not to the one that failed.
    if (!saveTab(tab)) {
        TEXT_TABS.file_name[size_t(tab)] = previous;
        TabControl1->setTabText(tab, captionFor(previous));
    }
}

// Empties the one remaining tab instead of removing it, so closing documents always leaves a tab
// in the strip.
void TEditor::resetOnlyTab(int tab)
{
    const auto t = size_t(tab);
    clearSlot(slotOf(tab));
    TabControl1->setTabText(tab, captionFor(QString()));
    TEXT_TABS.saved[t] = false;
    TEXT_TABS.file_name[t].clear();
    TEXT_TABS.code_page[t] = 0;
    TEXT_TABS.read_as[t] = ReadAs::Ansi;
    TEXT_TABS.line_break[t] = LineBreak::Lf;
}

// Removes a tab from the strip and the table together. Later tabs move down by one, so callers
// closing several work from the right.
void TEditor::closeTabAt(int tab)
{
    clearSlot(slotOf(tab));
    Memo[size_t(slotOf(tab))]->hide();
    // Forgets the slot just hidden, so shownSlot does not go on naming the memo of a closed tab.
    if (shownSlot == slotOf(tab))
        shownSlot = -1;
    TabControl1->removeTab(tab);
    TEXT_TABS.remove(tab);
}

// Checks from to to, both included, skipping except. A reversed range is empty and gives false:
// closing to the right of the last of three tabs asks for 3 to 2 and brings up no question.
bool TEditor::anyUnsaved(int from, int to, int except) const
{
    for (int i = qMax(from, 0); i <= to && i < TEXT_TABS.count; ++i)
        if (i != except && !TEXT_TABS.saved[size_t(i)])
            return true;
    return false;
}

bool TEditor::askUnsaved(int from, int to, int except)
{
    return !anyUnsaved(from, to, except)
        || dialogs->confirm(this, QStringLiteral("Есть несохранённые документы"), QStringLiteral("Всё равно закрыть?"));
}

void TEditor::CloseClick()
{
    const int tab = currentTab();
    if (tab < 0 || tab >= TEXT_TABS.count)
        return;
    if (!TEXT_TABS.saved[size_t(tab)]
        && !dialogs->confirm(this, QStringLiteral("Документ не сохранён"), QStringLiteral("Всё равно закрыть?")))
        return;
    Bulk = true;
    if (TEXT_TABS.count == 1) {
        resetOnlyTab(tab);
    } else {
        // Worked out before closeTabAt lowers count. Of four tabs, closing index 1 selects index 1
        // again, the former right neighbour; closing index 3 selects index 2.
        const bool last = tab == TEXT_TABS.count - 1;
        closeTabAt(tab);
        TabControl1->setCurrentIndex(last ? tab - 1 : tab);
    }
    Bulk = false;
    N31Click();
    redrawTabs();
}

void TEditor::CloseAllClick()
{
    if (!askUnsaved(0, TEXT_TABS.count - 1))
        return;
    Bulk = true;
    showOnly(-1);
    // Going down keeps the remaining indexes valid, and stopping at 1 leaves tab 0 for
    // resetOnlyTab.
    for (int tab = TEXT_TABS.count - 1; tab >= 1; --tab)
        closeTabAt(tab);
    resetOnlyTab(0);
    TabControl1->setCurrentIndex(0);
    N31Click();
    Bulk = false;
    redrawTabs();
}

void TEditor::CloseOthersClick()
{
    const int current = currentTab();
    if (current < 0 || !askUnsaved(0, TEXT_TABS.count - 1, current))
        return;
    Bulk = true;
    // The slots are emptied while the table still has its old positions; after keep_only these
    // indexes would no longer match.
    for (int tab = 0; tab < TEXT_TABS.count; ++tab)
        if (tab != current)
            clearSlot(slotOf(tab));
    TEXT_TABS.keep_only(current);
    const QString caption = TabControl1->tabText(current);
    for (int tab = TabControl1->count() - 1; tab > current; --tab)
        TabControl1->removeTab(tab);
    // Each removal moves the kept tab one place left, so index 0 is removed current times. With
    // five tabs and current 2, the loop above drops 4 and 3, and this one drops index 0 twice.
    for (int tab = 0; tab < current; ++tab)
        TabControl1->removeTab(0);
    TabControl1->setTabText(0, caption);
    TabControl1->setCurrentIndex(0);
    Bulk = false;
    N31Click();
    redrawTabs();
}

void TEditor::CloseRightClick()
{
    const int current = currentTab();
    if (current < 0 || !askUnsaved(current + 1, TEXT_TABS.count - 1))
        return;
    Bulk = true;
    for (int tab = TEXT_TABS.count - 1; tab > current; --tab)
        closeTabAt(tab);
    TabControl1->setCurrentIndex(current);
    Bulk = false;
    N31Click();
    redrawTabs();
}

void TEditor::DuplicateClick()
{
    const int current = currentTab();
    // The table makes the copy's entry first; a negative result means no tab was added, and the
    // strip is left alone.
    if (current < 0 || TEXT_TABS.duplicate(current) < 0) {
        dialogs->inform(this, QStringLiteral("Открыто максимальное количество вкладок!"));
        return;
    }
    Bulk = true;
    const QString text = currentText();
    // The record was copied by duplicate, but the text lives in a slot and has to be copied
    // separately. The copy sits at current + 1, and the original stays selected.
    setSlotText(slotOf(current + 1), text);
    TabControl1->insertTab(current + 1, TabControl1->tabText(current));
    TabControl1->setCurrentIndex(current);
    Bulk = false;
    redrawTabs();
}

void TEditor::ReloadClick()
{
    const int tab = currentTab();
    if (tab < 0 || tab >= TEXT_TABS.count)
        return;
    const QString path = TEXT_TABS.file_name[size_t(tab)];
    if (path.isEmpty())
        return;
    // A document without a name has nothing to reload and is passed over silently, while a
    // vanished file is reported and its text stays in the editor.
    if (!QFileInfo::exists(path)) {
        dialogs->inform(this, QStringLiteral("Файл удалён!"));
        return;
    }
    Bulk = true;
    readInto(tab, path, true);
    Bulk = false;
    redrawTabs();
}

void TEditor::ExitClick() { close(); }

void TEditor::UndoClick()
{
    if (QPlainTextEdit* m = currentMemo(); m && m->document()->isUndoAvailable())
        m->undo();
}

void TEditor::CopyClick()
{
    if (QPlainTextEdit* m = currentMemo())
        m->copy();
}

void TEditor::CutClick()
{
    if (QPlainTextEdit* m = currentMemo())
        m->cut();
}

void TEditor::PasteClick()
{
    if (QPlainTextEdit* m = currentMemo())
        m->paste();
}

void TEditor::SelectAllClick()
{
    if (QPlainTextEdit* m = currentMemo())
        m->selectAll();
}

void TEditor::FontClick()
{
    QPlainTextEdit* m = currentMemo();
    if (!m)
        return;
    QFont font = m->font();
    // The picker starts from this memo's font, and the choice applies to this memo alone.
    if (dialogs->chooseFont(this, font))
        m->setFont(font);
}

void TEditor::WordWrapClick()
{
    QPlainTextEdit* m = currentMemo();
    if (!m)
        return;
    // Qt flips a checkable item before it sends triggered, so isChecked() is already the new
    // state.
    const bool wrap = wordWrap->isChecked();
    m->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Wrapped lines fit the width and need no horizontal bar; unwrapped ones show it permanently.
    m->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

} // namespace qvr::scribe
