#include "startup.h"

#include <QCoreApplication>

namespace qvr::scribe {

QString dataDirectory() { return QCoreApplication::applicationDirPath(); }

} // namespace qvr::scribe
