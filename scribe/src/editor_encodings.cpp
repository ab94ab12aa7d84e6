// The "Кодировки" menu: reinterpreting the document's bytes and choosing the encoding it is saved in.

#include "editor.h"

#include "PlainTextDocument.h"

#include "status_panels.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

namespace qvr::scribe {

// Brings the window in line with the current tab: visible memo, encoding ticks, word wrap tick and
// status panel. It reads the tab's record and leaves text and encoding alone, so commands that
// change code_page call it after storing the new value.
void TEditor::N31Click()
{
    const int tab = currentTab();
    // The strip can briefly hold one tab more than the table, as when OpenFiles drops an
    // unreadable file, so the index is checked against count too.
    if (tab < 0 || tab >= TEXT_TABS.count)
        return;
    QPlainTextEdit* m = Memo[size_t(slotOf(tab))];
    showOnly(slotOf(tab));
    // The find, replace and clean-up windows stay open across tab switches and work on the
    // document shown, which is also the one their edits mark as modified.
    if (access)
        access->setEditor(m);
    // The page ticks are cleared first because the Unicode cases below set none of them; otherwise
    // the page of the tab shown before would stay ticked.
    for (int n = 1; n <= 5; ++n)
        ansiPageItems[size_t(n)]->setChecked(false);
    const int page = TEXT_TABS.code_page[size_t(tab)];
    switch (page) {
    case CodePageUtf8:
        utf8Item->setChecked(true);
        break;
    case CodePageUtf8NoMark:
        utf8NoMarkItem->setChecked(true);
        break;
    case CodePageUtf16BE:
        ucsBigItem->setChecked(true);
        break;
    case CodePageUtf16LE:
        ucsLittleItem->setChecked(true);
        break;
    // A page outside 1 to 5 that is not a Unicode one ticks the ANSI sub-menu alone, with no page
    // under it.
    default:
        ansiMenu->menuAction()->setChecked(true);
        if (page >= 1 && page <= 5)
            ansiPageItems[size_t(page)]->setChecked(true);
        break;
    }
    // Wrapping belongs to the memo, so the shared menu item takes its tick from the one now shown.
    wordWrap->setChecked(m->lineWrapMode() != QPlainTextEdit::NoWrap);
    panels->setText(6, codePageName(page));
}

// Reads the same bytes under another 8-bit page: the text goes back through its current page and
// is decoded again with target, 1 to 5.
void TEditor::ANSI3Click(int target)
{
    const int tab = currentTab();
    if (Bulk || tab < 0 || target < 1 || target > 5)
        return;
    const auto t = size_t(tab);
    const QString text = ansiRoundTrip(currentText());
    ansiMenu->menuAction()->setChecked(true);
    // code_page still holds the old page here and serves as the source; storing target first would
    // make source and target equal.
    replaceText(reinterpret8Bit(text, TEXT_TABS.code_page[t], target, Decode), true);
    TEXT_TABS.code_page[t] = target;
    TEXT_TABS.read_as[t] = ReadAs::Ansi;
    N31Click();
}

void TEditor::N48Click()
{
    const int tab = currentTab();
    if (Bulk || tab < 0)
        return;
    const auto t = size_t(tab);
    const QString text = ansiRoundTrip(currentText());
    ansiMenu->menuAction()->setChecked(true);
    int detected = 1;
    // The page comes back through detected and is stored below, so ticks and status panel show
    // what was found.
    replaceText(reinterpretDetected(text, Decode, &detected), true);
    TEXT_TABS.code_page[t] = detected;
    TEXT_TABS.read_as[t] = ReadAs::Ansi;
    N31Click();
}

void TEditor::reinterpretUnicode(ReadAs target, int codePage, QAction* item)
{
    const int tab = currentTab();
    if (tab < 0)
        return;
    const auto t = size_t(tab);
    const QString before = currentText();
    // The scope prefix is needed because this method hides the free function of the same name. The
    // call uses the tab's old read_as and code_page, so both are updated after it.
    const QString after = scribe::reinterpretUnicode(
        before, TEXT_TABS.read_as[t], TEXT_TABS.code_page[t], TEXT_TABS.line_break[t], target, Decode);
    if (after != before)
        replaceText(after, true);
    TEXT_TABS.code_page[t] = codePage;
    TEXT_TABS.read_as[t] = target;
    item->setChecked(true);
    N31Click();
}

void TEditor::UTF8BOM1Click() { reinterpretUnicode(ReadAs::Utf8, CodePageUtf8NoMark, utf8NoMarkItem); }
void TEditor::UTF81Click() { reinterpretUnicode(ReadAs::Utf8, CodePageUtf8, utf8Item); }
void TEditor::UCSBigEndianClick() { reinterpretUnicode(ReadAs::Utf16BE, CodePageUtf16BE, ucsBigItem); }
void TEditor::UCSLittleEndianClick() { reinterpretUnicode(ReadAs::Utf16LE, CodePageUtf16LE, ucsLittleItem); }

// Keeps the characters and changes the encoding used for saving, unlike reinterpretUnicode, which
// decodes the bytes anew.
void TEditor::convertTo(ReadAs target, int codePage)
{
    const int tab = currentTab();
    if (tab < 0)
        return;
    const auto t = size_t(tab);
    const QString before = currentText();
    const QString after = convertRoundTrip(before, target);
    if (after != before)
        replaceText(after, false);
    TEXT_TABS.code_page[t] = codePage;
    TEXT_TABS.read_as[t] = target;
    // The tab counts as unsaved even when its text stayed the same, since the next save encodes it
    // for another page.
    if (!Bulk)
        TEXT_TABS.saved[t] = false;
    N31Click();
    redrawTabs();
}

void TEditor::ANSI2Click() { convertTo(ReadAs::Ansi, CodePageSystem); }
void TEditor::UTF8BOM2Click() { convertTo(ReadAs::Utf8, CodePageUtf8NoMark); }
void TEditor::UTF82Click() { convertTo(ReadAs::Utf8, CodePageUtf8); }
void TEditor::UCSBigEndian1Click() { convertTo(ReadAs::Utf16BE, CodePageUtf16BE); }
void TEditor::UCSLittleEndian1Click() { convertTo(ReadAs::Utf16LE, CodePageUtf16LE); }

void TEditor::ANSI4Click(int target)
{
    const int tab = currentTab();
    if (Bulk || tab < 0 || target < 1 || target > 5)
        return;
    const auto t = size_t(tab);
    const QString before = currentText();
    const QString after = ansiRoundTrip(before);
    ansiMenu->menuAction()->setChecked(true);
    // Only a change made by the round trip marks the document; the bytes change at the next save.
    if (after != before)
        replaceText(after, true);
    TEXT_TABS.code_page[t] = target;
    TEXT_TABS.read_as[t] = ReadAs::Ansi;
    N31Click();
}

} // namespace qvr::scribe
