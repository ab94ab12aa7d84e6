#pragma once

// Searching a text for a string in time linear in the text, also for a long, periodic string.
// QString::indexOf compares the whole string again at every alignment that ends on a letter of
// it: hours for a delimiter of a million letters in a text a little longer.

#include <QStringView>

#include <vector>

namespace qvr::detail {

class Occurrences {
public:
    explicit Occurrences(QStringView sub)
        : m_sub(sub)
    {
        if (m_sub.size() <= kShort)
            return;
        // m_border[i]: length of the longest proper prefix of sub[0..i] that is also its suffix.
        m_border.assign(static_cast<size_t>(m_sub.size()), 0);
        for (qsizetype i = 1, k = 0; i < m_sub.size(); ++i) {
            while (k > 0 && m_sub[i] != m_sub[k])
                k = m_border[size_t(k - 1)];
            if (m_sub[i] == m_sub[k])
                ++k;
            m_border[size_t(i)] = k;
        }
    }

    // The first occurrence at or after from, or -1. Cost: the units scanned from from to its end.
    qsizetype indexIn(QStringView text, qsizetype from) const
    {
        if (m_sub.size() <= kShort)
            return text.indexOf(m_sub, from);
        qsizetype found = -1;
        scan(text, from, [&](qsizetype p) {
            found = p;
            return false;
        });
        return found;
    }

    // Calls f(position) for every occurrence, overlapping ones included, in order, until f returns
    // false.
    template <typename F> void forEach(QStringView text, F&& f) const
    {
        if (m_sub.size() <= kShort) {
            for (qsizetype p = text.indexOf(m_sub); p >= 0; p = text.indexOf(m_sub, p + 1)) {
                if (!f(p))
                    return;
            }
            return;
        }
        scan(text, 0, f);
    }

private:
    // Up to this length the library's own search is quick enough in every case.
    static constexpr qsizetype kShort = 16;

    template <typename F> void scan(QStringView text, qsizetype from, F&& f) const
    {
        const qsizetype m = m_sub.size();
        for (qsizetype i = from, k = 0; i < text.size(); ++i) {
            while (k > 0 && text[i] != m_sub[k])
                k = m_border[size_t(k - 1)];
            if (text[i] == m_sub[k])
                ++k;
            if (k == m) {
                if (!f(i - m + 1))
                    return;
                k = m_border[size_t(k - 1)];
            }
        }
    }

    QStringView m_sub;
    std::vector<qsizetype> m_border;
};

} // namespace qvr::detail
