#pragma once

#include "msgbase.h"

// Texts of the balance-sheet reports: the captions of their dialogs, the default labels of the
// balance sheet's sections, totals and results, and the labels the reports by groups share.
// A code outside the table gives the context only. Built on the stack from a code, like every
// catalogue (see MsgBase).
class ReportBilancioText : public MsgBase
{
public:
    enum Code : int
    {
        REP_DIALOG_CAPTION = 0,
        REP_DIALOG_CAPTION2 = 1,
        REP_NCD_TXT_ATTIVI = 2,
        REP_NCD_TXT_TOTATTIVI = 3,
        REP_NCD_TXT_PASSIVI = 4,
        REP_NCD_TXT_TOTPASSIVI = 5,
        REP_NCD_TXT_COSTI = 6,
        REP_NCD_TXT_TOTCOSTI = 7,
        REP_NCD_TXT_RICAVI = 8,
        REP_NCD_TXT_TOTRICAVI = 9,
        REP_NCD_TXT_UTILE = 10,
        REP_NCD_TXT_PERDITA = 11,
        REP_NCD_TXT_UTILEPERDITA = 12,
        REP_NCD_TXT_IMPORTOZERO = 13,
        REP_NCD_TXT_BUDGET = 14,
        REP_NCD_TXT_BILANCIO = 15,
        REP_NCD_TXT_CONTO_ECONOMICO = 16,
        REP_NCD_TXT_ALLEGATI = 17,
        REP_NCD_TXT_CLIENTI = 18,
        REP_NCD_TXT_FORNITORI = 19,
        REP_NCD_TXT_FUORIBILANCIO = 20,
        REP_NCD_TXT_FUORIBILANCIO_ATTIVI = 21,
        REP_NCD_TXT_FUORIBILANCIO_ATTIVI_TOT = 22,
        REP_NCD_TXT_FUORIBILANCIO_PASSIVI = 23,
        REP_NCD_TXT_FUORIBILANCIO_PASSIVI_TOT = 24,
    };

    explicit ReportBilancioText(int code, int n = -1);
};
