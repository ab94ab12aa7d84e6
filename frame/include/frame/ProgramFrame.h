#pragma once

// The start-up of a program: the single-instance guard and, for the programs that receive
// hand-offs, the record. A program's main() does
//
//     QApplication app(argc, argv);
//     Frame::ProgramFrame frame(Frame::Program::Lookup);
//     if (!frame.start(app.arguments().mid(1)))
//         return 0;                     // a second instance: it forwarded and ends, no window
//     TDictionary1 window(&frame);      // may use frame.record() / frame.makeReceiver()
//
// and the main window's close calls frame.finish().

#include "frame/HandOff.h"
#include "frame/InstanceGuard.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Frame {

enum class Program { Scribe, Sieve, Lookup, Gridfill, Hub, Sayings, Pageflow, Probe };

struct ProgramInfo {
    QString stem; // executable file name without the platform suffix
    QString guardName; // empty: several instances may run
    QString recordName; // empty: receives no hand-offs
    int pollIntervalMs = 0;
    HandOffRecord::Variant variant = HandOffRecord::Variant::Full;
};

ProgramInfo InfoOf(Program program);

// What a second instance writes into the running instance's record, or nothing.
std::optional<QString> ForwardedText(Program program, const QStringList& arguments);

class ProgramFrame {
public:
    explicit ProgramFrame(Program program);
    // The same program under other guard and record names (tests run beside the real programs).
    ProgramFrame(Program program, ProgramInfo info);
    ~ProgramFrame();
    ProgramFrame(const ProgramFrame&) = delete;
    ProgramFrame& operator=(const ProgramFrame&) = delete;

    // True: this is the first instance (or the program allows several); the guard is held and the
    // record, if the program has one, exists. False: another instance runs; the arguments were
    // forwarded as the program does it and the caller ends without creating a window.
    bool start(const QStringList& arguments);
    // Main window closed: drop the record and the guard.
    void finish();

    const ProgramInfo& info() const { return m_info; }
    // Null for programs without a record, or when the record could not be created.
    HandOffRecord* record() { return m_record && m_record->isOpen() ? m_record.get() : nullptr; }
    // A receiver polling this program's record at its interval, not yet started; null without a record.
    HandOffReceiver* makeReceiver(QObject* parent);

private:
    Program m_program;
    ProgramInfo m_info;
    std::unique_ptr<InstanceGuard> m_guard;
    std::unique_ptr<HandOffRecord> m_record;
};

} // namespace Frame
