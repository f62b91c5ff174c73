#pragma once

#include "contbase.h"

class KDTabDati;
class KivCartella;
class ParametriNuovoFile;
class StruVista;
class TipoContiCassa;
class TipoMovCassa;
class TipoRiga;

// The logic of the single-entry documents: the plain cash book (130.100 to 130.150), which
// follows one cash account with a running balance, and the income & expense accounting
// (110.100 to 110.150), which keeps several accounts and a chart of categories; each with
// or without VAT and a second currency. It fixes the kind in the basic data and creates the
// tables of a new file with their columns and views. Owned by its document; the table
// references it inherits are not owned. GUI thread only.
//
// Stand-in (issue 31): the row handlers, postings and recalculation, the checks and
// information lines, the smart fill and cell commands and the account card are not built
// yet, nor the VAT and second-currency parts of the row reading; until then the accounting
// core handles a cash book as it does any accounting.
class ContCassa : public ContBase
{
    Q_OBJECT
public:
    ContCassa(KivCartella *document, const ParametriNuovoFile &creation);
    ~ContCassa() override;

    // Budget (with the option), Categories, Accounts, Transactions, AccountCard, VatCodes and
    // VatReport (VAT), in this order, then the second-currency columns; always true.
    bool CreateDataUnits() override;
    // Null for every requested kind: see the definition.
    KivCartella *CreateNewFileFrom(const ParametriNuovoFile &params) override;

    // The tables of a new file; the caller adds them to the document. tableId is 100
    // (Accounts) or 101 (Categories).
    [[nodiscard]] KDTabDati *CreateAccountsTable(int tableId);
    [[nodiscard]] KDTabDati *CreateBudgetTable();
    [[nodiscard]] KDTabDati *CreateTransactionsTable();
    [[nodiscard]] KDTabDati *CreateAccountCardTable();

    // Column lists, each a new base list ("Base;Base", view 1) in the document's language.
    [[nodiscard]] StruVista DefineAccountColumns(int tableId) const;
    [[nodiscard]] StruVista DefineCashTransactionColumns(bool withBalance, bool budget) const;
    // The transaction columns the VAT report is built on, with the report's own.
    [[nodiscard]] StruVista VatReportColumns() const;

    // The second-currency columns and views of Accounts, Categories, Transactions and the
    // account card. Nothing happens when Accounts already has them; with undo (and a
    // recording history) the change is one undo step.
    void AddCurrency2Columns(bool withUndo);

    // The cash account of a plain cash book: the Accounts row whose SysCod is "ACCOUNT".
    // -1 (empty texts) when there is none.
    [[nodiscard]] int FindCashAccountRow() const;
    [[nodiscard]] QString CashAccountField(int columnId) const;
    [[nodiscard]] QString CashAccountId() const;

    // ---- Row readers (contcassa_readers.cpp) --------------------------------------------
    bool DispatchReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                                TipoContiBase &record) override;
    [[nodiscard]] std::unique_ptr<TipoContiBase> NewTipoConti() const override;
    // An Accounts or Categories row: the common reading, then an id that the other of the
    // two tables holds as well is a duplicate; any error gives state 2. Always true.
    bool ReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                        TipoContiCassa &record);
    bool DispatchReadTransactionRow(int index, const TipoRiga &row, TipoMovBase *record) override;
    [[nodiscard]] std::unique_ptr<TipoMovBase> NewTipoMov() const override;
    // A Transactions, Budget or recurring row: income, expenses, the amounts registered on
    // the account and the category, where both were found, the transaction balance, the
    // cost-centre amounts, flags and state. Always true: every problem is a flag.
    bool ReadTransactionRow(int index, const TipoRiga &row, TipoMovCassa &record);

    // ---- Amounts of a transaction row (contcassa_amounts.cpp) ---------------------------
    // Income minus expenses with the document's decimals and rounding; empty when zero or
    // when both are empty.
    [[nodiscard]] QString NetAmount(const QString &income, const QString &expenses) const;
    // Writes the net of income and expenses back into the row's Income and Expenses as the
    // shown columns allow: with both shown a negative net becomes a positive expense; with
    // only Expenses shown the net goes there with its sign inverted; with only Income shown
    // it stays in Income whatever its sign. False, the row unchanged, when neither is shown.
    // Writes the row's calculated columns: Amount (income minus expenses), the amounts
    // registered on the account and on the category, and the category id as VAT contra
    // account. True when a value changed.
    bool CalculatedColumns(TipoRiga &row, int rowIndex) const;
    bool SplitIncomeExpense(TipoRiga &row, const QString &income, const QString &expenses,
                            bool incomeShown, bool expensesShown) const;

private:
    // Transactions, Budget and the account card share their column list and views.
    [[nodiscard]] KDTabDati *CreateTransactionsLikeTable(int tableId, bool withBalance,
                                                         bool budget);
};

// Installs the cash-book logic in the catalogue of document kinds, so that the document
// manager can create and open cash books and income & expense accountings. The program calls
// it once at start, before any document is opened; a registration object in this static
// library could be dropped by the linker. Calling it again changes nothing.
void RegisterContCassa();
