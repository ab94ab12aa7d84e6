/*
 * Sets one Qt application attribute and, for root, one environment variable, overwriting any
 * earlier value.
 */
#include "WebEngineSetup.h"

#include <QCoreApplication>

#include <cstdlib>
#include <unistd.h>

namespace Visual {

void PrepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
}

} // namespace Visual
