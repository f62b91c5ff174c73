#pragma once

#include "waittool.h"

#include <QPointer>

// Scoped operation on the service: Start at construction, End once, at the latest when the
// scope ends. Without a service it does nothing, so engine code also runs in tools and tests
// that create no application globals.
class WaitToolOperation final
{
public:
    WaitToolOperation(const QString &text, long maxCount);
    explicit WaitToolOperation(long maxCount);
    ~WaitToolOperation();

    void End();

private:
    Q_DISABLE_COPY(WaitToolOperation)

    QPointer<WaitTool> m_tool;
    bool ended = false;
};
