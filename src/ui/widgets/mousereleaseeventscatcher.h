#pragma once

#include <QObject>

// Watches a header's viewport and reports every mouse-button release on it, so the table
// widget learns when a column drag with the mouse has ended. Passes every event on. Owned by
// the table widget (QObject parent); GUI thread only.
class mouseReleaseEventsCatcher final : public QObject
{
    Q_OBJECT
public:
    explicit mouseReleaseEventsCatcher(QObject *parent = nullptr) : QObject(parent) {}

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void MouseReleased(QObject *sender);
};
