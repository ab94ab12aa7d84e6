/*
 * Gives a test a real editor window whose questions and file choices are answered from a script.
 * The fixture opens the window beside a fresh temporary directory and replaces its dialogs with
 * fakes that share one log: the test sets the answers there before a command and afterwards reads
 * there what the editor asked. Helpers put files on disk, send key and mouse events straight to
 * the widgets, and read back tabs and status panels. An answer stays in force until it is changed,
 * so one set for an earlier step also applies to later ones.
 */
#pragma once

#include "editor.h"
#include "golden.h"
#include "qt_printers.h"
#include "tab_strip.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Stands in for the message boxes and file dialogs: records what the editor asked and answers
// as the test says.
struct DialogLog {
    struct Message {
        QString kind, caption, text;
    };
    std::vector<Message> messages;
    bool answer = true;
    QStringList openResult;
    QString saveResult;

    int count(const QString& kind) const
    {
        int n = 0;
        for (const Message& m : messages)
            n += m.kind == kind ? 1 : 0;
        return n;
    }
};

class FakeDialogs : public qvr::scribe::TEditorDialogs {
public:
    // Keeps only the pointer, so the log must outlive the editor that owns this object.
    explicit FakeDialogs(DialogLog* log)
        : log(log)
    {
    }
    bool confirm(QWidget*, const QString& caption, const QString& text) override
    {
        log->messages.push_back({ QStringLiteral("confirm"), caption, text });
        return log->answer;
    }
    void inform(QWidget*, const QString& text) override
    {
        log->messages.push_back({ QStringLiteral("inform"), QString(), text });
    }
    void error(QWidget*, const QString& text) override
    {
        log->messages.push_back({ QStringLiteral("error"), QString(), text });
    }
    QStringList openFileNames(QWidget*) override { return log->openResult; }
    QString saveFileName(QWidget*, const QString&) override { return log->saveResult; }
    bool chooseFont(QWidget*, QFont&) override { return false; }

private:
    DialogLog* log;
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        editor = std::make_unique<qvr::scribe::TEditor>();
        // Installed before the window is shown, so that a question asked from then on is answered
        // from the log.
        editor->setDialogs(std::make_unique<FakeDialogs>(&log));
        editor->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // Nothing may stay unsaved for the close question of the real window.
        log.answer = true;
        editor.reset();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Replaces a file of the same name, and returns the path even if the file could not be opened.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path(name);
    }

    // A missing or unreadable file gives the same empty array as an empty one.
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    const qvr::scribe::TTextTabs& tabs() const { return editor->tabs(); }
    qvr::scribe::TTabStrip* strip() const { return editor->tabStrip(); }
    int current() const { return editor->currentTab(); }
    QString caption(int i) const { return strip()->tabText(i); }
    // Runs the timer handler by hand, so the panel shows the state of this moment and not that of
    // the last tick. The same handler sends the word at the caret to a running look-up.
    QString status(int panel) const
    {
        editor->Timer1Timer();
        return editor->statusPanel(panel);
    }

    void saveAs(const QString& file)
    {
        log.saveResult = file;
        editor->SaveAsClick();
    }

    // Types text into the current document as a user at the keyboard would.
    void type(const QString& text)
    {
        QPlainTextEdit* m = editor->currentMemo();
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(m, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(m, &release);
        }
    }

    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
    {
        // A move has no button of its own; those held down during it are passed in `buttons`.
        QMouseEvent e(type, QPointF(pos), strip()->mapToGlobal(QPointF(pos)),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(strip(), &e);
    }

    // Members are destroyed in reverse order: the editor, then the log its dialogs point to, then
    // the directory.
    QTemporaryDir dir;
    DialogLog log;
    std::unique_ptr<qvr::scribe::TEditor> editor;
};
