#pragma once

#include "contbase.h"

#include <QHash>
#include <QVector>

#include <memory>

class KDTabDati;
class KivCartella;
class ListaRighe;
class SchedaConto_Parametri;
class InfoMessages;
class KivPairModel;
struct StruEseguiMacro;
class ParametriNuovoFile;
class StruVista;
class TipoContiCassa;
class TipoCampoConParti;
class TipoMovCassa;
class TipoRiga;
class ContDoppia;

// The logic of the single-entry documents: the plain cash book (130.100 to 130.150), which
// follows one cash account with a running balance, and the income & expense accounting
// (110.100 to 110.150), which keeps several accounts and a chart of categories; each with
// or without VAT and a second currency. It fixes the kind in the basic data and creates the
// tables of a new file with their columns and views. Owned by its document; the table
// references it inherits are not owned. GUI thread only.
//
// Balances follow every edit: before a row of Accounts, Categories, Transactions or Budget
// changes its old amounts are taken out (RowLeaving), after the change the completed row
// puts its new ones back (RowEntered); the recalculation drivers redo the same in bulk.
class ContCassa : public ContBase
{
    Q_OBJECT
public:
    ContCassa(KivCartella *document, const ParametriNuovoFile &creation);
    ~ContCassa() override;

    // Budget (with the option), Categories, Accounts, Transactions, AccountCard, VatCodes and
    // VatReport (VAT), in this order, then the second-currency columns; always true.
    bool CreateDataUnits() override;
    // A new file of another kind made from this one (contcassa_convert.cpp): a double entry
    // (group 100), its balances then compared with these, or another cash book or income &
    // expense accounting (groups 110 and 130). Null when the new-file dialog is cancelled,
    // for any other kind, or when the created document has another logic. This document is
    // never changed.
    KivCartella *CreateNewFileFrom(const ParametriNuovoFile &params) override;

    // The tables of a new file; the caller adds them to the document. tableId is 100
    // (Accounts) or 101 (Categories).
    [[nodiscard]] KDTabDati *CreateAccountsTable(int tableId);
    [[nodiscard]] KDTabDati *CreateBudgetTable();
    // ContBase: the Budget table of a cash book.
    [[nodiscard]] KDTabDati *CreateKindBudgetTable() override;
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
    // The journal reads rows on several threads at once, each with its own record, while
    // nothing else runs on the book: reading writes nothing but the record.
    bool ReadTransactionRow(int index, const TipoRiga &row, TipoMovCassa &record);
    // The account id of a row's Account text, outside a plain cash book (where every row with
    // data is on the cash account) and for a row the program did not generate.
    [[nodiscard]] static QString TransactionAccountId(const QString &accountText,
                                                      const TipoCampoConParti &parts);
    // Whether TransactionAccountId is not empty, without making it.
    [[nodiscard]] static bool HasTransactionAccount(const QString &accountText,
                                                    const TipoCampoConParti &parts);

    // ---- Amounts of a transaction row (contcassa_amounts.cpp) ---------------------------
    // Income minus expenses with the document's decimals and rounding; empty when zero or
    // when both are empty.
    [[nodiscard]] QString NetAmount(const QString &income, const QString &expenses) const;
    // Writes the row's calculated columns: Amount (income minus expenses), the amounts
    // registered on the account and on the category (with a VAT code the gross and the net
    // amount of the row's VAT, so that account, category and VAT account balance), its VAT
    // columns, and the category id as VAT contra account. True when a value changed.
    bool CalculatedColumns(TipoRiga &row, int rowIndex);
    // Writes the net of income and expenses back into the row's Income and Expenses as the
    // shown columns allow: with both shown a negative net becomes a positive expense; with
    // only Expenses shown the net goes there with its sign inverted; with only Income shown
    // it stays in Income whatever its sign. False, the row unchanged, when neither is shown.
    bool SplitIncomeExpense(TipoRiga &row, const QString &income, const QString &expenses,
                            bool incomeShown, bool expensesShown) const;

