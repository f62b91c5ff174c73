#pragma once

#include <QString>
#include <QWidget>

class QProgressBar;
class QToolButton;
class WdgStatusText;

// The small progress strip of a long operation: a cancel button, a bar counting per mille of
// the whole operation and a one-line status text. Its owner (the main window's status bar, the
// print preview) shows and hides it and connects canceledRequested() to the progress service.
// The cancel button and the Escape key both ask for cancelling; the strip itself decides
// nothing. Owned by its parent widget; GUI thread only.
class WdgProgress : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxProgress = 1000;

    explicit WdgProgress(QWidget *parent = nullptr);

    [[nodiscard]] QToolButton *GetCancelButton() const { return cancelButton; }
    [[nodiscard]] QProgressBar *GetProgressBar() const { return progressStatusBar; }
    [[nodiscard]] WdgStatusText *GetStatusLabel() const { return progressStatusLabel; }

public slots:
    void Reset();
    // A negative progress shows a full bar.
    void SetProgress(const QString &text, int progress);

signals:
    void canceledRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *cancelButton = nullptr;
    QProgressBar *progressStatusBar = nullptr;
    WdgStatusText *progressStatusLabel = nullptr;
};
