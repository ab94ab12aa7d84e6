// A program of the suite in miniature for the frame's process tests: it starts through the real
// ProgramFrame (guard, record, forwarding) under test-only names, writes records and holds them.
//
//   frame_test_peer start <lookup|sieve|gridfill|scribe> <suffix> [arguments...]
//       first instance: prints "FIRST record=<0|1>", then "GOT <base64 of UTF-8>" for each text
//       that arrives; second instance: prints "SECOND windows=<top-level widgets>" and ends.
//   frame_test_peer write <record name> <base64 of UTF-8>     exit 0 when WriteHandOff succeeded
//   frame_test_peer window <base64 title>    shows that window and another, prints "SHOWN", then
//                                            "FOCUS <base64 title>" at each change of the active window
//   frame_test_peer activate <base64 title>  exit 0 when ActivateWindowByTitle found the window

#include "frame/HandOff.h"
#include "frame/ProgramFrame.h"
#include "frame/Windows.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool programOf(const QString& name, Frame::Program* program)
{
    if (name == QLatin1String("lookup"))
        *program = Frame::Program::Lookup;
    else if (name == QLatin1String("sieve"))
        *program = Frame::Program::Sieve;
    else if (name == QLatin1String("gridfill"))
        *program = Frame::Program::Gridfill;
    else if (name == QLatin1String("scribe"))
        *program = Frame::Program::Scribe;
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("write"))
        return Frame::WriteHandOff(args[2], QString::fromUtf8(QByteArray::fromBase64(args[3].toLatin1()))) ? 0 : 1;

    if (args.size() >= 3 && args[1] == QLatin1String("activate"))
        return Frame::ActivateWindowByTitle(QString::fromUtf8(QByteArray::fromBase64(args[2].toLatin1()))) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("window")) {
        auto* window = new QWidget;
        window->setWindowTitle(QString::fromUtf8(QByteArray::fromBase64(args[2].toLatin1())));
        window->resize(300, 200);
        window->show();
        // Someone else's window is active at first, so that activation is a real change.
        auto* other = new QWidget;
        other->setWindowTitle(QStringLiteral("other"));
        other->setGeometry(50, 50, 300, 200);
        other->show();
        other->activateWindow();
        QObject::connect(&app, &QGuiApplication::focusWindowChanged,
            [](QWindow* focus) { say("FOCUS " + (focus ? focus->title().toUtf8().toBase64() : QByteArray())); });
        say("SHOWN");
        return app.exec();
    }

    Frame::Program program;
    if (args.size() < 4 || args[1] != QLatin1String("start") || !programOf(args[2], &program))
        return 2;
    const QString suffix = args[3];
    Frame::ProgramInfo info = Frame::InfoOf(program);
    info.guardName += suffix;
    if (!info.recordName.isEmpty())
        info.recordName += suffix;

    Frame::ProgramFrame frame(program, info);
    if (!frame.start(args.mid(4))) {
        say("SECOND windows=" + QByteArray::number(QApplication::topLevelWidgets().size()));
        return 0;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("peer"));
    window.show();
    if (Frame::HandOffReceiver* receiver = frame.makeReceiver(&app)) {
        QObject::connect(receiver, &Frame::HandOffReceiver::received,
            [](const QString& text) { say("GOT " + text.toUtf8().toBase64()); });
        receiver->start();
    }
    say("FIRST record=" + QByteArray(frame.record() ? "1" : "0"));
    return app.exec();
}
