#pragma once

#include "msgbase.h"

// Vocabulary of the double-entry accounting: its own columns of the Accounts and
// Transactions tables and of the account card ("XmlName;Header[;Description]"), the views
// of the Transactions table, the Totals table and the descriptions of its total groups,
// report sections and the hints of the column key (%1 is the key's name).
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an empty text and an empty id.
// It lives with the accounting core rather than with double entry because the core's
// double-entry section parameters describe their section types with it; double entry sees
// it from here.
class DoppiaText : public MsgBase
{
public:
    enum Code : int
    {
        CD_CONTI_IMP_DARE = 0,
        CD_CONTI_IMP_AVERE = 1,
        CD_CONTI_IMP_PERIODO_DARE = 2,
        CD_CONTI_IMP_PERIODO_AVERE = 3,
        CD_CONTI_IMP_DARE_DIVISA2 = 4,
        CD_CONTI_IMP_AVERE_DIVISA2 = 5,
        MOV_NOMEVISTA_DIVISABASE = 6,
        MOV_NOMEVISTA_DIVISA = 7,
        CD_MOV_CD = 8,
        CD_MOV_CA = 9,
        CD_MOV_CD_DES = 10,
        CD_MOV_CA_DES = 11,
        CD_MOV_IMPORTO = 12,
        CD_MOV_SIGLA_DIVISA = 13,
        CD_MOV_CAMBIO = 14,
        CD_MOV_CAMBIO_MOLT = 15,
        CD_MOV_CAMBIO_FISSO = 16,
        CD_MOV_IMP_DIVISA = 17,
        CD_MOV_IMP_MOV_DARE_DIVISA = 18,
        CD_MOV_IMP_MOV_AVERE_DIVISA = 19,
        CD_MOV_IMP_MOV_RIPORTO_DIVISA = 20,
        CD_MOV_IMP_MOV_DARE_DIVISA2 = 21,
        CD_MOV_IMP_MOV_AVERE_DIVISA2 = 22,
        CD_MOV_IMP_MOV_RIPORTO_DIVISA2 = 23,
        CD_MOV_EXTRA_IMPORTO_CD = 24,
        CD_MOV_EXTRA_IMPORTO_CD_DIVISA = 25,
        CD_MOV_EXTRA_IMPORTO_CA = 26,
        CD_MOV_EXTRA_IMPORTO_CA_DIVISA = 27,
        CD_MOV_CTRP = 28,
        CD_MOV_CTRP_DES = 29,
        CD_MOV_IMP_MOV_DARE = 30,
        CD_MOV_IMP_MOV_AVERE = 31,
        CD_MOV_IMP_MOV_RIPORTO = 32,
        TOT_NOMETAB = 33,
        CD_TOT_GRUPPO = 34,
        CD_TOT_SALDO = 35,
        CD_TOT_RAGR_GR0 = 36,
        TOT_TEID1DES = 37,
        TOT_TEID2DES = 38,
        TOT_TEID3DES = 39,
        TOT_TEID4DES = 40,
        TOT_TEID5DES = 41,
        TOT_TEID6DES = 42,
        TOT_TEID7DES = 43,
        TOT_TEID8DES = 44,
        TOT_TEID9DES = 45,
        TOT_TEIDUT1DES = 46,
        TOT_TEIDUT2DES = 47,
        TOT_TEIDDIFFDES = 48,
        TOT_TEID10DES = 49,
        PRO_TXT_DIVISABASE = 50,
        PRO_TXT_DIVISA2 = 51,
        REP_SEC_ATTIVI = 52,
        REP_SEC_PASSIVI = 53,
        REP_SEC_COSTI = 54,
        REP_SEC_RICAVI = 55,
        REP_SEC_VISTA_ATTIVI = 56,
        REP_SEC_VISTA_PASSIVI = 57,
        REP_SEC_VISTA_COSTI = 58,
        REP_SEC_VISTA_RICAVI = 59,
        TXT_F6_CAMBIOAUT = 60,
        TXT_F6_CALCCAMBIO = 61,
        TXT_F6_CALCIMP = 62,
        TXT_F6_SWAPCONTI = 63,
        TXT_PERDCAMBIO = 64,
        TXT_UTILECAMBIO = 65,
        TXT_PERDITA = 66,
        TXT_UTILE = 67,
        TXT_BILANCIO = 68,
        TXT_CONTOECONOMICO = 69,
    };

    explicit DoppiaText(int code, int n = -1);
};
