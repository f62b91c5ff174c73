#pragma once

#include "contbase.h"

class KDTabDati;
class KivCartella;
class ParametriNuovoFile;
class StruVista;

// The logic of a double-entry accounting: plain, with VAT, with foreign currencies, or with
// both, as the document's kind says (100.100 to 100.150). It fixes the kind in the basic
// data, creates the tables of a new file with their columns, views and the rows of the Totals
// table, and leaves the rest to the accounting core. Owned by its document; the table
// references it inherits are not owned. GUI thread only.
class ContDoppia : public ContBase
{
    Q_OBJECT
public:
    ContDoppia(KivCartella *document, const ParametriNuovoFile &creation);
    ~ContDoppia() override;

    // Budget (with the option), Accounts, Transactions, Totals, VatCodes (VAT), ExchangeRates
    // (multi-currency), AccountCard and VatReport (VAT), in this order; always true.
    bool CreateDataUnits() override;
    // Null for every requested kind: see the definition.
    KivCartella *CreateNewFileFrom(const ParametriNuovoFile &params) override;

    // The tables of a new file; the caller adds them to the document.
    [[nodiscard]] KDTabDati *CreateExchangeRatesTable();
    [[nodiscard]] KDTabDati *CreateBudgetTable();
    [[nodiscard]] KDTabDati *CreateAccountsTable();
    [[nodiscard]] KDTabDati *CreateTransactionsTable();
    [[nodiscard]] KDTabDati *CreateTotalsTable();
    [[nodiscard]] KDTabDati *CreateAccountCardTable();

    // Column lists, each a new base list ("Base;Base", view 1) in the document's language.
    [[nodiscard]] StruVista DefineAccountsColumns() const;
    [[nodiscard]] StruVista DefineTransactionsColumns(bool budget) const;
    [[nodiscard]] StruVista DefineTotalsColumns() const;
    [[nodiscard]] StruVista DefineAccountCardTableColumns() const;
    // Replaces out with the transaction columns the VAT report is built on.
    void DefineVatReportBaseColumns(StruVista &out) const;

    // Set once the second currency's multiplier and rate were taken from the rates table.
    [[nodiscard]] bool IsCurrency2InfoUpToDate() const { return m_currency2InfoUpToDate; }

private:
    // Transactions and Budget share their columns and views.
    [[nodiscard]] KDTabDati *CreateTransactionsLikeTable(int tableId, bool budget);

    bool m_currency2InfoUpToDate = false;
};

// Installs the double-entry logic in the catalogue of document kinds, so that the document
// manager can create and open double-entry files. The program calls it once at start, before
// any document is opened; a registration object in this static library could be dropped by
// the linker. Calling it again changes nothing.
void RegisterContDoppia();
