/*
 * Shows five statistics tables of one text, each on its own tab. For each table, pages_ holds the
 * grid with the data, the model that reads it, the view and the context menu. fill counts the text
 * into the grid, while sort and reverse reorder that grid in place; after a change the model must
 * be synced so that the view follows. The N...Click slots only bind a table to one of these
 * operations. The constructor builds pages and menus but counts nothing, so a fill has to be
 * called from outside.
 */
#include "TStat.h"

#include "stat_grid_model.h"

#include "frame/Windows.h"

#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using qvr::analysis::StatGridModel;
using qvr::analysis::StatSort;
using qvr::analysis::StatTable;

TStat::TStat(const QString& analysisText, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , analysisText_(analysisText)
{
    setObjectName(QStringLiteral("Stat"));
    setWindowTitle(QStringLiteral("Статистика"));
    resize(710, 426);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // The tabs must be added in the numeric order of StatTable, because fill uses the table's
    // number as the tab index.
    buildPage(StatTable::Symbols, QStringLiteral("Символы"), QStringLiteral("StringGrid1"));
    buildPage(StatTable::Words, QStringLiteral("Слова"), QStringLiteral("StringGrid2"));
    buildPage(StatTable::Lines, QStringLiteral("Строки"), QStringLiteral("StringGrid3"));
    buildPage(StatTable::Bigrams, QStringLiteral("Биграммы"), QStringLiteral("StringGrid4"));
    buildPage(StatTable::Trigrams, QStringLiteral("Триграммы"), QStringLiteral("StringGrid5"));
    buildMenus();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Fixed widths keep the panels in place whatever text they hold. The first three are centred;
    // the last keeps the default left alignment.
    const int widths[] = { 200, 200, 200, 50 };
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(StatusBar1);
        panel->setFixedWidth(widths[i]);
        if (i < 3)
            panel->setAlignment(Qt::AlignCenter);
        StatusBar1->addWidget(panel);
    }
    layout->addWidget(StatusBar1);
}

TStat::~TStat()
{
    // The grids go before the child widgets do; closing views must not read them any more.
    for (Page& p : pages_)
        p.model->setGrid(nullptr);
}

// The steps depend on each other: the grid is filled with its headers before the model sees it,
// and the model is set on the view before the column widths.
void TStat::buildPage(StatTable table, const QString& title, const QString& gridName)
{
    Page& p = page(table);
    p.grid = qvr::analysis::makeStatGrid(table);
    p.model = new StatGridModel(this);
    // The model gets the address of the grid inside pages_. That array never moves its elements,
    // so later fills can rewrite the grid while the pointer stays valid.
    p.model->setGrid(&p.grid);

    auto* view = new QTableView(PageControl1);
    view->setObjectName(gridName);
    view->setModel(p.model);
    // The user can select one rectangular block of cells, not scattered ones.
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(20);
    // Rows stay at 20 pixels and are not measured against their contents, which matters for long
    // tables. Columns can still be dragged.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setHighlightSections(false);
    // A header has no sections until its view has a model with columns, so widths set before
    // setModel would be lost.
    const auto columns = qvr::analysis::statColumns(table);
    for (int c = 0; c < columns.size(); ++c)
        view->setColumnWidth(c, columns[c].width);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is looked up when the request comes, not captured, because buildMenus creates it
    // only after the pages are built. The position is relative to the viewport, as Qt reports it
    // for scroll areas, so the viewport maps it to the screen.
    connect(view, &QWidget::customContextMenuRequested, this, [this, table, view](const QPoint& pos) {
        if (QMenu* menu = page(table).menu)
            menu->popup(view->viewport()->mapToGlobal(pos));
    });
    p.view = view;
    PageControl1->addTab(view, title);
}