    // Amounts of a read record with their sign; false, text empty, when the account
    // (category) was not found, the transaction is ignored or the amount is empty.
    static bool AccountAmountSigned(const TipoMovCassa &record, QString &text);
    static bool CategoryAmountSigned(const TipoMovCassa &record, QString &text);
    // An amount of the basic currency in the second currency (second-currency decimals) and
    // back (document decimals), at the accounting's multiplier and rate, as the rate engine
    // converts: empty without a second currency or a usable rate.
    [[nodiscard]] QString ToCurrency2(const QString &amount) const;
    [[nodiscard]] QString FromCurrency2(const QString &amount) const;
    // A transaction row's AmountCurrency2: its amount on the account (AccountAmount, signed)
    // in the second currency, as the accounts' second-currency columns are converted; empty
    // without a second currency.
    [[nodiscard]] QString AmountCurrency2Of(const TipoRiga &row) const;
    // AmountCurrency2 of row i of the Transactions rows brought to the accounting's rate,
    // unless the row is locked (it keeps what it was locked with). True when it changed.
    bool RefreshAmountCurrency2(ListaRighe &rows, int i) const;

    // ---- Row handlers, postings and recalculation (contcassa_postings.cpp,
    // contcassa_recalc.cpp) ----------------------------------------------------------------
    // Before a change (the remove pass); routes by table. Always true.
    bool RowLeaving(int tableId, int row, int column) override;
    // After a change (the add pass); routes by table. Always true.
    bool RowEntered(int tableId, int row, int column) override;
    // After an import or paste of a transaction row: the VAT code of its category, on the
    // row itself (it may be in no table yet); true when it changed.
    using ContBase::NotifyRowChanged;
    bool NotifyRowChanged(int tableId, TipoRiga &row) override;
    // Handlers (after false: before the change; column -1 or -2 a whole row).
    void AccountRowChanged(bool after, KDTabDati *table, int row, int columnId);
    void TransactionRowChanged(bool after, int row, int columnId);
    void BudgetRowChanged(bool after, int row, int columnId);
    // The category's VAT code into a row that has none (or always with force); true when
    // the row's code changed.
    bool VatCodeFromCategory(TipoRiga &row, int rowIndex, bool force);
    // The postings of one record; add false takes them out again.
    void PostAccountAmount(const TipoMovCassa &record, bool add);
    void PostCategoryAmount(const TipoMovCassa &record, bool add);
    void PostCostCentreAmount(const TipoMovCassa &record, int centre, bool add);
    void PostVatAmount(const TipoMovCassa &record, bool add);

    // Balance column of a plain cash book: the cash account's opening plus every row's
    // account amount, written on the rows with data, with the second currency also in it
    // (BalanceCurrency2) and the rows' AmountCurrency2 at the current rate; sets the row
    // states.
    void RunningBalance(bool postMessages);
    // AmountCurrency2 of every unlocked Transactions row at the current rate, for the kinds
    // without a running balance (which brings them up to date itself).
    void TransactionsCurrency2Amounts();
    // Second-currency amounts of Accounts or Categories from their basic amounts.
    void Currency2Columns(KDTabDati *table);
    // Group totals, budget and prior-year differences of Accounts or Categories.
    void GroupTotals(KDTabDati *table);
    // Row states (and with postMessages the messages) of every Accounts or Categories row.
    void CheckAccountRows(KDTabDati *table, bool postMessages);
    void UpdateTotals(bool enabled) override;
    void Recalculate() override;
    // Rebuilds every balance from the rows; a cancelled run leaves the document marked for
    // a recheck (also when saved).
    void RecheckAll() override;
    bool CheckTransactionRows(bool &errorsFound) override;
    // Column 1200: the 1-based row of the last row with an account above a row without one.
    void UpdateTransactionsCalculatedColumns() override;

    // ---- Cell commands and smart fill (contcassa_commands.cpp) ---------------------------
    // The hint of the key action on Income and Expenses of Transactions: invert the sign.
    bool GetRowText(QString &out, int tableId, int row, int columnId) override;
    // The key action on Income or Expenses of Transactions or Budget: the row's amount with
    // its sign inverted, split again into the columns the table shows, as one undo step.
    bool CheckCellEdit(StruEseguiMacro &request) override;
    bool IsSpecialColumn(int tableId, int row, int columnId) override;
    bool HasParts(int tableId, int columnId) override;
    bool IsPartSeparator(int tableId, int row, int columnId, QChar c) override;
    // Accounts for Account, categories and accounts for Category, the section codes for
    // Section; every other cell as the accounting core fills it.
    void HandleCellHook(int tableId, int row, int columnId, const QString &text,
                        int cursorPosition, bool filter, KivPairModel *model) override;

