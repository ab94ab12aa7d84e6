#include "editor.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QVR_Scribe"));
    qvr::scribe::TEditor editor;
    editor.show();
    return app.exec();
}