// The menu owns the action. Its object name is more than a label: sort finds the action by that
// name to set the check mark.
QAction* TStat::addItem(QMenu* menu, const QString& name, const QString& text, void (TStat::*handler)())
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    // triggered is sent when the user picks the item, not when setChecked is called. That lets
    // sort move the check mark without starting itself again.
    connect(action, &QAction::triggered, this, handler);
    return action;
}

// Adds a sort order to the menu's exclusive group. The action is made checkable first, since only
// such an action can show a mark, and it joins the group already checked, so that the group knows
// which mark to clear when another sort is chosen.
QAction* TStat::addSortItem(
    QMenu* menu, QActionGroup* group, const QString& name, const QString& text, bool checked, void (TStat::*handler)())
{
    QAction* action = addItem(menu, name, text, handler);
    action->setCheckable(true);
    action->setChecked(checked);
    group->addAction(action);
    return action;
}

// Creates PopupMenu1 for the fills and one context menu per table. Each context menu has its sorts
// in an exclusive group, followed by plain items for reversing and refreshing.
void TStat::buildMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    addItem(PopupMenu1, QStringLiteral("N2"), QStringLiteral("Символы"), &TStat::N2Click);
    addItem(PopupMenu1, QStringLiteral("N3"), QStringLiteral("Слова"), &TStat::N3Click);
    addItem(PopupMenu1, QStringLiteral("N4"), QStringLiteral("Строки"), &TStat::N4Click);
    addItem(PopupMenu1, QStringLiteral("N5"), QStringLiteral("Биграммы"), &TStat::N5Click);
    addItem(PopupMenu1, QStringLiteral("N6"), QStringLiteral("Триграммы"), &TStat::N6Click);

    const QString byFrequency = QStringLiteral("Сортировка по частоте");
    const QString alphabetically = QStringLiteral("Сортировка по алфавиту");
    const QString reversed = QStringLiteral("Обратный порядок");
    const QString refresh = QStringLiteral("Обновить");
    // Storing the menu in its page makes it available to the view's context menu handler and to
    // sort.
    auto newMenu = [this](StatTable table, const QString& name) {
        auto* menu = new QMenu(this);
        menu->setObjectName(name);
        page(table).menu = menu;
        return menu;
    };
    auto newGroup = [](QMenu* menu) {
        auto* group = new QActionGroup(menu);
        // Only one sort is marked at a time. Picking the marked one again keeps the mark but still
        // runs the sort, which restores its order after a reversal.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        return group;
    };

    // Symbols start with the mark on the order by code; words and lines start with the
    // alphabetical one.
    QMenu* m = newMenu(StatTable::Symbols, QStringLiteral("PopupMenu2"));
    QActionGroup* g = newGroup(m);
    addSortItem(m, g, QStringLiteral("N8"), byFrequency, false, &TStat::N8Click);
    addSortItem(m, g, QStringLiteral("N7"), QStringLiteral("Сортировка по коду"), true, &TStat::N7Click);
    m->addSeparator();
    addItem(m, QStringLiteral("N10"), reversed, &TStat::N10Click);
    m->addSeparator();
    addItem(m, QStringLiteral("N31"), refresh, &TStat::N31Click);

    m = newMenu(StatTable::Words, QStringLiteral("PopupMenu3"));
    g = newGroup(m);
    addSortItem(m, g, QStringLiteral("N12"), byFrequency, false, &TStat::N12Click);
    addSortItem(m, g, QStringLiteral("N11"), alphabetically, true, &TStat::N11Click);
    m->addSeparator();
    addItem(m, QStringLiteral("N14"), reversed, &TStat::N14Click);
    m->addSeparator();
    addItem(m, QStringLiteral("N33"), refresh, &TStat::N33Click);

    m = newMenu(StatTable::Lines, QStringLiteral("PopupMenu4"));
    g = newGroup(m);
    addSortItem(m, g, QStringLiteral("N16"), byFrequency, false, &TStat::N16Click);
    addSortItem(m, g, QStringLiteral("N15"), alphabetically, true, &TStat::N15Click);
    m->addSeparator();
    addItem(m, QStringLiteral("N18"), reversed, &TStat::N18Click);
    m->addSeparator();
    addItem(m, QStringLiteral("N35"), refresh, &TStat::N35Click);

    // Word pairs and triples start with the mark on frequency, unlike the three tables before.
    m = newMenu(StatTable::Bigrams, QStringLiteral("PopupMenu5"));
    g = newGroup(m);
    addSortItem(m, g, QStringLiteral("N19"), byFrequency, true, &TStat::N19Click);
    addSortItem(m, g, QStringLiteral("N20"), QStringLiteral("Сортировка по первому слову"), false, &TStat::N20Click);
    addSortItem(m, g, QStringLiteral("N21"), QStringLiteral("Сортировка по второму слову"), false, &TStat::N21Click);
    m->addSeparator();
    addItem(m, QStringLiteral("N23"), reversed, &TStat::N23Click);
    m->addSeparator();
    addItem(m, QStringLiteral("N37"), refresh, &TStat::N37Click);

    m = newMenu(StatTable::Trigrams, QStringLiteral("PopupMenu6"));
    g = newGroup(m);
    addSortItem(m, g, QStringLiteral("N24"), byFrequency, true, &TStat::N24Click);
    addSortItem(m, g, QStringLiteral("N25"), QStringLiteral("Сортировка по первому слову"), false, &TStat::N25Click);
    addSortItem(m, g, QStringLiteral("N26"), QStringLiteral("Сортировка по второму слову"), false, &TStat::N26Click);
    addSortItem(m, g, QStringLiteral("N27"), QStringLiteral("Сортировка по третьему слову"), false, &TStat::N27Click);
    m->addSeparator();
    addItem(m, QStringLiteral("N29"), reversed, &TStat::N29Click);
    m->addSeparator();
    addItem(m, QStringLiteral("N39"), refresh, &TStat::N39Click);
}

