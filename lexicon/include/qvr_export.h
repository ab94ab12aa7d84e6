#pragma once

#include <QtCore/qglobal.h>

#if defined(QVR_LEXICON_BUILD)
#define QVR_LEXICON_API Q_DECL_EXPORT
#else
#define QVR_LEXICON_API Q_DECL_IMPORT
#endif

// The text functions are exported under their plain names so that every program of the suite
// (and any plug-in written against the library) can resolve them by name.
#define QVR_C_API extern "C" QVR_LEXICON_API
