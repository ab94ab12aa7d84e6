/*
 * Finds running programs of the current user by scanning /proc, and starts programs detached from
 * this one. The search compares only file names, without regard to case or directory. A start
 * joins a directory and a stem into a full path and makes that directory the working directory.
 */
#include "frame/Processes.h"

#include "frame/Paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace Frame {

namespace {

    // The executable path of a process: /proc/PID/exe, else the first word of its command line
    // (kernel threads and processes that changed credentials have no readable link).
    QString executableOf(const QByteArray& procDir)
    {
        char buffer[4096];
        // readlink writes no terminating zero, so the path's length comes from n.
        const ssize_t n = readlink((procDir + "/exe").constData(), buffer, sizeof buffer - 1);
        if (n > 0) {
            QString path = QFile::decodeName(QByteArray(buffer, int(n)));
            // The kernel adds this mark once the running executable's file has been removed or
            // replaced; left in place, it would spoil the name comparison.
            const QString deleted = QStringLiteral(" (deleted)");
            if (path.endsWith(deleted))
                path.chop(deleted.size());
            return path;
        }
        QFile cmdline(QFile::decodeName(procDir + "/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray args = cmdline.read(4096);
        // Zero bytes separate the arguments, so the first one ends the program's path.
        return QFile::decodeName(QByteArray(args.constData(), int(qstrnlen(args.constData(), size_t(args.size())))));
    }

} // namespace

bool IsProcessRunning(const QString& executableFileName)
{
    const QString wanted = executableFileName.toUpper();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const uid_t me = getuid();
    bool found = false;
    for (const QString& entry : entries) {
        bool numeric = false;
        entry.toUInt(&numeric);
        if (!numeric)
            continue;
        const QByteArray procDir = "/proc/" + entry.toLatin1();
        struct stat st;
        // A process may end between the listing and this call; it is then skipped.
        if (stat(procDir.constData(), &st) != 0 || st.st_uid != me)
            continue;
        const QString name = get_file_name(executableOf(procDir).trimmed().toUpper());
        // Without the empty check, an empty wanted name would match any process whose path cannot
        // be read.
        if (!name.isEmpty() && name == wanted) {
            found = true;
            break;
        }
    }
    return found;
}

bool StartProgram(const QString& directory, const QString& stem, const QStringList& arguments)
{
    const QString program = directory + QLatin1Char('/') + ExecutableFileName(stem);
    return QProcess::startDetached(program, arguments, directory);
}

bool StartSibling(const QString& stem, const QStringList& arguments)
{
    return StartProgram(DataDirectory(), stem, arguments);
}

} // namespace Frame
