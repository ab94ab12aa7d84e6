/*
 * Tests finding and starting programs against real processes. Copies of sleep under made-up names
 * serve as programs to find, and a small shell script records how it was started. Process changes
 * become visible with a delay, so checks that depend on them go through waitUntil, which polls
 * with a time limit. The names contain the test's process id, so other runs cannot disturb the
 * result.
 */
#include "frame/Processes.h"
#include "qt_printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A copy of sleep under a name of our choosing, in a directory every user may enter.
QString makeSleeper(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.path() + QLatin1Char('/') + name;
    // The process has to run from a file that bears the wanted name, hence a copy. If copying
    // fails the caller gets a null string and stops there.
    if (!QFile::copy(QStringLiteral("/bin/sleep"), path))
        return QString();
    // QTemporaryDir makes its directory for the owner alone. Another user needs search permission
    // on it and execute permission on the copy to run the program.
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    chmod(QFile::encodeName(path).constData(), 0755);
    return path;
}

// Sleeps 20 ms between checks, so 3000 ms allow 150 rounds. The time spent in the condition itself
// is not counted.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 3000)
{
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    // One last look, for a condition that became true during the final sleep.
    return condition();
}

} // namespace

TEST(IsProcessRunning, FindsAChildByExecutableNameInAnyLetterCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // With a process id of two or more digits the name is longer than the 15 characters that Linux
    // keeps as a short command name, so a match on the full name has to come from somewhere else.
    const QString name = QStringLiteral("QVR_FrameTest_") + QString::number(getpid());
    const QString path = makeSleeper(dir, name);
    ASSERT_FALSE(path.isEmpty());

    // The name is free before the start, so the later hits are due to this child.
    EXPECT_FALSE(Frame::IsProcessRunning(name));
    QProcess child;
    child.start(path, { QStringLiteral("30") });
    ASSERT_TRUE(child.waitForStarted(5000));
    EXPECT_TRUE(waitUntil([&] { return Frame::IsProcessRunning(name); }));
    EXPECT_TRUE(Frame::IsProcessRunning(name.toLower()));
    EXPECT_TRUE(Frame::IsProcessRunning(name.toUpper()));
    // Directory ignored, otherwise exact.
    EXPECT_FALSE(Frame::IsProcessRunning(path));
    // A name one character short and one with something added both fail, so the whole name has to
    // match and not just its beginning.
    EXPECT_FALSE(Frame::IsProcessRunning(name.left(name.size() - 1)));
    EXPECT_FALSE(Frame::IsProcessRunning(name + QStringLiteral(".exe")));
    child.kill();
    child.waitForFinished(3000);
    // waitForFinished has collected the child by now, so no zombie entry remains that could count
    // as running.
    EXPECT_TRUE(waitUntil([&] { return !Frame::IsProcessRunning(name); }));
}

TEST(IsProcessRunning, NameNothingRunsUnderIsFalse)
{
    EXPECT_FALSE(Frame::IsProcessRunning(QStringLiteral("no_such_program_") + QString::number(getpid())));
    // An empty name matches nothing, even if some process has a name that cannot be read.
    EXPECT_FALSE(Frame::IsProcessRunning(QString()));
}

// A program that another user runs under the same name must not count as ours.
TEST(IsProcessRunning, IgnoresProcessesOfOtherUsers)
{
    if (getuid() != 0)
        GTEST_SKIP() << "starting a process as another user needs root";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QStringLiteral("QVR_OtherUser_") + QString::number(getpid());
    // Made before the fork, so the child has no strings to build. A failed copy gives an empty
    // path, which the assertion catches.
    const QByteArray path = QFile::encodeName(makeSleeper(dir, name));
    ASSERT_FALSE(path.isEmpty());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Group before user, because setgid needs the rights that setuid gives away. Each failure
        // ends in _exit, as otherwise the child would go on running the tests as a second copy.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        execl(path.constData(), path.constData(), "30", static_cast<char*>(nullptr));
        _exit(4);
    }
    // Wait until the child really runs the sleeper as the other user.
    const QByteArray exeLink = "/proc/" + QByteArray::number(child) + "/exe";
    // Both facts are needed. Before execl the link still names the test program, and before setuid
    // the process still belongs to root. Without this wait, the check below could pass merely
    // because the sleeper was not running yet.
    const bool running = waitUntil([&] {
        char buffer[4096];
        // readlink writes no terminator, so the length it returns is used to build the text.
        const ssize_t n = readlink(exeLink.constData(), buffer, sizeof buffer - 1);
        struct stat st;
        return n > 0 && QByteArray(buffer, int(n)) == path
            && stat(("/proc/" + QByteArray::number(child)).constData(), &st) == 0 && st.st_uid == 65534;
    });
    EXPECT_TRUE(running);
    EXPECT_FALSE(Frame::IsProcessRunning(name));
    kill(child, SIGKILL);
    // Collects the killed child, so it does not stay behind as a zombie.
    waitpid(child, nullptr, 0);
}

TEST(StartProgram, StartsDetachedWithArgumentsAsTheyAreAndTheDirectoryAsWorkingDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stem = QStringLiteral("QVR_Script");
    QFile script(dir.path() + QLatin1Char('/') + stem);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes its working directory and then one argument per line into out.tmp, and
    // renames the file at the end. Renaming happens in one step, so once out.txt exists its
    // content is complete.
    script.write("#!/bin/sh\npwd > \"$PWD/out.tmp\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> out.tmp; done\n"
                 "mv out.tmp out.txt\n");
    script.close();
    chmod(QFile::encodeName(script.fileName()).constData(), 0755);

    // A shell would split these at the spaces, run what follows the semicolon and replace $HOME.
    // They come back unchanged only if no shell handles them on the way.
    const QStringList arguments { QStringLiteral("synonym"), QStringLiteral("белый,дом; rm -rf x"),
        QStringLiteral("$HOME") };
    ASSERT_TRUE(Frame::StartProgram(dir.path(), stem, arguments));
    QFile out(dir.path() + QStringLiteral("/out.txt"));
    // The program is detached, so there is no process object to wait on; its output file is the
    // sign that it ran.
    ASSERT_TRUE(waitUntil([&] { return out.exists(); }, 5000));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // pwd may print a path with links resolved, so the expected directory is brought to its
    // canonical form.
    EXPECT_EQ(lines, QStringList { QDir(dir.path()).canonicalPath() } + arguments);

    // A program that is not in the directory is reported to the caller by false.
    EXPECT_FALSE(Frame::StartProgram(dir.path(), QStringLiteral("QVR_Missing")));
}
