/*
 * Reads one token per line and writes it back with its initial form after a tab. runLemmatize()
 * loads the morphology, builds the guessers unless they are turned off, and then works in blocks:
 * it reads, cuts after the last line break, lets lemmatizeLines() answer from the cache or the
 * Lemmatizer, and writes. Counters filled on the way feed the --stats report, which goes to io.err
 * and so stays out of the answers. Wrong arguments return 2; a failed load, read or write returns
 * 1.
 */
#include "commands.h"
#include "guessers.h"
#include "lemmatizer.h"

#include "QVR_Word_Info.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QString>

#include <cstdio>
#include <vector>

namespace qvr::cli {

namespace {

    bool hasRussianLetter(QStringView token)
    {
        // One letter is enough, so a mixed token counts as Russian. U+0410 to U+044F covers А to
        // я; Ё (U+0401) and ё (U+0451) lie outside it and are tested apart.
        for (QChar c : token) {
            const char16_t u = c.unicode();
            if ((u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451)
                return true;
        }
        return false;
    }

} // namespace

int runLemmatize(const QStringList& args, const Io& io)
{
    QString dataDirectory = defaultDataDirectory();
    bool stats = false;
    bool guess = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--data") && i + 1 < args.size()) {
            dataDirectory = args[++i];
        } else if (args[i] == QLatin1String("--stats")) {
            stats = true;
        } else if (args[i] == QLatin1String("--guess")) {
            guess = true; // the default; still accepted
        } else if (args[i] == QLatin1String("--no-guess")) {
            guess = false;
        } else {
            print(io.err, QStringLiteral("qvr lemmatize: непонятный аргумент «%1»\n").arg(args[i]));
            return 2;
        }
    }

    QElapsedTimer timer;
    timer.start();
    QVR_Word_Info morphology;
    const int loaded = morphology.Load(dataDirectory);
    if (loaded != 0) {
        print(io.err,
            QStringLiteral("qvr lemmatize: морфологический словарь в «%1» не загружен (код %2)\n")
                .arg(dataDirectory)
                .arg(loaded));
        return 1;
    }
    const qint64 loadMs = timer.elapsed();
    timer.restart();
    Guessers guessers;
    if (guess)
        guessers.build(morphology, dataDirectory);
    const qint64 indexMs = timer.elapsed();
    // The guessers are built before their addresses are passed on. With --no-guess the Lemmatizer
    // gets null pointers instead.
    const Lemmatizer lemmatizer(morphology, guess ? &guessers.every : nullptr, guess ? &guessers.names : nullptr);

