#include "waittoolreportout.h"

#include "apptext.h"
#include "ireportout.h"
#include "waittool.h"

namespace Report {

WaitToolReportOut::WaitToolReportOut(IReportOut *output, QObject *parent)
    : QObject(parent), m_output(output),
      m_operation(AppText(AppText::WAIT_LAYOUT_IN_PROGRESS).GetText(), 1000)
{
    if (m_output)
        connect(m_output, &IReportOut::LayoutProgressChanged, this,
                &WaitToolReportOut::SetProgress);
    if (WaitTool *tool = WaitTool::Instance(); tool && m_output) {
        connect(tool, &WaitTool::canceled, m_output, &IReportOut::CancelTask);
        // The operation was announced before this connection: a cancel the announcement
        // itself let through (the progress display handles events there) must still count.
        if (tool->IsCanceled())
            m_output->CancelTask();
    }
}

WaitToolReportOut::~WaitToolReportOut()
{
    m_operation.End();
}

void WaitToolReportOut::SetProgress(long value)
{
    if (value <= m_lastProgress)
        return;
    m_lastProgress = value;
    if (WaitTool *tool = WaitTool::Instance())
        tool->SetActualCount(value);
}

void WaitToolReportOut::SetStatus(const QString &text)
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->SetText(text);
}

} // namespace Report