// The enum value is the array index and is not range checked, so StatTable must count up from 0
// and stay below kStatTableCount.
TStat::Page& TStat::page(StatTable table) { return pages_[std::size_t(table)]; }

// Returns the live grid, not a copy: the next fill, sort or reverse changes what the caller sees.
const qvr::analysis::StatGrid& TStat::grid(StatTable table) const { return pages_[std::size_t(table)].grid; }

QTableView* TStat::view(StatTable table) const { return pages_[std::size_t(table)].view; }

QMenu* TStat::popupMenu(StatTable table) const { return pages_[std::size_t(table)].menu; }

// Counts the current text again. If fillStatTable returns false, the model is not synced, but the
// table's tab is brought to the front all the same.
void TStat::fill(StatTable table)
{
    Page& p = page(table);
    if (qvr::analysis::fillStatTable(table, analysisText_, p.grid))
        p.model->sync();
    PageControl1->setCurrentIndex(int(table));
}

// Works on the rows already in the grid and does not read the text. itemName must be the object
// name given to the matching action in buildMenus; with an unknown name the sort still runs, but
// the mark stays where it was.
void TStat::sort(StatTable table, StatSort sort, const QString& itemName)
{
    Page& p = page(table);
    qvr::analysis::sortStatGrid(p.grid, sort);
    p.model->sync();
    // The editor calls the sorts directly, so the check mark follows the sort, not the click.
    if (auto* item = p.menu->findChild<QAction*>(itemName))
        item->setChecked(true);
}

// Turns round whatever order the rows have now. The check mark stays, as this is no sort of its
// own.
void TStat::reverse(StatTable table)
{
    Page& p = page(table);
    qvr::analysis::reverseStatGrid(p.grid);
    p.model->sync();
}

