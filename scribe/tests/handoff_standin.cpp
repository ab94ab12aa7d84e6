// A sibling program in miniature for the editor's hand-off tests. A test copies it into its data
// directory under a sibling's name (QVR_Lookup, QVR_Sieve, QVR_Hub), so that the editor finds it
// running by that name or starts it from there.
//
//   <name> --receive <record>   owns the record; prints "READY", then "GOT <base64 of UTF-8>" for
//                               each text that arrives, until it is ended
//   <name> [arguments...]       what the editor starts: appends one line to started.log beside
//                               itself, the argument count and each argument's base64 after a TAB

#include "frame/HandOff.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    if (args.size() == 2 && args[0] == QLatin1String("--receive")) {
        Frame::HandOffRecord record;
        if (!record.create(args[1]))
            return 1;
        Frame::HandOffReceiver receiver(&record, Frame::HandOffRecord::Variant::Full, 50);
        QObject::connect(&receiver, &Frame::HandOffReceiver::received,
            [](const QString& text) { say("GOT " + text.toUtf8().toBase64()); });
        receiver.start();
        say("READY");
        return app.exec();
    }

    QByteArray line = QByteArray::number(args.size());
    for (const QString& a : args)
        line += '\t' + a.toUtf8().toBase64();
    QFile log(QCoreApplication::applicationDirPath() + QStringLiteral("/started.log"));
    if (!log.open(QIODevice::Append))
        return 1;
    log.write(line + '\n');
    return 0;
}
