/*
 * Prints the detected code page name of each file. A file that cannot be read is reported on
 * io.err and skipped, the others are still handled, and the exit code becomes 1.
 */
#include "commands.h"

#include "decode.h"
#include "document_io.h"

namespace qvr::cli {

// One file: its code page name alone, for scripts; several: "file<TAB>name" per line.
int runDetect(const QStringList& args, const Io& io)
{
    if (args.isEmpty()) {
        print(io.err, QStringLiteral("Использование: qvr detect ФАЙЛ…\n"));
        return 2;
    }
    const decode engine;
    int status = 0;
    for (const QString& file : args) {
        QByteArray bytes;
        QString error;
        if (!scribe::readFileBytes(file, bytes, error)) {
            print(io.err, QStringLiteral("qvr detect: %1\n").arg(error));
            status = 1;
            continue;
        }
        const int page = scribe::decodeOpened(bytes, true, engine).codePage;
        const QString name = codePageName(page);
        print(io.out, args.size() == 1 ? name + u'\n' : file + u'\t' + name + u'\n');
    }
    // A failed flush gives 1 even when each file was read.
    return flushOutput(io, "detect") ? status : 1;
}

} // namespace qvr::cli
