#pragma once

#include "msgbase.h"

// Texts of the balance-sheet reports. Stand-in until issue 47 (balance sheet) brings the whole
// catalogue: only the entries the options of older documents and of the reports by groups
// take their default texts from are here; any other code gives the context only.
// Built on the stack from a code, like every catalogue (see MsgBase).
class ReportBilancioText : public MsgBase
{
public:
    enum Code : int
    {
        REP_NCD_TXT_UTILE = 10,
        REP_NCD_TXT_PERDITA = 11,
        REP_NCD_TXT_UTILEPERDITA = 12,
        REP_NCD_TXT_IMPORTOZERO = 13,
        REP_NCD_TXT_BUDGET = 14,
    };

    explicit ReportBilancioText(int code, int n = -1);
};
