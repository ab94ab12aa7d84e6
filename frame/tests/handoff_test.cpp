/*
 * Exercises the shared-memory record that carries one piece of text from a writing process to a
 * receiving one. WriteHandOff puts text in, HandOffRecord::take gets it out, and raw bytes are
 * read in between through a second, read-only mapping. An owner has to create the record before a
 * write can succeed, taking empties it, and destroying the owner removes it. The later tests put
 * the owner into a peer process, which polls the record and prints what it took.
 */
#include "frame/HandOff.h"
#include "frame/InstanceGuard.h"
#include "peer.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The tag keeps the tests of one run apart, and the suffix with the process id keeps parallel runs
// apart.
QString recordName(const char* tag) { return QString::fromLatin1(tag) + UniqueSuffix(); }

// The segment name depends on the user id as well as the record name, so it has to be worked out
// while the process still runs as the user in question.
QByteArray segment(const QString& record) { return Frame::HandOffSegmentName(record, getuid()).toUtf8(); }

// Raw bytes of a record as another process of this user would see them.
QByteArray rawBytes(const QString& record)
{
    // Without O_CREAT a look at the record can never bring it into being. If there is no segment
    // the result is an empty array, which a size check tells from a record full of zeros.
    const int fd = shm_open(segment(record).constData(), O_RDONLY, 0);
    if (fd < 0)
        return QByteArray();
    QByteArray bytes(Frame::HandOffRecordSize, '\0');
    void* view = mmap(nullptr, Frame::HandOffRecordSize, PROT_READ, MAP_SHARED, fd, 0);
    if (view != MAP_FAILED) {
        memcpy(bytes.data(), view, size_t(Frame::HandOffRecordSize));
        munmap(view, Frame::HandOffRecordSize);
    }
    close(fd);
    return bytes;
}

} // namespace

// Pins the byte layout that two separately started processes have to agree on: 16-bit units from
// offset 0, ended by a zero unit.
TEST(HandOffRecord, WriteAndTakeInTheRecordLayout)
{
    const QString name = recordName("QVR_T_LAYOUT");
    Frame::HandOffRecord record;
    ASSERT_TRUE(record.create(name));
    // A record that was just created counts as empty. QString compares null and empty as equal, so
    // either would pass here.
    EXPECT_EQ(record.take(Frame::HandOffRecord::Variant::Full), QString());

    const QString text = QStringLiteral("tolk слово");
    ASSERT_TRUE(Frame::WriteHandOff(name, text));
    const QByteArray bytes = rawBytes(name);
    ASSERT_EQ(bytes.size(), Frame::HandOffRecordSize);
    // UTF-16LE: "t" = 74 00, "с" (U+0441) = 41 04, then a 0 unit.
    EXPECT_EQ(bytes.left(2), QByteArray("t\0", 2));
    // "tolk " fills units 0 to 4, which are bytes 0 to 9, so the first Cyrillic letter starts at
    // byte 10.
    EXPECT_EQ(bytes.mid(10, 2), QByteArray("\x41\x04", 2));
    // The text has 10 units, so its terminator is at bytes 20 and 21.
    EXPECT_EQ(bytes.mid(2 * text.size(), 2), QByteArray("\0\0", 2));

    EXPECT_EQ(record.take(Frame::HandOffRecord::Variant::Full), text);
    // Taking the text zeroes the first two units, which are 4 bytes. With unit 0 at zero the
    // record reads as empty, so the same text is not delivered twice.
    EXPECT_EQ(rawBytes(name).left(4), QByteArray(4, '\0'));
    EXPECT_EQ(record.take(Frame::HandOffRecord::Variant::Full), QString());
}

