#include "description_table.h"

#include "QVR_StringList.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <vector>

namespace qvr::dict {

namespace {

    constexpr qsizetype kChunk = 8 << 20;

    // A quick 64-bit hash over 8-byte words; equal keys are still confirmed byte by byte.
    quint64 hashBytes(const char* p, size_t n)
    {
        quint64 h = 0x9E3779B97F4A7C15ull ^ n;
        while (n >= 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
            p += 8;
            n -= 8;
        }
        quint64 w = 0;
        std::memcpy(&w, p, n);
        h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
        return h ^ (h >> 32);
    }

    // Interns whole lines and single fields, both keyed by their raw bytes.
    class Interner {
    public:
        Interner(int maxFields, FieldTable& table, const QList<int>* groups)
            : m_maxFields(maxFields)
            , m_table(table)
            , m_groups(groups)
        {
        }

        void addLine(const char* data, qsizetype size)
        {
            const qsizetype lineNumber = m_table.start.size();
            m_table.start.append(int(m_table.fields.size()));
            // Lines of one group (entries of one paradigm) nearly always repeat the group's last
            // line: one comparison then saves hashing the whole line.
            int* groupLast = nullptr;
            if (m_groups && lineNumber < m_groups->size()) {
                const int group = m_groups->at(lineNumber);
                if (group >= 0 && group < 1 << 20) {
                    if (size_t(group) >= m_lastOfGroup.size())
                        m_lastOfGroup.resize(size_t(group) + 1, -1);
                    groupLast = &m_lastOfGroup[size_t(group)];
                }
            }
            int id = -1;
            if (groupLast && *groupLast >= 0 && same(m_lineFields[size_t(*groupLast)], data, size))
                id = *groupLast;
            if (id < 0)
                id = intern(data, size);
            if (groupLast)
                *groupLast = id;
            const QStringList& fields = m_lineFields[size_t(id)].fields;
            m_table.count.append(int(fields.size()));
            m_table.fields.append(fields);
        }

    private:
        struct Line {
            QByteArray bytes;
            QStringList fields;
        };

        static bool same(const Line& line, const char* data, qsizetype size)
        {
            return line.bytes.size() == size && std::memcmp(line.bytes.constData(), data, size_t(size)) == 0;
        }

        int intern(const char* data, qsizetype size)
        {
            std::vector<int>& bucket = m_lines[hashBytes(data, size_t(size))];
            for (int id : bucket) {
                if (same(m_lineFields[size_t(id)], data, size))
                    return id;
            }
            const int id = int(m_lineFields.size());
            bucket.push_back(id);
            m_lineFields.push_back(Line { QByteArray(data, size), split(data, size) });
            return id;
        }

        QStringList split(const char* data, qsizetype size)
        {
            QStringList out;
            qsizetype from = 0;
            while (true) {
                const void* tab = from < size ? std::memchr(data + from, '\t', size_t(size - from)) : nullptr;
                const qsizetype to = tab ? static_cast<const char*>(tab) - data : size;
                out.append(field(data + from, to - from));
                if (!tab || out.size() == m_maxFields)
                    break;
                from = to + 1;
            }
            return out;
        }

        QString field(const char* data, qsizetype size)
        {
            const QByteArray probe = QByteArray::fromRawData(data, size);
            auto it = m_fields.constFind(probe);
            if (it != m_fields.cend())
                return it.value();
            QString text = decodeWindows1251(QByteArrayView(data, size));
            m_fields.insert(QByteArray(data, size), text);
            return text;
        }

        int m_maxFields;
        FieldTable& m_table;
        const QList<int>* m_groups;
        std::vector<int> m_lastOfGroup;
        std::unordered_map<quint64, std::vector<int>> m_lines;
        std::deque<Line> m_lineFields;
        QHash<QByteArray, QString> m_fields;
    };

