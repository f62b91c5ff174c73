#pragma once

#include "cd_riprendicassa_parametri.h"
#include "importaconta.h"

class ContCassa;
class KivCartella;

// The movements of a plain cash book taken over into the Transactions of this double-entry
// or cash-type accounting, between each movement's category (or the account it names) and
// one destination account: one transaction per movement, or one per period, account, VAT
// code and cost centres. Appended at the end as one undo step. One run per object; GUI
// thread only.
class RiprendiCassa : public ImportaConta
{
public:
    RiprendiCassa(ContBase *documento, const QString &nomeFile);

    // Opens the cash book, asks the options and takes its movements over; false when the
    // file is no plain cash book, the dialog was cancelled or nothing was appended.
    bool Esegui();
    // The movements of the chosen period converted and appended; needs the source open.
    bool Registra();
    // One row per movement, its net amount (income positive) in Income.
    void PrendiRighe(ListaRighe &movimenti);
    // One row per group, Income and Expenses its totals, sorted by period, category order,
    // VAT code and cost centres.
    void PrendiRigheRaggruppate(ListaRighe &movimenti);
    void ConvertiInDoppia();
    void ConvertiInCassa();

    CD_RiprendiCassa_Parametri parametri;
    ContCassa *sorgente = nullptr;

private:
    // The account a row's category stands for (its Category2 with the row's segments, else
    // the category as written); row: the category's index in the table where it was found,
    // -1 if none; description: its Description; id: the category without segments.
    QString ContoDiCategoria(const QString &category, int *row, QString *description,
                             QString *id = nullptr) const;
    void CancellaColonneCc(TipoRiga &row) const;
};
