/*
 * Keeps the source text in the hidden Memo1 and renders it on request, as formatted text in
 * RichEdit1 or as a page file shown in the browser. Each rendering joins lines if asked, takes the
 * options from the menu and starts a worker, whose callbacks bring progress, the colour table and
 * the result back to the window. The HTML result is loaded at once, while the rich-text runs are
 * applied in timer slices. rendering() covers both workers and that last stage, and keeps a second
 * rendering from starting. beginRendering and endRendering bracket every run.
 */
#include "TNice_Text.h"

#include "RtfWriter.h"
#include "Text2HTML.h"
#include "Text2RTF.h"
#include "WordRecords.h"

#include "QVR_TextCore.h"

#include <QActionGroup>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace Visual {

QString HtmlSaveFilter() { return QStringLiteral("HTML файлы (*.html *.htm);;Все файлы (*)"); }

QString RtfSaveFilter() { return QStringLiteral("RTF файлы (*.rtf);;Все файлы (*)"); }

// The extension is appended, not substituted: "page.txt" becomes "page.txt.html", while "PAGE.HTM"
// stays as it is.
QString WithHtmlExtension(const QString& name)
{
    if (name.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)
        || name.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive))
        return name;
    return name + QStringLiteral(".html");
}

QString WithRtfExtension(const QString& name)
{
    if (name.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        return name;
    return name + QStringLiteral(".rtf");
}

} // namespace Visual

namespace {

// Items given the same group exclude each other, because a QActionGroup is exclusive by default.
QAction* checkItem(QMenu* menu, const QString& caption, bool on, QActionGroup* group = nullptr)
{
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    action->setChecked(on);
    if (group)
        group->addAction(action);
    return action;
}

} // namespace

TNice_Text::TNice_Text(const QVR_Lexicon* lexicon, const QString& dataDirectory, QWidget* editor)
    : QMainWindow(editor)
    , lexicon_(lexicon)
    , dataDirectory_(dataDirectory)
    , editor_(editor)
{
    // Keeps this a separate top-level window although it has the editor as parent.
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("TNice_Text"));
    setWindowTitle(QStringLiteral("Визуализатор"));
    // Menus and controls come before the workers, since the callbacks set below use them, and the
    // resize needs the menu bar's height.
    buildMenus();
    buildControls();
    // The client area below the menu bar is 635 × 299.
    resize(635, 299 + menuBar()->sizeHint().height());

    text2Html_ = new Text2HTML(lexicon_, dataDirectory_, this);
    text2Rtf_ = new Text2RTF(lexicon_, dataDirectory_, this);

    Text2HTML::Callbacks html;
    html.progress = [this](int position) { ProgressBar1->setValue(position); };
    html.colourFileMissing = [this] { colourFileMissing(); };
    html.colourTable = [this](const QList<Visual::ColourRow>& rows) { showColourTable(rows); };
    html.completed = [this](const Visual::HtmlResult& result) { htmlCompleted(result); };
    text2Html_->setCallbacks(html);

    // Differs from the HTML set in its completion: the runs still have to be applied, so the
    // rendering does not end there.
    Text2RTF::Callbacks rtf;
    rtf.progress = [this](int position) { ProgressBar1->setValue(position); };
    rtf.colourFileMissing = [this] { colourFileMissing(); };
    rtf.colourTable = [this](const QList<Visual::ColourRow>& rows) { showColourTable(rows); };
    rtf.completed = [this](const QList<Visual::RtfRun>& runs) { rtfCompleted(runs); };
    text2Rtf_->setCallbacks(rtf);
}

TNice_Text::~TNice_Text()
{
    // The workers end before the controls their steps touch.
    delete text2Html_;
    text2Html_ = nullptr;
    delete text2Rtf_;
    text2Rtf_ = nullptr;
}

