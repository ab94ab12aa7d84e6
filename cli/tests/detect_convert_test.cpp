// qvr detect and qvr convert over the editor's golden files (scribe/tests/golden, made with iconv).

#include "commands.h"
#include "qt_printers.h"
#include "run_command.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Outcome = CommandOutcome;

Outcome run(
    int (*command)(const QStringList&, const qvr::cli::Io&), const QStringList& args, const QByteArray& input = {})
{
    return runCommand(command, args, input);
}

QString golden(const char* name)
{
    return QStringLiteral(LEXORAMA_SOURCE_DIR "/scribe/tests/golden/") + QLatin1String(name);
}

// The file is opened without text translation, so line breaks and byte order marks are compared
// exactly as stored. An unreadable file comes back as an empty array.
QByteArray goldenBytes(const char* name)
{
    QFile f(golden(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each name does double duty: it is the line detect must print for the file and the value handed
// to convert's --from and --to. The files must all hold the same text, because converting one of
// them is expected to reproduce another byte for byte.
const struct {
    const char* file;
    const char* name;
} pages[] = {
    { "text.cp1251.txt", "Windows-1251" },
    { "text.cp866.txt", "OEM 866" },
    { "text.mac.txt", "Macintosh" },
    { "text.iso88595.txt", "ISO 8859-5" },
    { "text.koi8r.txt", "KOI8-R" },
    { "text.utf16le.txt", "UCS-2 Little Endian" },
    { "text.utf16be.txt", "UCS-2 Big Endian" },
    { "text.utf8bom.txt", "UTF-8" },
    { "text.utf8.txt", "UTF-8 (без BOM)" },
};

} // namespace

// With a single file the output is the encoding name alone; the path and tab appear only when
// several files are given.
TEST(QvrDetect, NamesEveryEncodingAsTheStatusBarDoes)
{
    for (const auto& p : pages) {
        const Outcome r = run(qvr::cli::runDetect, { golden(p.file) });
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(r.out), QString::fromUtf8(p.name) + u'\n') << p.file;
    }
}

// The missing file stands between two readable ones, so the test shows that detect carries on
// after a failure: both other files get their line, the error names the missing path, and the exit
// code is 1. Having no arguments is a usage error instead, with code 2. Pure ASCII text is
// expected to be reported as Windows-1251.
TEST(QvrDetect, SeveralFilesGiveOneLineEachAndAMissingOneFails)
{
    QTemporaryDir dir;
    const QString ascii = dir.filePath(QStringLiteral("ascii.txt"));
    QFile f(ascii);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("plain text\n");
    // Closing flushes the text to disk before detect opens the file by its path.
    f.close();
    const QString missing = dir.filePath(QStringLiteral("нет.txt"));
    const Outcome r = run(qvr::cli::runDetect, { golden("text.koi8r.txt"), missing, ascii });
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(QString::fromUtf8(r.out),
        golden("text.koi8r.txt") + QStringLiteral("\tKOI8-R\n") + ascii + QStringLiteral("\tWindows-1251\n"));
    EXPECT_TRUE(r.err.contains(missing)) << r.err.toStdString();

    EXPECT_EQ(run(qvr::cli::runDetect, {}).code, 2);
}

// On Linux /dev/full opens normally but fails writes with "no space left". Output this short can
// sit in the stdio buffer, so the failure may surface only on a flush; a command that checked
// nothing but its print calls could still return 0. Both commands must return 1 and say on the
// error stream that writing failed.
TEST(QvrDetectAndConvert, AFullDiskIsAnErrorNotSuccess)
{
    const struct {
        int (*command)(const QStringList&, const qvr::cli::Io&);
        QStringList args;
    } cases[] = {
        { qvr::cli::runDetect, { golden("text.koi8r.txt") } },
        { qvr::cli::runConvert, { QStringLiteral("--to"), QStringLiteral("KOI8-R") } },
    };
    for (const auto& c : cases) {
        std::FILE* in = std::tmpfile();
        std::fputs("plain text\n", in);
        std::rewind(in);
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(c.command(c.args, { in, full, err }), 1) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(QString::fromUtf8(readBack(err)).contains(QStringLiteral("не удалось записать")));
        std::fclose(in);
        std::fclose(full);
        std::fclose(err);
    }
}

// Nine sources times nine targets make 81 conversions, the pairs with equal ends included, and
// nine more runs leave out --from. Comparing raw bytes means that a byte order mark counts as part
// of the result.
TEST(QvrConvert, BetweenAllNineEncodings)
{
    for (const auto& from : pages) {
        for (const auto& to : pages) {
            const Outcome r = run(qvr::cli::runConvert,
                { QStringLiteral("--from"), QString::fromUtf8(from.name), QStringLiteral("--to"),
                    QString::fromUtf8(to.name) },
                goldenBytes(from.file));
            ASSERT_EQ(r.code, 0) << r.err.toStdString();
            EXPECT_EQ(r.out, goldenBytes(to.file)) << from.file << " -> " << to.file;
        }
        // Without --from the encoding is found as the editor finds it.
        const Outcome detected
            = run(qvr::cli::runConvert, { QStringLiteral("--to"), QStringLiteral("koi8r") }, goldenBytes(from.file));
        EXPECT_EQ(detected.out, goldenBytes("text.koi8r.txt")) << from.file;
    }
}

// Every spelling is tried on the same KOI8-R input without --from, so these runs rely on detection
// too. The bad argument lists are, in order: nothing at all, an unknown target, --from without
// --to, "auto" as a target, --to without its value, and a stray file name. Each must give code 2
// and a message, and leave standard output empty even though there is input to convert.
TEST(QvrConvert, EverydaySpellingsAndBadArguments)
{
    const QByteArray koi = goldenBytes("text.koi8r.txt");
    const struct {
        const char* to;
        const char* file;
    } spellings[]
        = { { "cp866", "text.cp866.txt" }, { "utf-16le", "text.utf16le.txt" }, { "UCS-2BE", "text.utf16be.txt" },
              { "utf8-nobom", "text.utf8.txt" }, { "x-mac-cyrillic", "text.mac.txt" }, { "1251", "text.cp1251.txt" } };
    for (const auto& s : spellings)
        EXPECT_EQ(run(qvr::cli::runConvert, { QStringLiteral("--to"), QString::fromUtf8(s.to) }, koi).out,
            goldenBytes(s.file))
            << s.to;

    for (const QStringList& bad : { QStringList {}, QStringList { QStringLiteral("--to"), QStringLiteral("latin9") },
             QStringList { QStringLiteral("--from"), QStringLiteral("koi8-r") },
             QStringList { QStringLiteral("--to"), QStringLiteral("auto") }, QStringList { QStringLiteral("--to") },
             QStringList { QStringLiteral("file.txt") } }) {
        const Outcome r = run(qvr::cli::runConvert, bad, koi);
        EXPECT_EQ(r.code, 2) << bad.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
}

// Unlike the tests above, this goes through main and the operating system's argument passing,
// including an encoding name with a space and Cyrillic letters.
TEST(QvrConvert, ThroughTheRealProgram)
{
    QProcess p;
    p.start(QStringLiteral(QVR_EXECUTABLE),
        { QStringLiteral("convert"), QStringLiteral("--from"), QStringLiteral("KOI8-R"), QStringLiteral("--to"),
            QStringLiteral("UTF-8 (без BOM)") });
    p.write(goldenBytes("text.koi8r.txt"));
    // Closing the channel gives the child its end of input; without it a program that reads
    // standard input to the end would wait until the timeout.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), goldenBytes("text.utf8.txt"));

    QProcess d;
    d.start(QStringLiteral(QVR_EXECUTABLE), { QStringLiteral("detect"), golden("text.cp866.txt") });
    ASSERT_TRUE(d.waitForFinished(30000));
    EXPECT_EQ(d.readAllStandardOutput(), QByteArray("OEM 866\n"));
}
