#pragma once

#include "msgbase.h"

// Texts of the address book: the names of its tables, views and columns ("xml name;header;
// description"), the title word of the label report and of the label compositions, and the
// words of the label-field editor.
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an entry with the context only.
class RubrText : public MsgBase
{
public:
    enum Code : int
    {
        APP_NOME = 0,
        NIENTE_NOMETAB = 1,
        ETIC_NOMETAB = 2,
        VISTA_SELEZIONI = 3,
        CD_CODSEL1 = 4,
        CD_CODSEL2 = 5,
        CD_CODSEL3 = 6,
        CD_ERRORE = 7,
        CD_ETIC_FIELD1 = 8,
        CD_ETIC_FIELD2 = 9,
        CD_ETIC_FIELD3 = 10,
        CD_ETIC_FIELD4 = 11,
        CD_ETIC_FIELD5 = 12,
        CD_ETIC_FIELD6 = 13,
        CD_ETIC_FIELD7 = 14,
        CD_ETIC_FIELD8 = 15,
        CD_ETIC_FIELD9 = 16,
        IND_NOMETAB = 17,
        CD_IND_SIGLA = 18,
        CD_IND_CORTESIA = 19,
        CD_IND_NOME = 20,
        CD_IND_COGNOME = 21,
        CD_IND_DITTA = 22,
        CD_IND_INDIRIZZO1 = 23,
        CD_IND_INDIRIZZO2 = 24,
        CD_IND_INDIRIZZO3 = 25,
        CD_IND_CAP = 26,
        CD_IND_CITTA = 27,
        CD_IND_PROV = 28,
        CD_IND_NAZIONE = 29,
        CD_IND_TEL = 30,
        CD_IND_MOBILE = 31,
        CD_IND_FAX = 32,
        CD_IND_CODICE = 33,
        CD_IND_NOTES = 34,
        CD_IND_NUMERO_FISCALE = 35,
        CD_IND_NUMERO_IVA = 36,
        CD_IND_NAZIONE_CODICE = 37,
        CD_IND_LINGUA = 38,
        CD_IND_EMAIL = 39,
        CD_IND_WWW = 40,
        CD_IND_DATANASCITA = 41,
        CD_IND_DATAAVVISA = 42,
        CD_IND_LIMITEDICREDITO = 43,
        CD_IND_IMPORTORICORRENTE = 44,
        CD_IND_BANK_NAME = 45,
        CD_IND_BANK_ACCOUNT = 46,
        CD_IND_BANK_CLEARING = 47,
        MENUITEM = 48,
        SPAZIO = 49,
        FINERIGA = 50,
        RIGAVUOTA = 51,
        PUNTOVIRGOLA = 52,
    };

    explicit RubrText(int code, int n = -1);
};