TEST(HandOffRecord, LongTextIsCutTo499UnitsAndShorterTextLeavesOldTail)
{
    const QString name = recordName("QVR_T_LONG");
    Frame::HandOffRecord record;
    ASSERT_TRUE(record.create(name));
    // The letters run through U+0430 to U+044F and start again, so a cut at the wrong place or a
    // shifted copy shows up in the comparison.
    QString long600;
    for (int i = 0; i < 600; ++i)
        long600.append(QChar(0x0430 + i % 32));
    ASSERT_TRUE(Frame::WriteHandOff(name, long600));
    const QByteArray bytes = rawBytes(name);
    // 499 units take bytes 0 to 997, which leaves 998 and 999 for the terminator. The text is cut
    // so that this last unit stays zero.
    EXPECT_EQ(bytes.mid(998, 2), QByteArray("\0\0", 2));
    EXPECT_EQ(record.take(Frame::HandOffRecord::Variant::Full), long600.left(499));

    // A character outside the BMP across the cut goes whole: no lone half is handed on.
    const QString clef = QStringLiteral("\U0001D11E"); // two units
    // With 497 letters in front, the pair takes units 497 and 498 and just fits into 499. With 498
    // in front, its first half would be unit 498 and its second half would fall beyond the cut, so
    // the whole pair is dropped and 498 units remain.
    for (const int before : { 497, 498 }) {
        const QString text = QString(before, QLatin1Char('a')) + clef + QStringLiteral("bcd");
        ASSERT_TRUE(Frame::WriteHandOff(name, text));
        const QString got = record.take(Frame::HandOffRecord::Variant::Full);
        EXPECT_EQ(got, before == 497 ? text.left(499) : text.left(498)) << before;
        EXPECT_FALSE(got.back().isHighSurrogate()) << before;
    }

    // A second, shorter write replaces the text; what lies behind its terminator is never read.
    ASSERT_TRUE(Frame::WriteHandOff(name, QStringLiteral("abcdef")));
    // The units are now x, y, 0, d, e, f, 0, because a write stores only its own text and
    // terminator. The take stops at the first zero.
    ASSERT_TRUE(Frame::WriteHandOff(name, QStringLiteral("xy")));
    EXPECT_EQ(record.take(Frame::HandOffRecord::Variant::Full), QStringLiteral("xy"));
}

// The two variants differ in how much they read and in when they clear. Short stops at 50 units
// and clears on each take, even if nothing was there; Full clears only when it found text.
TEST(HandOffRecord, ShortVariantReadsFiftyUnitsAndClearsEveryTick)
{
    const QString name = recordName("QVR_T_SHORT");
    Frame::HandOffRecord record;
    ASSERT_TRUE(record.create(name));
    ASSERT_TRUE(Frame::WriteHandOff(name, QString(80, QLatin1Char('s'))));
    EXPECT_EQ(record.take(Frame::HandOffRecord::Variant::Short), QString(50, QLatin1Char('s')));

    // An empty record whose second unit is set stays as it is under the full variant and is
    // zeroed by the short one.
    ASSERT_TRUE(Frame::WriteHandOff(name, QStringLiteral("ab")));
    // Empty text stores just its terminator, so the units a, b, 0 become 0, b, 0.
    ASSERT_TRUE(Frame::WriteHandOff(name, QString()));
    EXPECT_EQ(record.take(Frame::HandOffRecord::Variant::Full), QString());
    // Bytes 2 and 3 are unit 1. They still hold the b, because the full variant saw a zero in unit
    // 0 and left the record alone.
    EXPECT_EQ(rawBytes(name).mid(2, 2), QByteArray("b\0", 2));
    EXPECT_EQ(record.take(Frame::HandOffRecord::Variant::Short), QString());
    // The same empty record was cleared this time, although the take returned no text.
    EXPECT_EQ(rawBytes(name).mid(2, 2), QByteArray("\0\0", 2));
}

// A record lives exactly as long as its owner object: a write before create or after destruction
// has to report failure.
TEST(HandOffRecord, NoRecordMeansWriteFailsAndClosedRecordIsGone)
{
    const QString name = recordName("QVR_T_GONE");
    // A writer does not create the segment itself, so its caller learns that nobody is there to
    // receive the text.
    EXPECT_FALSE(Frame::WriteHandOff(name, QStringLiteral("x")));
    {
        // The inner scope ends the owner's life at a known point, so the checks below it see what
        // the destructor leaves behind.
        Frame::HandOffRecord record;
        ASSERT_TRUE(record.create(name));
        EXPECT_TRUE(Frame::WriteHandOff(name, QStringLiteral("x")));
        // A live owner keeps a second owner out.
        Frame::HandOffRecord rival;
        EXPECT_FALSE(rival.create(name));
    }
    EXPECT_FALSE(Frame::WriteHandOff(name, QStringLiteral("x")));
    // This looks for the name itself. A write could also fail because of a dead owner, while the
    // segment was still there.
    EXPECT_LT(shm_open(segment(name).constData(), O_RDONLY, 0), 0);
}

