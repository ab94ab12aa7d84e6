// The test main of the window tests: WebEngine needs its attribute before the application object,
// and every test process gets a temporary directory of its own, so the page files of tests that
// run in parallel never meet.

#include "WebEngineSetup.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char temp[] = "/tmp/lexorama-visual-XXXXXX";
    const bool ownTemp = mkdtemp(temp) != nullptr;
    if (ownTemp)
        setenv("TMPDIR", temp, 1);
    Visual::PrepareWebEngine();
    testing::InitGoogleTest(&argc, argv);
    int rc = 0;
    {
        QApplication app(argc, argv);
        rc = RUN_ALL_TESTS();
    }
    if (ownTemp)
        QDir(QString::fromLocal8Bit(temp)).removeRecursively();
    return rc;
}
