#pragma once

#include <QDebug>
#include <QString>

// One level of the operation stack of WaitTool: an operation, or a pause standing for a
// modal dialog opened while an operation runs. Owned by the service's stack.
struct WaitToolEntry
{
    QString text; // what the operation is doing; empty for a pause
    bool pause = false;
    int maxCount = 1;    // never below 1
    int actualCount = 0; // may exceed maxCount; the progress is clamped instead

    bool operator==(const WaitToolEntry &other) const
    {
        return text == other.text && pause == other.pause && maxCount == other.maxCount &&
               actualCount == other.actualCount;
    }
    bool operator!=(const WaitToolEntry &other) const { return !(*this == other); }
};

QDebug operator<<(QDebug debug, const WaitToolEntry &entry);
