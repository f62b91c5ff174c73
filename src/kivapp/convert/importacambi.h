#pragma once

#include "importacambi_parametri.h"
#include "importaconta.h"

class ListaContCampo;

// Exchange rates into the ExchangeRates table of a multi-currency double-entry accounting,
// from a text table with a header line, the rates of another double-entry file or an
// exchange-rate history file: the current rates replaced, or the pairs not yet quoted added
// as current rates from a chosen date, as one undo step. One run per object; GUI thread only.
class ImportaCambi : public ImportaConta
{
public:
    ImportaCambi(ContBase *documento, const QString &nomeFile, bool daAppunti);

    // The text read, mapped on the ExchangeRates columns and applied; false when nothing
    // changed.
    bool ImportaTxtColHeader(bool mostraDialogo = true);
    // The rates of another file applied; false, with a message naming the file, when it
    // holds no rates.
    bool ImportaDaFile(bool mostraDialogo = true);
    // The dates of the read rows (the current rates first) and the options dialog on a copy
    // of the options; accepted, the copy is kept and saved.
    bool DialogoParametri();
    // The read rows applied as the options say, with one undo step; false when the dialog
    // was cancelled or nothing changed.
    bool UnisciRighe(bool mostraDialogo = true);
    // Each undated table row takes Rate, RateMin and RateMax of its pair at dataCambi when
    // the multiplier agrees; else it is reported and keeps its rate. True when a row changed.
    bool SostituisciCambi();
    // The pairs of dataCambi that have no current rate yet appended, undated. True when a
    // row was appended.
    bool AggiungiRighe();

    ImportaCambi_Parametri parametri;
};
