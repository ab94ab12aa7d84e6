#include "frame/InstanceGuard.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Frame {

namespace {

    bool isPrivateDirectory(const QByteArray& path)
    {
        struct stat st;
        if (lstat(path.constData(), &st) != 0)
            return false;
        return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
    }

} // namespace

QString RuntimeDirectory()
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && isPrivateDirectory(xdg))
        return QFile::decodeName(xdg);

    // The temporary directory is shared by all users: someone else may have made the folder first,
    // so it is used only when it is ours and closed to others.
    const QString fallback = QDir::tempPath() + QStringLiteral("/lexorama-") + QString::number(getuid());
    const QByteArray encoded = QFile::encodeName(fallback);
    if (mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return isPrivateDirectory(encoded) ? fallback : QString();
}

InstanceGuard::InstanceGuard(const QString& name)
{
    const QString dir = RuntimeDirectory();
    if (!dir.isEmpty())
        m_path = dir + QLatin1Char('/') + name + QStringLiteral(".lock");
}

InstanceGuard::~InstanceGuard() { release(); }

bool InstanceGuard::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty())
        return true;
    // O_CLOEXEC: a sibling started by this program must not inherit the lock.
    const int fd = open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        close(fd);
        return err != EWOULDBLOCK;
    }
    m_fd = fd;
    return true;
}

void InstanceGuard::release()
{
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}

} // namespace Frame
