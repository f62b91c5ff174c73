#pragma once

#include "importaconta.h"
#include "importaconti_parametri.h"

class KDTabDati;

// Accounts, groups and cost centres into the Accounts table of an accounting, or categories
// into the Categories table of a cash book, from a text table with a header line or from the
// same table of another accounting file. Missing rows are added next to their neighbours in
// the source; rows already there only take the description and the opening balance, when
// asked. Nothing is ever deleted; the whole merge is one undo step. One run per object; GUI
// thread only.
class ImportaConti : public ImportaConta
{
public:
    // Options loaded from the document under the file's name; the dialog is shown.
    ImportaConti(ContBase *documento, const QString &nomeFile, bool daAppunti);
    // Options as given (their nomeFile is the source), without dialog: for callers that run
    // unattended.
    ImportaConti(ContBase *documento, const ImportaConti_Parametri &parametri);

    // The text read, mapped on the columns of table and merged; false when the text cannot
    // be read or the merge is refused.
    bool ImportaTxtColHeader(KDTabDati *table);
    // The Accounts (or, with categorie, the Categories) rows of another accounting file
    // merged; false when the file cannot be opened or is no accounting.
    bool ImportaDaFile(KDTabDati *table);
    // The merge of righe into table; false only when the options dialog was cancelled.
    bool UnisciRighe(KDTabDati *table);
    // The options dialog on a copy of the options; accepted, the copy is kept and saved.
    bool DialogoParametri();

    ImportaConti_Parametri parametri;
    bool mostraDialogo = true;
    // The target is the Categories table: openings are never touched.
    bool categorie = false;
};
