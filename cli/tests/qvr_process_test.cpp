// The qvr executable as a user runs it.

#include "qt_printers.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// code is the program's exit code, or -1 when it did not end normally.
struct Result {
    int code;
    QString out;
    QString err;
};

// Sends the input, closes the channel so that the child sees its end, and waits up to 30 seconds.
// QProcess's exit code means something only after a normal exit, so a crash is mapped to -1 and
// cannot match an expected code.
Result qvr(const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(QStringLiteral(QVR_EXECUTABLE), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
        QString::fromUtf8(p.readAllStandardError()) };
}

// The spaces around each name tie the match to the indented command list, not to a mention
// elsewhere in the text.
TEST(QvrProgram, HelpListsEverySubcommand)
{
    const Result r = qvr({ QStringLiteral("help") });
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("  help ")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("  lemmatize ")));
}

// Even though the code signals failure, the help is expected on standard output.
TEST(QvrProgram, WithoutArgumentsPrintsHelpAndFails)
{
    const Result r = qvr({});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.contains(QStringLiteral("lemmatize")));
}

TEST(QvrProgram, UnknownCommandIsAnErrorInRussian)
{
    const Result r = qvr({ QStringLiteral("frobnicate") });
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("неизвестная команда «frobnicate»"))) << r.err.toStdString();
}

TEST(QvrProgram, LemmatizeReadsStandardInput)
{
    const Result r
        = qvr({ QStringLiteral("lemmatize"), QStringLiteral("--data"), QStringLiteral(LEXORAMA_SOURCE_DIR "/data") },
            QStringLiteral("газетой\n").toUtf8());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("газетой\tгазета\n"));
}

} // namespace
