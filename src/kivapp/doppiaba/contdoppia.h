#pragma once

#include "contbase.h"

class KDTabDati;
class KivCartella;
class ParametriNuovoFile;
class StruVista;
class TipoContiDoppia;
class TipoMovDoppia;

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

    // ---- Account card (contdoppia_card.cpp) -------------------------------------------
    // The card lists every transaction posting to the account or cost centre with its
    // contra account, the amounts by sign in the basic, the account's and the second
    // currency and the running balances, framed by the opening (or carry-forward) and the
    // totals row. It is rebuilt from the rows on every call, inside one table reset.
    KDTabDati *BuildAccountCard(SchedaConto_Parametri &params, KDTabDati *card) override;
    // The base title, then the account's currency as second header line of the three
    // currency columns (empty for an unknown account or without currencies).
    void NameAccountCardTable(const SchedaConto_Parametri &params, KDTabDati *card) override;
    // The generated rows of a card: protected, of row type 2.
    [[nodiscard]] TipoRiga NewCarryForwardRow(const SchedaConto_Parametri &params) const;
    [[nodiscard]] TipoRiga NewOpeningRow() const;
    [[nodiscard]] TipoRiga NewTotalsRow(const SchedaConto_Parametri &params) const;
    // The steps of a card build, in their order; the first gives the account's Accounts row,
    // -1 when the id is no account.
    int AddOpeningRow(SchedaConto_Parametri &params, KDTabDati *card, ListaRighe &rows);
    void FillAccountCard(SchedaConto_Parametri &params, KDTabDati *card, ListaRighe &rows);
    // column: 1020, 1021 or 1022, the transaction column of the cost centre's level.
    void FillCostCentreCard(SchedaConto_Parametri &params, KDTabDati *card, int column,
                            ListaRighe &rows);
    void CompleteAccountCard(SchedaConto_Parametri &params, KDTabDati *card, int accountRow,
                             ListaRighe &rows);
    // A signed amount into the debit or, without its sign, the credit columns of a card row.
    void SetCardAmounts(TipoRiga &row, const QString &amount, const QString &currencyAmount,
                        const QString &currency) const;
    // The account a contra text names: brackets removed; empty for "[*]" (several).
    [[nodiscard]] static QString ContraAccountId(const QString &text);

    // ---- Information panel (contdoppia_info.cpp) ---------------------------------------
    // The lines about the current cell, by table; nothing is changed and nothing posted.
    bool CollectRowInfo(InfoMessages &info, int tableId, int row, int columnId) override;
    virtual void ExchangeRateRowInfo(InfoMessages &info, int row, int columnId);
    virtual void AccountRowInfo(InfoMessages &info, int tableId, int row, int columnId);
    virtual void AccountStatusInfo(InfoMessages &info, const TipoContiDoppia &record);
    virtual void TransactionRowInfo(InfoMessages &info, int tableId, int row, int columnId);
    virtual void AccountInfoLine(InfoMessages &info, const QString &account, const QString &amount,
                                 const QString &currencyAmount);
    virtual void TransactionCheckInfo(InfoMessages &info, int tableId,
                                      const TipoMovDoppia &record);
    // ---- End of account card and information panel -------------------------------------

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
