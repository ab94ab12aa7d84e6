/*
 * Finds the data directory for the benchmarks, taking an empty variable as unset, and treats
 * init_pads.list as proof it was built.
 */
#include "data_directory.h"

#include <QCoreApplication>
#include <QFileInfo>

QString benchDataDirectory()
{
    const QByteArray env = qgetenv("LEXORAMA_DATA_DIR");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(env);
}

bool benchHaveData() { return QFileInfo::exists(benchDataDirectory() + QStringLiteral("/init_pads.list")); }