// Checks three things in turn: the name is tied to the user, only the owner has access bits, and
// another user is really turned away by the kernel.
TEST(HandOffRecord, IsPrivateToTheUser)
{
    const QString name = recordName("QVR_T_PRIVATE");
    EXPECT_TRUE(Frame::HandOffSegmentName(name, getuid()).endsWith(QLatin1Char('.') + QString::number(getuid())));
    // With a zero umask the mode found later is the one that create asked for. Under a usual umask
    // such as 022, a wider request could look narrower than it was.
    const mode_t oldMask = umask(0);
    Frame::HandOffRecord record;
    const bool created = record.create(name);
    // Put back before the assertion, because a failing ASSERT leaves the function and later tests
    // would inherit the zero umask.
    umask(oldMask);
    ASSERT_TRUE(created);

    const int fd = shm_open(segment(name).constData(), O_RDONLY, 0);
    ASSERT_GE(fd, 0);
    struct stat st;
    ASSERT_EQ(fstat(fd, &st), 0);
    close(fd);
    // 0600 means read and write for the owner and nothing for group or others. The mask 0777 drops
    // the file type bits from st_mode.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, getuid());

    if (getuid() != 0)
        GTEST_SKIP() << "opening as another user needs root to switch users";
    // Worked out before the fork for two reasons: building strings allocates, which the child must
    // not do, and after setuid the user id in the name would be 65534 instead of ours.
    const QByteArray path = segment(name);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child gives up its group first, because setgid is no longer allowed once the root user
    // id is gone. Exit code 3 means the switch failed, and 1 means an open did not fail as
    // expected.
    if (child == 0) {
        // Only async-signal-safe calls between fork and _exit.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        const int rw = shm_open(path.constData(), O_RDWR, 0);
        // Saved at once, since the next call may overwrite errno.
        const int rwErr = errno;
        const int ro = shm_open(path.constData(), O_RDONLY, 0);
        const int roErr = errno;
        // Both opens have to fail with EACCES in particular. ENOENT would only show that the child
        // looked for a wrong name, and that must not pass as protection.
        _exit(rw < 0 && rwErr == EACCES && ro < 0 && roErr == EACCES ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only for a child that exited by itself, not for one ended by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "another user could open the record";
}

// A segment that already exists under the record's name is not enough to be used: if another user
// owns it, both the receiver and the writer have to refuse it.
TEST(HandOffRecord, ForeignSegmentUnderOurNameIsRefused)
{
    if (getuid() != 0)
        GTEST_SKIP() << "making a segment as another user needs root";
    const QString name = recordName("QVR_T_FOREIGN");
    const QByteArray path = segment(name);
    // Another user plants a world-writable segment under our record's name.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        // O_EXCL makes sure this child really creates the segment. The umask may narrow the mode
        // given here, so fchmod sets 0666 again. 1000 bytes hold 499 units and a terminator, so
        // the length gives no ground for refusal.
        const int fd = shm_open(path.constData(), O_RDWR | O_CREAT | O_EXCL, 0666);
        if (fd < 0 || fchmod(fd, 0666) != 0 || ftruncate(fd, 1000) != 0)
            _exit(1);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    Frame::HandOffRecord record;
    // The planted segment has a fitting length and lets everyone write, so what sets it apart is
    // its owner.
    EXPECT_FALSE(record.create(name));
    EXPECT_FALSE(Frame::WriteHandOff(name, QStringLiteral("synonym x")));
    // The segment was made by the child of this test, so the test removes the name itself.
    shm_unlink(path.constData());
}

// Sends text between two real processes, with this test only steering them. Text travels as Base64
// on the command line and in the output, so Cyrillic letters arrive unchanged.
TEST(HandOffAcrossProcesses, WriterInOneProcessReachesReceiverInAnother)
{
    const QString suffix = UniqueSuffix() + QStringLiteral("a");
    Peer receiver({ QStringLiteral("start"), QStringLiteral("lookup"), suffix });
    // The FIRST line tells that the receiver holds its record. A write sent before that would find
    // no record and fail.
    ASSERT_EQ(receiver.waitForLine(QStringLiteral("FIRST")), QStringLiteral("FIRST record=1"));

    const QString record = QStringLiteral("QVR_LOOKUP_DATA") + suffix;
    EXPECT_EQ(PeerWrite(record, QStringLiteral("tolk слово")), 0);
    // The receiver finds text by polling, so it is waited for rather than expected at once.
    EXPECT_EQ(receiver.waitForText(2000), QStringLiteral("tolk слово"));

    QString long600;
    for (int i = 0; i < 600; ++i)
        long600.append(QChar(0x0410 + i % 64));
    // A second write to the same receiver also shows that it goes on polling after its first
    // delivery.
    EXPECT_EQ(PeerWrite(record, long600), 0);
    EXPECT_EQ(receiver.waitForText(2000), long600.left(499));
}

// A killed owner runs no destructor, so its segment stays behind. Writers must not take that for a
// living receiver, and the next owner must be able to start under the same name.
TEST(HandOffAcrossProcesses, KilledOwnerLeavesNoWritableRecordAndANewOwnerStartsCleanly)
{
    const QString suffix = UniqueSuffix() + QStringLiteral("k");
    const QString record = QStringLiteral("QVR_LOOKUP_DATA") + suffix;
    {
        Peer owner({ QStringLiteral("start"), QStringLiteral("lookup"), suffix });
        ASSERT_EQ(owner.waitForLine(QStringLiteral("FIRST")), QStringLiteral("FIRST record=1"));
        // Returns only after the process has ended, so what the kernel frees at its death is free
        // for the checks below.
        owner.kill9();
    }
    // The segment outlives the owner, but nobody reads it: the write must fail.
    const int fd = shm_open(segment(record).constData(), O_RDONLY, 0);
    EXPECT_GE(fd, 0) << "the killed owner's segment was expected to remain";
    if (fd >= 0)
        close(fd);
    EXPECT_FALSE(Frame::WriteHandOff(record, QStringLiteral("synonym x")));

    // The same suffix gives the same record name, so this owner has to cope with the segment that
    // was left over.
    Peer owner({ QStringLiteral("start"), QStringLiteral("lookup"), suffix });
    ASSERT_EQ(owner.waitForLine(QStringLiteral("FIRST")), QStringLiteral("FIRST record=1"));
    EXPECT_TRUE(Frame::WriteHandOff(record, QStringLiteral("antonym y")));
    EXPECT_EQ(owner.waitForText(2000), QStringLiteral("antonym y"));
}

// Reading a mapped page that lies wholly beyond the end of its object raises SIGBUS, which would
// end the owner. It therefore has to notice a shortened record before it reads.
TEST(HandOffAcrossProcesses, ShrunkRecordDoesNotKillTheOwner)
{
    const QString suffix = UniqueSuffix() + QStringLiteral("s");
    const QString record = QStringLiteral("QVR_LOOKUP_DATA") + suffix;
    Peer owner({ QStringLiteral("start"), QStringLiteral("lookup"), suffix });
    ASSERT_EQ(owner.waitForLine(QStringLiteral("FIRST")), QStringLiteral("FIRST record=1"));

    // Any process of the user may cut the segment short under the owner's mapping.
    for (const off_t size : { off_t(0), off_t(7) }) {
        const int fd = shm_open(segment(record).constData(), O_RDWR, 0);
        ASSERT_GE(fd, 0);
        // Size 0 leaves no page behind the mapping. Size 7 leaves the page but cuts the record in
        // the middle of the fourth unit, since three units take 6 bytes.
        ASSERT_EQ(ftruncate(fd, size), 0);
        close(fd);
        // Polls pass over the short record; the owner lives and makes it whole again.
        EXPECT_FALSE(owner.waitForExit(1200)) << "the owner died reading a " << size << "-byte record";
        const int check = shm_open(segment(record).constData(), O_RDONLY, 0);
        ASSERT_GE(check, 0);
        struct stat st;
        ASSERT_EQ(fstat(check, &st), 0);
        close(check);
        // The owner has set the full length again by itself. Nothing in this test does it, and the
        // write below needs a whole record.
        EXPECT_EQ(st.st_size, Frame::HandOffRecordSize);
        EXPECT_TRUE(Frame::WriteHandOff(record, QStringLiteral("synonym дом")));
        EXPECT_EQ(owner.waitForText(2000), QStringLiteral("synonym дом"));
    }
}
