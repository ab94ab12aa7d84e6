#pragma once

// The visualiser window "Визуализатор": the text of the editor as rich text (page "RTF") or as an
// annotated HTML page in an embedded browser (page "HTML"), with the options of both renderings.

#include "HtmlRender.h"
#include "RtfRender.h"
#include "VisualOptions.h"

#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QActionGroup;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QTabWidget;
class QVR_Lexicon;
class QWebEngineView;
class Text2HTML;
class Text2RTF;

class TNice_Text : public QMainWindow {
    Q_OBJECT
public:
    enum class Mode { Rtf, Html };

    // lexicon: loaded once by the editor and shared read-only; dataDirectory holds visual.html,
    // teamfilter.list and the pictures and sounds folders. editor: the window to centre on.
    TNice_Text(const QVR_Lexicon* lexicon, const QString& dataDirectory, QWidget* editor = nullptr);
    ~TNice_Text() override;

    // The editor's "Визуализация в RTF" and "Визуализация в HTML": the text (the selection, or the
    // whole document) goes into the hidden buffer, the window shows and the rendering starts.
    void showFor(const QString& text, Mode mode);

    // The menu's check items as one snapshot.
    Visual::Options options() const;

    // "Результат в RTF", "Результат в HTML", "Обновить", "Сохранить как".
    void RTF1Click();
    void HTML1Click();
    void BitBtn1Click();
    void N11Click();

    // Whether a rendering is running; "Обновить" is disabled meanwhile.
    bool rendering() const;

    Text2HTML* htmlWorker() const { return text2Html_; }
    Text2RTF* rtfWorker() const { return text2Rtf_; }

    // Seams for the save dialogs and the message boxes; by default QFileDialog and QMessageBox.
    // askSaveName gets the dialog's caption and filter and returns "" when cancelled.
    std::function<QString(const QString& caption, const QString& filter)> askSaveName;
    std::function<void(const QString& text)> showMessage;

    // Controls under their designer names (also their object names).
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheetRtf = nullptr;
    QWidget* TabSheetHtml = nullptr;
    // The rich text: a QPlainTextEdit, whose document carries character formats like any other
    // but is laid out only where it is shown, so a megabyte of formatted text opens at once.
    QPlainTextEdit* RichEdit1 = nullptr;
    QWebEngineView* CppWebBrowser1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // Menu items.
    QAction* N11 = nullptr; // "Сохранить как"
    QAction* RTF1 = nullptr;
    QAction* HTML1 = nullptr;
    QAction* RemoveLineBreaks = nullptr;
    QAction* PartsOfSpeech = nullptr;
    QAction* TopicDictionaries = nullptr;
    QAction* Hyperlinks = nullptr;
    QAction* Sounds = nullptr;
    QAction* Pictures = nullptr;
    QAction* Zoom = nullptr;
    QAction* SizeBigger = nullptr;
    QAction* SizeSmaller = nullptr;
    QAction* SizeSame = nullptr;
    QAction* AbbreviationTips = nullptr;
    QAction* EnglishTips = nullptr;
    QAction* RussianTips = nullptr;
    QAction* Columns[5] = {};

signals:
    // After the completion step of either rendering (the window is idle again).
    void renderingFinished();

private:
    void buildMenus();
    void buildControls();
    void beginRendering();
    void endRendering();
    void applyLineBreakOption();
    void showColourTable(const QList<Visual::ColourRow>& rows);
    void colourFileMissing();
    void htmlCompleted(const Visual::HtmlResult& result);
    void rtfCompleted(const QList<Visual::RtfRun>& runs);
    void applyRtfSlice();
    void saveHtml();
    void saveRtf();
    QString chooseName(const QString& caption, const QString& filter);
    void message(const QString& text);

    const QVR_Lexicon* lexicon_;
    QString dataDirectory_;
    QWidget* editor_;
    Text2HTML* text2Html_ = nullptr;
    Text2RTF* text2Rtf_ = nullptr;
    // The runs of the last rich-text rendering, applied a slice per event-loop turn so that the
    // window keeps answering.
    QList<Visual::RtfRun> pendingRuns_;
    qsizetype nextRun_ = 0;
    QTimer* applyTimer_ = nullptr;
};

namespace Visual {

// The save dialogs' filters (Qt's form of "HTML файлы (*.html; *.htm)|…" and "RTF файлы (*.rtf)|…").
QString HtmlSaveFilter();
QString RtfSaveFilter();
// ".html" is added unless the name ends in ".html" or ".htm"; ".rtf" unless it ends in ".rtf"
// (letters in either case).
QString WithHtmlExtension(const QString& name);
QString WithRtfExtension(const QString& name);

} // namespace Visual
