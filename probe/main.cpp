/*
 * Starts Qt, shows one TProbe window and returns the event loop's exit code.
 */
#include "TProbe.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Анализатор текста"));
    TProbe window;
    window.show();
    return app.exec();
}
