#pragma once

// Finding and starting sibling programs.

#include <QString>
#include <QStringList>

namespace Frame {

// Whether a process of the current user runs with this executable file name (directory ignored,
// letter case ignored, otherwise exact). Processes of other users are never counted.
bool IsProcessRunning(const QString& executableFileName);

// Starts directory + "/" + ExecutableFileName(stem) detached, with directory as working directory.
// Arguments go to the program as they are, never through a shell. A missing executable is ignored
// (the return value says whether anything started).
bool StartProgram(const QString& directory, const QString& stem, const QStringList& arguments = {});

// StartProgram from the data directory.
bool StartSibling(const QString& stem, const QStringList& arguments = {});

} // namespace Frame
