#pragma once

class QKeyEvent;

// A key offered to the owner of a table widget or line editor before the widget handles it.
// Passed by reference with the widget's pre-key signal; a receiver that sets handled takes the
// key over and the widget does nothing more with it. Lives on the sender's stack for the
// length of the signal only.
struct beforeQKeyEvent
{
    bool handled = false;
    QKeyEvent *event = nullptr;
};
