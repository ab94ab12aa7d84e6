/*
 * Prints the list of commands, or the usage and summary of the one named by the first argument;
 * further arguments are ignored.
 */
#include "commands.h"

namespace qvr::cli {

int runHelp(const QStringList& args, const Io& io)
{
    if (!args.isEmpty()) {
        const Command* c = findCommand(args.first());
        if (!c) {
            print(io.err, QStringLiteral("qvr: неизвестная команда «%1»; список: qvr help\n").arg(args.first()));
            return 2;
        }
        print(io.out,
            QStringLiteral("qvr %1 %2\n  %3\n")
                .arg(QLatin1String(c->name), QString::fromUtf8(c->usage), QString::fromUtf8(c->summary)));
        return 0;
    }
    print(io.out, QStringLiteral("Использование: qvr КОМАНДА [АРГУМЕНТЫ]\n\nКоманды:\n"));
    // The width of -10 pads names on the right to ten characters, which lines up the summaries.
    for (const Command& c : commands())
        print(io.out, QStringLiteral("  %1  %2\n").arg(QLatin1String(c.name), -10).arg(QString::fromUtf8(c.summary)));
    return 0;
}

} // namespace qvr::cli
