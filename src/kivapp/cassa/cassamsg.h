#pragma once

#include "msgbase.h"

// Messages of the cash book: the income and expense report's questions and warnings (0 to 3)
// and the messages of the transaction row checks (keys beginning "err" for an error).
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an empty text and an empty id.
class CassaMsg : public MsgBase
{
public:
    enum Code : int
    {
        REP_MESS_ERR_DIFFUTILE = 0,
        REP_MESS_WARNING_CONTOSENZAGR = 1,
        REP_MESS_WARNING_CATEGORIASENZAGR = 2,
        REP_MESS_WARNING_GRUPPOSENZAGR = 3,
        DIFFREGISTRSUCONTO = 4,
        errSaldoOperazioneCassaNonZero = 5,
        errContoNonTrovato = 6,
        errRipartizioneContoNonTrovata = 7,
        errCategoriaNonTrovata = 8,
        errRipartizioneCategoriaNonTrovata = 9,
    };

    explicit CassaMsg(int code, int n = -1);
};
