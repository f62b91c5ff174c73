#pragma once

#include "msgbase.h"

// Texts of the simple income and expense report. Stand-in until issue 47 (balance sheet and
// the income and expense report) brings the whole catalogue: only the two titles the automatic
// sections of a cash book use are here; any other code gives the context only. Built on the
// stack from a code, like every catalogue (see MsgBase).
class ReportSempliceText : public MsgBase
{
public:
    enum Code : int
    {
        TXT_RISULTATOGESTIONE = 0,
        TXT_PATRIMONIO = 7,
    };

    explicit ReportSempliceText(int code, int n = -1);
};
