#include "coalescednotice.h"

#include "waittool.h"

#include <QTimer>

namespace kiv {

namespace {

bool OperationRunning()
{
    const WaitTool *tool = WaitTool::Instance();
    return tool && tool->IsRunning();
}

} // namespace

CoalescedNotice::CoalescedNotice(int intervalMs, const QString &timerName, QObject *parent)
    : QObject(parent), m_interval(new QTimer(this))
{
    m_interval->setObjectName(timerName);
    m_interval->setSingleShot(true);
    m_interval->setInterval(intervalMs);
    connect(m_interval, &QTimer::timeout, this, &CoalescedNotice::intervalEnded);
    if (WaitTool *tool = WaitTool::Instance())
        connect(tool, &WaitTool::finished, this, &CoalescedNotice::operationFinished,
                Qt::QueuedConnection);
}

bool CoalescedNotice::isResting() const
{
    return !m_posted && !m_pending && !m_interval->isActive();
}

void CoalescedNotice::changed()
{
    if (m_posted)
        return;
    if (m_interval->isActive()) {
        m_pending = true;
        return;
    }
    // A queued call, not a timer: the posted events of the moment (the table's paint among
    // them) run before any timer, and the listeners' refresh joins that paint.
    m_posted = true;
    QMetaObject::invokeMethod(this, &CoalescedNotice::tellFirst, Qt::QueuedConnection);
}

void CoalescedNotice::tellFirst()
{
    m_posted = false;
    if (OperationRunning()) {
        m_pending = true;
        return;
    }
    m_pending = false;
    m_interval->start();
    emit due();
}

void CoalescedNotice::intervalEnded()
{
    if (!m_pending || OperationRunning())
        return;
    m_pending = false;
    m_interval->start();
    emit due();
}

void CoalescedNotice::operationFinished()
{
    if (!m_pending || OperationRunning())
        return;
    // The end of an operation is the result the user waits for: told with the paint of that
    // moment, not when the interval of a change made before the operation ends.
    m_pending = false;
    m_interval->stop();
    changed();
}

} // namespace kiv
