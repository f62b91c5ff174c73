/*
 * Turns the signals of the progress service into what the status bar shows. When an operation
 * starts, the input guard is installed and a timer begins to ask whether the strip is due; each
 * published step updates the strip and lets events through; the end hides the strip, leaves a note
 * and releases the guard. The guard exists from start to finish of an operation, even one too
 * short for the strip to appear.
 */
#include "progressdisplay.h"

#include "operationinputguard.h"

#include "waittool.h"
#include "wdgprogress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

namespace kiv {

ProgressDisplay::ProgressDisplay(QStatusBar *statusBar, WaitTool *tool, QObject *parent)
    : QObject(parent), m_statusBar(statusBar), m_tool(tool ? tool : WaitTool::Instance()),
      m_ownsWidgets(!statusBar)
{
    m_progress = new WdgProgress(statusBar);
    m_sumLabel = new QLabel(statusBar);
    m_sumLabel->setObjectName(QStringLiteral("sumLabel"));
    if (statusBar) {
        statusBar->addWidget(m_progress);
        statusBar->addPermanentWidget(m_sumLabel);
        auto *spacer = new QLabel(statusBar);
        spacer->setFixedWidth(50);
        statusBar->addPermanentWidget(spacer);
        if (statusBar->window()->width() > 200) {
            auto *wideSpacer = new QLabel(statusBar);
            wideSpacer->setFixedWidth(150);
            statusBar->addPermanentWidget(wideSpacer);
        }
    }
    m_progress->hide();

    connect(&m_timer, &QTimer::timeout, this, &ProgressDisplay::progressBarShowDelayed);
    if (m_tool) {
        connect(m_progress, &WdgProgress::canceledRequested, m_tool.data(), &WaitTool::Cancel);
        connect(m_tool.data(), &WaitTool::started, this, [this] {
            // The guard comes first, so that input is already held back before the first step
            // processes events.
            OperationStarted();
            progressBarShowDelayed();
        });
        connect(m_tool.data(), &WaitTool::stateChanged, this, &ProgressDisplay::progressBarUpdate);
        connect(m_tool.data(), &WaitTool::finished, this, [this](const QString &text) {
            // The strip is hidden and the note written while input is still held back; the guard
            // is released last.
            progressBarHide(text);
            OperationFinished();
        });
    }
}

ProgressDisplay::~ProgressDisplay()
{
    // The flag is fixed at construction because m_statusBar also turns null when a given bar is
    // destroyed, and that bar has then already deleted its children.
    if (m_ownsWidgets) {
        delete m_progress;
        delete m_sumLabel;
    }
}

QStatusBar *ProgressDisplay::GetStatusBar() const
{
    return m_statusBar.data();
}

bool ProgressDisplay::IsOperationRunning() const
{
    return m_tool && m_tool->IsRunning();
}

void ProgressDisplay::progressBarShowDelayed()
{
    if (!IsOperationRunning())
        return;
    // Either time is enough: after 300 ms with 5000 ms estimated to remain, the strip shows at
    // once.
    if (m_tool->TimeToCompletion() >= ShowAfterMs || m_tool->TimeElapsed() >= ShowAfterMs) {
        m_timer.stop();
        if (m_statusBar)
            m_statusBar->clearMessage();
        m_progress->show();
        return;
    }
    // The operation occupies the GUI thread, so the timeouts arrive through the event processing
    // in progressBarUpdate.
    m_timer.start(m_pollIntervalMs);
}

void ProgressDisplay::progressBarShow()
{
    if (m_statusBar)
        m_statusBar->clearMessage();
    m_progress->show();
}

void ProgressDisplay::progressBarUpdate(const QString &text, int progress)
{
    m_progress->SetProgress(text, progress);
    // The operation keeps the GUI thread busy: this is where the window repaints and the
    // cancel request gets through (the guard holds back everything else).
    QCoreApplication::processEvents();
}

void ProgressDisplay::progressBarHide(const QString &text)
{
    // A short operation can end before the strip was due, with the repeating timer still running.
    m_timer.stop();
    m_progress->hide();
    if (!m_statusBar)
        return;
    const bool canceled = m_tool && m_tool->IsCanceled();
    const QString note = canceled ? tr("'%1' canceled.") : tr("'%1' done.");
    m_statusBar->showMessage(note.arg(text), m_noteDurationMs);
}

void ProgressDisplay::OperationStarted()
{
    if (!m_guard)
        m_guard = std::make_unique<OperationInputGuard>(m_progress, [this] { CancelOperation(); });
}

void ProgressDisplay::OperationFinished()
{
    if (!m_guard)
        return;
    m_guard->Release();
    m_guard.reset();
}

void ProgressDisplay::CancelOperation()
{
    // The service is not owned and may be gone, in which case the pointer is null.
    if (m_tool)
        m_tool->Cancel();
}

} // namespace kiv
