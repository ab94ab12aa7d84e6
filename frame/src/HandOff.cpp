#include "frame/HandOff.h"

#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Frame {

namespace {

    // A record is trusted only when it is ours and nobody else may touch it.
    bool isPrivateSegment(int fd)
    {
        struct stat st;
        return fstat(fd, &st) == 0 && st.st_uid == getuid() && (st.st_mode & 077) == 0;
    }

    qsizetype segmentSize(int fd)
    {
        struct stat st;
        return fstat(fd, &st) == 0 ? qsizetype(st.st_size) : -1;
    }

    QString readText(const unsigned char* bytes, int size)
    {
        // Units are assembled from bytes so that the layout stays little-endian on any host.
        QString text;
        for (int i = 0; i + 1 < size; i += 2) {
            const char16_t unit = char16_t(bytes[i] | (bytes[i + 1] << 8));
            if (unit == 0)
                break;
            text.append(QChar(unit));
        }
        return text;
    }

} // namespace

QString HandOffSegmentName(const QString& recordName, uid_t uid)
{
    return QLatin1Char('/') + recordName + QLatin1Char('.') + QString::number(uid);
}

bool WriteHandOff(const QString& recordName, const QString& text)
{
    const QByteArray name = HandOffSegmentName(recordName, getuid()).toUtf8();
    const int fd = shm_open(name.constData(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool ok = false;
    if (isPrivateSegment(fd) && segmentSize(fd) >= HandOffRecordSize) {
        // The owner holds LOCK_EX; if a shared lock is granted nobody owns the record any more.
        if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
            flock(fd, LOCK_UN);
        } else if (errno == EWOULDBLOCK) {
            qsizetype units = qMin<qsizetype>(text.size(), HandOffMaxUnits);
            // A cut between the halves of a surrogate pair would leave half a character behind.
            if (units < text.size() && units > 0 && text[units - 1].isHighSurrogate())
                --units;
            unsigned char bytes[HandOffRecordSize];
            for (qsizetype i = 0; i < units; ++i) {
                const char16_t unit = text[i].unicode();
                bytes[2 * i] = static_cast<unsigned char>(unit & 0xFF);
                bytes[2 * i + 1] = static_cast<unsigned char>(unit >> 8);
            }
            bytes[2 * units] = 0;
            bytes[2 * units + 1] = 0;
            // pwrite, not a mapping: a segment cut short meanwhile cannot kill the writer with SIGBUS.
            const auto length = size_t(2 * units + 2);
            ok = pwrite(fd, bytes, length, 0) == ssize_t(length);
        }
    }
    ::close(fd);
    return ok;
}

HandOffRecord::~HandOffRecord() { close(); }

bool HandOffRecord::create(const QString& recordName)
{
    close();
    const QString segment = HandOffSegmentName(recordName, getuid());
    const QByteArray name = segment.toUtf8();
    const int fd = shm_open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // A segment of the same name made by another user (possible in the shared /dev/shm) is never
    // used; one of ours with loose permissions is tightened before anything is written.
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_uid != getuid() || fchmod(fd, 0600) != 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Fresh or stale, the record starts empty and exactly 1000 bytes long.
    if (ftruncate(fd, 0) != 0 || ftruncate(fd, HandOffRecordSize) != 0) {
        ::close(fd);
        return false;
    }
    m_segment = segment;
    m_fd = fd;
    return true;
}

void HandOffRecord::close()
{
    if (m_fd >= 0) {
        // Unlink while still holding the lock, so no new owner's segment is removed by mistake.
        shm_unlink(m_segment.toUtf8().constData());
        ::close(m_fd);
        m_fd = -1;
    }
    m_segment.clear();
}

QString HandOffRecord::take(Variant variant)
{
    if (m_fd < 0)
        return QString();
    // Any process of the user may resize the segment. Read through a mapping, a short one would
    // kill the owner with SIGBUS; read with pread, it is seen, and whatever it held is not trusted:
    // the record starts over empty.
    if (segmentSize(m_fd) < HandOffRecordSize) {
        if (ftruncate(m_fd, 0) == 0)
            ftruncate(m_fd, HandOffRecordSize);
        return QString();
    }
    const int copySize = variant == Variant::Full ? HandOffRecordSize : 100;
    // Work on a copy: a writer may change the record while we read it.
    unsigned char copy[HandOffRecordSize];
    const ssize_t got = pread(m_fd, copy, size_t(copySize), 0);
    if (got <= 0)
        return QString();
    const QString text = readText(copy, int(got));
    if (!text.isEmpty() || variant == Variant::Short) {
        static const unsigned char zeros[4] = {};
        if (pwrite(m_fd, zeros, sizeof zeros, 0) != ssize_t(sizeof zeros))
            return QString();
    }
    return text;
}

HandOffReceiver::HandOffReceiver(HandOffRecord* record, HandOffRecord::Variant variant, int intervalMs, QObject* parent)
    : QObject(parent)
    , m_record(record)
    , m_variant(variant)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &HandOffReceiver::poll);
}

void HandOffReceiver::start() { m_timer->start(); }

void HandOffReceiver::stop() { m_timer->stop(); }

void HandOffReceiver::poll()
{
    if (!m_record || !m_record->isOpen())
        return;
    const QString text = m_record->take(m_variant);
    if (!text.isEmpty())
        emit received(text);
}

} // namespace Frame
