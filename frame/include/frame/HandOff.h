#pragma once

// Hand-off records: 1000 bytes of named POSIX shared memory holding one UTF-16LE text ended by a
// 0 unit (at most 499 units). The receiving program owns its record; writers only open it.
//
// Records are private to the user: the segment name carries the user id and the segment is mode
// 0600, so no other user can read or inject commands. The owner holds an exclusive flock on the
// segment for its whole life; a writer whose shared flock succeeds knows the owner died (the
// segment outlives a SIGKILL) and fails instead of writing into a record nobody reads.

#include <QObject>
#include <QString>

#include <sys/types.h>

class QTimer;

namespace Frame {

inline constexpr int HandOffRecordSize = 1000;
inline constexpr int HandOffMaxUnits = HandOffRecordSize / 2 - 1; // 499

// Name of the shared-memory segment of a record for a user: "/QVR_LOOKUP_DATA.<uid>".
QString HandOffSegmentName(const QString& recordName, uid_t uid);

// Writes text (cut to 499 units) and a 0 unit at the start of the record. False when the record
// does not exist, belongs to another user, or its owner is no longer running.
bool WriteHandOff(const QString& recordName, const QString& text);

class HandOffRecord {
public:
    // How a receiver reads its record. Full: the first 1000 bytes, cleared only when a text was
    // there (look-up, filter). Short: the first 100 bytes, cleared on every poll (crossword).
    enum class Variant { Full, Short };

    HandOffRecord() = default;
    ~HandOffRecord();
    HandOffRecord(const HandOffRecord&) = delete;
    HandOffRecord& operator=(const HandOffRecord&) = delete;

    // Creates the record empty, or reclaims a stale one left by an owner that was killed. False
    // when a live owner holds it or the name is taken by another user's segment.
    bool create(const QString& recordName);
    bool isOpen() const { return m_fd >= 0; }
    // Unlinks the segment: from now on writers fail.
    void close();

    // One poll: the pending text ("" when empty); empties the record as the variant says.
    QString take(Variant variant);

private:
    QString m_segment;
    int m_fd = -1;
};

// Polls an owned record on a timer and emits each text that arrives.
class HandOffReceiver : public QObject {
    Q_OBJECT
public:
    HandOffReceiver(HandOffRecord* record, HandOffRecord::Variant variant, int intervalMs, QObject* parent = nullptr);
    void start();
    void stop();
    // Runs one tick at once (what the timer calls).
    void poll();

signals:
    void received(const QString& text);

private:
    HandOffRecord* m_record;
    HandOffRecord::Variant m_variant;
    QTimer* m_timer;
};

} // namespace Frame
