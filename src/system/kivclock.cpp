/*
 * Hands out the current moment from one replaceable function, or from the system clock while that
 * function is empty. A guard swaps the function in and its destructor puts the old one back.
 * Nested guards must therefore end in reverse order.
 */
#include "kivclock.h"

#include <ctime>

#include <utility>

namespace kiv {

namespace {

ClockSource &InstalledSource()
{
    static ClockSource source;
    return source;
}

} // namespace

QDateTime CurrentDateTime()
{
    const ClockSource &source = InstalledSource();
    if (source) {
        const QDateTime moment = source();
        // A broken test source must not turn every date of the program into an empty text.
        if (moment.isValid())
            return moment;
    }
    return QDateTime::currentDateTime();
}

qint64 CurrentMSecsSinceEpoch()
{
    if (InstalledSource())
        return CurrentDateTime().toMSecsSinceEpoch();
    return QDateTime::currentMSecsSinceEpoch();
}

void PinLocalTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // The leading colon tells the C library that a file name follows, not a zone rule.
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}

void SetClockSource(ClockSource source)
{
    InstalledSource() = std::move(source);
}

void ResetClockSource()
{
    InstalledSource() = ClockSource();
}

ScopedFixedClock::ScopedFixedClock(const QDateTime &moment) : m_previous(InstalledSource())
{
    SetClockSource([moment] { return moment; });
}

ScopedFixedClock::~ScopedFixedClock()
{
    SetClockSource(std::move(m_previous));
}

} // namespace kiv
