/*
 * Tests the splitting of path strings and the directory listing, the latter on real temporary
 * trees with hidden entries, nested directories and symbolic links. A listing is one string in
 * which each path ends with CRLF, so the tests split it and discard the empty piece at the end
 * before comparing. The exact order matters: files of a directory come first, then its
 * subdirectories, each followed by its own content. The last tests cover links and very deep
 * trees.
 */
#include "QVR_TextCore.h"
#include "paths.h"
#include "qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Paths, FileAndDirNames)
{
    // The last separator of either kind decides, and the directory part keeps it. Without a
    // separator both functions return the whole input, so joining the two results does not restore
    // such a path.
    const struct {
        const char* path;
        const char* file;
        const char* dir;
    } cases[] = {
        { "C:\\dir\\file.txt", "file.txt", "C:\\dir\\" },
        { "dir/sub/file", "file", "dir/sub/" },
        { "file", "file", "file" },
        { "/home/user/", "", "/home/user/" },
        { "mixed/dir\\name.list", "name.list", "mixed/dir\\" },
        { "", "", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_file_name(U(c.path)), U(c.file)) << c.path;
        EXPECT_EQ(get_dir_name(U(c.path)), U(c.dir)) << c.path;
    }
}

// Only a dot after the last separator starts an extension, which is why "dir.d/файл" stays whole.
// With several dots just the last part goes.
TEST(Paths, PathWithoutExtension)
{
    using qvr::detail::get_path_without_ext;
    EXPECT_EQ(get_path_without_ext(U("teamfilter/спорт.list")), U("teamfilter/спорт"));
    EXPECT_EQ(get_path_without_ext(U("dir.d/файл")), U("dir.d/файл"));
    EXPECT_EQ(get_path_without_ext(U("dir.d\\файл")), U("dir.d\\файл"));
    EXPECT_EQ(get_path_without_ext(U("a.b.c")), U("a.b"));
    EXPECT_EQ(get_path_without_ext(U("без")), U("без"));
}

// Builds a fresh tree of empty files for each test; the temporary directory removes it afterwards.
class DirectoryListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        for (const char* f : { "b.list", "a.list", "c.txt", ".hidden.list", "sub1/x.list", "sub1/deep/y.list",
                 "sub2/z.list", "sub2/w.txt", "Кириллица/я.LIST" }) {
            const QString path = root + u'/' + U(f);
            // Opening a file for writing does not create its parent directories, so they are made
            // first.
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        QDir().mkpath(root + QStringLiteral("/.hiddendir"));
        // Its name matches *.list, so it would show up in the recursive listings if the walk
        // entered hidden directories.
        QFile hiddenChild(root + QStringLiteral("/.hiddendir/secret.list"));
        ASSERT_TRUE(hiddenChild.open(QIODevice::WriteOnly));
    }
    // Checks the form of a listing and strips the root, so expectations can be written as relative
    // paths. An empty listing splits into one empty piece, which is removed, leaving an empty
    // list.
    QStringList lines(const QString& listing)
    {
        EXPECT_TRUE(listing.isEmpty() || listing.endsWith(QStringLiteral("\r\n")));
        QStringList out = listing.split(QStringLiteral("\r\n"));
        out.removeLast();
        for (QString& s : out) {
            EXPECT_TRUE(s.startsWith(root + u'/')) << s.toStdString();
            s = s.mid(root.size() + 1);
        }
        return out;
    }
    QTemporaryDir tmp;
    QString root;
};

TEST_F(DirectoryListing, FlatMaskSkipsHiddenAndDirectories)
{
    EXPECT_EQ(lines(GetFilesFromDirectory(root, QStringLiteral("*.list"), false, false)), UL({ "a.list", "b.list" }));
    EXPECT_EQ(
        lines(GetFilesFromDirectory(root, QStringLiteral("*.*"), false, false)), UL({ "a.list", "b.list", "c.txt" }));
}

TEST_F(DirectoryListing, RecursiveFilesBeforeSubdirectories)
{
    // The third argument turns on recursion and the fourth adds the directories themselves.
    // "я.LIST" is found by *.list, so the mask ignores case, and sub1 appears in the second
    // listing although it does not match the mask.
    EXPECT_EQ(lines(GetFilesFromDirectory(root, QStringLiteral("*.list"), true, false)),
        UL({ "a.list", "b.list", "sub1/x.list", "sub1/deep/y.list", "sub2/z.list", "Кириллица/я.LIST" }));
    EXPECT_EQ(lines(GetFilesFromDirectory(root, QStringLiteral("*.list"), true, true)),
        UL({ "a.list", "b.list", "sub1", "sub1/x.list", "sub1/deep", "sub1/deep/y.list", "sub2", "sub2/z.list",
            "Кириллица", "Кириллица/я.LIST" }));
}