    // Prose repeats its words: each distinct token is analysed once. The cache stops growing at
    // a bound (and skips very long tokens) so that an endless stream of new tokens costs no more
    // memory than a fixed amount.
    struct Answer {
        // The source and the Russian flag are kept beside the form, so a repeated token adds to
        // the statistics without a new analysis.
        QString form;
        Lemmatizer::Source source;
        bool russian;
    };
    constexpr qsizetype kMaxCached = 1 << 20;
    constexpr qsizetype kLongestCached = 64;
    QHash<QString, Answer> cache;
    // Holds the answer for a token that is not cached; the next cache miss overwrites it.
    Answer uncached;
    qint64 tokens = 0, russian = 0, russianKnown = 0;
    // Indexed by the numeric value of Lemmatizer::Source, so those values must stay within 0 to 3.
    qint64 bySource[4] = { 0, 0, 0, 0 };
    qint64 workNs = 0;
    QString result;
    // Complete lines of text (each ended by LF, the last one perhaps not) into result.
    const auto lemmatizeLines = [&](const QString& text) {
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            if (end < 0)
                end = text.size();
            qsizetype stop = end;
            // Drops the CR of a CR LF pair. For "дом\r\nстол" the first line has end 4 and stop 3,
            // giving "дом"; the next starts at 5 and, with no LF left, runs to the end of the
            // text. An empty line is still a token and gets its own output line.
            if (stop > start && text.at(stop - 1) == QLatin1Char('\r'))
                --stop;
            const QString token = text.mid(start, stop - start);
            ++tokens;
            result += token;
            result += QLatin1Char('\t');
            const Answer* answer = nullptr;
            const auto cached = cache.constFind(token);
            if (cached != cache.constEnd()) {
                answer = &*cached;
            } else {
                uncached.source = lemmatizer.initialForm(token, uncached.form);
                uncached.russian = hasRussianLetter(token);
                const bool keep = cache.size() < kMaxCached && token.size() <= kLongestCached;
                // The pointer into the cache is used up before the next insert, which may move the
                // entries.
                answer = keep ? &*cache.insert(token, uncached) : &uncached;
            }
            result += answer->form;
            result += QLatin1Char('\n');
            if (answer->russian) {
                ++russian;
                russianKnown += answer->source != Lemmatizer::Source::None ? 1 : 0;
                // Tokens without an answer are counted too, under None, so the four numbers add up
                // to `russian`.
                ++bySource[int(answer->source)];
            }
            start = end + 1;
        }
    };

    // The input is read and answered a block at a time, so a corpus of any size needs memory
    // for one block, not for the whole of it. A block ends after its last line break: a line,
    // and with it every UTF-8 sequence, is never split.
    constexpr size_t kBlock = 1 << 20;
    std::vector<char> block(kBlock);
    QByteArray pending;
    bool ended = false;
    while (!ended) {
        const size_t n = std::fread(block.data(), 1, kBlock, io.in);
        // fread() returns less than asked only at the end or on an error. An input of exactly 1
        // MiB therefore takes a second read, which returns 0 and ends the loop.
        ended = n < kBlock;
        pending.append(block.data(), static_cast<qsizetype>(n));
        // With no line break yet, lastIndexOf() gives -1 and the cut is 0, so the block waits in
        // `pending` for the next one. At the end everything left is taken, even a last line
        // without LF.
        const qsizetype cut = ended ? pending.size() : pending.lastIndexOf('\n') + 1;
        if (cut <= 0)
            continue;
        // Only decoding, analysis and encoding are timed; reading and writing stay out of the
        // words per second.
        timer.restart();
        result.clear();
        lemmatizeLines(QString::fromUtf8(pending.constData(), cut));
        const QByteArray output = result.toUtf8();
        workNs += timer.nsecsElapsed();
        // Keeps the unfinished line for the next block: from "a\nbc" the cut at 2 leaves "bc".
        pending.remove(0, cut);
        if (!writeOutput(io, "lemmatize", output))
            return 1;
    }
    // A read error also ends the loop with a short block, so it can be told from a normal end only
    // here, after the answers so far were written.
    if (!inputWasRead(io, "lemmatize") || !flushOutput(io, "lemmatize"))
        return 1;

    if (stats) {
        // Nanoseconds to seconds; the report below shows 0 instead of dividing when no time or no
        // Russian token was counted.
        const double seconds = static_cast<double>(workNs) / 1e9;
        print(io.err,
            QStringLiteral("загрузка: %1 мс; слов: %2; с русскими буквами: %3, из них найдено: %4 (%5 %); "
                           "скорость: %6 слов/с\n")
                .arg(loadMs)
                .arg(tokens)
                .arg(russian)
                .arg(russianKnown)
                .arg(
                    russian ? 100.0 * static_cast<double>(russianKnown) / static_cast<double>(russian) : 0.0, 0, 'f', 2)
                .arg(seconds > 0 ? static_cast<double>(tokens) / seconds : 0.0, 0, 'f', 0));
        print(io.err,
            QStringLiteral("из словаря: %1; по частям слов через дефис: %2; предсказано по окончанию: %3")
                    .arg(bySource[int(Lemmatizer::Source::Dictionary)])
                    .arg(bySource[int(Lemmatizer::Source::Compound)])
                    .arg(bySource[int(Lemmatizer::Source::Guess)])
                + (guess ? QStringLiteral(" (индекс окончаний: %1 мс)\n").arg(indexMs) : QStringLiteral("\n")));
    }
    return 0;
}

} // namespace qvr::cli