// Fills first and sorts second, because the fill rewrites the rows. The sort is always by
// frequency, whatever was marked before: refreshing words sorted alphabetically moves the mark
// from N11 to N12.
void TStat::refresh(StatTable table)
{
    switch (table) {
    case StatTable::Symbols:
        N2Click();
        N8Click();
        break;
    case StatTable::Words:
        N3Click();
        N12Click();
        break;
    case StatTable::Lines:
        N4Click();
        N16Click();
        break;
    case StatTable::Bigrams:
        N5Click();
        N19Click();
        break;
    case StatTable::Trigrams:
        N6Click();
        N24Click();
        break;
    }
}

void TStat::showEvent(QShowEvent* event)
{
    // Centred on the main window the first time it appears.
    if (!centred_) {
        // Set before the centring, so that later show events leave the position alone.
        centred_ = true;
        Frame::CentreOnOwner(this);
    }
    QWidget::showEvent(event);
}

// The fills also bring the tab of their table to the front.
void TStat::N2Click() { fill(StatTable::Symbols); }
void TStat::N3Click() { fill(StatTable::Words); }
void TStat::N4Click() { fill(StatTable::Lines); }
void TStat::N5Click() { fill(StatTable::Bigrams); }
void TStat::N6Click() { fill(StatTable::Trigrams); }

// The name passed here and the one in buildMenus must be changed together. The same holds for the
// sort slots of the other tables.
void TStat::N8Click() { sort(StatTable::Symbols, StatSort::SymbolsByFrequency, QStringLiteral("N8")); }
void TStat::N7Click() { sort(StatTable::Symbols, StatSort::SymbolsByCode, QStringLiteral("N7")); }
void TStat::N10Click() { reverse(StatTable::Symbols); }
// Counts the symbols again and leaves them sorted by frequency, through N2Click and N8Click.
void TStat::N31Click() { refresh(StatTable::Symbols); }

void TStat::N12Click() { sort(StatTable::Words, StatSort::WordsByFrequency, QStringLiteral("N12")); }
void TStat::N11Click() { sort(StatTable::Words, StatSort::WordsAlphabetically, QStringLiteral("N11")); }
void TStat::N14Click() { reverse(StatTable::Words); }
void TStat::N33Click() { refresh(StatTable::Words); }

void TStat::N16Click() { sort(StatTable::Lines, StatSort::LinesByFrequency, QStringLiteral("N16")); }
void TStat::N15Click() { sort(StatTable::Lines, StatSort::LinesAlphabetically, QStringLiteral("N15")); }
void TStat::N18Click() { reverse(StatTable::Lines); }
void TStat::N35Click() { refresh(StatTable::Lines); }

// Each sort of word pairs has its own StatSort value, because the key may be the count, the first
// word or the second.
void TStat::N19Click() { sort(StatTable::Bigrams, StatSort::BigramsByFrequency, QStringLiteral("N19")); }
void TStat::N20Click() { sort(StatTable::Bigrams, StatSort::BigramsByFirstWord, QStringLiteral("N20")); }
void TStat::N21Click() { sort(StatTable::Bigrams, StatSort::BigramsBySecondWord, QStringLiteral("N21")); }
void TStat::N23Click() { reverse(StatTable::Bigrams); }
void TStat::N37Click() { refresh(StatTable::Bigrams); }

// Triples have one more key than pairs, the third word.
void TStat::N24Click() { sort(StatTable::Trigrams, StatSort::TrigramsByFrequency, QStringLiteral("N24")); }
void TStat::N25Click() { sort(StatTable::Trigrams, StatSort::TrigramsByFirstWord, QStringLiteral("N25")); }
void TStat::N26Click() { sort(StatTable::Trigrams, StatSort::TrigramsBySecondWord, QStringLiteral("N26")); }
void TStat::N27Click() { sort(StatTable::Trigrams, StatSort::TrigramsByThirdWord, QStringLiteral("N27")); }
void TStat::N29Click() { reverse(StatTable::Trigrams); }
void TStat::N39Click() { refresh(StatTable::Trigrams); }
