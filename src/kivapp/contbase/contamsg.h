#pragma once

#include "msgbase.h"

// Messages of the accounting core: problems of the VAT codes table and of merged VAT codes,
// totals and recheck requests, the transaction lock, the previous year's file, recurring
// transactions, flat-rate VAT and statement import (codes below 34), then the messages that
// the row checks post for single rows (keys beginning "err" for an error of the row, "wrn"
// for a warning). Texts with %1 and %2 take the caller's arguments in order.
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an empty text and an empty id.
class ContaMsg : public MsgBase
{
public:
    enum Code : int
    {
        CODIVANONTROVATO = 0,
        CODIVADOPPIO = 1,
        GRUPPOIVANONTROVATO = 2,
        TOTALINONAGG_RICALC = 3,
        TOT_TEID11DES = 4,
        DEVERICALCOLARETUTTO = 5,
        TABCONERRORIRICALCOLARE = 6,
        SALCOSCHEDADIVERSO = 7,
        CONTONONTR = 8,
        MERGE_CODIVAUGUALEVALORIDIVERSI = 9,
        BLOCCO_TROVATIERRORI = 10,
        BLOCCO_ULTIMONONVALIDO = 11,
        BLOCCO_DATANONVALIDA = 12,
        SBLOCCO_CONTINUA = 13,
        BLOCCO_HASHNONVALIDO = 14,
        BLOCCO_ALGORITMOHASHNONSUPPORTATO = 15,
        FILEANNOPREC_NONTROV = 16,
        FILEANNOPREC_LETTURA = 17,
        POSSIBILEDIFF = 18,
        DIFFSTARTATLINE = 19,
        NONTROVATADIFF = 20,
        RIPRENDIPREC_UGUALECORRENTE = 21,
        BLOCCO_ATTIVO = 22,
        NON_CODIVA = 23,
        MANCANO_DATEINIZIOFINE = 24,
        MOVRICORRENTINONTROVATI = 25,
        SMARTFILL_FILEANNOPREC_NONTROV = 26,
        IVAASALDO_ALIQUOTEDIVERSE = 28,
        IVAASALDO_CODICIIVANONTROVATI = 29,
        IVAASALDO_PERCENTUALEALLORDONONVALIDA = 30,
        IVAASALDO_TABELLANONVALIDA = 31,
        IVAASALDO_TIPOIMPORTONONVALIDO = 32,
        ISO20022_NOTCAMT053 = 33,
        errCodiceIvaNonTrovato = 34,
        errDatiIvaDiversiDaRigaCodice = 35,
        wrnPercCCNonUsata = 36,
        errContoDoppio = 37,
        errGruppoDoppio = 38,
        errGruppoNonTrovato = 39,
        errGruppoEGrUguale = 40,
        errContoENomeGruppo = 41,
        errCodIvaENomeGruppo = 42,
        errContoIvaNonTrovato = 43,
        errCC1NonTrovato = 44,
        errCC2NonTrovato = 45,
        errCC3NonTrovato = 46,
        errDataInferioreDataInizioConta = 47,
        errDataSuperioreDataFineConta = 48,
        errDataInferioreDataBloccoConta = 49,
        errNessunaDataRegistrazione = 50,
        errAperturaSenzaConto = 51,
        errSegnoMenoNelConto = 52,
        errCambioInferioreAlMinimo = 53,
        errCambioSuperioreAlMassimo = 54,
        errCambioInesatto = 55,
        errDivisaMovNonTrovata = 56,
        errMancaImportoInDivisaBase = 57,
        errMancaImportoInDivisa = 58,
        errImportoDivisaBaseDiverso = 59,
        errCambioDivisaBase = 60,
        wrnCambioDiversoDaCambioFisso = 61,
        wrnMoltDiversoDaTabCambio = 62,
        errContoIvaNonInDivisaBase = 63,
        errIvaMaggioreImportoReg = 64,
        errRipartizioneContoIvaNonTrovata = 65,
        wrnPossibileErrRegIvaRecuperabile = 66,
        wrnPossibileErrRegIvaDovuta = 67,
        wrnContoIvaUsatoAncheNellaReg = 68,
        wrnPercCCFunzioneDefunta = 69,
        errCC1NonInDivisaReg = 70,
        errCC2NonInDivisaReg = 71,
        errCC3NonInDivisaReg = 72,
        wrnCCSegnoMenoNonUsato = 73,
        errCC1RegConIvaNonScomponibile = 74,
        errCC2RegConIvaNonScomponibile = 75,
        errCC3RegConIvaNonScomponibile = 76,
        CONVERSIONE_SALDODIVERSO = 77,
        wrnPossibileRigaDuplicata = 78,
        wrnRegistrazioneSenzaDataNonInclusaInStampa = 79,
    };

    explicit ContaMsg(int code, int n = -1);
};
