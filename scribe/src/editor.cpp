/*
 * Builds the editor window and keeps the tab strip, the records in TEXT_TABS and the pooled text
 * controls in step. A tab index leads through slotOf to a control in Memo. Tab changes and
 * finished drags end in N31Click, while edits reach textChanged, which marks the current tab
 * unsaved. Code that changes tabs or text itself sets Bulk around the change, since tabChanged and
 * textChanged do nothing while it is true.
 */
#include "editor.h"

#include "PlainTextDocument.h"
#include "QVR_TextCore.h"
#include "QVR_Word_Info.h"
#include "TEditor_Info.h"
#include "TPadezhi.h"
#include "QVR_Lexicon.h"
#include "TNice_Text.h"
#include "TStat.h"
#include "frame/AboutBox.h"
#include "frame/ProgramFrame.h"
#include "frame/Windows.h"
#include "slot_loader.h"
#include "status_panels.h"
#include "tab_strip.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace qvr::scribe {

namespace {
    // Every caption ends in five spaces: room for the close glyph.
    const QString captionSuffix = QStringLiteral("     ");
}

TEditor::TEditor(Frame::ProgramFrame* frame, QVR_Lexicon* lexicon, QWidget* parent)
    : QMainWindow(parent)
    , frame(frame)
    , Lexicon(lexicon)
    , dialogs(std::make_unique<TEditorDialogs>())
    , loader(new TSlotLoader(this))
    , targets(HandOffTargets::standard())
{
    setObjectName(QStringLiteral("Editor"));
    setWindowTitle(QStringLiteral("Текстовый редактор"));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    TabControl1 = new TTabStrip(central);
    column->addWidget(TabControl1);
    pageArea = new QWidget(central);
    pageLayout = new QGridLayout(pageArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pageArea, 1);
    setCentralWidget(central);

    // Needs pageArea and pageLayout from above: the text controls are made inside the one and
    // placed in the other.
    createSlots();
    createMenus();
    createToolBar();
    createTabMenu();
    createStatusBar();
    createAnalysisWindows();

    connect(TabControl1, &QTabBar::currentChanged, this, &TEditor::tabChanged);
    connect(TabControl1, &TTabStrip::closeClicked, this, &TEditor::CloseClick);
    connect(TabControl1, &TTabStrip::dragEnded, this, &TEditor::tabDragEnded);

    Bulk = false;
    TEXT_TABS.add(QString(), CodePageUtf8, false);
    // The strip is already connected, and adding its first tab emits currentChanged. Bulk holds
    // that back, so N31Click runs once, below, when both the record and the tab exist.
    Bulk = true;
    TabControl1->addTab(captionFor(QString()));
    Bulk = false;
    N31Click();
    redrawTabs();

    Timer1.setInterval(300);
    connect(&Timer1, &QTimer::timeout, this, &TEditor::Timer1Timer);
    Timer1.start();
    Timer1Timer();

    // The client area is 795×504 below the menu bar.
    resize(795, 504 + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect box = geometry();
        box.moveCenter(screen->availableGeometry().center());
        move(box.topLeft());
    }
}

TEditor::~TEditor()
{
    // The children outlive this object's members: no signal of theirs may reach it any more.
    for (QPlainTextEdit* m : Memo)
        m->disconnect(this);
    // Temp_Memo is connected like the others but is not in the Memo array, so the loop above
    // misses it.
    Temp_Memo->disconnect(this);
    TabControl1->disconnect(this);
    // The analysis windows read the analysis text and the stand-in dictionary, both members.
    delete Stat;
    delete Padezhi;
    delete EditorInfo;
    // Waits for a running rendering, which reads the dictionaries.
    delete NiceText;
}

void TEditor::HelpClick() { Frame::OpenHelpPage(); }

void TEditor::AboutClick()
{
    Frame::TAboutBox box(this);
    box.exec();
}

// Destroys the previous set. Null must not be passed, as closeEvent calls the dialogs without a
// check.
void TEditor::setDialogs(std::unique_ptr<TEditorDialogs> d) { dialogs = std::move(d); }

void TEditor::createSlots()
{
    auto makeMemo = [this](const QString& name) {
        auto* m = new QPlainTextEdit(pageArea);
        m->setObjectName(name);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setUndoRedoEnabled(true);
        m->hide();
        // Every control reports to the same handler, which is not told the sender and assumes the
        // current tab. Changes to another tab's control therefore have to be made under Bulk or
        // while the loader is appending.
        connect(m, &QPlainTextEdit::textChanged, this, &TEditor::textChanged);
        return m;
    };
    for (int s = 0; s < TTextTabs::Slots; ++s) {
        Memo[size_t(s)] = makeMemo(QStringLiteral("Memo%1").arg(s));
        // The controls are stacked in one grid cell and start hidden; showOnly keeps one of them
        // visible at a time.
        pageLayout->addWidget(Memo[size_t(s)], 0, 0);
    }
    Temp_Memo = makeMemo(QStringLiteral("Temp_Memo"));
}

