// Held-out accuracy of the ending guesser over a data directory: prints, for each setting of the
// trust threshold, how many of the sampled forms got a guess and how many guesses were right.
//
//     qvr_guess_accuracy [КАТАЛОГ [ЧИСЛО_ФОРМ [ЗЕРНО]]]

#include "ending_guesser.h"
#include "proper_names.h"

#include "QVR_Word_Info.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString directory = args.size() > 1 ? args.at(1) : QCoreApplication::applicationDirPath();
    const int sample = args.size() > 2 ? args.at(2).toInt() : 5000;
    const auto seed = static_cast<std::uint32_t>(args.size() > 3 ? args.at(3).toUInt() : 2026u);

    QVR_Word_Info morphology;
    if (morphology.Load(directory) != 0) {
        std::fprintf(
            stderr, "qvr_guess_accuracy: морфологический словарь в «%s» не загружен\n", directory.toUtf8().constData());
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    qvr::cli::EndingGuesser full;
    full.build(morphology);
    std::printf("ending index: %zu suffixes, built in %lld ms\n", full.indexedSuffixes(),
        static_cast<long long>(timer.elapsed()));

    std::printf("min stems  min length  sampled  answered  agreeing  exact  agreeing/answered  agreeing/sampled\n");
    for (int minStems : { 1, 2, 3, 5, 10 }) {
        for (int minLength : { 3, 4, 5 }) {
            qvr::cli::EndingGuesser::Options options;
            options.minStems = minStems;
            options.minWordLength = minLength;
            const qvr::cli::HeldOutResult r = qvr::cli::evaluateHeldOut(morphology, sample, seed, options);
            const auto share = [](int a, int b) { return b ? 100.0 * a / b : 0.0; };
            std::printf("%9d  %10d  %7d  %8d  %8d  %5d  %16.2f%%  %15.2f%%\n", minStems, minLength, r.sampled,
                r.answered, r.agreeing, r.exact, share(r.agreeing, r.answered), share(r.agreeing, r.sampled));
        }
    }

    // Capitalised words the dictionary lacks are mostly names: how the index of proper names
    // alone does on them, against the index of every word, and what keeping words as they are
    // costs on forms of every case (prose names are mostly nominative; these samples are not).
    const std::vector<bool> names = qvr::cli::properNameEntries(morphology, directory);
    std::printf("\nproper-name forms only (min stems 3, min length 4)\n");
    std::printf("index        keep share  sampled  answered  agreeing  exact  agreeing/answered\n");
    for (bool namesIndex : { false, true }) {
        for (double keepShare : { 0.0, 0.25, 0.5 }) {
            if (!namesIndex && keepShare > 0)
                continue;
            qvr::cli::EndingGuesser::Options options;
            options.keepShare = keepShare;
            const qvr::cli::HeldOutResult r
                = qvr::cli::evaluateHeldOut(morphology, sample, seed, options, &names, namesIndex ? &names : nullptr);
            std::printf("%-11s  %10.2f  %7d  %8d  %8d  %5d  %16.2f%%\n", namesIndex ? "names" : "every word", keepShare,
                r.sampled, r.answered, r.agreeing, r.exact, r.answered ? 100.0 * r.agreeing / r.answered : 0.0);
        }
    }
    return 0;
}
