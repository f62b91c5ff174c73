/*
 * Pairs one Start on the service with one End.
 */
#include "waittooloperation.h"

WaitToolOperation::WaitToolOperation(const QString &text, long maxCount)
    : m_tool(WaitTool::Instance())
{
    if (m_tool)
        m_tool->Start(text, maxCount);
}

WaitToolOperation::WaitToolOperation(long maxCount) : WaitToolOperation(QString(), maxCount) {}

WaitToolOperation::~WaitToolOperation()
{
    if (!ended)
        End();
}

void WaitToolOperation::End()
{
    if (ended)
        return;
    // Set before the call, so a listener that reaches End() again ends no other level.
    ended = true;
    if (m_tool)
        m_tool->End();
}
