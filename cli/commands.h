#pragma once

// The subcommands of qvr. A subcommand is one function in its own file plus one row of the
// table in commands.cpp.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace qvr::cli {

struct Io {
    std::FILE* in;
    std::FILE* out;
    std::FILE* err;
};

struct Command {
    const char* name;
    const char* usage; // arguments after the name
    const char* summary; // one line, Russian
    int (*run)(const QStringList& args, const Io& io);
};

const QList<Command>& commands();
const Command* findCommand(const QString& name);

// Writes text to a stream as UTF-8.
void print(std::FILE* f, const QString& text);

// Output a command promises: false, after "qvr COMMAND: не удалось записать результат" on the
// error stream, when the system refuses it (a full disk, a closed pipe), so that a lost result
// is never reported as success. flushOutput checks what earlier writes left in the buffer.
bool writeOutput(const Io& io, const char* command, const QByteArray& bytes);
bool flushOutput(const Io& io, const char* command);
// False, after "qvr COMMAND: не удалось прочитать стандартный ввод", when reading failed.
bool inputWasRead(const Io& io, const char* command);

// The directory of the executable, where the data directory is.
QString defaultDataDirectory();

int runHelp(const QStringList& args, const Io& io);
int runLemmatize(const QStringList& args, const Io& io);
int runDetect(const QStringList& args, const Io& io);
int runConvert(const QStringList& args, const Io& io);

} // namespace qvr::cli