void TNice_Text::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    RTF1 = file->addAction(QStringLiteral("Результат в RTF"));
    HTML1 = file->addAction(QStringLiteral("Результат в HTML"));
    file->addSeparator();
    N11 = file->addAction(QStringLiteral("Сохранить как"));
    N11->setShortcut(QKeySequence::SaveAs);
    connect(RTF1, &QAction::triggered, this, &TNice_Text::RTF1Click);
    connect(HTML1, &QAction::triggered, this, &TNice_Text::HTML1Click);
    connect(N11, &QAction::triggered, this, &TNice_Text::N11Click);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("Настройки"));
    // Menus do not show their actions' tooltips by default; the hint on the next item depends on
    // this.
    settings->setToolTipsVisible(true);
    RemoveLineBreaks = checkItem(settings, QStringLiteral("Удаление переводов строк внутри предложений"), true);
    RemoveLineBreaks->setToolTip(
        QStringLiteral("Не используйте эту опцию для стихов и другого форматированного текста"));
    RemoveLineBreaks->setStatusTip(RemoveLineBreaks->toolTip());
    settings->addSeparator();
    PartsOfSpeech = checkItem(settings, QStringLiteral("Форматировать части речи"), true);
    TopicDictionaries = checkItem(settings, QStringLiteral("Использовать тематические словари"), true);
    Hyperlinks = checkItem(settings, QStringLiteral("Добавлять гиперссылки"), true);
    Sounds = checkItem(settings, QStringLiteral("Добавлять звуки"), true);
    Pictures = checkItem(settings, QStringLiteral("Добавлять картинки"), true);
    Zoom = checkItem(settings, QStringLiteral("Показывать картинки в большем масштабе при наведении курсора"), true);
    settings->addSeparator();
    auto* sizes = new QActionGroup(this);
    SizeBigger = checkItem(settings, QStringLiteral("Чем выше частота слова, тем больше шрифт"), false, sizes);
    SizeSmaller = checkItem(settings, QStringLiteral("Чем выше частота слова, тем меньше шрифт"), false, sizes);
    SizeSame = checkItem(settings, QStringLiteral("Все слова одного размера"), true, sizes);
    settings->addSeparator();
    AbbreviationTips = checkItem(settings, QStringLiteral("Всплывающие посказки для сокращений и аббревиатур"), true);
    EnglishTips
        = checkItem(settings, QStringLiteral("Всплывающие подсказки (перевод на русский) для  английских слов"), false);
    RussianTips
        = checkItem(settings, QStringLiteral("Всплывающие подсказки (перевод на английский) для русских слов"), false);
    settings->addSeparator();
    auto* columns = new QActionGroup(this);
    const QString captions[5] = { QStringLiteral("1 колонка"), QStringLiteral("2 колонки"), QStringLiteral("3 колонки"),
        QStringLiteral("4 колонки"), QStringLiteral("5 колонок") };
    // Index 2 checks three columns at the start, the same value options() falls back to.
    for (int i = 0; i < 5; ++i)
        Columns[i] = checkItem(settings, captions[i], i == 2, columns);
}

