// The real message boxes behind the editor's questions: captions, texts, buttons and icon.

#include "editor.h"
#include "editor_dialogs.h"
#include "qt_printers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `inspect` on the message box as soon as it is up, then presses `button`.
void answer(QMessageBox::StandardButton button, std::function<void(QMessageBox*)> inspect)
{
    // Set going before the dialog call, which blocks until its box is closed; the ticks then come
    // from the box's own event loop. The lambda copies its captures because answer() has returned
    // long before the first tick.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click, so that one answer serves one box and a later tick cannot
        // press a button in the next. deleteLater() keeps the timer alive until its own signal has
        // been delivered.
        poll->stop();
        poll->deleteLater();
        inspect(box);
        // The box must offer this button: button() returns null for a standard button it lacks.
        box->button(button)->click();
    });
    poll->start(10);
}

} // namespace

TEST(EditorDialogs, ConfirmIsAYesNoQuestion)
{
    qvr::scribe::TEditorDialogs dialogs;
    QMessageBox::StandardButtons buttons;
    // Starts at a value the check below rejects, so a box that was never inspected fails the test.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption, text;
    answer(QMessageBox::No, [&](QMessageBox* box) {
        buttons = box->standardButtons();
        icon = box->icon();
        caption = box->windowTitle();
        text = box->text();
    });
    EXPECT_FALSE(
        dialogs.confirm(nullptr, QStringLiteral("Документ не сохранён"), QStringLiteral("Всё равно закрыть?")));
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(caption, QStringLiteral("Документ не сохранён"));
    EXPECT_EQ(text, QStringLiteral("Всё равно закрыть?"));

    // The first answer is used up, so the second question needs its own.
    answer(QMessageBox::Yes, [](QMessageBox*) {});
    EXPECT_TRUE(
        dialogs.confirm(nullptr, QStringLiteral("Есть несохранённые документы"), QStringLiteral("Всё равно закрыть?")));
}

TEST(EditorDialogs, MessagesShowTheirText)
{
    qvr::scribe::TEditorDialogs dialogs;
    QString text;
    answer(QMessageBox::Ok, [&](QMessageBox* box) { text = box->text(); });
    dialogs.inform(nullptr, QStringLiteral("Файл удалён!"));
    EXPECT_EQ(text, QStringLiteral("Файл удалён!"));
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    answer(QMessageBox::Ok, [&](QMessageBox* box) { icon = box->icon(); });
    dialogs.error(nullptr, QStringLiteral("Не удалось сохранить файл"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(EditorDialogs, TheRealWindowAsksBeforeDroppingWork)
{
    qvr::scribe::TEditor editor;
    editor.show();
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ы"));
    QApplication::sendEvent(editor.currentMemo(), &key);
    QString caption;
    answer(QMessageBox::No, [&](QMessageBox* box) { caption = box->windowTitle(); });
    // close() returns false when the window refuses the close event, which is what No has to lead
    // to.
    EXPECT_FALSE(editor.close());
    EXPECT_EQ(caption, QStringLiteral("Есть несохранённые документы"));
    EXPECT_TRUE(editor.isVisible());
    // The document is still unsaved, so the second attempt asks again and only the Yes lets the
    // window go.
    answer(QMessageBox::Yes, [](QMessageBox*) {});
    EXPECT_TRUE(editor.close());
}
