// The editor's two visualiser commands hand the analysis text to the visualiser window.

#include "QVR_Lexicon.h"
#include "TNice_Text.h"
#include "editor.h"
#include "fixtures.h"
#include "qt_printers.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace VisualTest;

namespace {

// Gives each test its own data directory, lexicon and editor. run() drives one menu command
// through to the end of its rendering, and messages gathers what the window reports meanwhile.
class EditorVisualCommands : public testing::Test {
protected:
    void SetUp() override
    {
        data = MakeDataDirectory();
        lexicon = LoadLexicon(data->path());
        editor = std::make_unique<qvr::scribe::TEditor>(nullptr, lexicon.get());
    }
    // Destroys the editor first, while the lexicon it holds by raw pointer still exists.
    void TearDown() override { editor.reset(); }

    // Triggers the menu item and waits for the rendering it starts.
    bool run(const char* item)
    {
        QAction* action = editor->action(item);
        EXPECT_TRUE(action && action->isEnabled()) << item;
        // EXPECT_TRUE records the failure and goes on, so a null action needs its own exit.
        if (!action)
            return false;
        action->trigger();
        TNice_Text* window = editor->visualWindow();
        if (!window)
            return false;
        // The window may not exist before trigger(), so the handler and the spy are attached
        // afterwards. The wait below runs the event loop that the worker's blocking window steps
        // need.
        window->showMessage = [this](const QString& text) { messages.append(text); };
        QSignalSpy finished(window, &TNice_Text::renderingFinished);
        // False after 60 seconds without the signal, which the tests' ASSERT_TRUE turns into a
        // fatal failure.
        return finished.wait(60000);
    }

    std::unique_ptr<DataDirectory> data;
    std::unique_ptr<QVR_Lexicon> lexicon;
    std::unique_ptr<qvr::scribe::TEditor> editor;
    QStringList messages;
};

} // namespace

TEST_F(EditorVisualCommands, RichTextOfTheSelection)
{
    editor->currentMemo()->setPlainText(U("Студент читает.\nКот спит."));
    QTextCursor c = editor->currentMemo()->textCursor();
    // The first line has 15 characters and its break stands at 15, so 16 is the К of the second
    // line and 25 lies just after its full stop.
    c.setPosition(16);
    c.setPosition(25, QTextCursor::KeepAnchor);
    editor->currentMemo()->setTextCursor(c);
    EXPECT_EQ(editor->visualWindow(), nullptr) << "the visualiser is made on first use";

    ASSERT_TRUE(run("N36"));
    TNice_Text* window = editor->visualWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheetRtf);
    const QTextDocument& doc = *window->RichEdit1->document();
    EXPECT_EQ(doc.toPlainText(), U("Кот спит."));
    EXPECT_EQ(FormatAt(doc, 0).fontWeight(), QFont::Bold) << "a noun is bold";
    EXPECT_EQ(editor->currentMemo()->toPlainText(), U("Студент читает.\nКот спит.")) << "the document is untouched";
}

TEST_F(EditorVisualCommands, PageOfTheWholeDocument)
{
    editor->currentMemo()->setPlainText(U("Кот спит."));
    ASSERT_TRUE(run("HTML1"));
    TNice_Text* window = editor->visualWindow();
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheetHtml);
    EXPECT_EQ(window->Memo1->toPlainText(), U("Кот спит."));
    // A second command reuses the same window.
    ASSERT_TRUE(run("N36"));
    EXPECT_EQ(editor->visualWindow(), window);
}
