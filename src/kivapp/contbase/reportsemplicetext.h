#pragma once

#include "msgbase.h"

// Texts of the cash book's income and expense report: the default labels of its titles,
// column headings, totals and results. A code outside the table gives the context only.
// Built on the stack from a code, like every catalogue (see MsgBase).
class ReportSempliceText : public MsgBase
{
public:
    enum Code : int
    {
        REP_NCD_TXT_CAT_TIT = 0,
        REP_NCD_TXT_CAT_TIT_IMPORTO1 = 1,
        REP_NCD_TXT_CAT_TIT_IMPORTO2 = 2,
        REP_NCD_TXT_CAT_TOT = 3,
        REP_NCD_TXT_CAT_UTILE = 4,
        REP_NCD_TXT_CAT_PERDITA = 5,
        REP_NCD_TXT_PERC_TIT = 6,
        REP_NCD_TXT_CONTI_TIT = 7,
        REP_NCD_TXT_CONTI_TOT = 8,
        REP_NCD_TXT_CONTI_UTILE = 9,
        REP_NCD_TXT_CONTI_PERDITA = 10,
        REP_NCD_TXT_DIFFERENZA = 11,
        REP_NCD_TXT_BUDGET = 12,
        REP_NCD_TXT_IMPORTOZERO = 13,
        // The titles of the two tables under the names the automatic sections use.
        TXT_RISULTATOGESTIONE = REP_NCD_TXT_CAT_TIT,
        TXT_PATRIMONIO = REP_NCD_TXT_CONTI_TIT,
    };

    explicit ReportSempliceText(int code, int n = -1);
};
