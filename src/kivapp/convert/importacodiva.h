#pragma once

#include "importaconta.h"
#include "importacodiva_parametri.h"

// VAT codes and their groups into the VatCodes table of an accounting, from a text table
// with a header line: new codes added after the code or group that precedes them in the
// source, or the whole table replaced, as one undo step. One run per object; GUI thread only.
class ImportaCodIva : public ImportaConta
{
public:
    ImportaCodIva(ContBase *documento, const QString &nomeFile, bool daAppunti);

    // The text read, mapped on the VatCodes columns and merged; false when nothing changed.
    bool ImportaTxtColHeader(bool mostraDialogo = true);
    // The VatCodes rows of another accounting file; false, with a message naming the file,
    // when it has no such table; false without message when it cannot be opened.
    bool ImportaDaFile(bool mostraDialogo = true);
    // The options dialog on a copy of the options; accepted, the copy is kept and saved.
    bool DialogoParametri();
    // The read rows applied as the options say, with one undo step; false when the dialog
    // was cancelled or nothing changed.
    bool UnisciRighe(bool mostraDialogo = true);
    // The codes not yet in the table inserted after the row found last. Always true.
    bool AggiungiNuovi();

    ImportaCodIva_Parametri parametri;
};
