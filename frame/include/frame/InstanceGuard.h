#pragma once

// The single-instance guard of a program: an exclusive flock on a per-user lock file. The kernel
// drops the lock when the holder ends in any way, so a crashed program never blocks the next start.

#include <QString>

namespace Frame {

// Per-user directory for lock files: $XDG_RUNTIME_DIR, or "lexorama-<uid>" (mode 0700) under the
// temporary directory. Empty when neither can be used safely (e.g. the fallback belongs to someone else).
QString RuntimeDirectory();

class InstanceGuard {
public:
    // name is the guard name of the program ("QVR_LOOKUP").
    explicit InstanceGuard(const QString& name);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // True when this process now holds the guard (or already held it). False when another process
    // of the same user holds it. When the lock file cannot be created at all the guard counts as
    // taken, so that a broken runtime directory never keeps the user's program from starting.
    bool tryAcquire();
    bool isHeld() const { return m_fd >= 0; }
    // The main window's close: lets the next instance start.
    void release();
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace Frame