void TNice_Text::buildControls()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheetRtf = new QWidget(PageControl1);
    TabSheetRtf->setObjectName(QStringLiteral("TabSheetRtf"));
    auto* rtfLayout = new QVBoxLayout(TabSheetRtf);
    rtfLayout->setContentsMargins(0, 0, 0, 0);
    RichEdit1 = new QPlainTextEdit(TabSheetRtf);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // Formatting a long text would otherwise fill the undo history. ApplyRtf restores the state it
    // finds, so it stays off.
    RichEdit1->setUndoRedoEnabled(false);
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    // DocumentToRtf takes its base family and size from the document's default font, so a saved
    // file has 8-point text wherever no run sets a size.
    RichEdit1->document()->setDefaultFont(font);
    RichEdit1->setFont(font);
    // Shown only when the first rich-text rendering has been fully applied.
    RichEdit1->setVisible(false);
    rtfLayout->addWidget(RichEdit1);
    PageControl1->addTab(TabSheetRtf, QStringLiteral("RTF"));

    TabSheetHtml = new QWidget(PageControl1);
    TabSheetHtml->setObjectName(QStringLiteral("TabSheetHtml"));
    auto* htmlLayout = new QVBoxLayout(TabSheetHtml);
    htmlLayout->setContentsMargins(0, 0, 0, 0);
    CppWebBrowser1 = new QWebEngineView(TabSheetHtml);
    CppWebBrowser1->setObjectName(QStringLiteral("CppWebBrowser1"));
    htmlLayout->addWidget(CppWebBrowser1);
    PageControl1->addTab(TabSheetHtml, QStringLiteral("HTML"));
    layout->addWidget(PageControl1, 1);

    // Neither this buffer nor the grid is put into the layout; they hold data and stay hidden.
    Memo1 = new QPlainTextEdit(central);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVisible(false);
    StringGrid1 = new QTableWidget(0, 3, central);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setVisible(false);

    auto* panel = new QWidget(central);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    BitBtn1 = new QPushButton(QStringLiteral("Обновить"), panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    ProgressBar1 = new QProgressBar(panel);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The workers' progress values are set unscaled, so they must fit this range. Applying the
    // rich-text runs uses the part from 900 up.
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setVisible(false);
    panelLayout->addWidget(BitBtn1);
    panelLayout->addWidget(ProgressBar1, 1);
    panelLayout->addStretch();
    layout->addWidget(panel);
    connect(BitBtn1, &QPushButton::clicked, this, &TNice_Text::BitBtn1Click);

    applyTimer_ = new QTimer(this);
    // An interval of 0 fires whenever the event loop has handled its pending events, so slices
    // alternate with user input.
    applyTimer_->setInterval(0);
    connect(applyTimer_, &QTimer::timeout, this, &TNice_Text::applyRtfSlice);

    setCentralWidget(central);
}

// Reads the widgets, so it belongs on the window's thread. The returned value is independent of
// later menu clicks.
Visual::Options TNice_Text::options() const
{
    Visual::Options o;
    o.removeLineBreaks = RemoveLineBreaks->isChecked();
    o.partsOfSpeech = PartsOfSpeech->isChecked();
    o.topics = TopicDictionaries->isChecked();
    o.links = Hyperlinks->isChecked();
    o.sounds = Sounds->isChecked();
    o.pictures = Pictures->isChecked();
    o.zoom = Zoom->isChecked();
    o.sizes = SizeBigger->isChecked() ? Visual::SizeMode::BiggerWhenFrequent
        : SizeSmaller->isChecked()    ? Visual::SizeMode::SmallerWhenFrequent
                                      : Visual::SizeMode::Same;
    o.abbreviationTips = AbbreviationTips->isChecked();
    o.englishToRussianTips = EnglishTips->isChecked();
    o.russianToEnglishTips = RussianTips->isChecked();
    o.columns = 3;
    for (int i = 0; i < 5; ++i) {
        if (Columns[i]->isChecked())
            o.columns = i + 1;
    }
    return o;
}

// The timer counts too: after the rich-text worker has finished, its runs are still being written
// into the document.
bool TNice_Text::rendering() const { return text2Html_->busy() || text2Rtf_->busy() || applyTimer_->isActive(); }

// A call during a rendering is ignored completely: the new text is dropped and the window is not
// raised.
void TNice_Text::showFor(const QString& text, Mode mode)
{
    if (rendering())
        return;
    Memo1->setPlainText(Visual::ToLf(text));
    if (!isVisible()) {
        // Centres only a hidden window, so one the user has moved stays where it is. Without an
        // editor the screen is used, and without a screen a 1024 × 768 area. For an editor frame
        // of 1000 × 800 at the origin and a window of 635 × 320, the centres (499, 399) and (317,
        // 159) give the position (182, 240).
        const QWidget* anchor = editor_ ? editor_->window() : nullptr;
        const QRect around
            = anchor ? anchor->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768));
        move(around.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    if (mode == Mode::Rtf)
        RTF1Click();
    else
        HTML1Click();
}

