// The C export of get_file_name for a program that does not link QVR_Lexicon (which exports the
// symbol itself). Compiled only into such programs, see lexorama_export_get_file_name().

#include "frame/Paths.h"

#include <QtCore/qglobal.h>

extern "C" Q_DECL_EXPORT QString get_file_name(const QString& path);

extern "C" Q_DECL_EXPORT QString get_file_name(const QString& path) { return Frame::get_file_name(path); }