void TEditor::createStatusBar()
{
    panels = new TStatusPanels(statusBar());
    statusBar()->addWidget(panels, 1);
}

QPlainTextEdit* TEditor::currentMemo() const
{
    // The index is -1 without tabs and can run past the records while strip and records are
    // changed one after the other. Callers get null then and must check for it.
    const int tab = currentTab();
    if (tab < 0 || tab >= TEXT_TABS.count || slotOf(tab) < 0)
        return nullptr;
    return Memo[size_t(slotOf(tab))];
}

int TEditor::currentTab() const { return TabControl1->currentIndex(); }

QString TEditor::currentText()
{
    QPlainTextEdit* m = currentMemo();
    if (!m)
        return QString();
    loader->finish(m);
    // toPlainText() would turn no-break spaces into spaces; the raw text keeps every character.
    QString text = m->document()->toRawText();
    // The raw text separates blocks with U+2029, so that is the character to turn into LF.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

QString TEditor::statusPanel(int panel) const { return panels->text(panel); }

QAction* TEditor::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

QString TEditor::captionFor(const QString& fileName)
{
    return (fileName.isEmpty() ? QStringLiteral("Новый документ") : get_file_name(fileName)) + captionSuffix;
}

void TEditor::redrawTabs()
{
    for (int i = 0; i < TabControl1->count() && i < TEXT_TABS.count; ++i)
        TabControl1->setTabSaved(i, TEXT_TABS.saved[size_t(i)]);
    TabControl1->update();
}

// A negative slot hides the control on show and leaves none visible.
void TEditor::showOnly(int slot)
{
    if (shownSlot >= 0 && shownSlot != slot)
        Memo[size_t(shownSlot)]->hide();
    shownSlot = slot;
    if (slot >= 0)
        Memo[size_t(slot)]->show();
}

void TEditor::setSlotText(int slot, const QString& text) { loader->load(Memo[size_t(slot)], text); }

void TEditor::clearSlot(int slot)
{
    QPlainTextEdit* m = Memo[size_t(slot)];
    // The load is called off first, or pending text could still be appended to the emptied
    // control. clear() can emit textChanged, so a caller that does not want the current tab marked
    // unsaved sets Bulk.
    loader->cancel(m);
    m->clear();
}

void TEditor::replaceText(const QString& text, bool markModified)
{
    const int tab = currentTab();
    if (tab < 0)
        return;
    // The old value is put back instead of false, so a caller already working under Bulk stays
    // under it; markModified then has no effect either.
    const bool wasBulk = Bulk;
    // The change handler would mark the document; whether it counts as modified is the caller's
    // decision here.
    Bulk = true;
    setSlotText(slotOf(tab), text);
    Bulk = wasBulk;
    if (markModified && !Bulk) {
        TEXT_TABS.saved[size_t(tab)] = false;
        redrawTabs();
    }
}

void TEditor::textChanged()
{
    if (Bulk || loader->appending())
        return;
    // A tab already marked unsaved is left alone, which spares a redraw on each keystroke.
    const int tab = currentTab();
    if (tab < 0 || tab >= TEXT_TABS.count || !TEXT_TABS.saved[size_t(tab)])
        return;
    TEXT_TABS.saved[size_t(tab)] = false;
    redrawTabs();
}

void TEditor::tabChanged(int)
{
    if (Bulk)
        return;
    N31Click();
}

void TEditor::tabDragEnded(int target)
{
    const int from = currentTab();
    // The records move first, and a negative result leaves the strip as it was. Bulk then silences
    // the strip's index changes, so N31Click runs once, with both in the new order.
    if (target >= 0 && target != from && TEXT_TABS.move(from, target) >= 0) {
        Bulk = true;
        TabControl1->moveTab(from, target);
        TabControl1->setCurrentIndex(target);
        Bulk = false;
        N31Click();
    }
    redrawTabs();
}

void TEditor::closeEvent(QCloseEvent* event)
{
    // Closing never drops unsaved work without asking.
    // An empty document that never had a file holds nothing to lose.
    bool unsaved = false;
    for (int i = 0; i < TEXT_TABS.count; ++i) {
        // An unsaved document with a file name counts even when empty, since clearing a file's
        // text is a change that can be lost; a nameless one counts only if it holds text.
        const auto t = size_t(i);
        if (!TEXT_TABS.saved[t]
            && (!TEXT_TABS.file_name[t].isEmpty() || !Memo[size_t(slotOf(i))]->document()->isEmpty()))
            unsaved = true;
    }
    if (unsaved
        && !dialogs->confirm(
            this, QStringLiteral("Есть несохранённые документы"), QStringLiteral("Всё равно закрыть?"))) {
        event->ignore();
        return;
    }
    Timer1.stop();
    if (frame)
        frame->finish();
    event->accept();
}

} // namespace qvr::scribe
