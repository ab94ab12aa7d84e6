#pragma once

#include "SymbolMarks.h"
#include "decode.h"
#include "editor_dialogs.h"
#include "editor_handoffs.h"
#include "text_tabs.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QGridLayout;
class QVR_Lexicon;
class QVR_Word_Info;
class TEditor_Info;
class TPadezhi;
class TStat;
class TNice_Text;

namespace Frame {
class ProgramFrame;
}

namespace scribe {
class DocumentAccess;
class PlainTextDocument;
class TFind;
class TReplace;
class TSymbols;
}

namespace qvr::scribe {

class TTabStrip;
class TSlotLoader;
class TStatusPanels;

// The editor's main window: a tab strip over a pool of text controls, one per open document.
class TEditor : public QMainWindow {
    Q_OBJECT
public:
    // Both may be null (tests): then nothing is released on close and no dictionary is at hand.
    explicit TEditor(Frame::ProgramFrame* frame = nullptr, QVR_Lexicon* lexicon = nullptr, QWidget* parent = nullptr);
    ~TEditor() override;

    void setDialogs(std::unique_ptr<TEditorDialogs> dialogs);

    const TTextTabs& tabs() const { return TEXT_TABS; }
    TTabStrip* tabStrip() const { return TabControl1; }
    QPlainTextEdit* memo(int slot) const { return Memo[size_t(slot)]; }
    QPlainTextEdit* currentMemo() const;
    int currentTab() const;
    QString currentText(); // LF line breaks, exactly as the document holds it
    QString statusPanel(int panel) const; // 1–7
    bool bulk() const { return Bulk; }
    QAction* action(const char* name) const;
    // The dictionaries the later commands look words up in.
    QVR_Lexicon* lexicon() const { return Lexicon; }
    const decode& engine() const { return Decode; }

    // Opens the files as the open dialog would have returned them.
    void OpenFiles(const QStringList& paths);

    const HandOffTargets& handOffTargets() const { return targets; }
    void setHandOffTargets(const HandOffTargets& t) { targets = t; }
    // The text the analysis windows read: the selection or the whole document, CR LF form.
    const QString& analysisText() const { return AnalysisText; }
    TStat* statWindow() const { return Stat; }
    TPadezhi* padezhiWindow() const { return Padezhi; }
    TEditor_Info* infoWindow() const { return EditorInfo; }
    // The visualiser, made on its first use (its browser is heavy to start); null until then.
    TNice_Text* visualWindow() const { return NiceText; }

public slots:
    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveAsClick();
    void CloseClick();
    void CloseAllClick();
    void CloseOthersClick();
    void CloseRightClick();
    void DuplicateClick();
    void ReloadClick();
    void ExitClick();
    void UndoClick();
    void CopyClick();
    void CutClick();
    void PasteClick();
    void SelectAllClick();
    void FontClick();
    void WordWrapClick();

    void ANSI3Click(int codePage);
    void N48Click();
    void UTF8BOM1Click();
    void UTF81Click();
    void UCSBigEndianClick();
    void UCSLittleEndianClick();
    void ANSI2Click();
    void ANSI4Click(int codePage);
    void UTF8BOM2Click();
    void UTF82Click();
    void UCSBigEndian1Click();
    void UCSLittleEndian1Click();
    void N31Click();
    void N54Click();

    void Timer1Timer();
    void HelpClick();
    void AboutClick();
    void FindClick();
    void FindNextClick();
    void ReplaceClick();
    void N96Click(); // "Очистка"

