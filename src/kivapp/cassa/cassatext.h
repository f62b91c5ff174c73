#pragma once

#include "msgbase.h"

// Vocabulary of the cash book: the cash account row of a new plain cash book
// ("Id;Description") and the cash book's own columns of Accounts, Categories, Transactions
// and the account card ("XmlName;Header[;Description]").
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an empty text and an empty id.
class CassaText : public MsgBase
{
public:
    enum Code : int
    {
        CONTI_CONTOCASSA = 0,
        CD_CONTI_CAT = 1,
        CD_CONTI_ID_CONTO_DOPPIA = 2,
        CD_CONTI_IMP_ENTRATE = 3,
        CD_CONTI_IMP_USCITE = 4,
        CD_CONTI_IMP_PERIODO_ENTRATE = 5,
        CD_CONTI_IMP_PERIODO_USCITE = 6,
        CD_CONTI_IMP_ENTRATE_DIVISA2 = 7,
        CD_CONTI_IMP_USCITE_DIVISA2 = 8,
        CD_MOV_CAT = 9,
        CD_MOV_CAT_DES = 10,
        CD_MOV_CONTO = 11,
        CD_MOV_CONTO_DES = 12,
        CD_MOV_IMP_ENTRATE = 13,
        CD_MOV_IMP_USCITE = 14,
        CD_MOV_IMP_SALDO = 15,
        CD_MOV_IMP_CONTO_DIVISA2 = 16,
        CD_MOV_IMP_SALDO_DIVISA2 = 17,
        CD_MOV_EXTRA_IMPORTO_CONTO = 18,
        CD_MOV_EXTRA_IMPORTO_CAT = 19,
    };

    explicit CassaText(int code, int n = -1);
};
