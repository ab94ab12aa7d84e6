// qvr: the suite's dictionaries from the command line.

#include "commands.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program's own name, so after takeFirst below args holds only what the
    // command itself should parse.
    QStringList args = QCoreApplication::arguments().mid(1);
    const qvr::cli::Io io { stdin, stdout, stderr };
    // A bare qvr still prints the help, but exits with 2 like an unknown command.
    if (args.isEmpty()) {
        qvr::cli::runHelp({}, io);
        return 2;
    }
    const QString name = args.takeFirst();
    const qvr::cli::Command* command = qvr::cli::findCommand(name);
    if (!command) {
        qvr::cli::print(io.err, QStringLiteral("qvr: неизвестная команда «%1»; список: qvr help\n").arg(name));
        return 2;
    }
    return command->run(args, io);
}
