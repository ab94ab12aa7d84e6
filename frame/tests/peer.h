#pragma once

// Drives frame_test_peer processes and reads their line protocol.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

QString PeerPath();
// A name suffix unique to this test process, so tests never meet the real programs or each other.
QString UniqueSuffix();

class Peer {
public:
    explicit Peer(const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Peer();
    bool started() const;
    // The next output line starting with prefix (earlier lines are skipped), or a null string.
    QString waitForLine(const QString& prefix, int timeoutMs = 5000);
    // The next "GOT" text, decoded; null when none came in time.
    QString waitForText(int timeoutMs = 3000);
    bool waitForExit(int timeoutMs, int* exitCode = nullptr);
    qint64 pid() const;
    void kill9();

private:
    std::unique_ptr<QProcess> m_process;
    QByteArray m_buffer;
};

// Runs "frame_test_peer write" and returns its exit code (0: written).
int PeerWrite(const QString& recordName, const QString& text);
// Runs the peer to completion and returns its exit code (-1 when it crashed or hung).
int PeerRun(const QStringList& arguments, const QProcessEnvironment& environment);
