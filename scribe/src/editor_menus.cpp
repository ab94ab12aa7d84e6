// The main menu, the tool bar, the tab strip's context menu and the menu of internal commands.

#include "editor.h"

#include "icons.h"
#include "tab_strip.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>

namespace qvr::scribe {

namespace {
    // Returns the action it was given, so creating, inserting and connecting an item fit in one
    // expression. The menu does not take ownership; the action belongs to the parent set in
    // makeAction.
    QAction* addTo(QWidget* menu, QAction* action)
    {
        menu->addAction(action);
        return action;
    }
}

// The window becomes the action's parent and name its object name. createToolBar looks actions up
// by that name, so renaming one here means renaming it there too. An empty shortcut is skipped.
QAction* TEditor::makeAction(const QString& caption, const char* name, const QKeySequence& shortcut)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    return a;
}

// Builds the menu bar from left to right in the order of the addMenu calls. It also fills the item
// pointers that N31Click uses without a null check, so it must run before the first N31Click, and
// before createToolBar, which reuses these actions.
void TEditor::createMenus()
{
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("Файл"));
    connect(addTo(file, makeAction(QStringLiteral("Новый"), "New", QKeySequence(Qt::CTRL | Qt::Key_N))),
        &QAction::triggered, this, &TEditor::NewClick);
    connect(addTo(file, makeAction(QStringLiteral("Открыть"), "Open", QKeySequence(Qt::CTRL | Qt::Key_O))),
        &QAction::triggered, this, &TEditor::OpenClick);
    connect(addTo(file, makeAction(QStringLiteral("Сохранить"), "Save", QKeySequence(Qt::CTRL | Qt::Key_S))),
        &QAction::triggered, this, &TEditor::SaveClick);
    connect(addTo(file, makeAction(QStringLiteral("Сохранить как"), "SaveAs")), &QAction::triggered, this,
        &TEditor::SaveAsClick);
    connect(
        addTo(file, makeAction(QStringLiteral("Закрыть"), "Close")), &QAction::triggered, this, &TEditor::CloseClick);
    connect(addTo(file, makeAction(QStringLiteral("Закрыть все"), "CloseAll")), &QAction::triggered, this,
        &TEditor::CloseAllClick);
    file->addSeparator();
    connect(addTo(file, makeAction(QStringLiteral("Выход"), "Exit")), &QAction::triggered, this, &TEditor::ExitClick);

    QMenu* edit = bar->addMenu(QStringLiteral("Правка"));
    undoItem = makeAction(QStringLiteral("Отменить"), "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(addTo(edit, undoItem), &QAction::triggered, this, &TEditor::UndoClick);
    QAction* redo = makeAction(QStringLiteral("Повторить"), "Redo", QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->setVisible(false);
    // currentMemo() is asked at the moment of the click, so the command follows the tab shown
    // then, and a null memo makes it do nothing.
    connect(redo, &QAction::triggered, this, [this] {
        if (QPlainTextEdit* m = currentMemo())
            m->redo();
    });
    edit->addAction(redo);
    addAction(redo); // a hidden item keeps its shortcut this way
    edit->addSeparator();
    connect(addTo(edit, makeAction(QStringLiteral("Копировать"), "Copy", QKeySequence(Qt::CTRL | Qt::Key_C))),
        &QAction::triggered, this, &TEditor::CopyClick);
    connect(addTo(edit, makeAction(QStringLiteral("Вырезать"), "Cut", QKeySequence(Qt::CTRL | Qt::Key_X))),
        &QAction::triggered, this, &TEditor::CutClick);
    connect(addTo(edit, makeAction(QStringLiteral("Вставить"), "Paste", QKeySequence(Qt::CTRL | Qt::Key_V))),
        &QAction::triggered, this, &TEditor::PasteClick);
    connect(addTo(edit, makeAction(QStringLiteral("Выделить всё"), "SelectAll", QKeySequence(Qt::CTRL | Qt::Key_A))),
        &QAction::triggered, this, &TEditor::SelectAllClick);

    QMenu* search = bar->addMenu(QStringLiteral("Поиск"));
    connect(addTo(search, makeAction(QStringLiteral("Найти"), "Find", QKeySequence(Qt::CTRL | Qt::Key_F))),
        &QAction::triggered, this, &TEditor::FindClick);
    connect(addTo(search, makeAction(QStringLiteral("Найти далее"), "FindNext", QKeySequence(Qt::Key_F3))),
        &QAction::triggered, this, &TEditor::FindNextClick);
    connect(addTo(search, makeAction(QStringLiteral("Замена"), "Replace", QKeySequence(Qt::CTRL | Qt::Key_R))),
        &QAction::triggered, this, &TEditor::ReplaceClick);
    QAction* conditional = addTo(search, makeAction(QStringLiteral("Условный поиск"), "ConditionalFind"));
    conditional->setVisible(false);

    QMenu* view = bar->addMenu(QStringLiteral("Вид"));
    connect(addTo(view, makeAction(QStringLiteral("Шрифт"), "Font", QKeySequence(Qt::CTRL | Qt::Key_T))),
        &QAction::triggered, this, &TEditor::FontClick);
    wordWrap = makeAction(QStringLiteral("Перенос строк"), "WordWrap", QKeySequence(Qt::CTRL | Qt::Key_W));
    // WordWrapClick reads the new state from this tick, and N31Click sets it again from the memo
    // on a tab change. setChecked does not send triggered, so that update does not run the
    // command.
    wordWrap->setCheckable(true);
    connect(addTo(view, wordWrap), &QAction::triggered, this, &TEditor::WordWrapClick);

    // ---- "Кодировки" ----
    QMenu* enc = bar->addMenu(QStringLiteral("Кодировки"));
    // Holds the ANSI sub-menu and the four Unicode items, so at most one kind of encoding is
    // ticked at a time.
    encodeFamily = new QActionGroup(this);
    encodeFamily->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    ansiMenu = enc->addMenu(QStringLiteral("Кодировать в ANSI"));
    ansiMenu->menuAction()->setObjectName(QStringLiteral("EncodeAnsi"));
    // The sub-menu's own action carries the ANSI tick. Choosing a page inside it does not tick it,
    // which is why the handlers set it themselves.
    ansiMenu->menuAction()->setCheckable(true);
    encodeFamily->addAction(ansiMenu->menuAction());
    // A second group for the five pages, separate from the first so that the sub-menu and one of
    // its pages can be ticked together. The optional policy allows no tick at all, the state
    // N31Click leaves for a Unicode tab.
    ansiPages = new QActionGroup(this);
    ansiPages->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // One menu line: its caption, the action's object name and the page number, 1 to 5, that goes
    // to the handlers and indexes ansiPageItems.
    struct PageItem {
        const char* caption;
        const char* name;
        int number;
    };
    // The menu's order differs from the engine's numbering.
    static constexpr PageItem pageItems[] = { { "Windows-1251", "EncodeWin1251", 1 }, { "KOI8-R", "EncodeKoi8r", 5 },
        { "OEM 866", "EncodeOem866", 2 }, { "ISO 8859-5", "EncodeIso88595", 4 }, { "Macintosh", "EncodeMac", 3 } };
    for (const PageItem& item : pageItems) {
        QAction* a = makeAction(QString::fromLatin1(item.caption), item.name);
        a->setCheckable(true);
        ansiPages->addAction(a);
        ansiMenu->addAction(a);
        // Stored by page number, not by menu position: KOI8-R is second in the menu but sits at
        // index 5, and its click calls ANSI3Click(5). The table must cover 1 to 5, because
        // N31Click goes through those indexes and uses each pointer.
        ansiPageItems[size_t(item.number)] = a;
        // The lambda outlives the loop, so it captures its own copy of the number and not the loop
        // variable.
        const int number = item.number;
        connect(a, &QAction::triggered, this, [this, number] { ANSI3Click(number); });
    }
    // This sets the tick only: setChecked sends toggled, not triggered, so ANSI3Click does not run
    // while the menus are being built.
    ansiPageItems[1]->setChecked(true);
    ansiMenu->addSeparator();
    connect(addTo(ansiMenu, makeAction(QStringLiteral("Определить"), "N48")), &QAction::triggered, this,
        &TEditor::N48Click);
    // Has no handler of its own; readInto reads its state each time a file is opened. It stays
    // outside ansiPages, so ticking it does not untick a page.
    autoDetect = makeAction(QStringLiteral("Автоопределение"), "AutoDetect");
    autoDetect->setCheckable(true);
    autoDetect->setChecked(true);
    ansiMenu->addAction(autoDetect);

    // Makes a checkable Unicode item, puts it in the shared group and returns it, because the
    // caller keeps the pointer for N31Click to tick.
    auto encodeItem = [&](const QString& caption, const char* name, void (TEditor::*handler)()) {
        QAction* a = makeAction(caption, name);
        a->setCheckable(true);
        encodeFamily->addAction(a);
        enc->addAction(a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    utf8NoMarkItem = encodeItem(QStringLiteral("Кодировать в UTF-8 (без BOM)"), "UTF8BOM1", &TEditor::UTF8BOM1Click);
    utf8Item = encodeItem(QStringLiteral("Кодировать в UTF-8"), "UTF81", &TEditor::UTF81Click);
    ucsBigItem
        = encodeItem(QStringLiteral("Кодировать в UCS-2 Big Endian"), "UCSBigEndian", &TEditor::UCSBigEndianClick);
    ucsLittleItem = encodeItem(
        QStringLiteral("Кодировать в UCS-2 Little Endian"), "UCSLittleEndian", &TEditor::UCSLittleEndianClick);
    // Matches the code page NewClick gives a new document.
    utf8Item->setChecked(true);
    enc->addSeparator();

    ansiConvertMenu = enc->addMenu(QStringLiteral("Преобразовать в ANSI"));
    ansiConvertMenu->menuAction()->setObjectName(QStringLiteral("ANSI2"));
    // Opening the sub-menu is itself the conversion to the system page.
    connect(ansiConvertMenu, &QMenu::aboutToShow, this, &TEditor::ANSI2Click);
    static constexpr PageItem convertItems[]
        = { { "Windows-1251", "ConvertWin1251", 1 }, { "KOI8-R", "ConvertKoi8r", 5 }, { "OEM 866", "ConvertOem866", 2 },
              { "ISO 8859-5", "ConvertIso88595", 4 }, { "Macintosh", "ConvertMac", 3 } };
    for (const PageItem& item : convertItems) {
        // These items are plain commands without ticks. Opening the sub-menu has already run
        // ANSI2Click, so a click here finds the tab set to the system page, and ANSI4Click
        // replaces that with the chosen one. Closing the menu without a choice keeps the system
        // page.
        QAction* a = addTo(ansiConvertMenu, makeAction(QString::fromLatin1(item.caption), item.name));
        const int number = item.number;
        connect(a, &QAction::triggered, this, [this, number] { ANSI4Click(number); });
    }
    connect(addTo(enc, makeAction(QStringLiteral("Преобразовать в UTF-8 (без BOM)"), "UTF8BOM2")), &QAction::triggered,
        this, &TEditor::UTF8BOM2Click);
    connect(addTo(enc, makeAction(QStringLiteral("Преобразовать в UTF-8"), "UTF82")), &QAction::triggered, this,
        &TEditor::UTF82Click);
    connect(addTo(enc, makeAction(QStringLiteral("Преобразовать в UCS-2 Big Endian"), "UCSBigEndian1")),
        &QAction::triggered, this, &TEditor::UCSBigEndian1Click);
    connect(addTo(enc, makeAction(QStringLiteral("Преобразовать в UCS-2 Little Endian"), "UCSLittleEndian1")),
        &QAction::triggered, this, &TEditor::UCSLittleEndian1Click);

    // Shorthand for an item whose handler is a method without arguments. The menu is a parameter
    // because the dictionary, statistics and extra menus share it; without a key the item gets no
    // shortcut.
    auto command = [&](QMenu* m, const QString& caption, const char* name, void (TEditor::*handler)(),
                       const QKeySequence& key = QKeySequence()) {
        QAction* a = addTo(m, makeAction(caption, name, key));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* dictionaries = bar->addMenu(QStringLiteral("Словари"));
    command(dictionaries, QStringLiteral("Синонимы"), "N39", &TEditor::N39Click, QKeySequence(Qt::SHIFT | Qt::Key_F1));
    command(dictionaries, QStringLiteral("Антонимы"), "N40", &TEditor::N40Click, QKeySequence(Qt::SHIFT | Qt::Key_F2));
    command(dictionaries, QStringLiteral("Паронимы"), "N41", &TEditor::N41Click, QKeySequence(Qt::SHIFT | Qt::Key_F3));
    command(dictionaries, QStringLiteral("Аббревиатуры и сокращения"), "N43", &TEditor::N43Click,
        QKeySequence(Qt::SHIFT | Qt::Key_F4));
    command(dictionaries, QStringLiteral("Русско-английский"), "N45", &TEditor::N45Click,
        QKeySequence(Qt::SHIFT | Qt::Key_F5));
    command(dictionaries, QStringLiteral("Толковый"), "N47", &TEditor::N47Click, QKeySequence(Qt::SHIFT | Qt::Key_F6));

    // Filled by a method of its own, but added at this point to keep its place between the
    // dictionaries and the statistics.
    createProcessingMenu(bar->addMenu(QStringLiteral("Обработка")));

    QMenu* statistics = bar->addMenu(QStringLiteral("Статистика"));
    // The object names do not follow the menu order: lines are N64 and bigrams N63. The tool bar
    // finds its buttons by these names, so go by the name, not by the position.
    command(statistics, QStringLiteral("Символы"), "N62", &TEditor::N62Click);
    command(statistics, QStringLiteral("Слова"), "N66", &TEditor::N66Click);
    command(statistics, QStringLiteral("Строки"), "N64", &TEditor::N64Click);
    command(statistics, QStringLiteral("Биграммы"), "N63", &TEditor::N63Click);
    command(statistics, QStringLiteral("Триграммы"), "N65", &TEditor::N65Click);

    QMenu* extra = bar->addMenu(QStringLiteral("Дополнительно"));
    command(extra, QStringLiteral("Морфология"), "N34", &TEditor::N34Click);
    command(extra, QStringLiteral("Просклонять по падежам"), "N70", &TEditor::N70Click);
    command(extra, QStringLiteral("Визуализация в RTF"), "N36", &TEditor::N36Click);
    command(extra, QStringLiteral("Визуализация в HTML"), "HTML1", &TEditor::HTML1Click);
    command(extra, QStringLiteral("Тематический фильтр"), "N114", &TEditor::N114Click);
    command(extra, QStringLiteral("Лексорама"), "N116", &TEditor::N116Click);
    QMenu* help = bar->addMenu(QStringLiteral("Помощь"));
    connect(
        addTo(help, makeAction(QStringLiteral("Справка"), "Help1")), &QAction::triggered, this, &TEditor::HelpClick);
    connect(addTo(help, makeAction(QStringLiteral("О программе"), "Help2")), &QAction::triggered, this,
        &TEditor::AboutClick);

    // Internal commands: a menu attached to no control, run from code through its items.
    internalMenu = new QMenu(this);
    connect(addTo(internalMenu, makeAction(QStringLiteral("Обновить кодировку"), "N31")), &QAction::triggered, this,
        &TEditor::N31Click);
    connect(addTo(internalMenu, makeAction(QStringLiteral("Выбрать ANSI кодировку"), "ANSI3")), &QAction::triggered,
        this, [this] {
            // Read once before the loop, because ANSI3Click ends in N31Click, which clears and
            // sets the ticks; comparing with the live state could match twice. With no page ticked
            // this is null, no item equals it, and nothing happens.
            QAction* checked = ansiPages->checkedAction();
            for (int n = 1; n <= 5; ++n)
                if (ansiPageItems[size_t(n)] == checked)
                    ANSI3Click(n);
        });
    connect(addTo(internalMenu, makeAction(QStringLiteral("Сохранение  в файл"), "N54")), &QAction::triggered, this,
        &TEditor::N54Click);
    connect(addTo(internalMenu, makeAction(QStringLiteral("Перекодировать в ANSI"), "ANSI4")), &QAction::triggered,
        this, [this] {
            const int tab = currentTab();
            // Without a tab page 1 stands in, and ANSI4Click then returns by its own check.
            const int page = tab >= 0 ? TEXT_TABS.code_page[size_t(tab)] : 1;
            // A tab already on a page from 1 to 5 keeps it: page 5 calls ANSI4Click(5). Other
            // values, such as the system or a Unicode page outside that range, fall back to 1,
            // since ANSI4Click ignores targets it has no page for.
            ANSI4Click(page >= 1 && page <= 5 ? page : 1);
        });
}

// Puts the menus' own actions on the bar instead of creating new ones, so a button shares its
// handler and state with the menu item. createMenus must therefore have run first.
void TEditor::createToolBar()
{
    QToolBar* tools = addToolBar(QStringLiteral("Панель инструментов"));
    // QMainWindow identifies tool bars by object name when it saves and restores their layout.
    tools->setObjectName(QStringLiteral("ToolBar1"));
    tools->setMovable(false);
    tools->setIconSize(QSize(16, 16));
    auto button = [&](const char* name, Glyph glyph, const QString& label = QString()) {
        // An unknown name adds no button and gives no message, so a missing button points to a
        // name that differs from the one in createMenus. The icon is set on the shared action and
        // so belongs to the menu item as well.
        if (QAction* a = action(name)) {
            a->setIcon(glyphIcon(glyph, label));
            tools->addAction(a);
        }
    };
    button("New", Glyph::New);
    button("Open", Glyph::Open);
    button("Save", Glyph::Save);
    tools->addSeparator();
    button("Undo", Glyph::Undo);
    tools->addSeparator();
    button("Copy", Glyph::Copy);
    button("Cut", Glyph::Cut);
    button("Paste", Glyph::Paste);
    button("SelectAll", Glyph::SelectAll);
    tools->addSeparator();
    button("Find", Glyph::Find);
    button("FindNext", Glyph::FindNext);
    button("Replace", Glyph::Replace);
    tools->addSeparator();
    button("Font", Glyph::Font);
    tools->addSeparator();
    // The dictionary buttons share one glyph, so a short label taken from the caption tells them
    // apart, such as С for Синонимы.
    button("N39", Glyph::Dictionary, QStringLiteral("С"));
    button("N40", Glyph::Dictionary, QStringLiteral("А"));
    button("N41", Glyph::Dictionary, QStringLiteral("П"));
    button("N43", Glyph::Dictionary, QStringLiteral("Аб"));
    button("N45", Glyph::Dictionary, QStringLiteral("En"));
    button("N47", Glyph::Dictionary, QStringLiteral("Т"));
    tools->addSeparator();
    // The statistics buttons also share a glyph. They follow the order of the menu, with 2 for
    // bigrams and 3 for triggers of three letters, the trigrams.
    button("N62", Glyph::Statistics, QStringLiteral("с"));
    button("N66", Glyph::Statistics, QStringLiteral("сл"));
    button("N64", Glyph::Statistics, QStringLiteral("стр"));
    button("N63", Glyph::Statistics, QStringLiteral("2"));
    button("N65", Glyph::Statistics, QStringLiteral("3"));
    tools->addSeparator();
    button("N34", Glyph::Morphology);
    button("N70", Glyph::Declension);
    button("N36", Glyph::Rtf);
    button("HTML1", Glyph::Html);
    button("N114", Glyph::Filter);
    button("N116", Glyph::Launcher);
    tools->addSeparator();
    button("Help1", Glyph::Help);
    button("Help2", Glyph::About);
}

// Builds the strip's context menu. TabControl1 must already exist, since its signal is connected
// here.
void TEditor::createTabMenu()
{
    tabMenu = new QMenu(this);
    tabMenu->setObjectName(QStringLiteral("TabMenu"));
    auto item = [&](const QString& caption, const char* name, void (TEditor::*handler)()) {
        // These are separate actions with names and captions of their own, though they run the
        // same handlers as the main menu. They get no shortcuts: a second action with Ctrl+S in
        // the same window would make the key ambiguous, and Qt would run neither.
        connect(addTo(tabMenu, makeAction(caption, name)), &QAction::triggered, this, handler);
    };
    item(QStringLiteral("Закрыть"), "TabClose", &TEditor::CloseClick);
    item(QStringLiteral("Закрыть все"), "TabCloseAll", &TEditor::CloseAllClick);
    item(QStringLiteral("Закрыть все кроме этой"), "TabCloseOthers", &TEditor::CloseOthersClick);
    item(QStringLiteral("Закрыть вкладки справа"), "TabCloseRight", &TEditor::CloseRightClick);
    tabMenu->addSeparator();
    item(QStringLiteral("Новая вкладка"), "TabNew", &TEditor::NewClick);
    item(QStringLiteral("Дублировать"), "TabDuplicate", &TEditor::DuplicateClick);
    tabMenu->addSeparator();
    item(QStringLiteral("Сохранить"), "TabSave", &TEditor::SaveClick);
    item(QStringLiteral("Сохранить как"), "TabSaveAs", &TEditor::SaveAsClick);
    item(QStringLiteral("Перезагрузить с диска"), "TabReload", &TEditor::ReloadClick);
    // The signal is sent only while the strip's context menu policy is Qt::CustomContextMenu. Its
    // position is relative to the strip, so it is mapped to the screen for popup; the handlers do
    // not receive it and work on the current tab.
    connect(TabControl1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { tabMenu->popup(TabControl1->mapToGlobal(pos)); });
}

} // namespace qvr::scribe
