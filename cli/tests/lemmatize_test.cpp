// qvr lemmatize over the small sample morphology of data/.

#include "commands.h"
#include "qt_printers.h"
#include "run_command.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Holds the same three results as CommandOutcome, but with standard output decoded from UTF-8, so
// that tests can compare it with Russian string literals.
struct Outcome {
    int code;
    QString out;
    QString err;
};

Outcome lemmatize(const QByteArray& input, const QStringList& args)
{
    const CommandOutcome r = runCommand(qvr::cli::runLemmatize, args, input);
    return { r.code, QString::fromUtf8(r.out), r.err };
}

const QString kSampleData = QStringLiteral(LEXORAMA_SOURCE_DIR "/data");

// The six input lines cover the edge cases: "ГАЗЕТ" loses its carriage return, "xyz" has no form
// but keeps its tab, the empty line becomes a lone tab, and "диваны" gets the line break it
// lacked. Output therefore stays aligned with the input line by line.
TEST(Lemmatize, EveryInputLineGivesOneOutputLineWithTheInitialFormInTheTokensCase)
{
    const Outcome r = lemmatize(
        QStringLiteral("газеты\nГазетой\nГАЗЕТ\r\nxyz\n\nдиваны").toUtf8(), { QStringLiteral("--data"), kSampleData });
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("газеты\tгазета\nГазетой\tГазета\nГАЗЕТ\tГАЗЕТА\nxyz\t\n\t\nдиваны\tдиван\n"));
}

// All four tokens count as words, but only "газеты" and "кваквак" have Russian letters. The first
// is found and the second is not, even with guessing on by default, hence 1 of 2, or 50 %.
TEST(Lemmatize, StatsCountOnlyTokensWithRussianLetters)
{
    const Outcome r = lemmatize(QStringLiteral("газеты\nxyz\n12\nкваквак\n").toUtf8(),
        { QStringLiteral("--data"), kSampleData, QStringLiteral("--stats") });
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("слов: 4; с русскими буквами: 2, из них найдено: 1 (50.00 %)")))
        << r.err.toStdString();
}

// Two of the tokens are solved by their hyphenated parts and "ракетой" only by its ending. "xyz"
// is left out of the percentage, so guessing gives 3 of 3. With --no-guess "ракетой" gets an empty
// form while the compounds still work, and the dictionary count is 0 because none of these tokens
// is in the sample as written.
TEST(Lemmatize, GuessesByDefaultAndDictionaryOnlyOnRequest)
{
    const QByteArray input = QStringLiteral("интернет-газеты\nракетой\nгазеты-то\nxyz\n").toUtf8();
    // --guess is what happens anyway; it stays accepted.
    for (const QStringList& options : { QStringList {}, QStringList { QStringLiteral("--guess") } }) {
        const Outcome guessed = lemmatize(
            input, options + QStringList { QStringLiteral("--data"), kSampleData, QStringLiteral("--stats") });
        ASSERT_EQ(guessed.code, 0) << guessed.err.toStdString();
        EXPECT_EQ(guessed.out,
            QStringLiteral("интернет-газеты\tинтернет-газета\nракетой\tракета\nгазеты-то\tгазета-то\nxyz\t\n"));
        EXPECT_TRUE(guessed.err.contains(QStringLiteral("из них найдено: 3 (100.00 %)"))) << guessed.err.toStdString();
        EXPECT_TRUE(guessed.err.contains(QStringLiteral("предсказано по окончанию: 1 (индекс окончаний:")))
            << guessed.err.toStdString();
    }

    const Outcome plain = lemmatize(
        input, { QStringLiteral("--no-guess"), QStringLiteral("--data"), kSampleData, QStringLiteral("--stats") });
    ASSERT_EQ(plain.code, 0) << plain.err.toStdString();
    EXPECT_EQ(plain.out, QStringLiteral("интернет-газеты\tинтернет-газета\nракетой\t\nгазеты-то\tгазета-то\nxyz\t\n"));
    EXPECT_TRUE(plain.err.contains(
        QStringLiteral("из словаря: 0; по частям слов через дефис: 2; предсказано по окончанию: 0\n")))
        << plain.err.toStdString();
}

// The input is about 3.9 MB, so it spans several read blocks, and any line cut at a block's end
// must be joined again before it is looked up.
TEST(Lemmatize, InputLargerThanOneReadBlockIsAnsweredLineByLine)
{
    // 11-byte lines: the 1 MiB read blocks end inside a line and inside a two-byte letter.
    QByteArray input;
    const QByteArray line = QStringLiteral("газеты\n").toUtf8();
    constexpr int kLines = 300'000;
    // Every thousandth line, 300 in all, differs in case, ending and line break, so a lost or
    // doubled line shifts the pattern and fails the comparison below.
    for (int i = 0; i < kLines; ++i)
        input += i % 1000 == 999 ? QStringLiteral("ГАЗЕТОЙ\r\n").toUtf8() : line;
    input += QStringLiteral("диваны").toUtf8(); // the last line without its break
    const Outcome r = lemmatize(input, { QStringLiteral("--data"), kSampleData, QStringLiteral("--stats") });
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    // Splitting gives the 300,000 lines, the one for "диваны", and an empty piece after the final
    // break.
    ASSERT_EQ(lines.size(), kLines + 2); // and nothing after the last break
    for (int i = 0; i < kLines; ++i) {
        const QString expected = i % 1000 == 999 ? QStringLiteral("ГАЗЕТОЙ\tГАЗЕТА") : QStringLiteral("газеты\tгазета");
        ASSERT_EQ(lines[i], expected) << i;
    }
    EXPECT_EQ(lines[kLines], QStringLiteral("диваны\tдиван"));
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_TRUE(r.err.contains(QStringLiteral("слов: 300001;"))) << r.err.toStdString();
}

// Writes to /dev/full fail, possibly not before the buffered output is flushed, so the command has
// to notice a late error as well and return 1.
TEST(Lemmatize, AFullDiskIsAnErrorNotSuccess)
{
    std::FILE* in = std::tmpfile();
    const QByteArray input = QStringLiteral("газеты\nдиваны\n").toUtf8();
    std::fwrite(input.constData(), 1, size_t(input.size()), in);
    std::rewind(in);
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    const int code = qvr::cli::runLemmatize({ QStringLiteral("--data"), kSampleData }, { in, full, err });
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(QString::fromUtf8(readBack(err)).contains(QStringLiteral("не удалось записать"))) << code;
    std::fclose(in);
    std::fclose(full);
    std::fclose(err);
}

// The directory is created but left without dictionary files, so what fails is loading the
// morphology, not finding the path. That is a run-time error with code 1, unlike the usage error
// below.
TEST(Lemmatize, MissingDictionaryIsAClearErrorAndWritesNothing)
{
    const QString empty = QDir::tempPath() + QStringLiteral("/qvr-no-data-here");
    QDir().mkpath(empty);
    const Outcome r = lemmatize("газеты\n", { QStringLiteral("--data"), empty });
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains(QStringLiteral("морфологический словарь"))) << r.err.toStdString();
}

// The message must quote the offending argument, and the code is 2, as for other usage errors.
TEST(Lemmatize, UnknownArgumentIsRejected)
{
    const Outcome r = lemmatize("", { QStringLiteral("--fast") });
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--fast"))) << r.err.toStdString();
}

} // namespace
