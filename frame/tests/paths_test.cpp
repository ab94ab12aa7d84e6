/*
 * Checks the pure text helpers: splitting a path into name and extension, locating the data
 * directory, and building the line a second instance forwards to the first. Most inputs and
 * expected results are fixed text, so the checks need no files. One test goes through the dynamic
 * symbol table instead of a normal call, as a separately built library would.
 */
#include "frame/Paths.h"
#include "frame/ProgramFrame.h"
#include "qt_printers.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// One path with the three results expected for it. The texts are UTF-8, and an extension includes
// its dot.
struct NameCase {
    const char* input;
    const char* fileName;
    const char* withoutExtension;
    const char* extension;
};

// The name starts behind the last slash or backslash, and the last dot starts the extension:
// "archive.tar.gz" gives "archive.tar" and ".gz". Without a dot both the extension and the text
// without extension are empty, so "file" gives "" rather than "file".
const NameCase nameCases[] = {
    { "C:\\dir\\file.txt", "file.txt", "C:\\dir\\file", ".txt" },
    { "dir/sub/file", "file", "", "" },
    { "file", "file", "", "" },
    { "C:\\dir\\", "", "", "" },
    { "/home/user/", "", "", "" },
    { "", "", "", "" },
    { "archive.tar.gz", "archive.tar.gz", "archive.tar", ".gz" },
    { "README", "README", "", "" },
    // The dot is searched in the whole text, so a directory's dot counts.
    { "my.dir/README", "README", "my", ".dir/README" },
    { "mixed\\sep/ар.хив", "ар.хив", "mixed\\sep/ар", ".хив" },
    { ".hidden", ".hidden", "", ".hidden" },
};

} // namespace

TEST(FileNameHelpers, TableOfPaths)
{
    for (const NameCase& c : nameCases) {
        const QString input = QString::fromUtf8(c.input);
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Frame::get_file_name(input), QString::fromUtf8(c.fileName));
        EXPECT_EQ(Frame::FileNameWithoutExtension(input), QString::fromUtf8(c.withoutExtension));
        EXPECT_EQ(Frame::FileExtension(input), QString::fromUtf8(c.extension));
    }
}

// The missing slash at the end is a rule that DataPath builds on, as it puts its own slash between
// directory and file name.
TEST(DataDirectory, IsTheExecutablesDirectoryWithoutTrailingSeparator)
{
    const QString dir = Frame::DataDirectory();
    EXPECT_EQ(dir, QCoreApplication::applicationDirPath());
    EXPECT_FALSE(dir.endsWith(QLatin1Char('/')));
    EXPECT_EQ(Frame::DataPath(QStringLiteral("web.ini")), dir + QStringLiteral("/web.ini"));
    // On this platform the stem is already the whole file name; no suffix is added.
    EXPECT_EQ(Frame::ExecutableFileName(QStringLiteral("QVR_Lookup")), QStringLiteral("QVR_Lookup"));
}

// This test binary is built the way a program without QVR_Lexicon is: it exports the C symbol.
TEST(ExportedGetFileName, ResolvesByNameWithTheProgramsSemantics)
{
    using Fn = QString (*)(const QString&);
    // RTLD_DEFAULT searches the global scope. A function of the program itself is found there only
    // if it is in the dynamic symbol table under its unmangled name.
    void* symbol = dlsym(RTLD_DEFAULT, "get_file_name");
    ASSERT_NE(symbol, nullptr);
    // A C symbol carries no parameter types, so the type written here has to match the definition
    // by hand; neither compiler nor linker would notice a difference.
    const auto fn = reinterpret_cast<Fn>(symbol);
    EXPECT_EQ(fn(QStringLiteral("C:\\dir\\file.txt")), QStringLiteral("file.txt"));
    EXPECT_EQ(fn(QStringLiteral("C:\\dir\\")), QString());
    EXPECT_EQ(fn(QStringLiteral("file")), QStringLiteral("file"));
}

// The rule depends on the program: joined arguments, a fixed word, or nothing at all. An empty
// optional means that there is nothing to forward, which is not the same as forwarding empty text.
TEST(ForwardedText, FollowsEachProgramsRule)
{
    using Frame::ForwardedText;
    using Frame::Program;
    const QString a = QStringLiteral("synonym");
    const QString b = QStringLiteral("белый,дом");

    // The substitute text differs from the expected one, so an absent result fails with a readable
    // message.
    EXPECT_EQ(ForwardedText(Program::Lookup, { a, b }).value_or(QStringLiteral("<none>")),
        QStringLiteral("synonym белый,дом"));
    // Lookup needs two arguments; one alone is not forwarded. Those after the second are ignored.
    EXPECT_FALSE(ForwardedText(Program::Lookup, { a }).has_value());
    EXPECT_EQ(ForwardedText(Program::Lookup, { a, b, QStringLiteral("ignored") }).value_or(QString()),
        QStringLiteral("synonym белый,дом"));
    // The joined text would have 300 + 1 + 300 = 601 units. The cut at 400 keeps the first word,
    // the space and 99 units of the second word.
    EXPECT_EQ(ForwardedText(Program::Lookup, { QString(300, QLatin1Char('x')), QString(300, QChar(0x0436)) })
                  .value_or(QString())
                  .size(),
        400);

    // Sieve takes all its arguments and puts a newline between them, so a path may contain spaces.
    EXPECT_EQ(
        ForwardedText(Program::Sieve, { QStringLiteral("/a b/1.txt"), QStringLiteral("/2.txt") }).value_or(QString()),
        QStringLiteral("/a b/1.txt\n/2.txt"));
    EXPECT_FALSE(ForwardedText(Program::Sieve, {}).has_value());
    // Sieve has its own limit of 490 units, against 400 for Lookup.
    EXPECT_EQ(ForwardedText(Program::Sieve, { QString(600, QLatin1Char('p')) }).value_or(QString()).size(), 490);

    // Gridfill's arguments have no influence: with or without them the text is "show".
    EXPECT_EQ(ForwardedText(Program::Gridfill, {}).value_or(QString()), QStringLiteral("show"));
    EXPECT_EQ(ForwardedText(Program::Gridfill, { a }).value_or(QString()), QStringLiteral("show"));
    EXPECT_FALSE(ForwardedText(Program::Scribe, { a, b }).has_value());
    EXPECT_FALSE(ForwardedText(Program::Hub, { a, b }).has_value());
}
