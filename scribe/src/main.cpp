#include "QVR_Lexicon.h"
#include "editor.h"
#include "frame/ProgramFrame.h"
#include "startup.h"
#include "WebEngineSetup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The visualiser's browser needs this before the application object exists.
    Visual::PrepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QVR_Scribe"));
    Frame::ProgramFrame frame(Frame::Program::Scribe);
    // A second editor forwards nothing: it just ends.
    if (!frame.start(app.arguments().mid(1)))
        return 0;
    const std::unique_ptr<QVR_Lexicon> lexicon = qvr::scribe::loadLexicon();
    qvr::scribe::TEditor editor(&frame, lexicon.get());
    editor.show();
    // Files named on the command line (or by a file manager) open in their own tabs.
    const QStringList files = app.arguments().mid(1);
    if (!files.isEmpty())
        editor.OpenFiles(files);
    return app.exec();
}
