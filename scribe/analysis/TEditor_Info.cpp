/*
 * Lists the words of a text with their dictionary data, in a table and as tab-separated lines.
 * Begin1Click splits the text, prepares the grid and starts the timer; each Timer1Timer call then
 * looks up one batch, fills rows and appends lines until the words run out. The two share words_
 * and position_, and the running timer is what marks a listing as active. Saving takes the lines
 * from the text page, not from the grid.
 */
#include "TEditor_Info.h"

#include "QVR_StringList.h"
#include "QVR_TextCore.h"
#include "QVR_Word_Info.h"
#include "stat_grid_model.h"

#include "frame/Windows.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace {

QStringList infoHeaders()
{
    return { QStringLiteral("№"), QStringLiteral("Слово"), QStringLiteral("Исх.форма"), QStringLiteral("Часть речи"),
        QStringLiteral("Доп.инф.") };
}

} // namespace

TEditor_Info::TEditor_Info(const QString& analysisText, const QVR_Word_Info& morphology, QWidget* parent)
    : QMainWindow(parent, Qt::Window)
    , analysisText_(analysisText)
    , morphology_(morphology)
    , grid_(infoHeaders())
{
    setObjectName(QStringLiteral("Editor_Info"));
    setWindowTitle(QStringLiteral("Морфология"));

    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    QAction* saveAs = file->addAction(QStringLiteral("Сохранить как"));
    saveAs->setObjectName(QStringLiteral("N2"));
    connect(saveAs, &QAction::triggered, this, &TEditor_Info::N2Click);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    model_ = new qvr::analysis::StatGridModel(this);
    // The model works on the grid_ member through a plain pointer, so the grid has to stay in
    // place while the model can use it.
    model_->setGrid(&grid_);
    StringGrid1 = new QTableView(PageControl1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setModel(model_);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setWordWrap(false);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // One width per header from infoHeaders; a new column needs a change in both places and in the
    // loop bound.
    const int widths[] = { 60, 180, 180, 100, 300 };
    for (int c = 0; c < 5; ++c)
        StringGrid1->setColumnWidth(c, widths[c]);
    Memo1 = new QPlainTextEdit(PageControl1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A listing of 100,000 lines would otherwise keep every append on the undo stack.
    Memo1->setUndoRedoEnabled(false);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PageControl1->addTab(StringGrid1, QStringLiteral("Табличный вид"));
    PageControl1->addTab(Memo1, QStringLiteral("Текстовый вид"));
    PageControl1->setCurrentIndex(1);
    setCentralWidget(PageControl1);

    panel0_ = new QLabel(this);
    panel0_->setObjectName(QStringLiteral("StatusPanel0"));
    panel0_->setFixedWidth(200);
    panel0_->setAlignment(Qt::AlignCenter);
    panel1_ = new QLabel(this);
    panel1_->setFixedWidth(50);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(panel0_);
    statusBar()->addWidget(panel1_);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // With kBatch at 20, a tick every 10 ms handles at most 2,000 words a second, so 100,000 words
    // take at least 50 seconds.
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TEditor_Info::Timer1Timer);

    // The client area (below the menu, above the status bar) is 635 by 299.
    resize(635, 299 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

TEditor_Info::~TEditor_Info()
{
    Timer1->stop();
    // Members are destroyed before QObject deletes the child objects, so grid_ is gone while the
    // model still exists. Clearing the pointer keeps the model from reaching a dead grid.
    model_->setGrid(nullptr);
}

bool TEditor_Info::listing() const { return Timer1->isActive(); }

void TEditor_Info::Begin1Click()
{
    // The words are copied out once here, so later edits to the analysis text do not change a
    // listing already under way.
    SplitToWords(analysisText_, words_);
    Memo1->clear();
    const int n = int(words_.size());
    if (n > 0) {
        // Row 0 is the header, so three words need four rows and fill rows 1 to 3.
        grid_.setRowCount(n + 1);
        // Rows of an earlier listing must not show through where a word is unknown.
        for (int r = 1; r <= n; ++r)
            grid_.clearRow(r);
        model_->sync();
        // Calling this during a listing starts over from the first word, since the text page and
        // the rows were cleared above.
        position_ = 0;
        busy_ = false;
        Timer1->start();
    } else {
        Timer1->stop();
        position_ = 0;
        // The header and one blank row remain when there is nothing to list.
        grid_.setRowCount(2);
        grid_.clearRow(1);
        model_->sync();
        // No tick will run to replace the count of an earlier listing.
        panel0_->setText(QStringLiteral("Всего записей: 0"));
    }
}

void TEditor_Info::Timer1Timer()
{
    // A tick that arrives while another is still working leaves at once, so position_ advances in
    // one place at a time.
    if (busy_)
        return;
    busy_ = true;
    const int n = int(words_.size());
    // position_ counts finished words from 0 and rows count from 1. For 45 words the ticks fill
    // rows 1 to 20, 21 to 40 and 41 to 45, and the third stops the timer.
    const int first = position_ + 1;
    QString form, description;
    int part = 0;
    QStringList lines;
    for (int k = 0; k < kBatch && position_ < n; ++k) {
        const int row = position_ + 1;
        const QString& word = words_.at(position_);
        grid_.setCell(row, 0, QString::number(row));
        grid_.setCell(row, 1, word);
        // The three results are used only after a successful lookup, so values left from the
        // previous word do not leak into an unknown one. Such a word gets its number and text; its
        // other cells stay as Begin1Click cleared them.
        if (morphology_.Find(word, 2, &form, &part, &description, 1) >= 1) {
            grid_.setCell(row, 2, form);
            grid_.setCell(row, 3, QString::number(part));
            grid_.setCell(row, 4, description);
            lines.append(word + u'\t' + form + u'\t' + QString::number(part) + u'\t' + description);
        } else {
            lines.append(word);
        }
        ++position_;
    }
    if (!lines.isEmpty()) {
        // After the loop position_ is also the number of the last row filled, so the two arguments
        // are the first and last changed rows.
        model_->rowsChanged(first, position_);
        // The batch goes in as one append, which costs one update of the text page instead of up
        // to twenty.
        Memo1->appendPlainText(lines.join(u'\n'));
    }
    if (position_ >= n)
        Timer1->stop();
    panel0_->setText(QStringLiteral("Всего записей: ") + QString::number(textLineCount()));
    busy_ = false;
}

// An empty QTextDocument still has one block, so blockCount alone would report 1 where the answer
// is 0.
int TEditor_Info::textLineCount() const { return Memo1->document()->isEmpty() ? 0 : Memo1->document()->blockCount(); }

bool TEditor_Info::saveListing(const QString& path) const
{
    // Splitting an empty string would give one empty line, so an empty page is passed on as an
    // empty list.
    const QStringList lines = Memo1->document()->isEmpty() ? QStringList() : Memo1->toPlainText().split(u'\n');
    return qvr::saveStringList(lines, path, qvr::TextEncoding::Utf8, qvr::LineEnding::CrLf, true);
}

void TEditor_Info::N2Click()
{
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Сохранить как"), QString(), QStringLiteral("Текстовые файлы (*.txt);;Все файлы (*)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The text is read after the dialog closes, so lines that ticks added in the meantime are
    // saved too.
    if (!saveListing(path)) {
        QMessageBox::critical(
            this, QStringLiteral("Ошибка"), QStringLiteral("Не удалось сохранить файл «%1».").arg(path));
    }
}

void TEditor_Info::showEvent(QShowEvent* event)
{
    // A window can be shown more than once; centring only the first time keeps the place the user
    // moved it to.
    if (!centred_) {
        centred_ = true;
        Frame::CentreOnOwner(this);
    }
    QMainWindow::showEvent(event);
}
