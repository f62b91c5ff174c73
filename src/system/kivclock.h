#pragma once

#include <QDateTime>

#include <functional>

// The program's one source of the current date and time. Every "today" and "now" of the
// program is read here, never from QDate::currentDate() or QDateTime::currentDateTime()
// directly, so that a test can fix the day and the results that depend on it (two-digit
// years, today's date in cells and file names) stay reproducible.
//
// The source is process-wide and, like the rest of the program, used on the GUI thread
// only; it is not locked.
namespace kiv {

using ClockSource = std::function<QDateTime()>;

// The local date and time of the installed source; the system clock when none is set.
[[nodiscard]] QDateTime CurrentDateTime();
// The same moment as milliseconds since the epoch, without the local-time conversion that a
// QDateTime costs: for elapsed-time stamps taken on every edit.
[[nodiscard]] qint64 CurrentMSecsSinceEpoch();

// Installs a source; an empty function goes back to the system clock.
void SetClockSource(ClockSource source);
// Without TZ in the environment the C library looks at the time-zone file again on every
// local-time conversion (a stat call each time, thousands in a recheck). Naming the same
// file explicitly keeps the zone and lets the library read it once. Call at start-up,
// before any thread runs.
void PinLocalTimeZone();
// Goes back to the system clock.
void ResetClockSource();

// Fixes the clock to one moment for the lifetime of the guard and puts back the source
// that was installed before, so nested guards and tests that fail half-way leave no trace.
class ScopedFixedClock final
{
public:
    explicit ScopedFixedClock(const QDateTime &moment);
    ~ScopedFixedClock();

    ScopedFixedClock(const ScopedFixedClock &) = delete;
    ScopedFixedClock &operator=(const ScopedFixedClock &) = delete;

private:
    ClockSource m_previous;
};

} // namespace kiv
