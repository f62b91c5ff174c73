#pragma once

#include "accountingreport.h"

// The accounting report of a cash book: the accounts and the categories report tables, each
// keeping the rows the options ask for. Only the plain report (tipoProspetto 0) exists.
class AccountingReportCassa final : public AccountingReport
{
public:
    AccountingReportCassa(ContBase *document, const ProspettoParam &parameters)
        : AccountingReport(document, parameters)
    {
    }

    // False when the report type is not 0 or the computation failed (cancelled, series
    // options that form no series, no journal of the document).
    bool Esegui() override;
    bool AggiornaTabelle() override;
    void PreparaRighe(KDTabDati *table, bool descriptionRows, bool accountRows, bool groupRows,
                      bool otherRows, bool sectionRows) override;
    void CompilaRighe(KDTabDati *table) override;
};

// The accounting report of a double entry: the accounts report table keeping the rows the
// options ask for.
class AccountingReportDoppia final : public AccountingReport
{
public:
    AccountingReportDoppia(ContBase *document, const ProspettoParam &parameters)
        : AccountingReport(document, parameters)
    {
    }

    // False when the computation failed or the report type has no arrangement; true for a
    // computed report, also when the shown table (tabIdVisibile other than 100) was not
    // refilled.
    bool Esegui() override;
    bool AggiornaTabelle() override;
    void PreparaRighe(KDTabDati *table, bool descriptionRows, bool accountRows, bool groupRows,
                      bool otherRows, bool sectionRows) override;
    void CompilaRighe(KDTabDati *table) override;
    // The accounts arranged under the base-class groups of the Totals table, through the
    // work table 1002, which is gone afterwards.
    bool AggiornaPerGruppo() override;
    // The accounts arranged under the rows of the report layout file csFileProsp; false
    // (the computed rows left unselected) when the file cannot be used.
    bool AggiornaDaVista() override;
    // Whether the layout file lists an account; the work table stays in the document.
    bool VerificaConti();
    // The layout file's rows in the work table with the Accounts table's columns; null when
    // the file is missing (reported with reportErrors), no layout or cannot be opened. The
    // opened layout document is always given back.
    KDTabDati *CaricaTabellaProspetto(int tableId, bool reportErrors);

    // Every account of the accounts report table with a group among the work table's rows
    // goes right above that group row, in report order; the others are left out (reported
    // with opzioneSegnalaMancaRagr). The table then takes the work table's rows and its
    // groups are totalled again.
    void RaggruppaConti(KDTabDati *workTable);
};
