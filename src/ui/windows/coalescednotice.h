#pragma once

#include <QObject>

class QTimer;

namespace kiv {

// Tells its listeners of a change as soon as the work that made it has returned to the event
// loop, within the same paint as the change itself, and then gathers the changes that follow
// within the interval into one notice at its end: a burst (an edit, an undo step or a recheck
// announces many cells, key repeat moves the cell every few milliseconds) costs the listeners
// at most one refresh per interval, and a single change is shown with the table. While a long
// operation runs (WaitTool) nothing is told: its progress lets the event loop run while the
// document is half changed; the notice comes once it has finished, at once, whatever interval
// runs. Owned by its Qt parent; GUI
// thread only.
class CoalescedNotice : public QObject
{
    Q_OBJECT
public:
    // timerName names the interval's timer, for the tests and the bench that look for it.
    CoalescedNotice(int intervalMs, const QString &timerName, QObject *parent);

    // Nothing waits to be told and no interval runs: the next change is told at once.
    [[nodiscard]] bool isResting() const;

public slots:
    void changed();

signals:
    void due();

private:
    void tellFirst();
    void intervalEnded();
    void operationFinished();

    QTimer *m_interval = nullptr;
    bool m_posted = false;  // the first change, told at the event loop's next turn
    bool m_pending = false; // a change within the interval, told at its end
};

} // namespace kiv
