/*
 * Checks that several threads can look things up in one loaded QVR_Lexicon at the same time. A
 * helper folds a pass of look-ups into a list of strings; the test makes that list once on a
 * single thread, then has four threads rebuild it repeatedly and compare. Load and frequency.Set
 * change the aggregate, so both come before the first thread starts.
 */
#include "QVR_Dictionaries.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// One pass of look-ups over every kind of member, folded into strings so that threads can be
// compared with a single-threaded run.
QStringList lookUps(const QVR_Lexicon& lex, const QStringList& words)
{
    QStringList out;
    // The result buffers are local to the call, so threads share nothing but lex and the word
    // list.
    QString forms[100];
    int parts[100];
    QString descriptions[100];
    QString found[100];
    for (const QString& word : words) {
        // topicFilters compares keys as given against upper-case keywords, whereas the synonym and
        // antonym look-ups do their own folding.
        const QString upper = word.toUpper();
        int first = -1;
        int n = lex.wordInfo.Find(word, 2, forms, parts, descriptions, 100);
        for (int k = 0; k < n; ++k)
            out.append(forms[k] + QString::number(parts[k]) + descriptions[k]);
        n = lex.wordInfo.GetAllForms(word, 1, forms, parts, descriptions, 100);
        // The count and the last form stand for the whole result; the test on n also keeps a
        // result of 0 or -1 from indexing forms.
        out.append(QString::number(n) + (n > 0 ? forms[n - 1] : QString()));
        n = lex.pictures.Find(upper, 1, first);
        out.append(QString::number(n) + (n > 0 ? lex.pictures.Get(first) : QString()));
        n = lex.synonyms.Find(word, found, 100);
        out.append(QStringList(found, found + n).join(QLatin1Char(',')));
        n = lex.antonyms.Find(word, found, 100);
        out.append(QStringList(found, found + n).join(QLatin1Char(',')));
        n = lex.topicFilters.Find(upper, 0, first);
        out.append(QString::number(n) + QLatin1Char(':') + QString::number(n > 0 ? lex.topicFilters.Get(first) : -1));
        out.append(QString::number(lex.frequency.Find(word)));
    }
    const QString phrase[] = { S("ЧЕМПИОНАТ"), S("МИРА") };
    int first = -1;
    out.append(QString::number(lex.topicFilters.Find(phrase, 0, 2, first)));
    return out;
}

} // namespace

TEST(Concurrency, FourThreadsLookUpInOneAggregate)
{
    QVR_Lexicon lex;
    lex.Load(sampleDir());
    ASSERT_TRUE(lex.wordInfo.loaded);
    lex.frequency.Set(S("Книги на столе, книги под столом; кот читает книги."));
    const QStringList words = S("книги кошка лампой новой столовая котов читаешь дела большой дом белый ясный "
                                "матч лес кот слонами зебра мяч ДОМА быстро я")
                                  .split(QLatin1Char(' '));
    const QStringList expected = lookUps(lex, words);
    ASSERT_GT(expected.size(), words.size());

    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    // One slot per thread, written by that thread alone and read only after join, so no lock is
    // needed.
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                if (lookUps(lex, words) != expected)
                    ++mismatches[size_t(t)];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(mismatches[size_t(t)], 0) << "thread " << t;
    }
}
