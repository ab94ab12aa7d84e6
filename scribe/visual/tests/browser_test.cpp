// The generated page in a real browser (Qt WebEngine, offscreen): what a reader of the page gets.

#include "QVR_Lexicon.h"
#include "QVR_TextCore.h"
#include "TNice_Text.h"
#include "fixtures.h"
#include "qt_printers.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace VisualTest;

namespace {

QVariant evaluate(QWebEngineView* view, const QString& script)
{
    QVariant result;
    bool done = false;
    QEventLoop loop;
    view->page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec();
    return result;
}

class PageInBrowser : public testing::Test {
protected:
    void SetUp() override
    {
        data = MakeDataDirectory();
        // An abbreviation whose expansion carries both kinds of quote and markup.
        data->writeList(U("abbrev.list"),
            U("МГУ\tМосковский государственный университет\nАтос\tграф де Ла Фер, 'Атос' \"мушкетёр\" <b>x</b>\n"));
        lexicon = LoadLexicon(data->path());
        window = std::make_unique<TNice_Text>(lexicon.get(), data->path());
        window->showMessage = [this](const QString& text) { messages.append(text); };
    }

    // Renders text as a page and waits until the browser has loaded it.
    bool load(const QString& text)
    {
        QSignalSpy finished(window.get(), &TNice_Text::renderingFinished);
        QSignalSpy loaded(window->CppWebBrowser1, &QWebEngineView::loadFinished);
        window->showFor(text, TNice_Text::Mode::Html);
        if (!finished.count() && !finished.wait(60000))
            return false;
        if (!loaded.count() && !loaded.wait(60000))
            return false;
        return loaded.first().first().toBool();
    }

    QVariant js(const QString& script) { return evaluate(window->CppWebBrowser1, script); }

    std::unique_ptr<DataDirectory> data;
    std::unique_ptr<QVR_Lexicon> lexicon;
    std::unique_ptr<TNice_Text> window;
    QStringList messages;
};

} // namespace