TEST_F(DirectoryListing, MissingDirectoryGivesNothing)
{
    EXPECT_EQ(GetFilesFromDirectory(root + QStringLiteral("/нет"), QStringLiteral("*.*"), true, true), QString());
}

TEST_F(DirectoryListing, LinkCycleEndsTheWalk)
{
    // The link leads back to the root, which is already being listed. It is reported by name but
    // not entered; otherwise the walk would go round through sub1/loop/sub1/loop.
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/sub1/loop")));
    const QStringList found = lines(GetFilesFromDirectory(root, QStringLiteral("*.list"), true, true));
    EXPECT_TRUE(found.contains(QStringLiteral("sub1/loop")));
    EXPECT_FALSE(found.contains(QStringLiteral("sub1/loop/a.list")));
}

TEST(DirectoryListingDeep, ATreeNineteenHundredLevelsDeepWithALinkAtEveryLevel)
{
    // Near the longest path the system takes. Every level used to resolve its whole path again,
    // the links of each part read once more: minutes for this tree, and as long again for its links.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Each level adds the two characters "/d", which makes 3,800 characters before the temporary
    // directory's own path is counted.
    const int depth = 1900;
    QString dir = tmp.path();
    QStringList expected;
    QStringList links;
    for (int level = 0; level < depth; ++level) {
        // l, a link to the sibling d, comes after d's whole content and lists nothing of its own.
        ASSERT_TRUE(QFile::link(QStringLiteral("d"), dir + QStringLiteral("/l"))) << level;
        // Prepended because the walk reaches the deepest l first and meets the others on its way
        // back up.
        links.prepend(dir + QStringLiteral("/l"));
        dir += QStringLiteral("/d");
        ASSERT_TRUE(QDir().mkdir(dir)) << level;
        QFile file(dir + QStringLiteral("/f.list"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << level;
        expected.append(dir);
        expected.append(dir + QStringLiteral("/f.list"));
    }
    // A link at the bottom back to the top still ends the walk.
    ASSERT_TRUE(QFile::link(tmp.path(), dir + QStringLiteral("/up")));
    expected.append(dir + QStringLiteral("/up"));
    expected += links;
    QStringList found
        = GetFilesFromDirectory(tmp.path(), QStringLiteral("*.*"), true, true).split(QStringLiteral("\r\n"));
    ASSERT_EQ(found.takeLast(), QString());
    EXPECT_EQ(found, expected);
}

TEST(DirectoryListingDeep, LinksAreFollowedOnlyIntoDirectoriesNotYetListed)
{
    QTemporaryDir tmp;
    // A separate temporary directory, so that one link has a target the walk cannot reach by any
    // other route.
    QTemporaryDir outside;
    ASSERT_TRUE(tmp.isValid() && outside.isValid());
    const QString root = tmp.path();
    for (const char* name : { "a", "b", "b/c" })
        ASSERT_TRUE(QDir().mkdir(root + u'/' + U(name)));
    for (const QString& file : { root + QStringLiteral("/a/x.list"), root + QStringLiteral("/b/c/y.list"),
             outside.path() + QStringLiteral("/e.list") }) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Relative targets are resolved from the directory that holds the link. "b/toA" therefore
    // means a, "y" comes down to b/c, and "up" climbs back to the root after two detours. The
    // varied spellings show that directories are recognised by where they lead and not by their
    // text.
    const struct {
        const char* link;
        QString target;
    } links[] = {
        { "b/toA", QStringLiteral("../a") },
        { "b/self", QStringLiteral(".") },
        { "b/abs", root + QStringLiteral("/a") },
        { "b/chain", QStringLiteral("toA") }, // a link to a link
        { "z", QStringLiteral("b/c/") },
        { "y", QStringLiteral("a/../b//c/.") },
        { "out", outside.path() },
        { "up", QStringLiteral("b/c/../../b/c/../..") },
    };
    for (const auto& l : links)
        ASSERT_TRUE(QFile::link(l.target, root + u'/' + U(l.link))) << l.link;
    QStringList found = GetFilesFromDirectory(root, QStringLiteral("*.*"), true, true).split(QStringLiteral("\r\n"));
    ASSERT_EQ(found.takeLast(), QString());
    for (QString& line : found)
        line = line.mid(root.size() + 1);
    // Only "out" has content below it. The targets of the other links were listed already or are
    // still being listed when the link is met: a comes before b, and b/c before y and z.
    EXPECT_EQ(found,
        UL({ "a", "a/x.list", "b", "b/abs", "b/c", "b/c/y.list", "b/chain", "b/self", "b/toA", "out", "out/e.list",
            "up", "y", "z" }));
}

} // namespace
