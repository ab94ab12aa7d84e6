#pragma once

#include "qvr_export.h"

#include <QString>

namespace qvr::detail {

// Everything before the extension's dot; the whole path when the last part has no dot.
// Internal to the library (exported only for its tests).
QVR_LEXICON_API QString get_path_without_ext(const QString& path);

} // namespace qvr::detail
