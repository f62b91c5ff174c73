#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QLabel;
class QStatusBar;
class WaitTool;
class WdgProgress;

namespace kiv {

class OperationInputGuard;

// The main window's display of long operations, in its status bar: the progress strip, shown
// only once an operation lasts (its elapsed or its estimated remaining time reaches
// ShowAfterMs), and afterwards a short "done" or "canceled" note. Also builds the status
// bar's permanent labels, among them the selection-sum label that the information panel
// fills.
//
// Operations run on the GUI thread and the display lets pending events through at every
// published step, so that it repaints and the cancel button and Escape work. Every other user
// input is held back while an operation runs: keys and clicks outside the progress strip are
// dropped (Escape anywhere cancels), and opened files and drops are kept and delivered once
// the operation has ended, so that no document changes under a running recalculation. Modal
// dialogs that the operation itself opens get their input as usual.
//
// Created by the main window with its status bar; the strip and the labels are children of
// the status bar. The progress service is not owned. GUI thread only.
class ProgressDisplay : public QObject
{
    Q_OBJECT
public:
    static constexpr int ShowAfterMs = 2000;
    static constexpr int PollIntervalMs = 200;
    static constexpr int NoteDurationMs = 2000;

    // Adds the strip (hidden), the selection-sum label, an empty label 50 pixels wide and,
    // when the status bar's window is wider than 200 pixels, one of 150 pixels. A null service
    // means the program-wide one.
    explicit ProgressDisplay(QStatusBar *statusBar, WaitTool *tool = nullptr,
                             QObject *parent = nullptr);
    ~ProgressDisplay() override;

    [[nodiscard]] WdgProgress *GetProgressWidget() const { return m_progress; }
    [[nodiscard]] QLabel *GetSumLabel() const { return m_sumLabel; }
    [[nodiscard]] QStatusBar *GetStatusBar() const;
    [[nodiscard]] const QTimer &GetTimer() const { return m_timer; }
    // Whether the service runs an operation (the status bar then belongs to the display).
    [[nodiscard]] bool IsOperationRunning() const;

    // Tests shorten the waits; the defaults are the constants above.
    void SetPollInterval(int ms) { m_pollIntervalMs = ms; }
    void SetNoteDuration(int ms) { m_noteDurationMs = ms; }

public slots:
    void progressBarShowDelayed();
    void progressBarShow();
    void progressBarUpdate(const QString &text, int progress);
    void progressBarHide(const QString &text);

private:
    void OperationStarted();
    void OperationFinished();
    void CancelOperation();

    QPointer<QStatusBar> m_statusBar;
    QPointer<WaitTool> m_tool;
    WdgProgress *m_progress = nullptr;
    QLabel *m_sumLabel = nullptr;
    QTimer m_timer;
    int m_pollIntervalMs = PollIntervalMs;
    int m_noteDurationMs = NoteDurationMs;
    std::unique_ptr<OperationInputGuard> m_guard;
    // Without a status bar the display owns its strip and label.
    bool m_ownsWidgets = false;
};

} // namespace kiv