// The joined text replaces the buffer, so both renderings continue from it. Unchecking the option
// later does not bring the breaks back; they return when showFor supplies the text again.
void TNice_Text::applyLineBreakOption()
{
    if (!RemoveLineBreaks->isChecked())
        return;
    const QString joined = SmartRemoveLineBreaks(Visual::ToCrLf(Memo1->toPlainText()));
    Memo1->setPlainText(Visual::ToLf(joined));
}

// Every call must be matched by endRendering, also when the worker does not start; otherwise the
// button stays disabled and the bar visible.
void TNice_Text::beginRendering()
{
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    BitBtn1->setEnabled(false);
}

void TNice_Text::endRendering()
{
    ProgressBar1->setVisible(false);
    BitBtn1->setEnabled(true);
    // Emitted last, so a connected slot finds the controls already restored.
    emit renderingFinished();
}

void TNice_Text::RTF1Click()
{
    // One rendering at a time: both share the colour table and the topic option.
    if (rendering())
        return;
    PageControl1->setCurrentWidget(TabSheetRtf);
    // Hiding avoids repainting for each slice, and disabling keeps the user from typing, which
    // would shift the text under the runs' positions.
    RichEdit1->setVisible(false);
    RichEdit1->setEnabled(false);
    applyLineBreakOption();
    RichEdit1->clear();
    // Resets the format used for new text, so that styling from the previous rendering does not
    // carry over.
    RichEdit1->setCurrentCharFormat(QTextCharFormat());
    RichEdit1->setPlainText(Memo1->toPlainText());
    beginRendering();
    // The text is read back from the control instead of Memo1, so the positions the worker
    // computes refer to exactly what the document holds. CR LF is the form PlanRtf expects.
    if (!text2Rtf_->Start(Visual::ToCrLf(RichEdit1->toPlainText()), options()))
        endRendering();
}

void TNice_Text::HTML1Click()
{
    if (rendering())
        return;
    PageControl1->setCurrentWidget(TabSheetHtml);
    applyLineBreakOption();
    beginRendering();
    // When Start returns false, the bar and the button are restored here at once.
    if (!text2Html_->Start(Visual::ToCrLf(Memo1->toPlainText()), options()))
        endRendering();
}

void TNice_Text::BitBtn1Click()
{
    if (PageControl1->currentWidget() == TabSheetHtml)
        HTML1Click();
    else
        RTF1Click();
}

// setItem gives the item to the table, which deletes the one it replaces, so repeated renderings
// do not pile up items. Setting the row count first also removes rows left from a longer table.
void TNice_Text::showColourTable(const QList<Visual::ColourRow>& rows)
{
    StringGrid1->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        StringGrid1->setItem(r, 0, new QTableWidgetItem(rows.at(r).name));
        StringGrid1->setItem(r, 1, new QTableWidgetItem(rows.at(r).colour));
        StringGrid1->setItem(r, 2, new QTableWidgetItem(rows.at(r).className));
    }
}

void TNice_Text::colourFileMissing()
{
    // The worker's options are separate from the menu, so the item is unchecked here as well. The
    // next options() then leaves topics out and the message does not come back until the user
    // checks the item again.
    TopicDictionaries->setChecked(false);
    message(QStringLiteral("Отсутствует файл цветов для тематических фильтров!"));
}

void TNice_Text::htmlCompleted(const Visual::HtmlResult& result)
{
    if (result.written)
        CppWebBrowser1->load(QUrl::fromLocalFile(text2Html_->outputPath()));
    // Precedes the messages because a message box blocks until it is closed; the window is already
    // idle behind it.
    endRendering();
    // The missing template is tested first, so it is the reason reported even if the page was not
    // written either.
    if (!result.templateRead)
        message(QStringLiteral("Отсутствует шаблон страницы visual.html!"));
    else if (!result.written)
        message(QStringLiteral("Не удалось записать файл страницы!"));
}

