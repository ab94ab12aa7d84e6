/*
 * Lets tests call a command function directly and inspect what it wrote. runCommand puts the input
 * in a temporary file, runs the command, and collects both outputs through readBack before closing
 * the files.
 */
#pragma once

// Runs one qvr subcommand in-process with temporary files as its standard streams.

#include "commands.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

// out stays as raw bytes because a command may write in any encoding; err is decoded as UTF-8.
struct CommandOutcome {
    int code;
    QByteArray out;
    QString err;
};

inline QByteArray readBack(std::FILE* f)
{
    // The command leaves the position at the end of its output, so reading without this would find
    // nothing.
    std::rewind(f);
    QByteArray data;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        data.append(buffer, static_cast<qsizetype>(n));
    return data;
}

inline CommandOutcome runCommand(
    int (*command)(const QStringList&, const qvr::cli::Io&), const QStringList& args, const QByteArray& input = {})
{
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(input.constData(), 1, static_cast<size_t>(input.size()), in);
    std::rewind(in);
    const int code = command(args, { in, out, err });
    CommandOutcome r { code, readBack(out), QString::fromUtf8(readBack(err)) };
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return r;
}