    // ---- Automatic report sections (contcassa_sections.cpp) -----------------------------
    // Before the enhanced report with groups: a table without Section values gets its title
    // rows, after one question (ask is cleared once asked; only No declines), as one undo
    // step "Change sections", and Section becomes visible in view 1. False without a table,
    // rows or document, or when the user answered No; true otherwise.
    bool PrepareReportSections(KDTabDati *table, bool &ask);
    // The row above row i that titles the block starting there (a description-only row, the
    // highest one before a row of another kind; else the nearest empty row); -1 for none or
    // when row i is no account, cost centre or segment.
    int FindBlockTitleRow(KDTabDati *table, const ListaRighe &rows, int i);
    // The title row (bold, 10 points) at the top, and an empty row below it when the former
    // first row was not empty; the number of rows inserted (0 for an empty list).
    static int InsertSectionTitleRow(ListaRighe &rows, const QString &title);
    // The upper-cased title of the Accounts ("ESTATE") or Categories ("OPERATING RESULT") in
    // the document's language.
    [[nodiscard]] QString SectionTitleText(int tableId) const;

    // The compositions of the enhanced reports by name ("Enhanced Report" and "Enhanced
    // Report with groups"); every other name as the accounting core gives it.
    IPreferiti GetPreferiti(const QString &name) override;

    // After another document was merged into this one: the cash account of a plain cash book
    // taken over, the VAT and second-currency values this kind has no place for removed,
    // the currency texts of the amount columns set, and everything rechecked. Always true.
    bool TakeDataFrom(KivCartella *other) override;

    // ---- Account card (contcassa_card.cpp) -------------------------------------------------
    // Every transaction row that posts to the card's account, category, VAT account or
    // cost centre (a leading '.', ',' or ';'), with the amount registered on it as income or
    // expense and the running balance, framed by the opening (or carry-forward) and the
    // totals row; rebuilt from the rows on every call. Without a period the final balance is
    // compared with the Balance stored for the id.
    KDTabDati *BuildAccountCard(SchedaConto_Parametri &params, KDTabDati *card) override;
    // The card's title; the id's table (100, 101, or 0 when not found) and row (or -1).
    int AddOpeningRow(SchedaConto_Parametri &params, KDTabDati *card, int &tableId,
                      ListaRighe &rows);
    // A signed amount to Income (positive) or Expenses (zero or negative, without its sign),
    // with the second currency its conversion to AmountCurrency2.
    void SetCardRowAmount(TipoRiga &row, const QString &amount) const;
    void CompleteAccountCard(SchedaConto_Parametri &params, KDTabDati *card, int tableId,
                             int idRow, ListaRighe &rows);
    // A batch of cards: one pass over the transactions finds, per id a row names (account,
    // category, VAT account, cost centres), the rows that can post to it, and per row the
    // account a category row of a multi-row transaction names; each card then reads only
    // its rows. The index holds only while the transactions keep their row count; a card
    // built after a change of it walks all rows again.
    void BeginCardBatch() override;
    void EndCardBatch() override;
    [[nodiscard]] bool HasCardRowIndex() const { return m_cardIndex != nullptr; }

    // ---- Information list (contcassa_fileinfo.cpp) ----------------------------------------
    // KivAction: the accounting's own items of the file information, in the order the XML
    // form of the file keeps them.
    void AddFileInfoRows(StruFileInfo &info) override;

    // ---- Information panel (contcassa_info.cpp) -------------------------------------------
    // The lines about the current row, by table; the Budget table has none.
    bool CollectRowInfo(InfoMessages &info, int tableId, int row, int columnId) override;
    // An Accounts or Categories row: the state of the accounting, the row's problems, its
    // group of belonging.
    void AccountRowInfo(InfoMessages &info, int tableId, int row);
    void CheckAccountsCategoriesTable(InfoMessages &info, KDTabDati *table,
                                      const TipoContiCassa &record);
    // A transaction-like row: its problems, then one line per account, category, VAT account
    // and cost centre it posts to, the VAT code, the segments.
    void TransactionRowInfo(InfoMessages &info, int tableId, int row);
    void CheckTransactionRowsMessages(InfoMessages &info, const TipoMovCassa &record);
    // The id's description, the amount the row registers on it and its balance.
    void AccountInfoLine(InfoMessages &info, int tableId, const QString &id,
                         const QString &amount);

    // ---- Messages (contcassa_messages.cpp) ----------------------------------------------
    // Replace the messages of the record's row by those of its flags.
    void PostAccountRowMessages(KDTabDati *table, const TipoContiCassa &record) const;
    void PostTransactionMessages(const TipoMovCassa &record) const;

