/*
 * Limits a program to one instance and hands the arguments of a later start to the first. start()
 * tries the guard: the holder creates a record for incoming texts, while a latecomer writes its
 * ForwardedText to that record and gets false, the sign to end. makeReceiver() polls the record,
 * so it belongs after a successful start(). finish() undoes start() and also runs from the
 * destructor.
 */
#include "frame/ProgramFrame.h"

#include <QThread>

namespace Frame {

ProgramInfo InfoOf(Program program)
{
    using V = HandOffRecord::Variant;
    switch (program) {
    case Program::Scribe:
        return { QStringLiteral("QVR_Scribe"), QStringLiteral("QVR_SCRIBE"), {}, 0, V::Full };
    case Program::Sieve:
        return { QStringLiteral("QVR_Sieve"), QStringLiteral("QVR_SIEVE"), QStringLiteral("QVR_SIEVE_DATA"), 500,
            V::Full };
    case Program::Lookup:
        return { QStringLiteral("QVR_Lookup"), QStringLiteral("QVR_LOOKUP"), QStringLiteral("QVR_LOOKUP_DATA"), 500,
            V::Full };
    case Program::Gridfill:
        return { QStringLiteral("QVR_Gridfill"), QStringLiteral("QVR_GRIDFILL"), QStringLiteral("QVR_GRIDFILL_DATA"),
            1000, V::Short };
    case Program::Hub:
        return { QStringLiteral("QVR_Hub"), QStringLiteral("QVR_HUB"), {}, 0, V::Full };
    case Program::Sayings:
        return { QStringLiteral("QVR_Sayings"), {}, {}, 0, V::Full };
    case Program::Pageflow:
        return { QStringLiteral("QVR_Pageflow"), {}, {}, 0, V::Full };
    case Program::Probe:
        return { QStringLiteral("QVR_Probe"), {}, {}, 0, V::Full };
    }
    return {};
}

std::optional<QString> ForwardedText(Program program, const QStringList& arguments)
{
    switch (program) {
    case Program::Sieve:
        if (!arguments.isEmpty())
            return arguments.join(QLatin1Char('\n')).left(490);
        return std::nullopt;
    case Program::Lookup:
        // Only the first two arguments travel: a, b, c becomes "a b", and a single argument
        // forwards nothing.
        if (arguments.size() >= 2)
            return (arguments[0] + QLatin1Char(' ') + arguments[1]).left(400);
        return std::nullopt;
    case Program::Gridfill:
        // Sent even without arguments, so a second start still reaches the first instance.
        return QStringLiteral("show");
    default:
        return std::nullopt;
    }
}

ProgramFrame::ProgramFrame(Program program)
    : ProgramFrame(program, InfoOf(program))
{
}

// Accepts altered names, such as suffixed ones for tests, while m_program still decides what text
// is forwarded.
ProgramFrame::ProgramFrame(Program program, ProgramInfo info)
    : m_program(program)
    , m_info(std::move(info))
{
}

ProgramFrame::~ProgramFrame() { finish(); }

bool ProgramFrame::start(const QStringList& arguments)
{
    // No guard name means any number of instances, and no record is made either.
    if (m_info.guardName.isEmpty())
        return true;
    m_guard = std::make_unique<InstanceGuard>(m_info.guardName);
    if (!m_guard->tryAcquire()) {
        m_guard.reset();
        if (const auto text = ForwardedText(m_program, arguments)) {
            // The first instance may have taken its guard a moment ago and not yet made its
            // record: give it a second before the text is given up.
            for (int attempt = 0; attempt < 10 && !WriteHandOff(m_info.recordName, *text); ++attempt)
                QThread::msleep(100);
        }
        return false;
    }
    if (!m_info.recordName.isEmpty()) {
        m_record = std::make_unique<HandOffRecord>();
        // Without a record the program still works; it only cannot be reached by hand-offs.
        m_record->create(m_info.recordName);
    }
    return true;
}

void ProgramFrame::finish()
{
    // The record closes before the guard is released; otherwise a new instance could take the
    // guard and meet the old record under the same name. Both pointers end null, so a second call
    // does nothing.
    if (m_record)
        m_record->close();
    m_record.reset();
    if (m_guard)
        m_guard->release();
    m_guard.reset();
}

HandOffReceiver* ProgramFrame::makeReceiver(QObject* parent)
{
    HandOffRecord* owned = record();
    if (!owned)
        return nullptr;
    // The frame keeps ownership of the record, so the receiver must not poll after finish().
    return new HandOffReceiver(owned, m_info.variant, m_info.pollIntervalMs, parent);
}

} // namespace Frame
