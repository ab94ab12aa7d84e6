/*
 * Tests what happens when a program is started a second time. The first start holds a named guard
 * and, for some programs, a record; the second finds the guard taken, forwards its arguments
 * through the record and ends without a window. Both run as peer processes with a shared suffix,
 * which makes them meet each other and nobody else. The guard is also tested by itself, including
 * its release when the holder is killed.
 */
#include "frame/InstanceGuard.h"
#include "peer.h"
#include "qt_printers.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// The expected text is also a switch: a null string makes the test wait and check that nothing
// arrives.
struct ForwardCase {
    const char* program;
    QStringList arguments;
    QString expected; // null: nothing may arrive
};

QString repeated(QChar c, int n) { return QString(n, c); }

} // namespace

TEST(SecondInstance, ForwardsItsCommandLineAndEndsWithoutAWindow)
{
    // Two such paths and a newline make 601 units. The cut at 490 keeps the first path, the
    // newline and 189 units of the second.
    const QString sieveLong = repeated(QLatin1Char('p'), 300);
    // The limits apply to the joined text. For Lookup 250 + 1 + 149 gives 400, so the second word
    // loses 101 of its 250 letters. A single Lookup argument and a Sieve start without files
    // forward nothing.
    const ForwardCase cases[] = {
        { "lookup", { QStringLiteral("synonym"), QStringLiteral("белый,дом") }, QStringLiteral("synonym белый,дом") },
        { "lookup", { repeated(QLatin1Char('a'), 250), repeated(QChar(0x044F), 250) },
            repeated(QLatin1Char('a'), 250) + QLatin1Char(' ') + repeated(QChar(0x044F), 149) },
        { "lookup", { QStringLiteral("synonym") }, QString() },
        { "sieve", { QStringLiteral("/tmp/один.txt"), QStringLiteral("/tmp/два.txt") },
            QStringLiteral("/tmp/один.txt\n/tmp/два.txt") },
        { "sieve", { sieveLong, sieveLong }, (sieveLong + QLatin1Char('\n') + sieveLong).left(490) },
        { "sieve", {}, QString() },
        { "gridfill", { QStringLiteral("ignored") }, QStringLiteral("show") },
    };
    int n = 0;
    for (const ForwardCase& c : cases) {
        // Each case gets its own suffix and so its own guard and record; nothing from one case can
        // reach the next.
        const QString suffix = UniqueSuffix() + QStringLiteral("f") + QString::number(n++);
        SCOPED_TRACE(std::string(c.program) + " case " + std::to_string(n));
        Peer first({ QStringLiteral("start"), QString::fromLatin1(c.program), suffix });
        // The first instance must have its guard and record before the second starts. Otherwise
        // the second could win the guard and become the first itself.
        ASSERT_EQ(first.waitForLine(QStringLiteral("FIRST")), QStringLiteral("FIRST record=1"));

        QElapsedTimer clock;
        clock.start();
        // The peer's own words come first, and behind the suffix follow the arguments that a user
        // would have given.
        Peer second(QStringList { QStringLiteral("start"), QString::fromLatin1(c.program), suffix } + c.arguments);
        EXPECT_EQ(second.waitForLine(QStringLiteral("SECOND")), QStringLiteral("SECOND windows=0"));
        // Starts at a value that cannot pass, because waitForExit does not touch it when the time
        // runs out.
        int exitCode = -1;
        EXPECT_TRUE(second.waitForExit(5000, &exitCode));
        EXPECT_EQ(exitCode, 0);

        const int pollMs = QString::fromLatin1(c.program) == QLatin1String("gridfill") ? 1000 : 500;
        // To show that nothing arrives the test has to outlast the receiver's polling: two periods
        // of 500 ms and 200 ms to spare make 1200 ms. Expected text usually comes sooner than its
        // limit of 3 seconds.
        const QString got = first.waitForText(c.expected.isNull() ? 2 * pollMs + 200 : 3000);
        if (c.expected.isNull())
            EXPECT_TRUE(got.isNull()) << "unexpected hand-off: " << got.toStdString();
        else
            EXPECT_EQ(got, c.expected);
    }
}

// A program without a record (record=0) has no way to pass its arguments on, so a second start
// simply ends, even if it was given a file.
TEST(SecondInstance, EditorAndGuardOnlyProgramsEndAtOnce)
{
    const QString suffix = UniqueSuffix() + QStringLiteral("e");
    Peer first({ QStringLiteral("start"), QStringLiteral("scribe"), suffix });
    ASSERT_EQ(first.waitForLine(QStringLiteral("FIRST")), QStringLiteral("FIRST record=0"));
    QElapsedTimer clock;
    clock.start();
    Peer second({ QStringLiteral("start"), QStringLiteral("scribe"), suffix, QStringLiteral("/tmp/file.txt") });
    EXPECT_EQ(second.waitForLine(QStringLiteral("SECOND")), QStringLiteral("SECOND windows=0"));
    EXPECT_TRUE(second.waitForExit(5000));
    // The first editor is untouched: it still holds its guard.
    Frame::InstanceGuard guard(QStringLiteral("QVR_SCRIBE") + suffix);
    // The guard is still taken although the second process has ended, so it is the first one that
    // holds it.
    EXPECT_FALSE(guard.tryAcquire());
}

// Only one guard object per name can hold it at a time, even within one process. It can be given
// back early with release, or by the death of the process.
TEST(InstanceGuard, HeldUntilReleasedAndFreedByTheKernelOnKill)
{
    const QString name = QStringLiteral("QVR_T_GUARD") + UniqueSuffix();
    {
        Frame::InstanceGuard a(name);
        ASSERT_TRUE(a.tryAcquire());
        EXPECT_TRUE(a.isHeld());
        Frame::InstanceGuard b(name);
        EXPECT_FALSE(b.tryAcquire());
        // Guard a still exists here, so it is the explicit release and not the destructor that
        // lets b in.
        a.release();
        EXPECT_TRUE(b.tryAcquire());
    }
    const QString suffix = UniqueSuffix() + QStringLiteral("g");
    Peer owner({ QStringLiteral("start"), QStringLiteral("gridfill"), suffix });
    ASSERT_EQ(owner.waitForLine(QStringLiteral("FIRST")), QStringLiteral("FIRST record=1"));
    // The name has to be built just as the peer builds it, from the program's guard name and the
    // suffix; a wrong name would always be free.
    Frame::InstanceGuard probe(QStringLiteral("QVR_GRIDFILL") + suffix);
    EXPECT_FALSE(probe.tryAcquire());
    owner.kill9();
    // One try is enough, because kill9 waits for the end of the process and the kernel has dropped
    // its hold by then.
    EXPECT_TRUE(probe.tryAcquire());
}
