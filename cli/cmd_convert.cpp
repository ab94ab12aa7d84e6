/*
 * Converts the input stream from one code page to another. runConvert() reads the options, turns
 * both names into numbers with codePageOf(), loads the whole input into memory and passes it to
 * scribe::convertBytes(). Wrong arguments return 2 before any input is read; a failed read or
 * write returns 1.
 */
#include "commands.h"

#include "decode.h"
#include "document_io.h"

#include <QByteArray>

#include <limits>

namespace qvr::cli {

namespace {

    // Neither 0 nor a negative number in general could mark a failed lookup: 0 is "auto" and
    // -65001 is UTF-8 without BOM.
    constexpr int Unknown = std::numeric_limits<int>::min();

    // The status bar's names, and a few everyday spellings of them; letter case, spaces,
    // hyphens and underscores do not matter.
    int codePageOf(const QString& name)
    {
        // "UTF-8 (без BOM)" becomes "utf8(безbom)". Keys in the table must be written in this
        // reduced form, or they can never match.
        QString key = name.toLower();
        key.remove(u' ');
        key.remove(u'-');
        key.remove(u'_');
        const struct {
            const char* key;
            int page;
        } names[] = {
            { "auto", 0 },
            { "windows1251", 1 },
            { "cp1251", 1 },
            { "1251", 1 },
            { "oem866", 2 },
            { "cp866", 2 },
            { "ibm866", 2 },
            { "866", 2 },
            { "macintosh", 3 },
            { "mac", 3 },
            { "xmaccyrillic", 3 },
            { "maccyrillic", 3 },
            { "iso88595", 4 },
            { "koi8r", 5 },
            { "ucs2littleendian", 1200 },
            { "ucs2le", 1200 },
            { "utf16le", 1200 },
            { "ucs2bigendian", 1201 },
            { "ucs2be", 1201 },
            { "utf16be", 1201 },
            { "utf8", 65001 },
            { "utf8bom", 65001 },
            { "utf8(безbom)", -65001 },
            { "utf8nobom", -65001 },
        };
        for (const auto& n : names)
            if (key == QString::fromUtf8(n.key))
                return n.page;
        return Unknown;
    }

    QByteArray readAll(std::FILE* f)
    {
        QByteArray data;
        char buffer[65536];
        size_t n;
        // fread() returns 0 both at the end and on an error; the caller tells them apart with
        // inputWasRead().
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            data.append(buffer, qsizetype(n));
        return data;
    }

} // namespace

int runConvert(const QStringList& args, const Io& io)
{
    QString from = QStringLiteral("auto");
    QString to;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // An option that comes last, with no value after it, falls through to the error branch.
        // When an option is repeated, the last value wins.
        if ((args[i] == QLatin1String("--from") || args[i] == QLatin1String("--to")) && i + 1 < args.size()) {
            (args[i] == QLatin1String("--from") ? from : to) = args[i + 1];
            ++i;
        } else {
            print(io.err, QStringLiteral("qvr convert: непонятный аргумент «%1»\n").arg(args[i]));
            return 2;
        }
    }
    const int source = codePageOf(from);
    const int target = codePageOf(to);
    // "auto" is accepted as a source only. A missing --to leaves an empty name, which is Unknown
    // and also ends here.
    if (source == Unknown || target == Unknown || target == 0) {
        print(io.err,
            QStringLiteral("Использование: qvr convert [--from КОДИРОВКА] --to КОДИРОВКА < вход > выход\n"
                           "Кодировки: Windows-1251, KOI8-R, OEM 866, ISO 8859-5, Macintosh, UTF-8, "
                           "\"UTF-8 (без BOM)\" (или utf8-nobom), UCS-2LE, UCS-2BE; --from auto определяет сама.\n"));
        return 2;
    }
    const QByteArray input = readAll(io.in);
    // Checked before converting, so that a partly read input produces no output.
    if (!inputWasRead(io, "convert"))
        return 1;
    const QByteArray output = scribe::convertBytes(input, source, target, decode());
    return writeOutput(io, "convert", output) && flushOutput(io, "convert") ? 0 : 1;
}

} // namespace qvr::cli
