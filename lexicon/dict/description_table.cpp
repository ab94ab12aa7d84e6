#include "description_table.h"

#include "QVR_StringList.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <cstring>
#include <vector>

namespace qvr::dict {

namespace {

    constexpr qsizetype kChunk = 8 << 20;

    // Interns whole lines and single fields, both keyed by their raw bytes.
    class Interner {
    public:
        Interner(int maxFields, FieldTable& table)
            : m_maxFields(maxFields)
            , m_table(table)
        {
        }

        void addLine(const char* data, qsizetype size)
        {
            m_table.start.append(int(m_table.fields.size()));
            const QByteArray probe = QByteArray::fromRawData(data, size);
            auto it = m_lines.constFind(probe);
            int id;
            if (it != m_lines.cend()) {
                id = it.value();
            } else {
                id = int(m_lineFields.size());
                m_lineFields.push_back(split(data, size));
                m_lines.insert(QByteArray(data, size), id);
            }
            const QStringList& fields = m_lineFields[size_t(id)];
            m_table.count.append(int(fields.size()));
            m_table.fields.append(fields);
        }

    private:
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
        QHash<QByteArray, int> m_lines;
        std::vector<QStringList> m_lineFields;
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

} // namespace

bool readFieldTable(const QString& path, int maxFields, FieldTable& table)
{
    table = FieldTable();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    QByteArray buffer;
    buffer.reserve(kChunk + 4096);
    buffer = file.read(kChunk);
    if (file.error() != QFileDevice::NoError)
        return false;
    if (detectByteOrderMark(buffer) != TextEncoding::Detect) {
        file.close();
        return readDecoded(path, maxFields, table);
    }

    Interner interner(maxFields, table);
    qsizetype carried = 0; // bytes of an unfinished line at the front of buffer
    bool atEnd = buffer.isEmpty();
    bool skipLf = false; // the previous chunk ended in CR: a leading LF belongs to it
    while (!atEnd || carried > 0) {
        const char* data = buffer.constData();
        const qsizetype size = buffer.size();
        qsizetype from = 0;
        if (skipLf && size > 0 && data[0] == '\n')
            from = 1;
        skipLf = false;
        qsizetype lineStart = from;
        for (qsizetype i = from; i < size; ++i) {
            const char c = data[i];
            if (c != '\n' && c != '\r')
                continue;
            interner.addLine(data + lineStart, i - lineStart);
            if (c == '\r') {
                if (i + 1 < size) {
                    if (data[i + 1] == '\n')
                        ++i;
                } else {
                    skipLf = true;
                }
            }
            lineStart = i + 1;
        }
        carried = size - lineStart;
        if (atEnd) {
            // A last line without a line break still counts.
            if (carried > 0)
                interner.addLine(data + lineStart, carried);
            break;
        }
        QByteArray next = file.read(kChunk);
        if (file.error() != QFileDevice::NoError)
            return false;
        atEnd = next.isEmpty();
        buffer = buffer.right(carried) + next;
        if (atEnd && buffer.isEmpty())
            break;
    }
    return true;
}

} // namespace qvr::dict
