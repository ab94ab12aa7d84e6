/*
 * Declares a window with one Page per StatTable and public slots that fill, sort, reverse or
 * refresh one table each. The slots can be called directly as well as from the menus, and both
 * ways end in the same private helpers, which take the table as an argument.
 */
#pragma once

// The statistics window: frequency tables of symbols, words, lines, word pairs and word triples
// of the editor's analysis text. It only reads that text.

#include "stat_grid.h"
#include "stat_sort.h"
#include "stat_tables.h"

#include <QWidget>
#include <array>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class QTableView;

namespace qvr::analysis {
class StatGridModel;
}

class TStat : public QWidget {
    Q_OBJECT
public:
    // analysisText is the editor's shared analysis string; it must outlive the window.
    explicit TStat(const QString& analysisText, QWidget* parent = nullptr);
    // Needed because pages_ is destroyed before the child models and views are; it detaches the
    // models from the grids first.
    ~TStat() override;

    const qvr::analysis::StatGrid& grid(qvr::analysis::StatTable table) const;
    QTableView* view(qvr::analysis::StatTable table) const;
    QMenu* popupMenu(qvr::analysis::StatTable table) const;

public slots:
    // Fills (the unattached menu PopupMenu1).
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click();

    // Symbols.
    void N8Click();
    void N7Click();
    void N10Click();
    void N31Click();
    // Words.
    void N12Click();
    void N11Click();
    void N14Click();
    void N33Click();
    // Lines.
    void N16Click();
    void N15Click();
    void N18Click();
    void N35Click();
    // Bigrams.
    void N19Click();
    void N20Click();
    void N21Click();
    void N23Click();
    void N37Click();
    // Trigrams.
    void N24Click();
    void N25Click();
    void N26Click();
    void N27Click();
    void N29Click();
    void N39Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Only the grid belongs to the page itself. The model, view and menu are owned by their Qt
    // parents, so they must not be deleted here.
    struct Page {
        qvr::analysis::StatGrid grid;
        qvr::analysis::StatGridModel* model = nullptr;
        QTableView* view = nullptr;
        QMenu* menu = nullptr;
    };

    void buildPage(qvr::analysis::StatTable table, const QString& title, const QString& gridName);
    void buildMenus();
    QAction* addSortItem(QMenu* menu, QActionGroup* group, const QString& name, const QString& text, bool checked,
        void (TStat::*handler)());
    QAction* addItem(QMenu* menu, const QString& name, const QString& text, void (TStat::*handler)());

    Page& page(qvr::analysis::StatTable table);
    void fill(qvr::analysis::StatTable table);
    // Sorts the grid in place and checks the menu action whose object name is itemName.
    void sort(qvr::analysis::StatTable table, qvr::analysis::StatSort sort, const QString& itemName);
    void reverse(qvr::analysis::StatTable table);
    void refresh(qvr::analysis::StatTable table);

    // A reference, so each fill counts the text as it is at that moment.
    const QString& analysisText_;
    // A fixed array, so that the grid addresses handed to the models stay valid.
    std::array<Page, qvr::analysis::kStatTableCount> pages_;
    QTabWidget* PageControl1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    bool centred_ = false;
};
