#pragma once

#include "waittoolentry.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

// The process-wide progress and cancel service. Long operations run on the GUI thread and
// announce themselves here through the scoped guards (WaitToolOperation, WaitToolSuspend,
// WaitToolBlockSignals), step their counters and ask whether the user cancelled. Listeners
// (the main window's progress display) learn the state from the signals, which are published
// at most every UpdateIntervalMs milliseconds, so that a loop stepping once per row stays
// cheap and pending events are handled at a bounded rate.
//
// Lifetime: created once without parent by the application globals; the first instance
// constructed becomes Instance() until it is destroyed. GUI thread only, no locks.
//
// The clock (monotonic milliseconds) and the busy cursor are injected: this library draws
// nothing, so the application installs the cursor functions, and tests replace the clock.
class WaitTool final : public QObject
{
    Q_OBJECT
public:
    using ClockFunction = std::function<qint64()>;
    using CursorFunction = std::function<void()>;

    // A change of counters or texts is published only this long after the last publication.
    static constexpr int UpdateIntervalMs = 80;

    // An empty clock reads the process's monotonic clock.
    explicit WaitTool(ClockFunction clock = ClockFunction());
    ~WaitTool() override;

    static WaitTool *Instance();

    // Replaces the clock; the current interval restarts on the new clock.
    void SetClock(ClockFunction clock);
    // push shows the busy cursor on top of the override stack, pop removes it again.
    void SetCursorFunctions(CursorFunction push, CursorFunction pop);

    void Start(const QString &text, long maxCount);
    void End();
    void Suspend();

    [[nodiscard]] bool IsRunning() const { return !m_stack.isEmpty(); }
    [[nodiscard]] bool IsCanceled() const { return m_canceled; }
    [[nodiscard]] bool IsShowStatusDetails() const { return showStatusDetails; }
    [[nodiscard]] int GetProgress() const;
    [[nodiscard]] QString GetStateText() const;
    // Levels of the stack, outermost first.
    [[nodiscard]] QVector<WaitToolEntry> GetEntries() const { return m_stack; }

    static void BlockSignals();
    static void UnblockSignals();

public slots:
    void Cancel();
    void SetActualCount(long count);
    void SetMaxCount(long maxCount);
    void SetShowStatusDetails(bool showDetails);
    void SetText(const QString &cs);
    bool Step(long incr);
    bool Step();
    bool Step(const QString &cs, long incr);
    bool Step(const QString &cs);
    int TimeElapsed() const;
    int TimeToCompletion() const;

signals:
    void started();
    void finished(const QString &text);
    void stateChanged(const QString &text, int progress);
    void canceled();
    void detailsEnabled(bool enabled);

private:
    friend class WaitToolSuspend;

    qint64 Now() const;
    qint64 ClockReading() const { return Now() - m_clockStart; }
    // Restarts the clock; the interval it had run is counted as working time.
    void RestartClockCounting();
    // Restarts the clock without counting the interval (the end of a pause).
    void RestartClockDiscarding() { m_clockStart = Now(); }
    void UpdateState();
    void UpdateStateIfDue();
    void PushBusyCursor();
    void PopBusyCursor();

    // Named apart from the signal canceled(), which C++ would not let share the name.
    bool m_canceled = false;
    bool showStatusDetails = false;
    QVector<WaitToolEntry> m_stack; // outermost first
    qint64 accumulated = 0;
    qint64 m_clockStart = 0;
    ClockFunction m_clock;
    CursorFunction m_pushCursor;
    CursorFunction m_popCursor;
    // Whether the busy cursor on the override stack is ours: we never pop a cursor we did not
    // push, and never leave ours behind when the last operation ends.
    bool m_cursorPushed = false;
};
