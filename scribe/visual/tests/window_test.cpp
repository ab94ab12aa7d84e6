// The visualiser window with its two workers: menus, progress, rich text, saving.

#include "QVR_Lexicon.h"
#include "TNice_Text.h"
#include "Text2HTML.h"
#include "Text2RTF.h"
#include "fixtures.h"
#include "qt_printers.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace VisualTest;

namespace {

// Each test gets its own data directory, lexicon and window. The window's two callbacks are
// replaced, so what it would tell the user lands in messages, and the save dialog becomes a look
// at nextName. Renderings end through the event loop, so tests start them with render() unless
// they need to act in the middle of a run.
class VisualWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The path is the same for all tests of this process, so a page left by an earlier test
        // would spoil the checks on whether this one made a page.
        QFile::remove(Visual::HtmlOutputPath());
        data = MakeDataDirectory();
        lexicon = LoadLexicon(data->path());
        // The window takes a bare pointer to the lexicon, which therefore has to be loaded before
        // it and outlive it.
        window = std::make_unique<TNice_Text>(lexicon.get(), data->path());
        window->showMessage = [this](const QString& text) { messages.append(text); };
        // An empty nextName stands for a cancelled dialog. The filter is noted on each call, so an
        // empty filters list shows that no name was asked for.
        window->askSaveName = [this](const QString&, const QString& filter) {
            filters.append(filter);
            return nextName;
        };
    }
    // The window goes first, while the lexicon it points to still exists. A test may have reset it
    // already; a second reset does nothing.
    void TearDown() override { window.reset(); }

    // Runs f and waits until the rendering it starts has finished.
    bool render(const std::function<void()>& f)
    {
        // The spy has to exist before f runs, or a finish signalled inside f would be missed.
        // wait() sees only signals that come after its call, hence the look at count() first. The
        // result is false when nothing finishes within 60 seconds.
        QSignalSpy finished(window.get(), &TNice_Text::renderingFinished);
        f();
        return finished.count() > 0 || finished.wait(60000);
    }

    // Members are destroyed from the last to the first, so this order also takes down the window
    // before the lexicon, and the lexicon before its directory.
    std::unique_ptr<DataDirectory> data;
    std::unique_ptr<QVR_Lexicon> lexicon;
    std::unique_ptr<TNice_Text> window;
    QStringList messages;
    QStringList filters;
    QString nextName;
};

} // namespace

TEST_F(VisualWindow, CaptionsDefaultsAndControls)
{
    EXPECT_EQ(window->windowTitle(), U("Визуализатор"));
    window->show();
    EXPECT_EQ(window->centralWidget()->width(), 635);
    // The window's height includes the menu bar, so the bar is taken off to get the area below it.
    EXPECT_EQ(window->height() - window->menuBar()->height(), 299);

    QStringList menus;
    QStringList settings;
    for (QAction* a : window->menuBar()->actions()) {
        menus.append(a->text());
        // Each entry becomes one string, with "-" for a separator and " [x]" after a checked item,
        // so a single comparison covers the captions, their order and the defaults.
        if (a->text() == U("Настройки"))
            for (QAction* item : a->menu()->actions())
                settings.append(item->isSeparator() ? U("-") : item->text() + (item->isChecked() ? U(" [x]") : U("")));
    }
    EXPECT_EQ(menus, UL({ "Файл", "Настройки" }));
    EXPECT_EQ(settings,
        UL({ "Удаление переводов строк внутри предложений [x]", "-", "Форматировать части речи [x]",
            "Использовать тематические словари [x]", "Добавлять гиперссылки [x]", "Добавлять звуки [x]",
            "Добавлять картинки [x]", "Показывать картинки в большем масштабе при наведении курсора [x]", "-",
            "Чем выше частота слова, тем больше шрифт", "Чем выше частота слова, тем меньше шрифт",
            "Все слова одного размера [x]", "-", "Всплывающие посказки для сокращений и аббревиатур [x]",
            "Всплывающие подсказки (перевод на русский) для  английских слов",
            "Всплывающие подсказки (перевод на английский) для русских слов", "-", "1 колонка", "2 колонки",
            "3 колонки [x]", "4 колонки", "5 колонок" }));
    EXPECT_EQ(window->RemoveLineBreaks->toolTip(),
        U("Не используйте эту опцию для стихов и другого форматированного текста"));

    // Radio groups: one choice each.
    window->SizeBigger->trigger();
    EXPECT_FALSE(window->SizeSame->isChecked());
    EXPECT_EQ(window->options().sizes, Visual::SizeMode::BiggerWhenFrequent);
    // Columns counts from 0: Columns[4] is the choice of five columns, and Columns[2] the default
    // of three that has to give way.
    window->Columns[4]->trigger();
    EXPECT_FALSE(window->Columns[2]->isChecked());
    EXPECT_EQ(window->options().columns, 5);
    // Sounds starts checked, so one trigger switches it off.
    window->Sounds->trigger();
    EXPECT_FALSE(window->options().sounds);

    EXPECT_EQ(window->PageControl1->tabText(0), U("RTF"));
    EXPECT_EQ(window->PageControl1->tabText(1), U("HTML"));
    // The window has been shown above, so a false isVisible() here does not merely come from a
    // parent that was never shown.
    EXPECT_FALSE(window->RichEdit1->isVisible());
    EXPECT_FALSE(window->ProgressBar1->isVisible());
    EXPECT_EQ(window->ProgressBar1->maximum(), 1000);
    EXPECT_EQ(window->BitBtn1->text(), U("Обновить"));
    EXPECT_FALSE(window->Memo1->isVisible());
    EXPECT_FALSE(window->StringGrid1->isVisible());
    EXPECT_EQ(window->StringGrid1->columnCount(), 3);
}

