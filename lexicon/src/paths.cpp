#include "paths.h"
#include "QVR_TextCore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <climits>
#include <unistd.h>

namespace {

qsizetype lastSeparator(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == u'\\' || c == u'/')
            return i;
    }
    return -1;
}

// What the system resolves the link at linkPath to, given parent, the resolved path of the link's
// directory: its target is walked from there part by part, as the system does, rather than the
// whole path once more. A target through a further link or anything but directories is left to
// the system.
QString resolveLink(const QString& parent, const QString& linkPath)
{
    const auto bySystem = [&] { return QDir(linkPath).canonicalPath(); };
    if (parent.isEmpty())
        return bySystem();
    // On the heap: this runs once per level of a walk that recurses as deep as the tree.
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlink(QFile::encodeName(linkPath).constData(), buffer.data(), size_t(buffer.size()));
    if (n <= 0 || n == buffer.size())
        return bySystem();
    buffer.truncate(n);
    const QString target = QFile::decodeName(buffer);
    QString resolved = target.startsWith(u'/') || parent == u"/" ? QString() : parent; // "" is the root
    for (QStringView part : QStringView(target).split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            resolved.truncate(std::max<qsizetype>(0, resolved.lastIndexOf(u'/')));
            continue;
        }
        resolved += u'/';
        resolved += part;
        const QFileInfo step(resolved);
        if (step.isSymLink() || !step.isDir())
            return bySystem();
    }
    return resolved.isEmpty() ? QStringLiteral("/") : resolved;
}

struct Walk {
    QString mask;
    bool recurse;
    bool withDirs;
    QSet<QString> visited; // canonical paths: a link back up the tree must not recurse forever
};

// canonical: dir with every link resolved, the key of the cycle check.
void appendListing(QString& out, const QString& dir, const QString& canonical, Walk& walk)
{
    QDir d(dir);
    if (!d.exists())
        return;
    if (walk.visited.contains(canonical))
        return;
    walk.visited.insert(canonical);
    const QString& mask = walk.mask;
    // A Windows-style "*.*" means every name, also one without a dot.
    const QString pattern = mask == u"*.*" ? QStringLiteral("*") : mask;
    const QFileInfoList files
        = d.entryInfoList(QStringList { pattern }, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : files) {
        out += dir;
        out += u'/';
        out += f.fileName();
        out += u"\r\n";
    }
    if (!walk.recurse)
        return;
    const QFileInfoList dirs = d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : dirs) {
        const QString path = dir + u'/' + sub.fileName();
        if (walk.withDirs) {
            out += path;
            out += u"\r\n";
        }
        // Resolving the whole path anew at every level reads every link of it again: a tree two
        // thousand levels deep took minutes. A sub-directory that is no link extends the parent's.
        QString subCanonical;
        if (sub.isSymLink())
            subCanonical = resolveLink(canonical, path);
        else
            subCanonical = (canonical.endsWith(u'/') ? canonical : canonical + u'/') + sub.fileName();
        appendListing(out, path, subCanonical, walk);
    }
}

} // namespace

QString GetFilesFromDirectory(const QString& dir, const QString& mask, bool recurse, bool withDirs)
{
    QString out;
    Walk walk { mask, recurse, withDirs, {} };
    appendListing(out, dir, QDir(dir).canonicalPath(), walk);
    return out;
}

QString get_file_name(const QString& path)
{
    const qsizetype sep = lastSeparator(path);
    return sep < 0 ? path : path.mid(sep + 1);
}

QString get_dir_name(const QString& path)
{
    const qsizetype sep = lastSeparator(path);
    return sep < 0 ? path : path.left(sep + 1);
}

namespace qvr::detail {

QString get_path_without_ext(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == u'.')
            return path.left(i);
        if (c == u'\\' || c == u'/')
            break;
    }
    return path;
}

} // namespace qvr::detail
