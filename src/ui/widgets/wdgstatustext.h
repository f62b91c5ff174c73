#pragma once

#include <QString>
#include <QWidget>

// One line of status text drawn straight into the widget: aligned left, centred vertically,
// cut at the right edge without an ellipsis, so that a long operation's changing text never
// makes the status bar relayout. Owned by its parent widget; GUI thread only.
class WdgStatusText : public QWidget
{
    Q_OBJECT
public:
    explicit WdgStatusText(QWidget *parent = nullptr);

    [[nodiscard]] QString GetText() const { return m_text; }
    // Repaints only when the text changes; true when it did.
    bool SetText(const QString &text);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
