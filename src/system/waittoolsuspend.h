#pragma once

#include "waittool.h"

#include <QPointer>

// Scoped pause for a modal dialog: the busy cursor goes away while the dialog is open and the
// time it stays open is not counted as working time.
class WaitToolSuspend final
{
public:
    WaitToolSuspend();
    ~WaitToolSuspend();

private:
    Q_DISABLE_COPY(WaitToolSuspend)

    QPointer<WaitTool> m_tool;
    bool suspended = false;
};
