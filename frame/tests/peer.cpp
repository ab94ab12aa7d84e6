/*
 * Starts helper processes and talks to them for the tests. A Peer stays running while its standard
 * output is split into lines; bytes read but not yet used wait in m_buffer, which waitForLine and
 * waitForExit both fill. PeerRun and PeerWrite instead run a helper to its end and give back only
 * its exit code. Time limits bound the waits, so a stuck helper fails a test instead of hanging
 * it.
 */
#include "peer.h"

#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <unistd.h>

// The helper is expected beside the test executable. applicationDirPath needs a QCoreApplication
// to exist first.
QString PeerPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/frame_test_peer"); }

// The value is the same throughout one process, so tests that start several owners add letters or
// numbers of their own.
QString UniqueSuffix() { return QStringLiteral("_T") + QString::number(getpid()); }

Peer::Peer(const QStringList& arguments, const QProcessEnvironment& environment)
    : m_process(std::make_unique<QProcess>())
{
    m_process->setProcessEnvironment(environment);
    // Errors go straight to the test's output, while standard output stays in the pipe for
    // waitForLine.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(PeerPath(), arguments);
    m_process->waitForStarted(5000);
}

// No helper may outlive its test, since it would keep its names in use. It is asked to end first
// and killed if it has not done so after 3 seconds.
Peer::~Peer()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
}

bool Peer::started() const { return m_process->state() != QProcess::NotRunning || m_process->exitCode() == 0; }

// Lines before the match are dropped for good, while lines behind it stay in the buffer for the
// next call. Tests therefore have to ask for lines in the order they are printed.
QString Peer::waitForLine(const QString& prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        qsizetype end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_buffer.left(end));
            m_buffer.remove(0, end + 1);
            if (line.startsWith(prefix))
                return line;
        }
        // Checked only after the buffer is used up, so a line that has already arrived is found
        // even with no time left.
        if (deadline.hasExpired())
            return QString();
        // Waits 50 ms at most per round, so the end of the process and the deadline are looked at
        // often.
        if (!m_process->waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 50)))) {
            // A process that has ended will print nothing more. With no unread bytes and no whole
            // line left, the search gives up before the deadline.
            if (m_process->state() == QProcess::NotRunning && m_process->bytesAvailable() == 0) {
                if (m_buffer.indexOf('\n') < 0)
                    return QString();
            }
        }
        m_buffer += m_process->readAllStandardOutput();
    }
}

QString Peer::waitForText(int timeoutMs)
{
    const QString line = waitForLine(QStringLiteral("GOT "), timeoutMs);
    if (line.isNull())
        return QString();
    // Skips the 4 characters of "GOT ". Base64 keeps a text that contains newlines, such as a list
    // of paths, on one line of output.
    return QString::fromUtf8(QByteArray::fromBase64(line.mid(4).toLatin1()));
}

bool Peer::waitForExit(int timeoutMs, int* exitCode)
{
    const bool done = m_process->state() == QProcess::NotRunning || m_process->waitForFinished(timeoutMs);
    if (done) {
        // Keeps the last output, so waitForLine can still find it after the process has ended.
        m_buffer += m_process->readAllStandardOutput();
        // A crash gives -1, so it cannot be taken for an exit code. If the time runs out, the
        // caller's value is left as it was.
        if (exitCode)
            *exitCode = m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
    }
    return done;
}

qint64 Peer::pid() const { return m_process->processId(); }

// SIGKILL cannot be caught, so the helper gets no chance to clean up. The wait afterwards means
// that it is really gone when this returns.
void Peer::kill9()
{
    ::kill(pid_t(m_process->processId()), SIGKILL);
    m_process->waitForFinished(3000);
}

int PeerRun(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(PeerPath(), arguments);
    // A helper that takes longer than 10 seconds is killed and reported as -1, the same as a
    // crash.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(3000);
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

int PeerWrite(const QString& recordName, const QString& text)
{
    // Base64 turns the text into plain ASCII, so the locale's encoding of arguments cannot change
    // it.
    return PeerRun({ QStringLiteral("write"), recordName, QString::fromLatin1(text.toUtf8().toBase64()) },
        QProcessEnvironment::systemEnvironment());
}
