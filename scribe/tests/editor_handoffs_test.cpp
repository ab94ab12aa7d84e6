// The editor's hand-offs between real processes: a stand-in sibling copied into the test's data
// directory either owns the record the editor writes to or is started by the editor.

#include "TPadezhi.h"
#include "editor_fixture.h"
#include "editor_handoffs.h"
#include "frame/Processes.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTextCursor>
#include <QThread>

#include <unistd.h>

using qvr::scribe::CrLfForm;
using qvr::scribe::DictionaryArgument;
using qvr::scribe::WordAtCaret;

namespace {

const QString lookupStem = QStringLiteral("QVR_Lookup");
const QString sieveStem = QStringLiteral("QVR_Sieve");
const QString hubStem = QStringLiteral("QVR_Hub");

// A stand-in that owns a record and reports every text that arrives.
class Receiver {
public:
    Receiver(const QString& program, const QString& record)
    {
        // Only standard error is passed through; standard output stays with this class, which
        // reads the READY and GOT lines from it.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, { QStringLiteral("--receive"), record });
        // READY must be seen before a test triggers anything, or the editor could look for the
        // record before its owner has it. A constructor cannot fail an assertion for the test, so
        // the result is kept in `ready` for the test to check.
        ready = process.waitForStarted(5000) && !waitForLine(QStringLiteral("READY"), 5000).isNull();
    }
    ~Receiver()
    {
        process.kill();
        process.waitForFinished(3000);
    }

    // The next text the receiver got, or a null string when none came in time.
    QString waitForText(int timeoutMs = 3000)
    {
        // The text arrives in Base64, so line breaks or Cyrillic letters in it cannot upset the
        // line protocol. mid(4) drops the four characters of "GOT ".
        const QString line = waitForLine(QStringLiteral("GOT "), timeoutMs);
        return line.isNull() ? QString() : QString::fromUtf8(QByteArray::fromBase64(line.mid(4).toLatin1()));
    }

    bool ready = false;

private:
    // Returns the first line with the prefix and discards the lines before it; what follows stays
    // in the buffer for the next call. Returns a null string on timeout or when the process has
    // ended.
    QString waitForLine(const QString& prefix, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            qsizetype end;
            // Lines already buffered are looked at before the deadline, and a partial line stays
            // until its end has arrived.
            while ((end = buffer.indexOf('\n')) >= 0) {
                const QString line = QString::fromUtf8(buffer.left(end));
                buffer.remove(0, end + 1);
                if (line.startsWith(prefix))
                    return line;
            }
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
                return QString();
            // Waits in slices of 1 to 50 ms, so that the deadline and the state of the process are
            // checked regularly. The lower bound matters because a negative time would mean
            // waiting without limit.
            process.waitForReadyRead(int(qBound(qint64(1), deadline.remainingTime(), qint64(50))));
            buffer += process.readAllStandardOutput();
        }
    }

    QProcess process;
    QByteArray buffer;
};

} // namespace

class HandOffTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The process id keeps the record names of test processes running side by side apart.
        suffix = QStringLiteral("_T") + QString::number(getpid());
        const QString standin = QCoreApplication::applicationDirPath() + QStringLiteral("/scribe_handoff_standin");
        for (const QString& stem :
            { lookupStem, sieveStem, hubStem, lookupStem + suffix, sieveStem + suffix, hubStem + suffix })
            ASSERT_TRUE(QFile::copy(standin, path(stem))) << stem.toStdString();
        qvr::scribe::HandOffTargets targets { dir.path(), lookupStem, QStringLiteral("QVR_LOOKUP_DATA") + suffix,
            sieveStem, QStringLiteral("QVR_SIEVE_DATA") + suffix, hubStem };
        editor->setHandOffTargets(targets);
    }

    // A running receiver goes by a name of this test process alone: the tests that need no
    // look-up or filter running may run beside it.
    void useReceiverNames()
    {
        // Only the stems change; the records carried the suffix from the start.
        qvr::scribe::HandOffTargets t = targets();
        t.lookupStem = lookupStem + suffix;
        t.sieveStem = sieveStem + suffix;
        t.hubStem = hubStem + suffix;
        editor->setHandOffTargets(t);
    }

    const qvr::scribe::HandOffTargets& targets() const { return editor->handOffTargets(); }

    // The siblings' real copies (another session of this user) would take the hand-offs meant
    // for the stand-ins; the start tests need them absent.
    static bool running(const QString& stem) { return Frame::IsProcessRunning(stem); }

    // The argument lists of every start of a stand-in, oldest first; waits for the first one.
    QList<QStringList> starts(int timeoutMs = 5000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        QList<QStringList> result;
        // The log is read only when it ends in a line break, so a record still being written is
        // not parsed by halves. Without any start in time the result is an empty list.
        do {
            const QByteArray bytes = read(path(QStringLiteral("started.log")));
            if (bytes.endsWith('\n')) {
                for (const QByteArray& line : bytes.split('\n')) {
                    if (line.isEmpty())
                        continue;
                    const QList<QByteArray> fields = line.split('\t');
                    QStringList arguments;
                    // A line holds the argument count and then each argument in Base64, separated
                    // by tabs. "1" followed by a tab and nothing else is therefore one empty
                    // argument, while "0" alone is none; the count is checked against the fields
                    // found.
                    for (qsizetype i = 1; i < fields.size(); ++i)
                        arguments.append(QString::fromUtf8(QByteArray::fromBase64(fields[i])));
                    EXPECT_EQ(fields[0].toInt(), arguments.size()) << line.constData();
                    result.append(arguments);
                }
                return result;
            }
            QThread::msleep(20);
        } while (!deadline.hasExpired());
        return result;
    }

    void setText(const QString& text)
    {
        editor->currentMemo()->setPlainText(text);
        QApplication::processEvents();
    }
    // Sets the anchor at `from` and the caret at `to`; equal values give a bare caret, which is
    // how caretTo() uses it.
    void select(int from, int to)
    {
        QTextCursor c = editor->currentMemo()->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        editor->currentMemo()->setTextCursor(c);
    }
    void caretTo(int position) { select(position, position); }
    void trigger(const char* name) { editor->action(name)->trigger(); }

    QString suffix;
};

