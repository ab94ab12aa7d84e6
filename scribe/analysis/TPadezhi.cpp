/*
 * Turns the text typed into Edit1 into two tables of word forms, one per tab. The button or Enter
 * runs fillDeclensionTables on tables_, and showTables then copies the result into the grids. Cell
 * items are created once, in makeGrid, so the grids must be built before showTables can run.
 * Column widths come from FormResize, reached through the window's resize event and through an
 * event filter on the grids.
 */
#include "TPadezhi.h"

#include "frame/Windows.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using qvr::analysis::DeclensionTables;

TPadezhi::TPadezhi(const QVR_Word_Info& morphology, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , morphology_(morphology)
{
    setObjectName(QStringLiteral("Padezhi"));
    setWindowTitle(QStringLiteral("Просклонять по падежам"));
    // The window is still hidden, so Qt holds the resize event back until it is shown. By then the
    // grids that FormResize reads exist.
    resize(705, 315);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* panel = new QWidget(this);
    auto* top = new QHBoxLayout(panel);
    top->setContentsMargins(6, 4, 6, 4);
    top->addWidget(new QLabel(QStringLiteral("Исходная форма    "), panel));
    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    top->addWidget(Edit1, 1);
    Button1 = new QPushButton(QStringLiteral("Обработать"), panel);
    Button1->setObjectName(QStringLiteral("Button1"));
    top->addWidget(Button1);
    // Carries a copied cell to the clipboard; never shown.
    Edit2 = new QLineEdit(panel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->hide();
    layout->addWidget(panel);

    // Must exist before the makeGrid calls, which use it as the parent of the grids.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    StringGrid1 = makeGrid(
        QStringLiteral("StringGrid1"), DeclensionTables::kDeclensionRows, DeclensionTables::kDeclensionColumns, 1);
    StringGrid1->setColumnWidth(0, 170);
    StringGrid2 = makeGrid(
        QStringLiteral("StringGrid2"), DeclensionTables::kConjugationRows, DeclensionTables::kConjugationColumns, 4);
    // Widths of the four label columns, 270 pixels together. FormResize shares what is left among
    // the three tense columns.
    const int conjugationWidths[] = { 90, 40, 60, 80 };
    for (int c = 0; c < 4; ++c)
        StringGrid2->setColumnWidth(c, conjugationWidths[c]);
    PageControl1->addTab(StringGrid1, QStringLiteral("Склонение по падежам"));
    PageControl1->addTab(StringGrid2, QStringLiteral("Спряжение глаголов"));
    layout->addWidget(PageControl1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    layout->addWidget(StatusBar1);

    connect(Button1, &QPushButton::clicked, this, &TPadezhi::Button1Click);
    // Enter in the input field does what the button does.
    connect(Edit1, &QLineEdit::returnPressed, this, &TPadezhi::Button1Click);
    connect(StringGrid1, &QTableWidget::cellClicked, this, &TPadezhi::StringGrid1Click);
    connect(StringGrid2, &QTableWidget::cellClicked, this, &TPadezhi::StringGrid2Click);
    // The grids get their size from the layout after the window's own resize; a hidden page only
    // when it is shown. Stretch whenever a grid itself changes size.
    StringGrid1->installEventFilter(this);
    StringGrid2->installEventFilter(this);

    // Shows the labels at once; the cells for forms stay empty until the first Button1Click.
    showTables();
    FormResize();
}

// fixedColumns is the number of leading label columns. QTableWidget has no fixed cells, so labels
// are ordinary items that differ only in background; a click on one copies its text too.
QTableWidget* TPadezhi::makeGrid(const QString& name, int rows, int columns, int fixedColumns)
{
    auto* grid = new QTableWidget(rows, columns, PageControl1);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // The low minimum keeps the style's own limit from overriding the 24-pixel rows set next.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    const QBrush fixed = palette().button();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem;
            if (r == 0 || c < fixedColumns)
                item->setBackground(fixed);
            // The grid takes ownership of the item. Every cell needs one, because showTables calls
            // setText on item(r, c) without a null check.
            grid->setItem(r, c, item);
        }
    }
    return grid;
}

void TPadezhi::showTables()
{
    for (int r = 0; r < DeclensionTables::kDeclensionRows; ++r) {
        for (int c = 0; c < DeclensionTables::kDeclensionColumns; ++c)
            StringGrid1->item(r, c)->setText(tables_.declension[std::size_t(r)][std::size_t(c)]);
    }
    for (int r = 0; r < DeclensionTables::kConjugationRows; ++r) {
        for (int c = 0; c < DeclensionTables::kConjugationColumns; ++c)
            StringGrid2->item(r, c)->setText(tables_.conjugation[std::size_t(r)][std::size_t(c)]);
    }
}

void TPadezhi::Button1Click()
{
    // This changes tables_ only, so showTables must follow. A result of -1 means that no word
    // chose a page, and the user's current tab stays open.
    const int page = qvr::analysis::fillDeclensionTables(morphology_, Edit1->text(), tables_);
    showTables();
    if (page >= 0)
        PageControl1->setCurrentIndex(page);
}

void TPadezhi::copyCell(QTableWidget* grid)
{
    const QTableWidgetItem* item = grid->currentItem();
    const QString text = item ? item->text() : QString();
    Edit2->setText(text);
    // QLineEdit::copy takes only the selected text, hence the selection first. It works although
    // the field is hidden.
    Edit2->selectAll();
    Edit2->copy();
    StatusBar1->showMessage(QStringLiteral("Скопировано в буфер обмена: ") + text);
}

void TPadezhi::StringGrid1Click() { copyCell(StringGrid1); }

void TPadezhi::StringGrid2Click() { copyCell(StringGrid2); }

void TPadezhi::FormResize()
{
    // The label column keeps its width and the four form columns share the rest. With a grid 705
    // wide and labels of 170, each gets 535 / 4 - 3 = 130 pixels, which leaves 15 spare for the
    // frame.
    const int declensionWidth = StringGrid1->width();
    const int first = StringGrid1->columnWidth(0);
    if (first + 50 < declensionWidth) {
        for (int c = 1; c <= 4; ++c)
            StringGrid1->setColumnWidth(c, (declensionWidth - first) / 4 - 3);
    }
    const int conjugationWidth = StringGrid2->width();
    int fixed = 0;
    for (int c = 0; c < 4; ++c)
        fixed += StringGrid2->columnWidth(c);
    // The 50-pixel margin keeps the result positive: at the narrowest accepted width, 321 with
    // labels of 270, each column gets 51 / 3 - 6 = 11. In a narrower grid the old widths stay.
    if (fixed + 50 < conjugationWidth) {
        for (int c = 4; c <= 6; ++c)
            StringGrid2->setColumnWidth(c, (conjugationWidth - fixed) / 3 - 6);
    }
}

void TPadezhi::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

bool TPadezhi::eventFilter(QObject* watched, QEvent* event)
{
    // The grid's width() is already the new one here. Changing column widths does not resize the
    // grid itself, so this cannot trigger itself again.
    if (event->type() == QEvent::Resize && (watched == StringGrid1 || watched == StringGrid2))
        FormResize();
    // The base class does not consume the event, so the grid still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TPadezhi::showEvent(QShowEvent* event)
{
    // Show events can come again after hiding or minimising; the flag limits centring to the first
    // one.
    if (!centred_) {
        centred_ = true;
        Frame::CentreOnOwner(this);
    }
    QWidget::showEvent(event);
}