TEST_F(VisualWindow, RichTextRendering)
{
    // Joining lines is on by default and would change the text, while the checks below compare it
    // whole and use its indexes as document positions.
    window->RemoveLineBreaks->setChecked(false);
    window->SizeBigger->setChecked(true);
    // LF is what the editor's widgets hold; the rendering counts the CR LF form.
    const QString text = U("Кот спит.\nСтудент читает новый журнал\nв лесу.\n");
    QList<int> progress;
    // valueChanged comes only when the value really changes, so the sorted list proves that the
    // bar never moved back. The list is checked before the next rendering can add to it.
    QObject::connect(window->ProgressBar1, &QProgressBar::valueChanged, [&](int v) { progress.append(v); });
    bool busyDuringRun = false;
    ASSERT_TRUE(render([&] {
        window->showFor(text, TNice_Text::Mode::Rtf);
        // Read inside f, right after the start and before render() waits in the event loop, so
        // this is the state in the middle of the run.
        busyDuringRun = !window->BitBtn1->isEnabled() && window->ProgressBar1->isVisible()
            && !window->RichEdit1->isVisible() && !window->RichEdit1->isEnabled();
    }));
    EXPECT_TRUE(busyDuringRun);
    EXPECT_TRUE(window->RichEdit1->isVisible());
    EXPECT_TRUE(window->RichEdit1->isEnabled());
    EXPECT_FALSE(window->ProgressBar1->isVisible());
    EXPECT_TRUE(window->BitBtn1->isEnabled());
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheetRtf);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GE(progress.last(), 450);

    const QTextDocument& doc = *window->RichEdit1->document();
    // This equality is what lets word() use an index in text as a position in the document.
    EXPECT_EQ(doc.toPlainText(), text);
    auto word = [&](const char* w) { return FormatAt(doc, int(text.indexOf(U(w)))); };
    // The three styles told apart here: a noun is bold and upright, a verb bold and italic, an
    // adjective italic but not bold.
    EXPECT_EQ(word("Кот").fontWeight(), QFont::Bold);
    EXPECT_FALSE(word("Кот").fontItalic());
    EXPECT_EQ(word("читает").fontWeight(), QFont::Bold);
    EXPECT_TRUE(word("читает").fontItalic());
    EXPECT_TRUE(word("новый").fontItalic());
    EXPECT_NE(word("новый").fontWeight(), QFont::Bold);
    // A word after a line break is formatted on its own characters, not shifted.
    EXPECT_EQ(word("Студент").fontWeight(), QFont::Bold);
    // "Кот спит." fills positions 0 to 8, the line break is 9 and "Студент" covers 10 to 16.
    // Counted with CR LF the word would begin at 11, and its bold would sit one character too far
    // right. So the break at 9 and the space at 17 must not be bold, while the last letter at 16
    // must be.
    EXPECT_NE(FormatAt(doc, int(text.indexOf(U("Студент"))) - 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(doc, int(text.indexOf(U("тудент")) + 5)).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(doc, int(text.indexOf(U("тудент")) + 6)).fontWeight(), QFont::Bold);
    // Unknown words keep the default style; every word got a size from the ten steps.
    EXPECT_NE(word("спит").fontWeight(), QFont::Bold);
    EXPECT_FALSE(word("спит").fontItalic());
    for (const char* w : { "Кот", "спит", "Студент", "журнал", "лесу" }) {
        // fontPointSize() is 0 where no size was set, so a word that the sizing passed over fails
        // here.
        const double size = word(w).fontPointSize();
        EXPECT_TRUE(size == 8 || size == 9 || size == 22) << w << " " << size;
    }
    // The colour table reached the hidden grid, colours in decimal.
    ASSERT_EQ(window->StringGrid1->rowCount(), 5);
    // The cell holds the number in decimal: 0x7CC47F reads 8176767. The row count is asserted
    // first because item() returns null for a missing cell.
    EXPECT_EQ(window->StringGrid1->item(0, 1)->text(), QString::number(0x7CC47F));
    EXPECT_EQ(window->StringGrid1->item(0, 2)->text(), U("tf1"));

    // A look at the rich text: LEXORAMA_VISUAL_SCREENSHOT_RTF names the PNG, and
    // LEXORAMA_VISUAL_SCREENSHOT_TEXT a UTF-8 text to show in place of this one.
    if (qEnvironmentVariableIsSet("LEXORAMA_VISUAL_SCREENSHOT_RTF")) {
        if (qEnvironmentVariableIsSet("LEXORAMA_VISUAL_SCREENSHOT_TEXT")) {
            ASSERT_TRUE(render([&] {
                window->showFor(
                    ReadUtf8(qEnvironmentVariable("LEXORAMA_VISUAL_SCREENSHOT_TEXT")), TNice_Text::Mode::Rtf);
            }));
        }
        window->show();
        // save() picks the picture format from the suffix of the file name.
        window->grab().save(qEnvironmentVariable("LEXORAMA_VISUAL_SCREENSHOT_RTF"));
    }

    // "Все слова одного размера" leaves the sizes as the control's font has them.
    window->SizeSame->setChecked(true);
    // The button is given no text, so the window has to render the one it was last shown, now with
    // the changed setting.
    ASSERT_TRUE(render([&] { window->BitBtn1->click(); }));
    // The property itself must be absent; a size equal to the default would not do. The bold at
    // the same position shows that only the sizes were dropped.
    EXPECT_FALSE(FormatAt(*window->RichEdit1->document(), 0).hasProperty(QTextFormat::FontPointSize));
    EXPECT_EQ(FormatAt(*window->RichEdit1->document(), 0).fontWeight(), QFont::Bold);
}

