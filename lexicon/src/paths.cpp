#include "paths.h"
#include "QVR_TextCore.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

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
            subCanonical = QDir(path).canonicalPath();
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
