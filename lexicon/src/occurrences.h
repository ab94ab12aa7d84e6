#pragma once

// Every occurrence of a string in a text, overlapping ones included, in one pass over the text.

#include <QStringView>

#include <vector>

namespace qvr::detail {

// Calls f(position) for each 0-based position where sub occurs in text, in order, until f returns
// false. Restarting a search one unit after every match costs the length of sub per match, hours
// for a long periodic sub in a long text; the border table of sub avoids that.
template <typename F> void forEachOccurrence(QStringView text, QStringView sub, F&& f)
{
    const qsizetype m = sub.size();
    const qsizetype n = text.size();
    if (m == 0 || m > n)
        return;
    if (m == 1) {
        for (qsizetype p = text.indexOf(sub.front()); p >= 0; p = text.indexOf(sub.front(), p + 1)) {
            if (!f(p))
                return;
        }
        return;
    }
    // border[i]: length of the longest proper prefix of sub[0..i] that is also its suffix.
    std::vector<qsizetype> border(static_cast<size_t>(m), 0);
    for (qsizetype i = 1, k = 0; i < m; ++i) {
        while (k > 0 && sub[i] != sub[k])
            k = border[size_t(k - 1)];
        if (sub[i] == sub[k])
            ++k;
        border[size_t(i)] = k;
    }
    for (qsizetype i = 0, k = 0; i < n; ++i) {
        while (k > 0 && text[i] != sub[k])
            k = border[size_t(k - 1)];
        if (text[i] == sub[k])
            ++k;
        if (k == m) {
            if (!f(i - m + 1))
                return;
            k = border[size_t(k - 1)];
        }
    }
}

} // namespace qvr::detail
