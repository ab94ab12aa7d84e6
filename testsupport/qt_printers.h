#pragma once

// Readable GoogleTest failure output for Qt value types.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            *os << ", ";
        PrintTo(list[i], os);
    }
    *os << '}';
}

// Test tables keep their texts as UTF-8 literals; this turns one into a QString.
inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

inline QStringList UL(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out.append(QString::fromUtf8(s));
    return out;
}