TEST_F(PageInBrowser, NounsPictureAndTooltip)
{
    const QString text = U("Кот спит на диване. Студент МГУ читает журнал, а лес шумит.");
    ASSERT_TRUE(load(text));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(js(U("document.querySelectorAll('span').length")).toInt(), CountWordsInText(text));
    EXPECT_EQ(js(U("document.querySelectorAll('span.pn').length")).toInt(), 4); // Кот, диване, Студент, журнал
    EXPECT_EQ(js(U("document.querySelectorAll('span.pv').length")).toInt(), 1); // читает

    // The cat's picture comes from the data directory's pictures folder and has really loaded;
    // the magazine's (книга.jpg) and the forest's are not among the test's files.
    EXPECT_EQ(js(U("document.querySelectorAll('img.pic_img').length")).toInt(), 3);
    EXPECT_EQ(js(U("(function(){var i=document.getElementById('pic1');"
                   "return decodeURI(i.src).endsWith('/pictures/кошка.jpg')&&i.complete?i.naturalWidth:-1;})()"))
                  .toInt(),
        80);
    EXPECT_EQ(js(U("document.getElementById('pic2').naturalWidth")).toInt(), 0);
    // Zoom on mouse-over, through the template's functions.
    EXPECT_TRUE(js(U("show_big('pic1'); document.getElementById('pic1').classList.contains('big')")).toBool());
    EXPECT_FALSE(js(U("show_small('pic1'); document.getElementById('pic1').classList.contains('big')")).toBool());
    // The cat's span plays its sound from the data directory's sounds folder.
    const QString soundsUrl = QUrl::fromLocalFile(data->path() + U("/sounds/")).toString();
    EXPECT_EQ(js(U("(function(){for(const s of document.querySelectorAll('span'))"
                   "if(s.textContent==='Кот')return s.getAttribute('onmouseover');})()"))
                  .toString(),
        U("sound(\"sounds/кошка\");"));
    EXPECT_EQ(js(U("(function(){for(const s of document.querySelectorAll('span'))"
                   "if(s.textContent==='Кот'){s.dispatchEvent(new MouseEvent('mouseover'));"
                   "return decodeURI(soundPlayer.src);}})()"))
                  .toString(),
        soundsUrl + U("кошка.ogg"));

    EXPECT_EQ(js(U("(function(){for(const s of document.querySelectorAll('span[title]'))"
                   "if(s.textContent==='МГУ')return s.title;return '';})()"))
                  .toString(),
        U("Московский государственный университет"));

    // Three columns, and the topic colour of лес from teamfilter.list.
    EXPECT_EQ(js(U("getComputedStyle(document.querySelector('.text')).columnCount")).toString(), U("3"));
    EXPECT_EQ(js(U("(function(){for(const s of document.querySelectorAll('span'))"
                   "if(s.textContent==='лес')return "
                   "s.classList.contains('tf1')+'|'+getComputedStyle(s).backgroundColor;})()"))
                  .toString(),
        U("true|rgb(124, 196, 127)"));

    // A look at the page: LEXORAMA_VISUAL_SCREENSHOT names the PNG, and
    // LEXORAMA_VISUAL_SCREENSHOT_TEXT a UTF-8 text to show in place of this one;
    // LEXORAMA_VISUAL_SCREENSHOT_DATA names a data directory to use instead of the fixture's.
    if (qEnvironmentVariableIsSet("LEXORAMA_VISUAL_SCREENSHOT")) {
        if (qEnvironmentVariableIsSet("LEXORAMA_VISUAL_SCREENSHOT_DATA")) {
            window.reset();
            lexicon = LoadLexicon(qEnvironmentVariable("LEXORAMA_VISUAL_SCREENSHOT_DATA"));
            window
                = std::make_unique<TNice_Text>(lexicon.get(), qEnvironmentVariable("LEXORAMA_VISUAL_SCREENSHOT_DATA"));
            window->showMessage = [this](const QString& text) { messages.append(text); };
        }
        if (qEnvironmentVariableIsSet("LEXORAMA_VISUAL_SCREENSHOT_TEXT")) {
            window->SizeBigger->setChecked(true);
            ASSERT_TRUE(load(ReadUtf8(qEnvironmentVariable("LEXORAMA_VISUAL_SCREENSHOT_TEXT"))));
        }
        window->resize(900, 600);
        window->show();
        QTest::qWait(1500);
        window->CppWebBrowser1->grab().save(qEnvironmentVariable("LEXORAMA_VISUAL_SCREENSHOT"));
    }
}

TEST_F(PageInBrowser, ScriptsOfTheTextNeverRun)
{
    const QString text = U("Атос открыл <script>document.title='взлом';window.hacked=1;</script> "
                           "<img src=x onerror=\"window.hacked=2\"> дверь.");
    ASSERT_TRUE(load(text));
    EXPECT_EQ(js(U("typeof window.hacked")).toString(), U("undefined"));
    EXPECT_EQ(js(U("document.title")).toString(), U("Визуализация текста"));
    EXPECT_EQ(js(U("document.scripts.length")).toInt(), 1); // the template's own
    EXPECT_EQ(js(U("document.images.length")).toInt(), 0);
    // Every word is one element, and the text reads as it was written.
    EXPECT_EQ(js(U("document.querySelectorAll('.text span').length")).toInt(), CountWordsInText(text));
    EXPECT_TRUE(js(U("document.querySelector('.text').textContent.replace(/\\s+/g,'')"))
                    .toString()
                    .contains(U("<script>document.title='взлом';window.hacked=1;</script>")));
    // The apostrophes of the tooltip neither end the attribute nor add one.
    EXPECT_EQ(js(U("document.querySelector('span[title]').title")).toString(),
        U("граф де Ла Фер, 'Атос' \"мушкетёр\" <b>x</b>"));
    EXPECT_EQ(
        js(U("document.querySelector('span[title]').getAttributeNames().join(',')")).toString(), U("class,title"));
    EXPECT_EQ(js(U("document.querySelector('span[title]').textContent")).toString(), U("Атос"));
}