    // "Словари"
    void N39Click();
    void N40Click();
    void N41Click();
    void N43Click();
    void N45Click();
    void N47Click();
    // "Статистика"
    void N62Click();
    void N66Click();
    void N64Click();
    void N63Click();
    void N65Click();
    // "Дополнительно"
    void N34Click();
    void N70Click();
    void N114Click();
    void N116Click();
    void N36Click(); // "Визуализация в RTF"
    void HTML1Click(); // "Визуализация в HTML"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createSlots();
    void createStatusBar();
    void createMenus();
    void createToolBar();
    void createTabMenu();
    void createProcessingMenu(QMenu* menu);
    // The current tab's document as the processing commands and windows see it, loaded whole.
    ::scribe::DocumentAccess& documentAccess();
    void createAnalysisWindows();
    // The selection of the current document in CR LF form; "" without one.
    QString selectionText();
    void storeAnalysisText();
    TNice_Text* visualiser();
    void sendDictionaryCommand(const QString& prefix, const QString& defaultWord);
    // The caret timer's second half: follow the word under the caret.
    void followCaretWord();
    QAction* makeAction(const QString& caption, const char* name, const QKeySequence& shortcut = QKeySequence());

    int slotOf(int tab) const { return TEXT_TABS.slot[size_t(tab)]; }
    static QString captionFor(const QString& fileName);
    void redrawTabs();
    void showOnly(int slot);
    void setSlotText(int slot, const QString& text);
    void clearSlot(int slot);
    void replaceText(const QString& text, bool markModified);
    void textChanged();
    void tabChanged(int index);
    void tabDragEnded(int target);
    void resetOnlyTab(int tab);
    void closeTabAt(int tab);
    bool anyUnsaved(int from, int to, int except = -1) const;
    bool askUnsaved(int from, int to, int except = -1);
    bool readInto(int tab, const QString& path, bool reload);
    bool saveTab(int tab);
    void reinterpretUnicode(ReadAs target, int codePage, QAction* item);
    void convertTo(ReadAs target, int codePage);

    Frame::ProgramFrame* frame = nullptr;
    QVR_Lexicon* Lexicon = nullptr;
    decode Decode;
    TTextTabs TEXT_TABS;
    bool Bulk = false;
    std::unique_ptr<TEditorDialogs> dialogs;
    TSlotLoader* loader = nullptr;

    TTabStrip* TabControl1 = nullptr;
    QWidget* pageArea = nullptr;
    QGridLayout* pageLayout = nullptr;
    std::array<QPlainTextEdit*, TTextTabs::Slots> Memo {};
    QPlainTextEdit* Temp_Memo = nullptr;
    int shownSlot = -1;

    TStatusPanels* panels = nullptr;
    QTimer Timer1;

    std::unique_ptr<::scribe::PlainTextDocument> access;
    ::scribe::SymbolMarks marks; // kept for the whole run, as the clean-up window expects
    ::scribe::TFind* findWindow = nullptr;
    ::scribe::TReplace* replaceWindow = nullptr;
    ::scribe::TSymbols* symbolsWindow = nullptr;

    HandOffTargets targets;
    QString AnalysisText;
    QString caretWord; // the word of the previous tick
    std::unique_ptr<QVR_Word_Info> ownMorphology; // stands in when no dictionary was given
    TStat* Stat = nullptr;
    TPadezhi* Padezhi = nullptr;
    TEditor_Info* EditorInfo = nullptr;
    TNice_Text* NiceText = nullptr;
    std::unique_ptr<QVR_Lexicon> ownLexicon; // the visualiser's dictionaries when none were given

    QMenu* tabMenu = nullptr;
    QMenu* internalMenu = nullptr;
    QMenu* ansiMenu = nullptr; // "Кодировать в ANSI"
    QMenu* ansiConvertMenu = nullptr; // "Преобразовать в ANSI"
    QActionGroup* encodeFamily = nullptr;
    QActionGroup* ansiPages = nullptr;
    std::array<QAction*, 6> ansiPageItems {}; // by engine number 1–5
    QAction* autoDetect = nullptr;
    QAction* utf8NoMarkItem = nullptr;
    QAction* utf8Item = nullptr;
    QAction* ucsBigItem = nullptr;
    QAction* ucsLittleItem = nullptr;
    QAction* wordWrap = nullptr;
    QAction* undoItem = nullptr;
};

} // namespace qvr::scribe
