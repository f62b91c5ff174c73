/*
 * Keeps a stack of running operations and turns their counters into one progress figure, a status
 * text and time estimates. The first Start resets the clock and the cancel flag and asks for the
 * busy cursor; the End that empties the stack removes it and emits finished(). In between, the
 * setters and Step change the top level and publish through UpdateStateIfDue. Cancel only raises a
 * flag, which callers read from Step's result, so stopping is left to them.
 */
#include "waittool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <climits>

namespace {

WaitTool *s_instance = nullptr;

qint64 ProcessMonotonicMs()
{
    // Started by the first call, so readings count from then; only differences between them
    // matter.
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

// Counters come in as long; the stack keeps ints, and a wrapped count would turn the progress
// negative instead of merely saturating it.
int ClampToInt(qint64 value)
{
    return static_cast<int>(qBound<qint64>(INT_MIN, value, INT_MAX));
}

int AddSaturating(int count, long incr)
{
    // Bounding the step first keeps the 64-bit sum from overflowing where long has 64 bits; a
    // count of 5 plus such a huge step ends at INT_MAX.
    const qint64 bounded = qBound<qint64>(qint64(INT_MIN) * 2, incr, qint64(INT_MAX) * 2);
    return ClampToInt(qint64(count) + bounded);
}

// Zero and negative maxima become 1, because GetProgress divides by this value.
int MaxCountOf(long maxCount)
{
    return maxCount >= 1 ? ClampToInt(maxCount) : 1;
}

// Drops the upper half instead of saturating: 4294967301 comes out as 5.
int Low32Bits(qint64 value)
{
    return static_cast<int>(static_cast<quint32>(static_cast<quint64>(value) & 0xFFFFFFFFu));
}

} // namespace

WaitTool::WaitTool(ClockFunction clock) : m_clock(std::move(clock))
{
    m_clockStart = Now();
    if (!s_instance)
        s_instance = this;
}

WaitTool::~WaitTool()
{
    // An instance that is not the registered one leaves the registration alone.
    if (s_instance == this)
        s_instance = nullptr;
}

WaitTool *WaitTool::Instance()
{
    return s_instance;
}

void WaitTool::SetClock(ClockFunction clock)
{
    m_clock = std::move(clock);
    // Readings of two clocks cannot be subtracted from each other, so the interval begun on the
    // old one is left out of the working time.
    m_clockStart = Now();
}

void WaitTool::SetCursorFunctions(CursorFunction push, CursorFunction pop)
{
    m_pushCursor = std::move(push);
    m_popCursor = std::move(pop);
}

qint64 WaitTool::Now() const
{
    return m_clock ? m_clock() : ProcessMonotonicMs();
}

void WaitTool::RestartClockCounting()
{
    // One reading serves both lines; a second one would lose the time between them.
    const qint64 now = Now();
    accumulated += now - m_clockStart;
    m_clockStart = now;
}

void WaitTool::UpdateState()
{
    if (m_canceled)
        return;
    emit stateChanged(GetStateText(), GetProgress());
    // Restarted after the listeners return, so their time counts as working time and the next
    // interval begins behind it.
    RestartClockCounting();
}

void WaitTool::UpdateStateIfDue()
{
    if (ClockReading() >= UpdateIntervalMs)
        UpdateState();
}

void WaitTool::PushBusyCursor()
{
    // The flag allows one push at a time, so a repeated call cannot stack a second cursor.
    if (signalsBlocked() || m_cursorPushed)
        return;
    m_cursorPushed = true;
    if (m_pushCursor)
        m_pushCursor();
}

void WaitTool::PopBusyCursor()
{
    if (signalsBlocked() || !m_cursorPushed)
        return;
    m_cursorPushed = false;
    if (m_popCursor)
        m_popCursor();
}

void WaitTool::Start(const QString &text, long maxCount)
{
    WaitToolEntry entry;
    entry.text = text;
    entry.maxCount = MaxCountOf(maxCount);
    m_stack.append(entry);
    // Only the outermost operation clears the cancel flag; one started inside a cancelled
    // operation stays cancelled. The flag must fall before UpdateState, which publishes nothing
    // while it is set.
    if (m_stack.size() == 1) {
        m_clockStart = Now();
        accumulated = 0;
        m_canceled = false;
        PushBusyCursor();
        emit started();
        UpdateState();
    } else {
        UpdateStateIfDue();
    }
}

void WaitTool::End()
{
    if (m_stack.isEmpty())
        return;
    const WaitToolEntry removed = m_stack.takeLast();
    if (m_stack.isEmpty()) {
        // Our own busy cursor goes even while the signals are blocked: left on the override
        // stack it would show a busy program that is idle.
        if (m_cursorPushed) {
            m_cursorPushed = false;
            if (m_popCursor)
                m_popCursor();
        }
        emit finished(removed.text);
        return;
    }
    // The cursor follows the uncovered level: the end of a pause over an operation brings it back.
    // The level below is not stepped here; its owner does that.
    if (removed.pause != m_stack.last().pause) {
        if (m_stack.last().pause)
            PopBusyCursor();
        else
            PushBusyCursor();
    }
}

void WaitTool::Suspend()
{
    if (m_stack.isEmpty())
        return;
    if (!m_stack.last().pause)
        PopBusyCursor();
    // A pause has no text and a count of 0 out of 1, so it changes neither the progress nor the
    // joined texts.
    WaitToolEntry pause;
    pause.pause = true;
    m_stack.append(pause);
    // Banks the time worked so far even after a cancel, when UpdateState would not, so that
    // WaitToolSuspend discards only what follows.
    RestartClockCounting();
    UpdateState();
}

void WaitTool::Cancel()
{
    m_canceled = true;
    emit canceled();
}

void WaitTool::SetActualCount(long count)
{
    if (!m_stack.isEmpty())
        m_stack.last().actualCount = ClampToInt(count);
    UpdateStateIfDue();
}

void WaitTool::SetMaxCount(long maxCount)
{
    if (!m_stack.isEmpty())
        m_stack.last().maxCount = MaxCountOf(maxCount);
    UpdateStateIfDue();
}

void WaitTool::SetShowStatusDetails(bool showDetails)
{
    // Nothing is republished here; the other form of the text appears with the next
    // stateChanged().
    showStatusDetails = showDetails;
    emit detailsEnabled(showDetails);
}

void WaitTool::SetText(const QString &cs)
{
    if (!m_stack.isEmpty())
        m_stack.last().text = cs;
    UpdateStateIfDue();
}

bool WaitTool::Step(long incr)
{
    if (m_stack.isEmpty())
        return !m_canceled;
    WaitToolEntry &top = m_stack.last();
    top.actualCount = AddSaturating(top.actualCount, incr);
    // The reference to the top entry is not used past this call, since a listener may change the
    // stack and move its entries.
    UpdateStateIfDue();
    // Read after publishing: the listener handles pending events, among them the cancel button.
    return !m_canceled;
}

bool WaitTool::Step()
{
    return Step(1);
}

bool WaitTool::Step(const QString &cs, long incr)
{
    if (m_stack.isEmpty())
        return !m_canceled;
    WaitToolEntry &top = m_stack.last();
    top.text = cs;
    top.actualCount = AddSaturating(top.actualCount, incr);
    UpdateStateIfDue();
    return !m_canceled;
}

bool WaitTool::Step(const QString &cs)
{
    return Step(cs, 1);
}

// Per mille: 1000 when idle, at most 999 while operations run. With 1 of 4 outside and 5 of 10
// inside, the scales are 250 and 25, and the sum is 250 + 125 = 375.
int WaitTool::GetProgress() const
{
    if (m_canceled)
        return 999;
    if (m_stack.isEmpty())
        return 1000;
    // Single precision on purpose: each level splits the current step of the level above,
    // and deep levels stop contributing once a step is worth less than one per mille.
    float scale = 1000.0f;
    float sum = 0.0f;
    for (const WaitToolEntry &entry : m_stack) {
        scale = scale / static_cast<float>(entry.maxCount);
        sum = sum + static_cast<float>(entry.actualCount) * scale;
        if (scale < 1.0f)
            break;
    }
    if (!(sum > 0.0f))
        return 0;
    if (sum >= 999.0f)
        return 999;
    return static_cast<int>(sum);
}

QString WaitTool::GetStateText() const
{
    if (m_stack.isEmpty())
        return QCoreApplication::translate("WaitTool", "No pending operation ...");
    if (!showStatusDetails)
        return m_stack.first().text;
    QStringList texts;
    for (const WaitToolEntry &entry : m_stack) {
        if (!entry.text.isEmpty())
            texts.append(entry.text);
    }
    return texts.join(QLatin1String("; "));
}

int WaitTool::TimeElapsed() const
{
    if (m_stack.isEmpty())
        return Low32Bits(accumulated);
    return Low32Bits(accumulated + ClockReading());
}

int WaitTool::TimeToCompletion() const
{
    if (m_stack.isEmpty())
        return 0;
    const qint64 elapsed = ClockReading() + accumulated;
    const int progress = GetProgress();
    // Without progress there is no rate to project, so the elapsed time itself is the estimate.
    if (progress <= 0)
        return Low32Bits(elapsed);
    // The whole-number division comes first: 5000 ms at 250 gives 20 ms per step, times 750 makes
    // 15000 ms; elapsed times below the progress figure give 0.
    return Low32Bits((elapsed / progress) * (1000 - progress));
}

void WaitTool::BlockSignals()
{
    if (WaitTool *tool = Instance())
        tool->blockSignals(true);
}

void WaitTool::UnblockSignals()
{
    if (WaitTool *tool = Instance())
        tool->blockSignals(false);
}