TEST(DictionaryArgument, SelectedWordsAreJoinedByCommas)
{
    struct Case {
        const char16_t* selection;
        const char16_t* expected;
    };
    // Runs of spaces, punctuation and line breaks shrink to one comma, so CR LF between two words
    // gives one comma, not two. The last case falls back to the default word because nothing is
    // selected.
    const Case cases[] = {
        { u"белый дом", u"белый,дом" },
        { u" белый,  дом! ", u"белый,дом" }, // the ends are trimmed
        { u"белый\r\nдом", u"белый,дом" },
        { u"дом", u"дом" },
        { u"", u"синоним" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DictionaryArgument(QString::fromUtf16(c.selection), QStringLiteral("синоним")),
            QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.selection).toStdString();
}

TEST(WordAtCaret, CollectsBackToDelimiterAndAtMostNineteenForward)
{
    const QString line = QStringLiteral("мама мыла раму");
    EXPECT_EQ(WordAtCaret(line, 0), QStringLiteral("мама"));
    EXPECT_EQ(WordAtCaret(line, 2), QStringLiteral("мама"));
    EXPECT_EQ(WordAtCaret(line, 4), QStringLiteral("мама")); // just after the word
    EXPECT_EQ(WordAtCaret(line, 5), QStringLiteral("мыла"));
    // The line has 14 characters, so 14 is the position after the last letter.
    EXPECT_EQ(WordAtCaret(line, 14), QStringLiteral("раму"));
    EXPECT_EQ(WordAtCaret(QStringLiteral("а  б"), 2), QString()); // between two delimiters

    const QString longWord = QStringLiteral("превысокомногорассмотрительствующий"); // 35 letters
    // Letters before the caret are all taken, those after it up to 19: from 0 that gives 0 + 19,
    // from 10 it gives 10 + 19 = 29. From 20 only 15 letters are left, so the whole word of 35
    // comes back.
    EXPECT_EQ(WordAtCaret(longWord, 0), longWord.left(19));
    EXPECT_EQ(WordAtCaret(longWord, 10), longWord.left(29));
    EXPECT_EQ(WordAtCaret(longWord, 20), longWord);
}

TEST(CrLfForm, EveryLineBreakBecomesCrLf)
{
    // Both break forms are covered: the plain line feed and the paragraph separator that Qt uses
    // inside a text document.
    EXPECT_EQ(CrLfForm(QStringLiteral("а\nб") + QChar(QChar::ParagraphSeparator) + QStringLiteral("в")),
        QStringLiteral("а\r\nб\r\nв"));
}

TEST_F(HandOffTest, SynonymsOfTheSelectionGoIntoTheRunningLookupsRecord)
{
    useReceiverNames();
    Receiver lookup(path(targets().lookupStem), targets().lookupRecord);
    ASSERT_TRUE(lookup.ready);
    setText(QStringLiteral("белый дом"));
    select(0, 9);
    editor->activateWindow();
    // The command is given by a real shortcut here, and shortcuts work only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    QTest::keyClick(editor->currentMemo(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(lookup.waitForText(), QStringLiteral("synonym белый,дом"));
    // No log means the text went to the running receiver and no second copy was started.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("started.log"))));
}

TEST_F(HandOffTest, EveryDictionaryCommandSendsItsPrefixAndDefaultWord)
{
    useReceiverNames();
    Receiver lookup(path(targets().lookupStem), targets().lookupRecord);
    ASSERT_TRUE(lookup.ready);
    struct Case {
        const char* item;
        const char16_t* text;
    };
    const Case cases[] = {
        { "N39", u"synonym синоним" },
        { "N40", u"antonym антоним" },
        { "N41", u"paronym пароним" },
        { "N43", u"abbrev аббревиатура" },
        { "N45", u"ruseng иностранный" },
        { "N47", u"tolk толкование" },
    };
    // Nothing is selected, so each command has to send its own default word and not a word of this
    // text.
    setText(QStringLiteral("текст без выделения"));
    for (const Case& c : cases) {
        trigger(c.item);
        // Each text is awaited before the next command, so one cannot overwrite another in the
        // record.
        EXPECT_EQ(lookup.waitForText(), QString::fromUtf16(c.text)) << c.item;
    }
}

TEST_F(HandOffTest, WithoutALookupRunningItIsStartedWithTheCommandAsTwoArguments)
{
    // A look-up already running under the plain name would take the text, and no start would be
    // logged.
    if (running(lookupStem))
        GTEST_SKIP() << "a QVR_Lookup of this user is running";
    setText(QStringLiteral("белый дом"));
    select(0, 9);
    trigger("N39");
    const QList<QStringList> started = starts();
    ASSERT_EQ(started.size(), 1);
    // The prefix and the word are separate arguments here, whereas a running look-up gets them as
    // one text with a space between.
    EXPECT_EQ(started[0], QStringList({ QStringLiteral("synonym"), QStringLiteral("белый,дом") }));
}

TEST_F(HandOffTest, CaretTimerSendsEachNewWordOnce)
{
    useReceiverNames();
    Receiver lookup(path(targets().lookupStem), targets().lookupRecord);
    ASSERT_TRUE(lookup.ready);
    setText(QStringLiteral("белый дом"));
    caretTo(2);
    editor->Timer1Timer();
    EXPECT_EQ(lookup.waitForText(), QStringLiteral("auto белый"));

    // Inside the same word, or at its end, nothing new is sent.
    caretTo(4);
    editor->Timer1Timer();
    caretTo(5);
    editor->Timer1Timer();
    // Silence can only be shown by waiting, so a short timeout is used to keep the test quick.
    EXPECT_TRUE(lookup.waitForText(700).isNull());

    caretTo(7);
    editor->Timer1Timer();
    // The second tick at the same place must add nothing, which the null text below confirms.
    editor->Timer1Timer();
    EXPECT_EQ(lookup.waitForText(), QStringLiteral("auto дом"));
    EXPECT_TRUE(lookup.waitForText(700).isNull());
    // The timer never starts the look-up program.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("started.log"))));
}

TEST_F(HandOffTest, CaretTimerFeedsTheOpenDeclensionWindow)
{
    setText(QStringLiteral("новый стол"));
    caretTo(1);
    editor->Timer1Timer();
    EXPECT_TRUE(editor->padezhiWindow()->edit1()->text().isEmpty()); // hidden: left alone

    trigger("N70");
    ASSERT_TRUE(editor->padezhiWindow()->isVisible());
    caretTo(8);
    editor->Timer1Timer();
    EXPECT_EQ(editor->padezhiWindow()->edit1()->text(), QStringLiteral("стол"));
}

TEST_F(HandOffTest, FilterOnANewDocumentAnsweredNoStartsItWithAnEmptyName)
{
    if (running(sieveStem))
        GTEST_SKIP() << "a QVR_Sieve of this user is running";
    log.answer = false;
    trigger("N114");
    ASSERT_EQ(log.count(QStringLiteral("confirm")), 1);
    EXPECT_EQ(log.messages[0].caption, QStringLiteral("Документ не сохранён"));
    EXPECT_EQ(log.messages[0].text, QStringLiteral("Сохранить файл перед запуском тематического фильтра?"));
    const QList<QStringList> started = starts();
    ASSERT_EQ(started.size(), 1);
    // One empty argument, not an empty list: the filter is still told that there is no file name.
    EXPECT_EQ(started[0], QStringList({ QString() }));
    EXPECT_TRUE(tabs().file_name[0].isEmpty());
}

TEST_F(HandOffTest, FilterAnsweredYesSavesFirstAndSendsThePathToTheRunningFilter)
{
    useReceiverNames();
    Receiver sieve(path(targets().sieveStem), targets().sieveRecord);
    ASSERT_TRUE(sieve.ready);
    type(QStringLiteral("текст"));
    const QString file = path(QStringLiteral("мой текст.txt"));
    // The path has to be set before the command, since saving a document without a name asks for
    // one.
    log.saveResult = file;
    log.answer = true;
    trigger("N114");
    EXPECT_EQ(log.count(QStringLiteral("confirm")), 1);
    EXPECT_EQ(sieve.waitForText(), file); // no quotes around the path
    EXPECT_EQ(read(file), QByteArray("\xEF\xBB\xBFтекст")); // a new document is UTF-8 with a mark

    // A saved document is handed over without a question.
    trigger("N114");
    // The line of the first hand-off has been consumed, so this match proves a second one.
    EXPECT_EQ(sieve.waitForText(), file);
    EXPECT_EQ(log.count(QStringLiteral("confirm")), 1);
}

TEST_F(HandOffTest, LauncherIsStartedWithoutArgumentsWhenNotRunning)
{
    if (running(hubStem))
        GTEST_SKIP() << "a QVR_Hub of this user is running";
    trigger("N116");
    const QList<QStringList> started = starts();
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0].isEmpty());
}

TEST_F(HandOffTest, ARunningLauncherIsNotStartedAgain)
{
    useReceiverNames();
    // The launcher owns no record; the stand-in holds one only to stay running.
    Receiver hub(path(targets().hubStem), QStringLiteral("QVR_HUB_DATA") + suffix);
    ASSERT_TRUE(hub.ready);
    trigger("N116");
    // Gives a wrongly started copy time to write its log before the check that there is none.
    QThread::msleep(500);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("started.log"))));
}
