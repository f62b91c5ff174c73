#include "waittoolsuspend.h"

WaitToolSuspend::WaitToolSuspend() : m_tool(WaitTool::Instance())
{
    // Only a pause actually pushed is ended again: with nothing running no pause is pushed,
    // and ending anyway would close an operation started while the dialog was open.
    if (m_tool && m_tool->IsRunning()) {
        m_tool->Suspend();
        suspended = true;
    }
}

WaitToolSuspend::~WaitToolSuspend()
{
    if (!suspended || !m_tool)
        return;
    m_tool->RestartClockDiscarding();
    m_tool->End();
}
