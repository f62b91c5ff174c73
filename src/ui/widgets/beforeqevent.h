#pragma once

class QEvent;

// A double click offered to the owner of a table widget before the widget handles it. A
// receiver that sets handled stops the framework's own double-click handling. Lives on the
// sender's stack for the length of the signal only.
struct beforeQEvent
{
    bool handled = false;
    QEvent *event = nullptr;
};
