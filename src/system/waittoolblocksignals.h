#pragma once

#include "waittool.h"

// Scoped silence for short work that should show no progress and change no cursor. It does not
// nest: the end of any guard unblocks the signals.
class WaitToolBlockSignals final
{
public:
    WaitToolBlockSignals();
    ~WaitToolBlockSignals();

private:
    Q_DISABLE_COPY(WaitToolBlockSignals)
};
