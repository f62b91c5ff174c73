#pragma once

#include "cardrowchunks.h"
#include "carrotonda.h"
#include "contbase.h"

#include <QHash>
#include <QVector>

#include <functional>
#include <memory>

class KDTabDati;
class KivPairModel;
class KivCartella;
class ParametriNuovoFile;
class StruVista;
class TipoContiDoppia;
class TipoMovDoppia;
class StruTotaliGruppi;
class TipoRiga;
class CD_RiportaSaldi_Parametri;
struct RecheckSide;
struct RecheckPostings;
class ContCassa;
class CArrotonda;
class IdApplicazione;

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
    // ContBase: files saved by 7.0.0 or older with several currencies whose exchange rates
    // against the basic currency have a multiplier other than 1 (or -1 for the inverse)
    // and are used by an amount in currency: reported, and a full recheck asked for.
    bool CheckOldExchangeRates() override;
    // A new file of another kind made from this one (contdoppia_convert.cpp): another
    // double-entry kind gets this document's data adapted to its features, an income &
    // expense accounting (group 110) is built by the cash book and its balances compared
    // with these. Null when the new-file dialog is cancelled, for any other kind, or when
    // the created document has another logic. This document is never changed.
    KivCartella *CreateNewFileFrom(const ParametriNuovoFile &params) override;

    // The tables of a new file; the caller adds them to the document.
    [[nodiscard]] KDTabDati *CreateExchangeRatesTable();
    [[nodiscard]] KDTabDati *CreateBudgetTable();
    // ContBase: the Budget table of a double-entry accounting.
    [[nodiscard]] KDTabDati *CreateKindBudgetTable() override;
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

    // ---- Enhanced-report compositions (contdoppia_compositions.cpp) ----------------------
    // "ReportEnhancedSemplice" and "ReportEnhancedGruppiJC" (exactly so) are the stores of the
    // two enhanced reports; any other id is the accounting base's.
    IPreferiti GetPreferiti(const QString &name) override;
    [[nodiscard]] IPreferiti CreaReportEnhancedSemplice();
    [[nodiscard]] IPreferiti CreaReportEnhancedGruppiJC();
    // The compositions of both enhanced reports lose their period and take the next year in
    // the first place their header texts hold the old one; then the accounting base's move.
    void UpdateCompositionsForNewYear() override;

    // ---- Row readers, currency helpers and row messages (contdoppia_readers.cpp) ---------
    // Rates are read as the rate engine states them, against the basic currency: with
    // multiplier m > 0 (empty or 0 reads 1) m foreign units are worth the Rate in the basic
    // currency, with m < 0 |m| basic units are worth the Rate in the foreign currency.
    //
    // Proposals for the rate cell of a transaction row, appended to list as (rate, origin):
    // the rate valid at the row's date in the rates table, and the rate of the closest
    // earlier row in the same currency and with the same multiplier.
    virtual void FillExchangeRateProposals(int rowIndex, KivPairModel &list);

    bool DispatchReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                                TipoContiBase &record) override;
    [[nodiscard]] std::unique_ptr<TipoContiBase> NewTipoConti() const override;
    bool DispatchReadTransactionRow(int index, const TipoRiga &row, TipoMovBase *record) override;
    [[nodiscard]] std::unique_ptr<TipoMovBase> NewTipoMov() const override;

    // An Accounts row: base class, currency amounts and their basic-currency values, flags
    // and state. False only without a table.
    bool ReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                        TipoContiDoppia &record);
    // A Transactions or Budget row: accounts, amounts, rate checks, flags and state. Always
    // true: every problem is a flag of the record.
    bool ReadTransactionRow(int index, const TipoRiga &row, TipoMovDoppia &record);

    // A foreign amount into the basic currency (document decimals); false, out empty, for a
    // rate row without a usable rate. An empty amount gives true and an empty out.
    bool ConvertToBase(const TipoRiga &rateRow, const QString &amountCurrency,
                       QString &out) const;
    // The same at the row's opening rate; rateRow's Rate is replaced by its RateOpening.
    bool ConvertToBaseAtOpeningRate(TipoRiga &rateRow, const QString &amountCurrency,
                                    QString &out) const;
    // A basic amount into the foreign currency (currency decimals); empty without a rate.
    // Always true.
    bool ConvertToCurrency(const TipoRiga &rateRow, QString &out, const QString &amount) const;
    // The rate linking the two amounts (12 decimals); empty and true when one is empty,
    // false when one is zero.
    bool ComputeRate(QString &rate, const QString &multiplier, const QString &amountCurrency,
                     const QString &amount) const;
    // The currency's current rate row of the rates table.
    bool FindRateRow(const QString &currency, TipoRiga &out) const;
    // The currency's rate row valid at the date.
    bool FindRateRowAtDate(const QString &currency, const QString &date, TipoRiga &out) const;
    // A basic amount typed in a currency column, rounded to the document's decimals when
    // they differ from the currency decimals. Always true.
    bool RoundToBaseDecimals(const QString &amount, QString &out) const;

    // Refreshes the second currency's multiplier and rate from the rates table.
    void UpdateCurrency2Info();
    // ContBase: the same two for the VAT summary.
    void RefreshCurrency2Info() override { UpdateCurrency2Info(); }
    bool BaseAmountToCurrency2(const QString &amount, QString &out) const override
    {
        return ComputeCurrency2Amount(GetDatiBaseConta().DivisaBase, amount, amount, out);
    }
    // The amount in the second currency; false without currencies.
    bool ComputeCurrency2Amount(const QString &currency, const QString &amountCurrency,
                                const QString &amount, QString &out) const;

    // Replace the messages of the record's row by those of its flags.
    void PostAccountRowMessages(KDTabDati *table, const TipoContiDoppia &record) const;
    void PostTransactionRowMessages(KDTabDati *table, const TipoMovDoppia &record);

    // ---- Account card (contdoppia_card.cpp) -------------------------------------------
    // The card lists every transaction posting to the account or cost centre with its
    // contra account, the amounts by sign in the basic, the account's and the second
    // currency and the running balances, framed by the opening (or carry-forward) and the
    // totals row. It is rebuilt from the rows on every call, inside one table reset.
    KDTabDati *BuildAccountCard(SchedaConto_Parametri &params, KDTabDati *card) override;
    // The base title, then the account's currency as second header line of the three
    // currency columns (empty for an unknown account or without currencies).
    void NameAccountCardTable(const SchedaConto_Parametri &params, KDTabDati *card) override;
    // The steps of a card build, in their order; the first gives the account's Accounts row,
    // -1 when the id is no account.
    int AddOpeningRow(SchedaConto_Parametri &params, KDTabDati *card, ListaRighe &rows);
    void FillAccountCard(SchedaConto_Parametri &params, KDTabDati *card, ListaRighe &rows);
    // column: 1020, 1021 or 1022, the transaction column of the cost centre's level.
    void FillCostCentreCard(SchedaConto_Parametri &params, KDTabDati *card, int column,
                            ListaRighe &rows);
    void CompleteAccountCard(SchedaConto_Parametri &params, KDTabDati *card, int accountRow,
                             ListaRighe &rows);
    // Many cards in a row: one pass over the transactions finds, per account and cost
    // centre, the rows that can post to it, so each card reads only those rows instead of
    // all of them. The cards come out exactly as without it. The index holds only while the
    // transactions keep their rows; a card built after a change of their count walks all
    // rows again. Cleared by ClearCardRowIndex or the next build.
    void BuildCardRowIndex();
    void ClearCardRowIndex();
    [[nodiscard]] bool HasCardRowIndex() const { return m_cardIndex != nullptr; }
    // With more than one card asked for, the cards are built over a row index.
    KDTabDati *PreparePrintData(SchedaConto_Parametri &params) override;
    // A batch of cards is built over the row index.
    void BeginCardBatch() override { BuildCardRowIndex(); }
    void EndCardBatch() override { ClearCardRowIndex(); }
    // The kept index: compared before each card with what it was read from (the transaction
    // rows, by their shared data; the Accounts and Categories cells that no recheck
    // writes; the VAT codes and exchange rates; the accounting's and the document's
    // settings), the rows that differ read again, and read whole when anything else did.
    void KeepCardIndex(bool keep) override;
    void PrepareCardIndex() override;
    // The kept index in parts, for the idle moments after opening: reads about rows more
    // rows and returns whether some are left. First each row's accounts and cost centres from
    // its cells (over a copy of the rows taken when the pass began; a card asked for meanwhile
    // finishes that pass), then, ahead of the cards, the amounts of the rows no card has read
    // yet. What else a row's reading depends on is compared before each part: a change of an
    // account, a VAT code, a rate or a setting begins the pass again, also once it was done.
    bool PrepareCardIndexPart(int rows) override;
    // For tests and measurements: the index's rows are read by workers threads besides the
    // calling one from fromRows rows on (below zero: as many as help of the processors the
    // program may use, and for the pass over the ids none with fewer than four; 0: none),
    // each thread reading at least leastRows rows.
    static void SetCardIndexWorkers(int fromRows, int workers, int leastRows = 512);
    bool BeginCardIndexInBackground() override;
    [[nodiscard]] bool CardIndexReadInBackground() const override;
    // For tests and measurements: the pass is read on a thread of its own from fromRows
    // transaction rows on (below zero: never), rows rows between two looks at whether it
    // must stop, on any machine when anyCores (else only with two processors or more).
    static void SetCardIndexBackground(int fromRows, int rows, bool anyCores = false);
    // For tests: the next thread begun over the pass reads the ids of its rows up to row (not
    // beyond) and then holds there until it is stopped, as a card or the end of the kept index
    // stops it; below zero, or at or past the pass's last row: no hold.
    void HoldNextCardIndexReaderAt(int row) { m_cardIndexReaderHoldAt = row; }
    // For tests: waits at most seconds for the pass's thread to hold; whether it holds.
    [[nodiscard]] bool WaitForCardIndexReaderHeld(int seconds);
    // How many rows the pass's own thread has read the ids of, over every pass.
    [[nodiscard]] qint64 CardIndexRowsReadInBackground() const
    {
        return m_cardRowsReadInBackground;
    }
    [[nodiscard]] bool HasKeptCardIndex() const { return m_keptCardIndex != nullptr; }
    // How many times the kept index was read over every row.
    [[nodiscard]] int KeptCardIndexReads() const { return m_keptCardIndexReads; }
    // How many transaction rows the cards' index has read whole (their amounts worked out).
    [[nodiscard]] qint64 CardRowsReadWhole() const { return m_cardRowsReadWhole; }
    // How many rows the kept index's unfinished pass has read the ids of so far; -1 when no
    // pass is going on.
    [[nodiscard]] int CardIndexPassRows() const;
    // The chunks of per-row facts the unfinished pass, else the kept index, has made so far
    // (of CardIndexChunkRows rows each); -1 with neither.
    [[nodiscard]] int CardIndexChunksMade() const;
    static constexpr int CardIndexChunkRows = 32;
    // How many cards had their rows sorted by date; the others found them in order already.
    [[nodiscard]] int CardRowSorts() const { return m_cardRowSorts; }
    // How many card rows were made on several threads (those of large indexed cards).
    [[nodiscard]] qint64 CardRowsMadeOnThreads() const { return m_cardRowsMadeOnThreads; }
    // The most threads that found, read or made the rows of the last account card at once
    // (1: the calling thread alone).
    [[nodiscard]] int CardThreadsLastUsed() const { return m_cardThreads; }
    // How many amounts of a side were read from their texts where a recheck posts them.
    [[nodiscard]] int RecheckSidesReadWhilePosting() const
    {
        return m_recheckSidesReadWhilePosting;
    }
    // A signed amount into the debit or, without its sign, the credit columns of a card row.
    void SetCardAmounts(TipoRiga &row, const QString &amount, const QString &currencyAmount,
                        const QString &currency) const;
    // The same as the card's six amount cells (debit and credit in the basic currency, the
    // account's currency and the second currency), the others empty; the bits of the cells
    // SetCardAmounts writes.
    static constexpr int CardAmountCount = 6;
    int CardAmountCells(const QString &amount, const QString &currencyAmount,
                        const QString &currency, QString cells[CardAmountCount]) const;
    // The account a contra text names: brackets removed; empty for "[*]" (several).
    [[nodiscard]] static QString ContraAccountId(const QString &text);

    // ---- Information list (contdoppia_fileinfo.cpp) ---------------------------------------
    // KivAction: the accounting's own items of the file information, in the order the XML
    // form of the file keeps them.
    void AddFileInfoRows(StruFileInfo &info) override;
    // The statistics of the ExchangeRates table, when there is one.
    void AddExchangeRatesInfo(StruFileInfo &info);
    // True when the Totals row of group "00" is missing or shows a balance or an opening, or
    // when a debit/credit or opening difference is recorded.
    [[nodiscard]] bool HasImbalances();
    // Multi-currency only: some Accounts row of classes 1 to 4 has an exchange difference
    // not yet posted.
    [[nodiscard]] bool HasExchangeDifferences();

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

    // ---- Row handlers, postings and recalculation (contdoppia_postings.cpp and
    // contdoppia_recalc.cpp) -------------------------------------------------------------
    // The balances are kept current incrementally: before a row of Accounts, Transactions
    // or Budget changes, its old values are taken out of every running total (remove pass,
    // add false); after the change its new values are completed and put back (add pass).
    // The recalculation drivers redo the same work in bulk.

    // Before a change (remove pass); routes to the handler of the table. Always true.
    bool RowLeaving(int tableId, int row, int column) override;
    // After a change (add pass); routes to the handler of the table. Always true.
    bool RowEntered(int tableId, int row, int column) override;
    // After an import or paste of a transaction row: VAT code and currency columns, on the
    // row itself (it may be in no table yet); true when it changed.
    using ContBase::NotifyRowChanged;
    bool NotifyRowChanged(int tableId, TipoRiga &row) override;
    // Automatic recalculation after changes: group totals and account states when they are
    // stale and recalculation is not manual.
    void UpdateTotals(bool enabled) override;
    // Group totals and account states, with messages.
    void Recalculate() override;
    // Full recheck: clears every computed column and feeds every row again through the row
    // handlers, then recalculates. A cancelled recheck leaves the document marked for one.
    void RecheckAll() override;
    // Cell editor queries.
    bool IsSpecialColumn(int tableId, int row, int columnId) override;
    bool HasParts(int tableId, int columnId) override;
    void FormatPartsText(int tableId, int row, int columnId, QString &out, int &length,
                         const QString &text) override;
    bool IsPartSeparator(int tableId, int row, int columnId, QChar c) override;
    // Smart fill of the double-entry cells (contdoppia_smartfill.cpp): account, class,
    // currency and section cells; every other cell as the accounting core fills it.
    void HandleCellHook(int tableId, int row, int columnId, const QString &text,
                        int cursorPosition, bool filter, KivPairModel *model) override;
    // The currencies of the rates table, with the basic currency ("Basic Currency") and the
    // reference currencies it lacks.
    void GetSmartFillCurrency(const QString &text, KivPairModel *model);
    // Every transaction row with errors posts its messages and gets state 2, a missing entry
    // date counting as error; the value of errorsFound at the end.
    bool CheckTransactionRows(bool &errorsFound) override;
    // Columns 1200 (first row of the composite transaction) and 1201 (its contra account).
    void UpdateTransactionsCalculatedColumns() override;
    // The same, handing visit each row as it then stands with its record, until visit returns
    // false: a walk that needs both (the journal's) reads every row once.
    using TransactionVisitor =
        std::function<bool(int index, const TipoRiga &row, const TipoMovDoppia &record)>;
    void UpdateCalculatedColumnsVisiting(const TransactionVisitor &visit);
    // The walk of UpdateCalculatedColumnsVisiting for a caller that reads the records itself:
    // Step takes the rows in table order, each with its record; Finish tells the views.
    class CalculatedColumnsWalk
    {
    public:
        explicit CalculatedColumnsWalk(const ContDoppia &logic);
        void Step(ListaRighe &rows, int i, const TipoMovDoppia &record);
        void Finish(KDTabDati *table);

    private:
        CArrotonda m_rounding;
        int m_groupNumber = 0;
        int m_groupIndexOf = 0;
        QString m_groupIndex;
        QString m_groupBalance;
        QString m_groupDate;
        QString m_contra;
        bool m_previousInGroup = false;
    };
    // Whether ReadTransactionRow may run on several threads at once, each with its own record,
    // while nothing else runs on the book but the writing of the calculated columns (which no
    // record reads): not while a walk keeps account cells, which reading adds to. Prepare brings
    // the indexes that reading looks through up to date first, as their first use would.
    [[nodiscard]] bool CanReadTransactionsConcurrently() const;
    void PrepareConcurrentReading();
    // For tests and measurements: the recheck's transactions go to worker threads from
    // fromRows rows on, in batches of batchRows, read at most aheadRows ahead of the rows
    // posted, with one step of progress per waveRows rows, by workers threads besides the
    // calling one (below zero: one per core the program may use besides the calling thread's,
    // up to the few that help; 0: none).
    static void SetRecheckWorkers(int fromRows, int batchRows, int workers, int waveRows,
                                  int aheadRows = 2048);
    // The worker threads the last recheck of the Transactions rows took (0: none).
    [[nodiscard]] int RecheckWorkersLastUsed() const { return m_recheckWorkersLastUsed; }

    void TotalizeAccountGroups(KDTabDati *table);
    void SetupAccountTotals(StruTotaliGruppi &totaliser) const;
    void UpdateAccountRowStates(KDTabDati *table, bool withMessages);
    // A null table means Accounts.
    void ComputeExchangeDifferences(KDTabDati *table, bool withMessages);
    void ClearMovementsForNewYear();
    // The per-row check of the ExchangeRates table, after a change.
    void UpdateExchangeRateRow(bool after, int row);

    // Row handlers (add false: remove pass, true: add pass; column -1 or -2 a whole row).
    void TransactionRowChanged(bool add, int row, int columnId);
    void BudgetRowChanged(bool add, int row, int columnId);
    bool AccountRowChanged(bool add, int row, int columnId);

    // Posting primitives; kind 1 is the current balance.
    void PostVatAccountAmount(const TipoMovDoppia &record, bool add, int kind);
    void PostDebitAccountAmount(const TipoMovDoppia &record, bool add, int kind);
    void PostCreditAccountAmount(const TipoMovDoppia &record, bool add, int kind);
    void PostCc1Amount(const TipoMovDoppia &record, bool add, int kind);
    void PostCc2Amount(const TipoMovDoppia &record, bool add, int kind);
    void PostCc3Amount(const TipoMovDoppia &record, bool add, int kind);
    bool PostCurrencyAmount(const QString &amountCurrency, int tableId, int row, bool add,
                            int kind);
    // Totals rows of the base class b; opening selects column 1024, else 1025.
    void AddToTotals(int bClass, const QString &amount, bool add, bool opening);

    // Row completion; each returns whether the row changed.
    bool UpdateAccountAmountColumns(TipoRiga &row, int rowIndex);
    bool UpdateAccountCardAmountColumns(TipoRiga &row, const TipoMovDoppia &record) const;
    // The cells UpdateAccountCardAmountColumns writes, by rising column; returns their number.
    static constexpr int AccountCardAmountCellsMax = CalculatedRowAmountCellsMax + 4;
    int AccountCardAmountCells(const TipoMovDoppia &record, ContCampoVoce *cells) const;
    // Their last part: the amounts of the debit and the credit side (at most 4). held: the
    // row as it is, whose credit cells are taken for the negated amounts they already hold.
    int AccountSideAmountCells(const TipoMovDoppia &record, ContCampoVoce *cells,
                               const TipoRiga *held = nullptr) const;
    bool SetVatCodeFromAccounts(TipoRiga &row, int rowIndex, bool force);
    void CompleteExchangeColumns(TipoRiga &row, const TipoMovDoppia &record);
    void CompleteExchangeColumnsOfRow(TipoRiga &row, int rowIndex);
    void CompleteCurrencyFields(TipoRiga &row, const TipoMovDoppia &record);

    // After the VAT key action changed the currency amount of a transaction row: the basic
    // amount is filled again from the currency amount at the row's rate.
    void UpdateAmountsAfterVat(KDTabDati *table, int row, TipoRiga &values) override;
    // ---- Key actions on transaction cells (contdoppia_keyactions.cpp) ---------------------
    // KivAction: the accounting's common actions first; then on Transactions the account swap
    // and, with several currencies, the four currency actions.
    bool CheckCellEdit(StruEseguiMacro &request) override;
    // KivAction: the hint of the key action on the current cell; false for a table the
    // document lacks.
    bool GetRowText(QString &out, int tableId, int row, int columnId) override;
    // Debit and credit change places; a text being typed in one of them (not empty) counts
    // as that cell's value. One undo step; always true.
    bool SwapAccounts(int rowIndex, const QString &debit, const QString &credit);
    // The Transactions row completed from the typed text by SetAmountAndRate, SetRateAndAmount
    // or SetCurrencyAndAmount, stored as one undo step; false, changing nothing, when the
    // completion refuses.
    bool KeyActionAmount(int rowIndex, const QString &text);
    bool KeyActionRate(int rowIndex, const QString &text);
    bool KeyActionCurrency(int rowIndex, const QString &text);
    // The typed amount in currency (without sign, currency rounding) with currency, rate and
    // basic amount taken again from the accounts and the rate history. One undo step; true.
    bool KeyActionAmountCurrency(int rowIndex, const QString &text);
    // Completions of a row copy from a text typed in the user's number format; amounts and
    // rates lose their sign, rates keep 12 decimals, the multiplier is the rate history's.
    // The basic amount was typed: the rate follows. False for a currency the history lacks.
    bool SetAmountAndRate(TipoRiga &row, int rowIndex, const QString &text);
    // The rate was typed: the basic amount follows. False for a currency the history lacks.
    bool SetRateAndAmount(TipoRiga &row, int rowIndex, const QString &text);
    // The currency was typed (any case): rate, multiplier and basic amount from the history
    // at the row's date; the basic currency takes rate 1 and no multiplier. False for an
    // empty text or a currency the history lacks.
    bool SetCurrencyAndAmount(TipoRiga &row, int rowIndex, const QString &text);

    // ---- End of row handlers and recalculation ------------------------------------------

    // ---- New year and carry forward (contdoppia_newyear.cpp) -----------------------------
    // The "Balance" of the Totals row of group "01"; empty without that row.
    [[nodiscard]] QString GetBalanceSheetResult();
    // The Totals row of group "00" is missing or shows an opening.
    [[nodiscard]] bool Verifica_CiSonoSbilanci_Apertura();
    // Whether the openings would still not balance with the other roundings: a copy with the
    // openings only is rechecked with them and then closed.
    bool Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(const CArrotonda &rounding,
                                                              const CArrotonda &currencyRounding);
    // The balances of the previous year's document become this one's "Prior" values and,
    // as the parameters choose, its openings; the year's result goes to the allocation
    // accounts. One undo step; the problems are posted as messages. Nothing when the two
    // documents differ in their multi-currency flag.
    void CarryForwardBalances(ContDoppia *previous, const CD_RiportaSaldi_Parametri &params);
    // The document of the next year, made as a copy of this one: no transactions, the
    // balances carried forward, dates moved by one year, only the undated exchange rates.
    // This document keeps its data. Null when no copy could be made; the caller holds one
    // reference of the new document.
    ContDoppia *CreateNewYear(const CD_RiportaSaldi_Parametri &params);
    // Opens the help page of a catalogue message's id; the window layer passes it.
    using HelpOpener = std::function<void(const QString &msgId)>;
    // The questions of the new-year command before its parameters: exchange-rate differences
    // not yet entered, then imbalances. False when the user stops at one of them.
    bool ConfirmNewYear(const HelpOpener &openHelp = HelpOpener());

    // ---- Exchange-rate differences (contdoppia_newyear.cpp) ------------------------------
    // The checks of the exchange-difference command before it asks for the date: nothing to
    // record (a notice), imbalances and missing exchange accounts (questions), an exchange
    // account in another currency (a message at its row). False when the command stops.
    bool ConfirmExchangeDifferences(const HelpOpener &openHelp = HelpOpener());
    // One transaction row dated date per account of classes 1 to 4 with an exchange
    // difference, in Accounts order, against the profit or loss account. Always true.
    bool BuildExchangeDifferenceRows(const QString &date, ListaRighe &rows);
    // The rows above appended to the transactions and posted, as one undo step. Nothing
    // without the multi-currency flag or a date; always true.
    bool RecordExchangeDifferences(const QString &date);

    // ---- Documents made from other documents (contdoppia_convert.cpp) --------------------
    // The double-entry kinds accept every source kind; any other kind none.
    [[nodiscard]] static bool AcceptsSourceType(const IdApplicazione &type);
    // New documents of the parameters' kind through the document manager (with the new-file
    // dialog when asked), filled from the source; null when cancelled or not a double entry.
    // The source is never changed. The caller holds one reference of the new document.
    static KivCartella *CreateFromDoubleEntry(ContDoppia *source, const ParametriNuovoFile &params,
                                              bool showDialog);
    static KivCartella *CreateFromCashBook(ContCassa *cashBook, const ParametriNuovoFile &params,
                                           bool showDialog);
    // This new document's accounts and transactions from the cash book's. True for no cash
    // book; false, with nothing changed, while no cash-book conversions are installed.
    bool TakeOverCashBook(ContCassa *cashBook);
    // The cash book sits above double entry: what double entry needs of it comes through
    // these, which RegisterContCassa() installs. A missing one makes the cash-book kinds
    // unsupported here (no new file, nothing taken over).
    struct CashBookConversions {
        // The cash book's document.
        std::function<KivCartella *(ContCassa *cashBook)> document;
        // The double entry's accounts, categories, VAT codes and transactions replaced by the
        // cash book's; true when done.
        std::function<bool(ContDoppia *target, ContCassa *cashBook)> takeOver;
        // A new income & expense accounting made from the double entry, as
        // ContCassa::NewCashBookFromDoubleEntry.
        std::function<KivCartella *(ContDoppia *source, const ParametriNuovoFile &params,
                                    bool showDialog)>
            newCashBook;
    };
    // Replaces the installed conversions; empty ones remove them.
    static void SetCashBookConversions(CashBookConversions conversions);
    // Every account in the basic currency, every transaction at rate 1.
    void ConvertToMultiCurrency();
    // The currency values of the accounts and transactions and the two exchange accounts go.
    void RemoveCurrencyData();
    // The amounts stored rounded to their columns' decimals.
    void SetAmountColumnsFormat();
    // After the properties of another document were taken over: the VAT and currency data
    // this kind has no place for removed. Always true.
    bool TakeDataFrom(KivCartella *other) override;