    // ---- Documents made from other documents (contcassa_convert.cpp) -----------------------
    // Nothing is recorded for undo and the source never changes. The caller holds one
    // reference of the new document.
    KivCartella *NewCashBookFromCashBook(const ParametriNuovoFile &params, bool showDialog);
    // An income & expense accounting from a double entry; the comparison of the balances is
    // the caller's.
    static KivCartella *NewCashBookFromDoubleEntry(ContDoppia *source,
                                                   const ParametriNuovoFile &params,
                                                   bool showDialog);
    // This new income & expense accounting's rows from the double entry's: balance accounts
    // to Accounts, income and expense accounts without opening to Categories, each
    // transaction as one row, or two between two income or expense accounts. Always true.
    bool TakeOverDoubleEntry(ContDoppia *source);
    // The other way round, for ContDoppia::TakeOverCashBook: the new double entry's VAT codes,
    // accounts (categories as classes 3 and 4, their budgets with the other sign) and
    // transactions (debit and credit by the amount's sign) from this cash book's. False for
    // no target.
    bool CopyIntoDoubleEntry(ContDoppia *target);
    // Stored amounts rounded to the document's decimals.
    void RoundAmountColumns();
    // Every transaction with an amount or a category gets the source's cash account.
    void FillAccountFromCashAccount(ContCassa *source);
    // Every transaction free, without system code or lock values, with its income and
    // expenses split again by the columns this document's Transactions table has.
    void RecomputeIncomeExpenseColumns();

    // ---- New year (contcassa_newyear.cpp) ------------------------------------------------
    // The document of the next year as a copy of this one: no transactions, the balances of
    // the accounts carried as openings and "Prior" values, those of the categories as
    // "Prior" only, dates and report headers moved by one year, this document's file as the
    // previous year's. Null when no copy could be made; the caller holds one reference of it.
    // This document keeps its data.
    ContCassa *CreateNewYear();
    // Called on the closing year with a table of the new year's copy: every id's balance
    // becomes its "Prior" (and with setOpening its opening); rows are written directly.
    void NewYearBalances(KDTabDati *table, bool setOpening);
    // The balances of the previous year's document p become "Prior" values (and, for the
    // Accounts, tableId 100, openings) here; an id missing here is reported.
    // recordUndo false: the caller has recorded the table in a step of its own (several
    // tables taken as one command).
    void TakeBalancesFromFile(ContCassa *previous, int tableId, bool recordUndo = true);
    // The headers of the enhanced-report compositions move to the next year (first occurrence
    // of the year of the end date, skipped without one) and lose their period; then the
    // accounting base's move.
    void UpdateCompositionsForNewYear() override;

private:
    // Transactions, Budget and the memorized transactions.
    [[nodiscard]] bool IsTransactionLikeTable(int tableId) const;
    // Transactions, Budget and the account card share their column list and views.
    [[nodiscard]] KDTabDati *CreateTransactionsLikeTable(int tableId, bool withBalance,
                                                         bool budget);
    // Transactions and Budget: the row completed (after a change) and read; true when the
    // record is an active transaction whose amounts are to be posted.
    bool CompleteAndReadRow(KDTabDati *table, bool after, bool withLock, int rowIndex,
                            int columnId, TipoMovCassa &record);
    // A signed amount into a row of Accounts or Categories (into the batch during a
    // recheck); nothing for an empty amount or a row not found.
    void PostIntoRow(const QString &amount, int tableId, int row, bool add);

    // The handlers' own write-back of a row must not run the row hooks again.
    bool m_writingOwnRow = false;
    // While the recheck walks the rows, the account postings are summed here and written
    // once; owned by the recheck for its duration, null otherwise.
    struct PostingBatch;
    PostingBatch *m_batch = nullptr;
    struct CardRowIndex
    {
        // The Transactions row count it was built over.
        int rowCount = 0;
        // Rows in table order per id named by the row.
        QHash<QString, QVector<int>> rows;
        // Per row, the account a following category row names: it depends on every row
        // before, so it is worked out in the one pass.
        QVector<QString> pending;
    };
    std::unique_ptr<CardRowIndex> m_cardIndex;
};

// Installs the cash-book logic in the catalogue of document kinds, so that the document
// manager can create and open cash books and income & expense accountings. The program calls
// it once at start, before any document is opened; a registration object in this static
// library could be dropped by the linker. It also installs the conversions between cash books
// and double entries in ContDoppia. Calling it again changes nothing.
void RegisterContCassa();
