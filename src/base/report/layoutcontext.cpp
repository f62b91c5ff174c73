/*
 * Keeps the progress, the messages and the shared column widths of a layout run. The message list,
 * the sequence numbers that rise along it and the count per view describe the same messages and
 * must change together; messages without a view are counted under null. Step changes pass through
 * the two setters into one method that turns them into per mille and emits only a changed value.
 */
#include "layoutcontext.h"

#include "columnlayout.h"

#include <algorithm>

namespace Report {

LayoutContext::LayoutContext(QObject *parent) : QObject(parent) {}

// Defined here because the owned records can be destroyed only where ColumnLayout is a complete
// type.
LayoutContext::~LayoutContext() = default;

ColumnLayout *LayoutContext::GetColumnLayout(const QString &key, float target)
{
    // A new key starts with an empty pointer. The context owns the record, and its address stays
    // valid while other keys are added.
    std::unique_ptr<ColumnLayout> &record = m_columnLayouts[key];
    if (!record)
        record = std::make_unique<ColumnLayout>(target);
    return record.get();
}

void LayoutContext::AddMessage(const LayoutMessage &message)
{
    m_messages.append(message);
    m_messages.last().sequence = m_nextSequence++;
    ++m_perView[message.view];
}

void LayoutContext::RemoveMessages(const AbstractView *view)
{
    auto found = m_perView.find(view);
    if (found == m_perView.end())
        return;
    m_perView.erase(found);
    m_messages.erase(std::remove_if(m_messages.begin(), m_messages.end(),
                                    [view](const LayoutMessage &m) { return m.view == view; }),
                     m_messages.end());
}

bool LayoutContext::HasMessage(const AbstractView *view, int code) const
{
    if (!m_perView.contains(view))
        return false;
    return std::any_of(m_messages.begin(), m_messages.end(), [view, code](const LayoutMessage &m) {
        return m.view == view && m.code == code;
    });
}

void LayoutContext::ForgetViews(quint64 from, quint64 to)
{
    // Messages keep the order they came in: the range is found by its first message.
    auto it = std::lower_bound(m_messages.begin(), m_messages.end(), from,
                               [](const LayoutMessage &m, quint64 mark) { return m.sequence < mark; });
    for (; it != m_messages.end() && it->sequence < to; ++it) {
        if (!it->view)
            continue;
        auto found = m_perView.find(it->view);
        if (found != m_perView.end() && --found.value() <= 0)
            m_perView.erase(found);
        it->view = nullptr;
        // The count moves with the message: without it RemoveMessages(nullptr) would return early
        // and leave the message in the list.
        ++m_perView[nullptr];
    }
}

void LayoutContext::TruncateMessages(int count)
{
    while (m_messages.size() > count) {
        auto found = m_perView.find(m_messages.last().view);
        if (found != m_perView.end() && --found.value() <= 0)
            m_perView.erase(found);
        m_messages.removeLast();
    }
}

void LayoutContext::IncrLayoutMaxStep(int incr)
{
    SetLayoutMaxSteps(m_maxSteps + incr);
}

void LayoutContext::IncrLayoutStep(int incr)
{
    // Raised directly, so that only the new position publishes: from 3 of 4 (750) one step gives 4
    // of 5 (800), without a 600 in between.
    if (m_incrementMaxWithPos)
        m_maxSteps += incr;
    SetLayoutStepPos(m_stepPos + incr);
}

void LayoutContext::Reset(int)
{
    m_stepPos = 0;
    m_maxSteps = 0;
    m_progress = 0;
    // Sent even when the progress was 0 already. Messages and cancellation outlast a reset.
    emit LayoutProgressChanged(0);
}

void LayoutContext::SetLayoutStepPos(int pos)
{
    m_stepPos = pos;
    PublishProgress();
}

void LayoutContext::SetLayoutMaxSteps(int steps)
{
    m_maxSteps = steps;
    PublishProgress();
}

void LayoutContext::PublishProgress()
{
    int value;
    if (m_maxSteps == 0) {
        value = m_stepPos != 0 ? 1000 : 0;
    } else {
        // In 64 bits: a long document times 1000 must not overflow.
        const qint64 perMille = qint64(m_stepPos) * 1000 / m_maxSteps;
        // 1 of 5000 gives 0 and is raised to 1; 12 of 10 gives 1200 and is cut to 1000.
        value = int(qBound<qint64>(1, perMille, 1000));
    }
    if (value != m_progress) {
        m_progress = value;
        emit LayoutProgressChanged(value);
    }
}

} // namespace Report