private:
    // ReadTransactionRow on a record as Reset(index) leaves it, as a new record is but for its
    // row index: the handlers read every row into a new record, and resetting its sixty
    // empty texts cost some 2 % of a recheck.
    bool ReadResetTransactionRow(int index, const TipoRiga &row, TipoMovDoppia &record);

    // Transactions and Budget share their columns and views.
    [[nodiscard]] KDTabDati *CreateTransactionsLikeTable(int tableId, bool budget);

    // What the VAT, debit and credit postings share: the amount of one side of the row on
    // its Accounts row, its Totals rows, the debit-credit difference and the currency columns.
    void PostAccountSide(const QString &amount, const QString &amountCurrency, int accountRow,
                         int bClass, bool add, int kind);
    // What the three cost-centre postings share (centre 0, 1 or 2).
    void PostCostCentre(const TipoMovDoppia &record, int centre, bool add, int kind);
    // The add pass shared by Transactions and Budget: posts the row's messages, stores its
    // state, completes the card amounts and descriptions and writes the row back when it
    // changed. complete is false for a locked transaction row, whose columns stay as stored.
    void StoreCompletedRow(KDTabDati *table, int rowIndex, const TipoRiga &original,
                           TipoRiga &copy, const TipoMovDoppia &record, bool complete);
    // The parts of a Transactions row's add pass, for a walk that reads rows on other threads
    // and writes and posts them on its own. Completion of an unlocked row before it is read
    // (the lock cells, VAT code, currency columns and the amounts of its sides):
    void CompleteTransactionCopy(TipoRiga &copy, int rowIndex, int columnId);
    // The state and the completed cells of StoreCompletedRow put into copy; whether copy must
    // replace the stored row. Reads the book and writes nothing but copy.
    bool CompleteStoredCells(const TipoRiga &original, TipoRiga &copy,
                             const TipoMovDoppia &record, bool complete,
                             bool &stateChanged) const;
    void WriteCompletedRow(KDTabDati *table, int rowIndex, const TipoRiga &copy,
                           bool stateChanged);
    // The postings of a read row to accounts, cost centres, Totals and differences.
    void PostTransactionAmounts(const TipoMovDoppia &record, bool add);
    // The amounts of a row's VAT, debit and credit sides read into numbers where the row is
    // read (contdoppia_totalsbatch.h), so that the thread that posts only adds them up.
    static void ReadRowPostings(const TipoMovDoppia &record, RecheckPostings &read);
    // PostTransactionAmounts of an adding pass during a recheck, with the sides read already.
    void PostReadTransactionAmounts(const TipoMovDoppia &record, const RecheckPostings &read);
    void PostReadSide(const RecheckSide &side, int accountRow, int bClass, bool add);

    // The Transactions rows of a recheck on worker threads (contdoppia_recheck.cpp): workers
    // complete and read the rows ahead; this thread posts, writes and reports them in table
    // order, exactly as the rows' handler does one by one. False when the walk is left to the
    // rows' handler (a small table, too few cores); else goOn tells whether the walk ran to
    // its end or was cancelled.
    bool RecheckTransactionsOnWorkers(KDTabDati *table, bool &goOn);
    // Every kept account cell read now, so that reading on several threads only looks.
    void FillAccountCellCache() const;
    // Set while other threads read the book during a recheck: stops them before a posting
    // writes a table they read (a posting the totals batch does not take).
    std::function<void()> m_beforeSharedWrite;
    void BeforeSharedWrite()
    {
        if (m_beforeSharedWrite)
            m_beforeSharedWrite();
    }

    bool m_currency2InfoUpToDate = false;
    // What an account card takes from one transaction row: its accounts and what it posts to
    // each (nothing where a flag is false), as the row's reader gives them.
    struct CardRowFacts
    {
        QString debitAccount, creditAccount, vatAccount;
        QString debitText, creditText, vatAccountText;
        QString debitCurrency, creditCurrency, vatAccountCurrency;
        QString debitAmount, debitAmountCurrency, creditAmount, creditAmountCurrency, vatAmount,
            vatAmountCurrency;
        // The contra text the row shows when it is a single-sided row of a multi-row
        // transaction: it depends on every row before it, in table order.
        QString opened;
        // The cost centre of each level the row names.
        QString centreIds[3];
        bool debitPosted = false, creditPosted = false, vatPosted = false;
        bool debitError = false, creditError = false, vatError = false;
        bool vatOnCredit = false, ignored = false;
        // Whether more than the ids were taken from the row's reader; the ids come first
        // from the row's cells.
        bool read = false;
        // Whether the ids are taken: a card asked before the pass reached the row takes
        // them itself for the rows it reads.
        bool ids = false;
    };
    static void TakeCardRowFacts(const TipoMovDoppia &record, CardRowFacts &facts);
    // The accounts (debit, credit, VAT) and cost centres a row names, from its cells as the
    // row's reader takes them, without the reader's work on amounts and checks, into new
    // facts. Looks at nothing but the row: safe on several threads.
    static void TakeCardRowIds(const TipoRiga &row, bool vat, const TipoCampoConParti &parts,
                               CardRowFacts &facts);
    // Of a row of the index: its contra not worked out yet; worked out with a transaction
    // still open after the row; with none open.
    static constexpr char CardContraUnknown = 0;
    static constexpr char CardContraOpen = 1;
    static constexpr char CardContraSettled = 2;
    struct CardRowIndex
    {
        // The Transactions row count it was built over.
        int rowCount = 0;
        // Rows in table order per account id on the debit, credit or VAT side.
        QHash<QString, QVector<int>> accounts;
        // Rows in table order per cost centre id, one map per level.
        QHash<QString, QVector<int>> centres[3];
        // Per row, what a card reads of it: the ids from the pass, the rest read whole when a
        // card first needs it, once instead of once per card the row posts to. Made as rows
        // are written: a card asked before the pass began writes only the rows it reads.
        CardRowChunks<CardRowFacts, CardIndexChunkRows> facts;
        // Per row: whether its contra text (facts.opened) and what follows are worked out
        // (CardContraUnknown), and then whether no multi-row transaction is open after it, so
        // that the contra texts from the next row on depend on the rows from there and its
        // date only.
        QVector<char> contra;
        // Per row, once its contra is worked out: the date of the last transaction opened up
        // to it, which a settled row leaves for the next one to compare with.
        CardRowChunks<QString, CardIndexChunkRows> dates;
        // The rows it was read from, sharing their data.
        ListaRighe source;
    };
    // What a row's facts depend on besides the row itself.
    struct CardSourceKey
    {
        ContaDatiBase data;
        CArrotonda rounding;
        QVector<QVector<ContCampoVoce>> accounts;
        QVector<QVector<ContCampoVoce>> categories;
        quint64 vatCodes = 0;
        quint64 rates = 0;
        bool present[4] = {};
        [[nodiscard]] bool operator==(const CardSourceKey &other) const;
    };
    [[nodiscard]] CardSourceKey CurrentCardSourceKey() const;
    // One pass over every transaction row; null when the user cancelled it.
    std::unique_ptr<CardRowIndex> ReadCardRowIndex();
    // A pass begun and not yet finished; only over rows copied when it began.
    struct CardIndexPass;
    // key: what the rows' reading depends on now, when the caller has it at hand.
    [[nodiscard]] std::shared_ptr<CardIndexPass>
    BeginCardIndexPass(const CardSourceKey *key = nullptr);
    // Reads the ids of the pass's rows up to end; with progress, false when the user
    // cancelled.
    bool ReadCardIndexPass(CardIndexPass &pass, int end, bool progress);
    // Reads whole the rows (rising) of index not read yet, on worker threads when many.
    void ReadCardRowFacts(CardRowIndex &index, const QVector<int> &rows);
    // Works out the contra text of a row of index (facts.opened) from the nearest row before
    // it after which no transaction can be open, reading whole the rows it needs.
    void TakeCardRowOpened(CardRowIndex &index, int row);
    // The row of the kept index from which its rows' amounts are read ahead in idle parts.
    int m_keptCardFactsNext = 0;
    // The unfinished pass of the kept index, or null.
    std::shared_ptr<CardIndexPass> m_keptCardPass;
    // Reads the ids of the pass's rows from its next row up to end (at most), as the
    // pass reads them: on threads when threads is above one, then into the lists in table
    // order. Touches only the pass: any thread may run it for a pass no other one uses.
    static void ReadCardIndexRows(CardIndexPass &pass, int end, bool vat,
                                  const TipoCampoConParti &parts, int threads);
    // The thread reading the kept pass, or null. Whatever uses the pass stops it first.
    struct CardIndexReader;
    std::shared_ptr<CardIndexReader> m_cardIndexReader;
    qint64 m_cardRowsReadInBackground = 0;
    int m_cardIndexReaderHoldAt = -1;
    // The kept pass, begun anew when what its rows were read with is not key; false when
    // none can be begun.
    bool KeepCardPassFor(const CardSourceKey &key);
    // Begins the reader over the kept pass when it pays; whether it runs.
    bool StartCardIndexReader();
    // Stops the reader, if any, once it has finished its current rows, and takes its count.
    void StopCardIndexReader();
    // Brings index in step with rows when few rows differ; false when it must be read again.
    bool TakeInCardRows(CardRowIndex &index, const ListaRighe &rows);
    // The index the cards use now: the batch's, else the kept one brought in step; null to
    // walk every row.
    CardRowIndex *CardIndexInUse();
    // While the kept index is not read yet, the card of one account need not wait for it:
    // the pass going on (begun here if none is) gives the rows it has read, and the rows after
    // them whose cells name the account are found and their ids taken. Null where that
    // cannot be trusted (a batch, rows edited since the pass began, the index ready already);
    // else rows holds the account's rows, rising.
    CardRowIndex *CardIndexBeforeReady(const QString &id, QVector<int> &rows);
    // The ids of a row of index, taken from its cells unless they are.
    static void TakeCardRowIdsOnce(CardRowIndex &index, int row, bool vat,
                                   const TipoCampoConParti &parts);
    std::unique_ptr<CardRowIndex> m_cardIndex;
    std::unique_ptr<CardRowIndex> m_keptCardIndex;
    std::unique_ptr<CardSourceKey> m_keptCardKey;
    bool m_keepCardIndex = false;
    int m_keptCardIndexReads = 0;
    qint64 m_cardRowsReadWhole = 0;
    int m_cardRowSorts = 0;
    qint64 m_cardRowsMadeOnThreads = 0;
    int m_cardThreads = 1;
    // The walked rows of a card: the index's rows for the ids, or null to walk every row.
    [[nodiscard]] const QVector<int> *CardRows(const CardRowIndex *index, const QStringList &ids,
                                               int centreLevel, QVector<int> &merged) const;
    // The handlers' own write-back of a row must not run the row hooks again.
    bool m_writingOwnRow = false;
    // While the recheck walks the rows, the Totals amounts are summed here and written once;
    // owned by the recheck for its duration, null otherwise.
    struct TotalsBatch;
    TotalsBatch *m_totalsBatch = nullptr;
    int m_recheckSidesReadWhilePosting = 0;
    int m_recheckWorkersLastUsed = 0;
    // The currency completion of a Transactions or Budget row after its Amount, AmountCurrency,
    // ExchangeRate or ExchangeCurrency changed: the same as the key action on that cell.
    void ApplyCurrencyCompletion(TipoRiga &row, int rowIndex, int columnId);
};

// Installs the double-entry logic in the catalogue of document kinds, so that the document
// manager can create and open double-entry files. The program calls it once at start, before
// any document is opened; a registration object in this static library could be dropped by
// the linker. Calling it again changes nothing.
void RegisterContDoppia();
