#pragma once

// Where a program finds its data and its siblings, and the file-name helpers every program uses.

#include <QString>

namespace Frame {

// Executables keep the stem of their Windows names ("QVR_Lookup"); this is the platform suffix.
inline constexpr char16_t ExecutableSuffix[] = u"";

// Stem + platform suffix: the name a sibling is started and found under.
QString ExecutableFileName(const QString& stem);

// Directory of the running executable, without a trailing separator. Computed once per run;
// needs the application object to exist at the first call.
QString DataDirectory();

// DataDirectory() + "/" + name.
QString DataPath(const QString& name);

// Everything after the last "\" or "/"; the whole path when it has neither; "" for a path that
// ends in a separator. This is the program-side copy; QVR_Lexicon exports the C symbol of the same
// name (see frame/README.md for why the programs do not export a second one).
QString get_file_name(const QString& path);

// Everything before the last "." of the whole text (a dot in a directory counts); "" without a dot.
QString FileNameWithoutExtension(const QString& name);

// The last "." and everything after it; "" without a dot.
QString FileExtension(const QString& name);

} // namespace Frame
