// The real program, started twice: the second editor ends at once and the first keeps running.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

TEST(ScribeProgram, ASecondInstanceEndsAtOnce)
{
    QTemporaryDir runtime; // a guard of our own, apart from any editor the user runs
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(SCRIBE_EXECUTABLE), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    // Wait until the first one holds the guard: its lock file appears in the runtime directory.
    for (int i = 0; i < 100 && QDir(runtime.path()).entryList(QDir::Files).isEmpty(); ++i)
        QThread::msleep(50);
    ASSERT_FALSE(QDir(runtime.path()).entryList(QDir::Files).isEmpty());
    QThread::msleep(200);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(SCRIBE_EXECUTABLE), {});
    ASSERT_TRUE(second.waitForStarted(5000));
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    for (QProcess* p : { &second, &first }) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}