// Only queues the work. The runs are kept in the member because applying them takes several timer
// ticks.
void TNice_Text::rtfCompleted(const QList<Visual::RtfRun>& runs)
{
    pendingRuns_ = runs;
    nextRun_ = 0;
    applyTimer_->start();
}

// Applies batches of up to 2000 runs until about 15 ms have passed, then returns to the event loop
// and continues from nextRun_ on the next tick. The clock is checked only between batches, so one
// slow batch can exceed the limit.
void TNice_Text::applyRtfSlice()
{
    constexpr qsizetype kRunsPerStep = 2000;
    constexpr qint64 kSliceMs = 15;
    QElapsedTimer slice;
    slice.start();
    const qsizetype n = pendingRuns_.size();
    while (nextRun_ < n && slice.elapsed() < kSliceMs) {
        const qsizetype to = std::min(n, nextRun_ + kRunsPerStep);
        Visual::ApplyRtf(*RichEdit1->document(), pendingRuns_, nextRun_, to);
        nextRun_ = to;
    }
    // Maps the applied share to 900..999. With 4999 runs, 2000 applied give 900 + 200000 / 5000 =
    // 940 and all of them give 999. The + 1 also avoids a division by zero when there are no runs.
    ProgressBar1->setValue(int(900 + nextRun_ * 100 / (n + 1)));
    if (nextRun_ < n)
        return;
    // Stopped before endRendering, so that rendering() no longer counts this stage when
    // renderingFinished is emitted.
    applyTimer_->stop();
    pendingRuns_.clear();
    RichEdit1->setVisible(true);
    RichEdit1->setEnabled(true);
    endRendering();
}

// The visible page decides the format, not the rendering that ran last.
void TNice_Text::N11Click()
{
    if (PageControl1->currentWidget() == TabSheetHtml)
        saveHtml();
    else
        saveRtf();
}

// An empty result means the user cancelled, and both save methods then return without a message.
QString TNice_Text::chooseName(const QString& caption, const QString& filter)
{
    if (askSaveName)
        return askSaveName(caption, filter);
    return QFileDialog::getSaveFileName(this, caption, QString(), filter);
}

void TNice_Text::message(const QString& text)
{
    if (showMessage)
        showMessage(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

// Copies the page file the worker wrote, not the browser's content. If that file does not exist,
// nothing happens and no dialog opens.
void TNice_Text::saveHtml()
{
    const QString page = text2Html_->outputPath();
    if (!QFileInfo::exists(page))
        return;
    QString name = chooseName(QStringLiteral("Сохранить как"), Visual::HtmlSaveFilter());
    if (name.isEmpty())
        return;
    // Done before the existence test, so the test sees the final name: "page" is checked as
    // "page.html".
    name = Visual::WithHtmlExtension(name);
    // A copy never replaces an existing file.
    bool ok = false;
    if (!QFileInfo::exists(name)) {
        QFile source(page);
        QSaveFile target(name);
        if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly)) {
            // The copy appears under its name only when commit() succeeds, so a failed write
            // leaves no partial file. An empty page writes 0 bytes and still counts as success.
            ok = target.write(source.readAll()) >= 0 && target.commit();
        }
    }
    message(ok ? QStringLiteral("Файл сохранён") : QStringLiteral("Произошла ошибка!"));
}

// Saves the document with the formatting it has at this moment. Unlike saveHtml, it replaces an
// existing file of that name.
void TNice_Text::saveRtf()
{
    QString name = chooseName(QStringLiteral("Сохранить как"), Visual::RtfSaveFilter());
    if (name.isEmpty())
        return;
    name = Visual::WithRtfExtension(name);
    const bool ok = Visual::SaveRtf(*RichEdit1->document(), name);
    message(ok ? QStringLiteral("Файл сохранён") : QStringLiteral("Произошла ошибка!"));
}