    // A file with a byte-order mark is rare and small: decode it whole and split the text.
    bool readDecoded(const QString& path, int maxFields, FieldTable& table)
    {
        QStringList lines;
        if (!loadStringList(lines, path, TextEncoding::Detect))
            return false;
        QHash<QString, QString> shared;
        for (const QString& line : std::as_const(lines)) {
            table.start.append(int(table.fields.size()));
            int n = 0;
            for (QStringView piece : QStringView(line).split(QLatin1Char('\t'))) {
                const QString text = piece.toString();
                auto it = shared.constFind(text);
                table.fields.append(it != shared.cend() ? it.value() : *shared.insert(text, text));
                if (++n == maxFields)
                    break;
            }
            table.count.append(n);
        }
        return true;
    }

    // Finds the next CR or LF of a block. Each kind's next position is remembered until passed,
    // so a file with only one kind of line break is still scanned once, not once per line.
    class BreakScanner {
    public:
        BreakScanner(const char* begin, const char* end)
            : m_begin(begin)
            , m_size(end - begin)
        {
        }
        // Offset of the first CR or LF at or after from, or the block size.
        qsizetype next(qsizetype from)
        {
            if (m_cr != m_size && m_cr < from)
                m_cr = find(from, '\r');
            if (m_lf != m_size && m_lf < from)
                m_lf = find(from, '\n');
            return std::min(m_cr, m_lf);
        }

    private:
        qsizetype find(qsizetype from, char c) const
        {
            const void* hit = std::memchr(m_begin + from, c, size_t(m_size - from));
            return hit ? static_cast<const char*>(hit) - m_begin : m_size;
        }
        const char* m_begin;
        qsizetype m_size;
        qsizetype m_cr = -1; // -1: not looked for yet
        qsizetype m_lf = -1;
    };

} // namespace

bool readFieldTable(const QString& path, int maxFields, FieldTable& table, const QList<int>* groups)
{
    table = FieldTable();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    // One block buffer; the unfinished line at its end moves to the front before the next read.
    std::vector<char> buffer(static_cast<size_t>(kChunk));
    qsizetype filled = file.read(buffer.data(), kChunk);
    if (filled < 0)
        return false;
    if (detectByteOrderMark(QByteArrayView(buffer.data(), filled)) != TextEncoding::Detect) {
        file.close();
        return readDecoded(path, maxFields, table);
    }

    Interner interner(maxFields, table, groups);
    bool skipLf = false; // the previous block ended in CR: a leading LF belongs to it
    while (filled > 0) {
        const char* data = buffer.data();
        const char* end = data + filled;
        const char* p = data;
        if (skipLf && *p == '\n')
            ++p;
        skipLf = false;
        const bool last = file.atEnd();
        const char* lineStart = p;
        BreakScanner scanner(data, end);
        while (p < end) {
            const char* brk = data + scanner.next(p - data);
            if (brk == end)
                break;
            interner.addLine(lineStart, brk - lineStart);
            p = brk + 1;
            if (*brk == '\r') {
                if (p < end) {
                    if (*p == '\n')
                        ++p;
                } else {
                    skipLf = true;
                }
            }
            lineStart = p;
        }
        const qsizetype carried = end - lineStart;
        if (last) {
            // A last line without a line break still counts.
            if (carried > 0)
                interner.addLine(lineStart, carried);
            break;
        }
        if (carried == qsizetype(buffer.size())) {
            // A single line longer than the block: grow the buffer.
            buffer.resize(buffer.size() * 2);
        } else if (carried > 0) {
            std::memmove(buffer.data(), lineStart, size_t(carried));
        }
        const qsizetype room = qsizetype(buffer.size()) - carried;
        const qsizetype got = file.read(buffer.data() + carried, room);
        if (got < 0)
            return false;
        if (got == 0) {
            if (carried > 0)
                interner.addLine(buffer.data(), carried);
            break;
        }
        filled = carried + got;
    }
    return true;
}

} // namespace qvr::dict