TEST_F(VisualWindow, LineBreakOptionJoinsLinesInsideSentences)
{
    ASSERT_TRUE(window->RemoveLineBreaks->isChecked());
    ASSERT_TRUE(render([&] { window->showFor(U("Кот спит\nна диване."), TNice_Text::Mode::Rtf); }));
    // Memo1 holds the text after the line breaks were treated, and the rich text has to match it.
    // The first line has no full stop, so its break lies inside a sentence.
    EXPECT_FALSE(window->Memo1->toPlainText().contains(QLatin1Char('\n')));
    EXPECT_EQ(window->RichEdit1->toPlainText(), window->Memo1->toPlainText());
}

TEST_F(VisualWindow, SavingRichText)
{
    ASSERT_TRUE(render([&] { window->showFor(U("Кот спит."), TNice_Text::Mode::Rtf); }));
    QTemporaryDir out;
    // The name has no suffix, so the window has to add ".rtf" itself.
    nextName = out.path() + U("/отчёт");
    window->N11Click();
    EXPECT_EQ(filters, QStringList { Visual::RtfSaveFilter() });
    ASSERT_TRUE(QFile::exists(out.path() + U("/отчёт.rtf")));
    QFile f(out.path() + U("/отчёт.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // RTF writes the letter as its decimal character code: К is U+041A, which is 1050.
    EXPECT_TRUE(rtf.contains("\\b \\u1050 ")); // the bold К of Кот
    EXPECT_EQ(messages, QStringList { U("Файл сохранён") });

    // A suffix in capitals counts as present, so no second one is added.
    nextName = out.path() + U("/отчёт.RTF");
    window->N11Click();
    EXPECT_TRUE(QFile::exists(out.path() + U("/отчёт.RTF")));
    EXPECT_FALSE(QFile::exists(out.path() + U("/отчёт.RTF.rtf")));

    // A cancelled dialog saves nothing.
    nextName.clear();
    messages.clear();
    window->N11Click();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(VisualWindow, SavingThePageNeverOverwrites)
{
    // N11Click saves what belongs to the current tab, so this choice sends it to the page instead
    // of the rich text.
    window->PageControl1->setCurrentWidget(window->TabSheetHtml);
    QTemporaryDir out;
    nextName = out.path() + U("/страница");
    window->N11Click(); // no page made yet: nothing happens
    EXPECT_TRUE(filters.isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    ASSERT_TRUE(render([&] { window->showFor(U("Кот спит."), TNice_Text::Mode::Html); }));
    window->N11Click();
    EXPECT_EQ(filters, QStringList { Visual::HtmlSaveFilter() });
    EXPECT_EQ(messages, QStringList { U("Файл сохранён") });
    QFile page(Visual::HtmlOutputPath());
    QFile saved(out.path() + U("/страница.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Saving a page copies the file of the last rendering byte for byte.
    EXPECT_EQ(saved.readAll(), page.readAll());

    // The name already ends in a page suffix, in capitals. Were ".html" added, the target would be
    // a new file and saving would succeed, so the error below also shows that the name was kept.
    QFile old(out.path() + U("/старая.HTM"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    nextName = old.fileName();
    messages.clear();
    window->N11Click();
    EXPECT_EQ(messages, QStringList { U("Произошла ошибка!") });
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

TEST_F(VisualWindow, AStartDuringARunStartsNothing)
{
    // 20 characters repeated 20000 times make 400000, long enough for the first run to be still
    // going when the second start comes.
    const QString text = QString(U("Кот спит на диване. ")).repeated(20000);
    QSignalSpy finished(window.get(), &TNice_Text::renderingFinished);
    ASSERT_TRUE(window->htmlWorker()->Start(text, window->options()));
    EXPECT_FALSE(window->htmlWorker()->Start(text, window->options()));
    EXPECT_TRUE(window->rendering());
    // The window's commands refuse too while a rendering runs.
    window->RTF1Click();
    // The rich text worker was idle, so the refusal comes from the window, which looks at both
    // workers and not just the one it needs.
    EXPECT_FALSE(window->rtfWorker()->busy());
    ASSERT_TRUE(finished.wait(60000));
    // This wait is meant to time out: a refused start must not be queued and run later.
    EXPECT_FALSE(finished.wait(500));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(window->rendering());
    // Once it has ended, the next start is accepted.
    EXPECT_TRUE(render([&] { EXPECT_TRUE(window->htmlWorker()->Start(U("кот"), window->options())); }));
}

TEST_F(VisualWindow, MissingColourFileIsReportedAndTurnsTopicsOff)
{
    // The lexicon was loaded in SetUp, so the file goes missing only for the rendering, which has
    // to notice it by itself.
    data->remove(U("teamfilter.list"));
    ASSERT_TRUE(render([&] { window->showFor(U("лес"), TNice_Text::Mode::Html); }));
    EXPECT_EQ(messages, QStringList { U("Отсутствует файл цветов для тематических фильтров!") });
    // The menu setting itself is switched off, so later renderings take it over too.
    EXPECT_FALSE(window->TopicDictionaries->isChecked());
    EXPECT_TRUE(QFile::exists(Visual::HtmlOutputPath()));
    EXPECT_TRUE(ReadUtf8(Visual::HtmlOutputPath()).contains(U("[FILTERS]")));
    EXPECT_TRUE(window->BitBtn1->isEnabled());
}

TEST_F(VisualWindow, MissingTemplateStillEndsIdle)
{
    data->remove(U("visual.html"));
    // render() returns true only if renderingFinished comes on the failing path as well; without
    // it the test would wait out the 60 seconds.
    ASSERT_TRUE(render([&] { window->showFor(U("кот"), TNice_Text::Mode::Html); }));
    EXPECT_TRUE(window->BitBtn1->isEnabled());
    EXPECT_FALSE(window->ProgressBar1->isVisible());
    EXPECT_EQ(messages, QStringList { U("Отсутствует шаблон страницы visual.html!") });
    EXPECT_FALSE(QFile::exists(Visual::HtmlOutputPath()));
}

TEST_F(VisualWindow, ClosingDuringARunWaitsForTheWorker)
{
    const QString text = QString(U("Кот спит на диване. ")).repeated(20000);
    // Called without render(), which would wait for the end; the run has to be still going when
    // the window is destroyed.
    window->showFor(text, TNice_Text::Mode::Rtf);
    EXPECT_TRUE(window->rendering());
    window.reset(); // must neither hang nor touch the destroyed controls
}
