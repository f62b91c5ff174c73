#pragma once

#include "columnids.h"
#include "columntextindex.h"
#include "contadatibase.h"
#include "contcampo.h"
#include "kivaction.h"
#include "kivpairmodel.h"
#include "listarighe.h"
#include "msgbase.h"
#include "tipocampoconparti.h"
#include "tiporiga.h"

#include <QSet>

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

#include <functional>

class GruppoUndo;
class InfoMessages;
class KDTabDati;
class KivCartella;
class KivPairModel;
struct LockStatus;
class ParametriNuovoFile;
class StruRinomina;
class StruFileInfo;
class SmartFillInfo;
class StruVista;
class TipoDefCampo;
class DatiSelezionaPeriodo;
class SchedaConto_Parametri;
class TipoContiBase;
class TipoMovBase;
class TipoRigaCodIva;

namespace kiv {
struct ColumnSetContext;
}

// Which rows a grouped listing keeps: the column whose value groups a row (its Group when
// 0) and the group keys left out.
struct ParametriRaggruppamento
{
    int ncdRaggruppamento = 0;
    QSet<QString> chiaviEscluse;
};

// A row of a grouped listing with its two marks.
struct RigaRaggruppata
{
    TipoRiga riga;
    bool inclusa = false;
    bool secondoSegno = false;
};

// The logic shared by every accounting document: the basic data of the accounting, its print
// settings, the transaction rows of the previous year and one reference per accounting table.
// Only the double-entry and cash-book logics construct it.
//
// The table references are not owned: the document owns its tables. They are set when a kind
// creates its tables or by AttachDataUnits after a load, and stay null for a table the
// document lacks; every operation tests them. An operation that replaces a table must be
// followed by AttachDataUnits. GUI thread only.
class ContBase : public KivAction
{
    Q_OBJECT
public:
    ~ContBase() override;

    [[nodiscard]] const ContaDatiBase &GetDatiBaseConta() const { return m_datiBase; }
    [[nodiscard]] ContaDatiBase &DatiBaseConta() { return m_datiBase; }
    [[nodiscard]] const ListaRighe &GetRigheAnnoPrecedente() const { return m_righeAnnoPrec; }
    [[nodiscard]] ListaRighe &RigheAnnoPrecedente() { return m_righeAnnoPrec; }
    // The print settings: variables, margins, texts and style.
    [[nodiscard]] ContCampo &Variabili() { return m_variabili; }
    [[nodiscard]] ContCampo &Margini() { return m_margini; }
    [[nodiscard]] ContCampo &Testi() { return m_testi; }
    [[nodiscard]] ContCampo &Stile() { return m_stile; }

    [[nodiscard]] KDTabDati *GetTabBudget() const { return m_tabBudget; }
    [[nodiscard]] KDTabDati *GetTabConti() const { return m_tabConti; }
    [[nodiscard]] KDTabDati *GetTabCategorie() const { return m_tabCategorie; }
    [[nodiscard]] KDTabDati *GetTabMovimenti() const { return m_tabMovimenti; }
    [[nodiscard]] KDTabDati *GetTabCodiciIva() const { return m_tabCodiciIva; }
    [[nodiscard]] KDTabDati *GetTabCambi() const { return m_tabCambi; }
    [[nodiscard]] KDTabDati *GetTabSchedaConto() const { return m_tabSchedaConto; }
    [[nodiscard]] KDTabDati *GetTabRiassuntoIva() const { return m_tabRiassuntoIva; }
    [[nodiscard]] KDTabDati *GetTabTotali() const { return m_tabTotali; }

    // Document kind.
    [[nodiscard]] bool IsContDoppia() const;
    [[nodiscard]] bool IsTipoCassa() const;
    [[nodiscard]] bool IsEntrateUscite() const;
    [[nodiscard]] bool IsCassaSemplice() const;

    // Accounts for 100, Categories for 101, null for any other id.
    [[nodiscard]] KDTabDati *GetTabellaConti(int tableId) const;
    // The memorized-rows table 1001 showing the memorized transactions.
    [[nodiscard]] bool IsTransactionsMemorizedRows(int tableId) const;
    // A leading '.', ',' or ';' names cost centre 1, 2 or 3 in an account cell.
    [[nodiscard]] static bool HasCostCenterPrefix(const QString &text);
    // A new, empty document of the same kind and options, made through the document manager;
    // its logic, or null (the document released) when that is not an accounting logic.
    [[nodiscard]] ContBase *CreateFreshDocument();

    // ---- Compositions (contbase_compositions.cpp) -----------------------------------------
    // KivAction: the composition store of a report or export id, titled for the reports and
    // exports of every accounting; any other id gives its store without a title.
    IPreferiti GetPreferiti(const QString &name) override;
    // The accounting year moves on by one: start and end date, the year in the document
    // titles and print texts (first occurrence each, only when the end date has a year),
    // the budget dates; the memorized recurring rows are dropped and the composition periods
    // reset.
    virtual void UpdateCompositionsForNewYear();
    // The periods of the stored VAT-summary and accounting-report compositions back to none.
    virtual void ResetCompositionPeriods();
    // KivAction: takes over the accounting settings of another accounting document (the
    // print variables, margins and texts too unless flag is set), its period and address
    // data and its stored compositions; nothing from a document of another kind. Between
    // files of different types the default compositions are dropped.
    void CopyPreferitiFrom(KivCartella *other, int flag) override;

    // ---- File-version upgrades (contbase_upgrade.cpp) -------------------------------------
    // KivAction: brings a file written by an older version up to date in memory, by the
    // versions that last saved it and that saved it at most; the steps test what they change,
    // so a second run changes nothing.
    void UpgradeDocument() override;
    // The two credit-card columns of old files, hidden, after VatRateEffective of the
    // Transactions, VatReport and AccountCard tables; nothing when they are there.
    void AddCreditCardColumns();
    // Exchange rates of files saved by 7.0.0 or older, whose multipliers may have the old
    // meaning: run once the tables are attached; a kind with rates reports what it finds.
    // Always true.
    virtual bool CheckOldExchangeRates();

    // KivAction: which kinds may take the address columns.
    bool KindQuery() override;
    // KivAction: copies the five new-file options and the currency decimals into params.
    void GetOptions(ParametriNuovoFile &params) override;
    // KivAction: the minus sign separates the segments of account ids.
    bool GetFlag() override;
    // KivAction: refuses accounts, groups and VAT codes that the table already holds.
    bool CheckRowBeforeStore(KDTabDati *table, TipoRiga &row) override;
    // KivAction: the document's rounding method and that of both currency roundings.
    void SetArrotondaSu05(int rounding) override;
    // KivAction: finds the tables by id; false when a table this kind needs is missing.
    bool AttachDataUnits() override;
    // KivAction: the basic data, then the four print-setting maps, from (into) the document's
    // system keys; nothing without a system-key table.
    void ReadPrintSettings() override;
    void WritePrintSettings() override;

    // The basic data under section "CONTADATIBASE". Reading gives every missing key its empty
    // form (empty text, false, 0), so a written record reads back unchanged; the fields fixed
    // by the kind are never touched.
    void WriteBasicData(ListaRighe &rows) const;
    void ReadBasicData(const ListaRighe &rows);
    // New creation parameters and basic data from the properties dialog. The system keys are
    // recorded in the group (when one is given) before anything changes; a change of the VAT
    // account, VAT rounding or cost-centre VAT options asks for a full recheck.
    virtual void ApplyFileProperties(const ParametriNuovoFile &creation,
                                     const ContaDatiBase &newData, GruppoUndo *undoGroup);
    // Records the column structures of the accounting tables in the group (when one is given)
    // and labels the amount columns' second header line with the currency codes.
    void AddUndoTableStructures(GruppoUndo *undoGroup);
    // The Accounts table's field list has the columns "DatevAccount" and "DatevAuto".
    [[nodiscard]] bool HasDatevColumns() const;
    // Shows (or adds) both columns in the Accounts table's view 18, then sets ConColonneDatev.
    void DefineDatevColumns();

    // ---- Document commands (contbase_commands.cpp) ----------------------------------------
    // KivAction: the whole accounting in the format the command names, with the default
    // output name, not opened afterwards, the options used last only with "export_use_param",
    // then the command's own parameters. An existing file is replaced only by a complete
    // export.
    bool ExportWithParams(CmdExecute_param &params) override;
    // The Budget table of the document's kind, made for AddBudgetTable; null here.
    [[nodiscard]] virtual KDTabDati *CreateKindBudgetTable();
    // KivAction: the VAT summary into the VatReport table, under a progress operation named
    // after the table; the table, or null when it cannot be made.
    KivDataUnit *CreateVatSummaryTable(const RiassuntoIva_Parametri &params) override;
    // Adds the Budget table of the kind and sets ConTabBudget; nothing when there is one.
    // Not undoable.
    void AddBudgetTable();
    // The VAT amount type column in Transactions, VatReport and AccountCard and the
    // non-deductible percentage in VatCodes, and the basic-data flag that lets the VAT
    // calculation read them; once, in a VAT accounting with VatCodes and VatReport, as one
    // undo step "Add new functionality".
    void AddVatAmountTypeColumns();
    // The DATEV columns as one undo step "Add new functionality" that also takes back the
    // flag; nothing once the document has them.
    void AddDatevColumns();

    // Column sets, in the document's language. Those returning a list start a new one.
    [[nodiscard]] StruVista DefineLockColumns() const;
    [[nodiscard]] StruVista DefineAddressColumns() const;
    [[nodiscard]] StruVista DefineTransactionDateColumns(bool budget) const;
    [[nodiscard]] StruVista DefineCostCenterColumns() const;
    [[nodiscard]] StruVista DefineExpiryColumns() const;
    [[nodiscard]] StruVista DefineVatCodesColumns() const;
    [[nodiscard]] StruVista DefineTransactionVatColumns() const;
    // Names the list after the VAT report and appends its columns.
    void DefineVatReportColumns(StruVista &list) const;
    // Appends the extra columns of account cards.
    virtual void DefineAccountCardColumns(StruVista &list);

    // The tables of a new file; the caller adds them to the document.
    [[nodiscard]] KDTabDati *CreateVatCodesTable();
    [[nodiscard]] KDTabDati *CreateVatReportTable(StruVista &base);

    // Removes the values of the columns the logic computes (Transactions::CalculatedFirst to
    // CalculatedLast).
    static void RemoveCalculatedFields(TipoRiga &row);
    void ResetPeriodColumns();
    void RimuoviVista15();
    void RemoveVatData();
    void RemoveAddressData();
    void RemoveSectionData();
    // The document of the year after this one, as a copy of this document of the same logic
    // kind: the password goes along (the copy carries only the data) and the previous-year
    // file becomes this document's own file. Null when the copy cannot be made.
    ContBase *CreateNewYearCopy();
    // Only the exchange rates without date stay: the dated ones are the closed year's history.
    void KeepUndatedExchangeRates();
    // Every transaction locked in the source of a new document arrives free and without its
    // lock values: the new document has no lock chain they could belong to.
    void FreeLockedTransactions();
    // Inserts the definition after afterId (at the end when that column is missing) in the
    // field list and every view, unless the table already has the column.
    static void AddColumnIfMissing(KDTabDati *table, const TipoDefCampo &definition, int afterId);
    void RemoveObsoleteVatColumns();
    static void SetAddressViewColumns(StruVista &view);

    // ---- Renaming ids across the tables (contbase_rename.cpp) ----------------------------
    // Every operation below runs inside one rename request, which records its undo step and
    // puts everything back when a table refuses.
    // KivAction: the rename command of the table views; the id of the cell (row, columnId)
    // of the table becomes text in every table that refers to it.
    bool SetCellWithParts(int tableId, int row, int columnId, const QString &text) override;
    // An account, segment or cost-centre id of Accounts or Categories.
    virtual bool RenameAccountId(StruRinomina &request);
    // The account or segment in the transactions, the VAT accounts of the VAT codes and the
    // three accounts of the basic data; a refusal is posted here.
    void RenameAccount(StruRinomina &request, const TipoContiBase &oldRecord);
    // The cost centre of kind 2, 3 or 4 in its transaction column; true when it changed.
    bool RenameCostCenter(StruRinomina &request, int kind);
    bool RenameVatCode(StruRinomina &request);
    bool RenameCurrency(StruRinomina &request);
    // A group id (column Group) of Accounts, Categories or VatCodes in the rows that belong to
    // it.
    bool ApplyIdChange(StruRinomina &request);
    // The id inside the stored enhanced-report compositions; kind 1 a group, 2 an account.
    // True when a stored parameter changed.
    bool RenameInEnhancedCompositions(StruRinomina &request, int kind);
    // ---- End of renaming ------------------------------------------------------------------

    // Row helpers shared by the checks, the row readers and the postings of every kind.
    // The amount rounded with the document's amount decimals and rounding method.
    [[nodiscard]] QString RoundAmountToString(const QString &amount) const;
    // The amount rounded with the foreign-currency rounding of the basic data.
    [[nodiscard]] QString RoundCurrencyAmountToString(const QString &amount) const;

    // A text starting with '[' is shown but is no reference: it reads as empty.
    [[nodiscard]] static QString GetTextNotBracketed(const QString &text);
    [[nodiscard]] static QString BracketText(const QString &text);
    [[nodiscard]] static QString AllText();
    // "[*]" (all) gives the empty text; "[x]" gives x.
    [[nodiscard]] static QString UnbracketText(const QString &text);
    // The parts definition of account ids: '-' or ':' by the basic data.
    [[nodiscard]] TipoCampoConParti NewTipoCampoConto() const;

    // A column the user added (id 4096 or more) of field type Amount.
    [[nodiscard]] static bool IsUserAmountColumn(const KDTabDati *table, int column);
    // The user-added Amount columns of a column list, in list order (the columns that group
    // totals sum besides the fixed ones); none for a null list. The types are the list's own,
    // so a table's field list gives what IsUserAmountColumn answers for that table.
    [[nodiscard]] virtual QVector<int> GetUserAmountColumns(const StruVista *columns) const;
    // An empty code gives the accounting's start date, respectively the end of the period
    // containing its end date; a code the start or end of its period containing the start.
    [[nodiscard]] QString GetStartPeriod(const QString &code) const;
    [[nodiscard]] QString GetEndPeriod(const QString &code) const;

    // Searches the id column (Accounts::Account); no table or no match gives row -1 and false.
    static bool FindIdInTable(KDTabDati *table, const QString &id, int &row);
    bool FindAccount(const QString &id, int &row) const;
    // Categories first, then Accounts: table id 101 or 100 and the row, or 0 and -1.
    bool FindAccountOrCategory(const QString &id, int &tableId,
                                      int &row) const;
    // False, with an empty text, for a table other than 100 and 101 or a row out of range.
    bool GetAccountCell(int tableId, int row, int column,
                               QString &text) const;
    // The account's description into the target column; true when it changed.
    bool CopyAccountDescription(int accountRow, int tableId,
                                       TipoRiga &target, int column) const;
    // The base class of an Accounts row as a number (0 for none, a text that is no number
    // or a row out of range).
    [[nodiscard]] int GetAccountBClass(int row) const;
    // A walk over every transaction reads the base class, currency and description of the
    // same thousand account rows again for each row. Between these two calls those cells
    // are kept by row, next to a copy of the row they came from: each read checks that the
    // table's row still shares that copy's data (a row written since was detached from it)
    // and reads the row again otherwise, so a kept cell is never an old one.
    void BeginAccountCellCache();
    void EndAccountCellCache();
    [[nodiscard]] bool IsAccountCellCacheOn() const { return m_accountCellsOn; }
    // Kind 1 a transaction movement, 2 the opening of the period, 3 a movement in the
    // period; other kinds and an empty amount change nothing.
    bool SetAmountInAccountRow(const QString &amount, int tableId,
                                      int row, bool add, int kind) const;
    // The amounts the transaction posts to its VAT account and cost centres, written into
    // the row's calculated columns; true when any column changed.
    bool SetCalculatedRowAmounts(TipoRiga &target,
                                        const TipoMovBase &mov) const;
    // The cells SetCalculatedRowAmounts writes, by rising column (at most
    // CalculatedRowAmountCellsMax); returns their number.
    static constexpr int CalculatedRowAmountCellsMax = 7;
    int CalculatedRowAmountCells(const TipoMovBase &mov, ContCampoVoce *cells) const;
    // The description CopyAccountDescription writes: empty for row -1.
    [[nodiscard]] QString AccountDescription(int accountRow, int tableId) const;
    // The key indexes of Accounts, Categories and VatCodes, forced or when out of date.
    void RebuildAccountIndexes(bool force) const;
    // Removes the lock values of a locked row that is not generated; true when removed.
    static bool RemoveLockValues(TipoRiga &row);

    bool ReadAccountRowBase(KDTabDati *table, int index,
                                   const TipoRiga &row, TipoContiBase &record) const;
    static bool SetAccountErrorState(TipoContiBase &record);
    static int SetIdKindFlags(TipoContiBase &record);
    bool ReadVatCodeRowBase(int index, const TipoRiga &row,
                                   TipoRigaCodIva &record) const;
    // Gives a transaction row the VAT code's non-deductible percentage and amount type.
    bool ReadVatCodeRow(TipoRiga &row, bool copyAmountType,
                               bool copyNonDeductible) const;

    // ---- Row readers of the document's kind (contbase_dispatch.cpp) ---------------------
    // Each kind of accounting reads its rows into its own records; these hooks let the shared
    // checks read rows without knowing the kind. The base knows no kind: it resets the
    // record and answers false (the factories null).
    // Reads an Accounts row into the record with the kind's reader.
    virtual bool DispatchReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                                        TipoContiBase &record);
    // A new account record of the kind, owned by the caller; null for an unknown kind.
    [[nodiscard]] virtual std::unique_ptr<TipoContiBase> NewTipoConti() const;
    // Reads a transaction row into the record with the kind's reader; false for a null record
    // or one of another kind (the record is still reset).
    virtual bool DispatchReadTransactionRow(int index, const TipoRiga &row,
                                            TipoMovBase *record);
    // A new transaction record of the kind, owned by the caller; null for an unknown kind.
    [[nodiscard]] virtual std::unique_ptr<TipoMovBase> NewTipoMov() const;
    // The second currency of a kind that keeps one: its rate data read again, and a
    // basic-currency amount converted into it (out empty when it cannot be). The base has
    // none: nothing to read, false.
    virtual void RefreshCurrency2Info();
    virtual bool BaseAmountToCurrency2(const QString &amount, QString &out) const;

    // The VAT code or VAT account as looked up: bracketed reads as empty, then brackets and
    // one leading minus removed.
    [[nodiscard]] static QString LookupId(const QString &column);

    // A row generated by the program (totals, carried-forward rows) is of kind 2.
    [[nodiscard]] static bool IsGeneratedRow(const TipoRiga &row);

    // Names the table after the selected period ("AccountCard [2. Quarter 2026]") and puts
    // the period's description into its print header and property 17; with withColumnHeader
    // also into the second header line of the description column. Without a period the
    // header, the property and (with the flag) that header line are cleared.
    void SetTableTitlePeriod(const DatiSelezionaPeriodo &period, KDTabDati *table,
                             bool withColumnHeader) const;
    // Readies the card parameters for a build into table: cards with a period sort by date
    // unless a column is chosen, the card flag is cleared, the table's source is
    // Transactions, and stale key indexes are rebuilt.
    void PrepareCardParameters(SchedaConto_Parametri &params, KDTabDati *table) const;
    // The row's key in the grouping column (its Group when that is empty) into column
    // Accounts::GroupingKey, the row marked included and its second mark cleared; false, changing
    // nothing, for an excluded key.
    static bool MarkRowGroupKey(const ParametriRaggruppamento &params, RigaRaggruppata &row);

    // ---- VAT-code rows (contbase_vatcodes.cpp) ----------------------------------------
    // The per-row hook of the VatCodes table, after a change: stores the row state, posts the
    // row's messages and asks for a full recheck when a value that transactions were computed
    // with changed (column -2: the whole row was replaced).
    void UpdateVatCodeRow(bool after, int row, int columnId);
    // Replaces the messages of the record's row by those of its flags. Always true.
    bool PostVatCodeRowMessages(const TipoRigaCodIva &record);
    // The information-panel lines of a cell of the VatCodes table.
    void DescribeVatCodeCell(InfoMessages &info, int row, int columnId);

    // ---- Checks and calculated columns of the transaction rows (contbase_recalc.cpp) -------
    // Checks every transaction row and posts the messages of those with errors; the value of
    // errorsFound at the end. The base knows no rows: it changes nothing.
    virtual bool CheckTransactionRows(bool &errorsFound);
    // Marks the rows of composite transactions in the calculated columns. Nothing here.
    virtual void UpdateTransactionsCalculatedColumns();
    // KivAction: a full recheck of a file that may hold stale computed values: one marked
    // for a recheck or a recalculation, kept with manual recalculation, or last written by
    // another program or version (a file this version wrote with its values current is
    // trusted as it stands). Its messages go to the list without a notice. True when a value
    // of the tables, or a difference of the basic data, came out other than the file's.
    bool RecheckAfterOpening() override;
    // Whether the opened file may hold stale computed values (see RecheckAfterOpening).
    [[nodiscard]] bool OpenedFileMayBeStale() const;

    // True unless both the max-saved and the last-saved version are above the limit.
    [[nodiscard]] bool NeedsUpgradeGroup(const char *limit) const;
    void UpgradeBefore590();
    void UpgradeBefore690();
    void UpgradeBefore790();
    // The last settings of the enhanced report by groups of version 6 become the composition
    // "From Kivano 6" of the report by groups; nothing without them.
    void ConvertEnhancedGroupsOfVersion6();
    // The xml names of the tables and their columns from another document of the same kind.
    void TakeXmlNamesFrom(ContBase *other);

    // ---- Account cards (contbase_card.cpp) ---------------------------------------------
    // Builds the card of the parameters' account (a leading '.', ',' or ';' names a cost
    // centre) into card and returns card, with its title set; the builder also sets the
    // parameters' has-movements flag, which is why they are not const. A kind without
    // account cards builds nothing and returns null.
    virtual KDTabDati *BuildAccountCard(SchedaConto_Parametri &params, KDTabDati *card);
    // The same into the document's AccountCard table.
    KDTabDati *CallBuildAccountCard(SchedaConto_Parametri &params);
    // The generated rows of a card: protected, of row type 2.
    [[nodiscard]] TipoRiga NewCarryForwardRow(const SchedaConto_Parametri &params) const;
    [[nodiscard]] TipoRiga NewOpeningRow() const;
    [[nodiscard]] TipoRiga NewTotalsRow(const SchedaConto_Parametri &params) const;
    // Titles the card after its account: the id, the currency in a multi-currency document,
    // the description; an unknown id gets "Account not found" in brackets, an empty one the
    // table's own name. Writes the id into property 10 and the period into the table.
    virtual void NameAccountCardTable(const SchedaConto_Parametri &params, KDTabDati *card);
    // The cards of the parameters' account list, one after the other, in the AccountCard
    // table for the table report: each kept card but the first follows a separator row
    // ("NOPRINT" in column 3), each one follows a section-header row ("SECTION_HEADER")
    // titled after the card unless the list holds a single account. A card without
    // transactions is kept only for a single account or when the parameters ask for it.
    // Cancelling the progress keeps the cards built so far. Null without an AccountCard table.
    virtual KDTabDati *PreparePrintData(SchedaConto_Parametri &params);
    // Many cards in a row over transactions that do not change meanwhile (an archive): from
    // BeginCardBatch to EndCardBatch a kind may keep what one pass over the transactions
    // finds for all cards, so each card reads only its own rows. The cards come out exactly
    // as without. A kind without such a pass does nothing.
    virtual void BeginCardBatch() {}
    virtual void EndCardBatch() {}
    // A window showing the book asks for single cards again and again while the book changes
    // under them: with keep on, a kind may keep what one pass over the transactions finds
    // from one card to the next, brought in step with every change before it is used, so
    // that a card costs what its own rows cost. The cards come out exactly as without.
    // PrepareCardIndex does the first pass at a moment of the caller's choice (idle).
    virtual void KeepCardIndex(bool /*keep*/) {}
    virtual void PrepareCardIndex() {}
    // The same pass in parts of about rows rows each, for idle moments; true while some are
    // left. A card asked for before the end finishes it.
    virtual bool PrepareCardIndexPart(int /*rows*/) { return false; }
    // The kept texts of the transactions' descriptions and their list of every text brought
    // in step with the rows now, as the first key typed into a description would: for an idle
    // moment, so that the key finds them ready. The lists proposed are the same either way.
    // False when there was nothing to do.
    bool PrepareDescriptionTexts();
    // The pass's reading of the rows' accounts begun on a thread of its own, where the
    // processors allow it and the book is large enough to pay: it goes on while the window
    // draws and the user reads, and a card asked meanwhile takes over the rows it has read.
    // False when nothing was begun.
    virtual bool BeginCardIndexInBackground() { return false; }
    // Whether that thread is still reading: the idle parts wait for it instead of reading.
    [[nodiscard]] virtual bool CardIndexReadInBackground() const { return false; }
    // The batch for a scope: ended however the scope is left.
    class CardBatch
    {
    public:
        explicit CardBatch(ContBase *logic) : m_logic(logic)
        {
            if (m_logic)
                m_logic->BeginCardBatch();
        }
        ~CardBatch()
        {
            if (m_logic)
                m_logic->EndCardBatch();
        }
        CardBatch(const CardBatch &) = delete;
        CardBatch &operator=(const CardBatch &) = delete;

    private:
        ContBase *m_logic;
    };
    // ---- End of account cards -------------------------------------------------------------

    // The key texts named in hints and messages come from the application shell: kind 1 is
    // the full recheck, kind 4 the key action of a cell. Without a provider they are empty.
    using ShortcutTextProvider = std::function<QString(int kind)>;
    static void SetShortcutTextProvider(ShortcutTextProvider provider);
    [[nodiscard]] static QString GetShortcutText(int kind);

    // ---- Journal columns (contbase_journal.cpp) -------------------------------------------
    // The journal's own 63 columns, in the document's language, as a list named like the base
    // view: system columns 220 wide; the amounts round as the document's amounts, the amount
    // in the account's currency as the accounting's currency amounts. The journal table puts
    // them after the columns of the Transactions table.
    [[nodiscard]] StruVista DefineJournalColumns() const;
    // ---- End of journal columns -----------------------------------------------------------

    // ---- Smart fill (contbase_smartfill.cpp) ---------------------------------------------
    // KivAction: the completion list of the cell being typed into. The text is upper-cased;
    // where a list is filtered, filter false lists every entry.
    void HandleCellHook(int tableId, int row, int columnId, const QString &text,
                        int cursorPosition, bool filter, KivPairModel *model) override;
    // The accounts (and categories) for the part of an account id at the cursor: the
    // account itself or one of its segments.
    void GetSmartFillAccount(const QString &text, int cursorPosition, bool withAccounts,
                             bool withCategories, KivPairModel *model);
    // The columns of an account row that a typed text is looked for in.
    void SetAccountSearchColumns(const KDTabDati *table, SmartFillInfo &info) const;
    // The cost centres of the level named by its prefix character ('.', ',' or ';').
    void GetSmartFillCostCenter(const QString &text, QChar prefix, KivPairModel *model);
    // Earlier transaction descriptions, from the last row up, then the previous year's;
    // row is the row being edited and never proposes its own text.
    void GetSmartFillDescription(const QString &text, KivPairModel *model, int row);
    // The values of one text column of the rows, and with previousYear those of the
    // previous year's transactions.
    void GetSmartFillColumn(const ListaRighe *rows, int columnId, const QString &text,
                            KivPairModel *model, int row, bool previousYear);
    // The program's "LimitSmartFill" when above 0, else 0 (no limit).
    [[nodiscard]] static int GetSmartFillLimit();
    // The distinct texts of the column of the rows, brought in step with them: the lists of
    // a column's own values are read from here instead of from every row.
    kiv::ColumnTextIndex &TextIndexOf(const ListaRighe &rows, int column);

    // ---- Document types, numbering and recurring transactions (contbase_recurring.cpp) --
    void GetSmartFillDocType(const QString &text, KivPairModel *model) const;
    // Appends the next number of every series of the column that begins with the text.
    void GetSmartFillNextNumber(const QString &text, int columnId, KivPairModel *model) const;
    // The next numbers, then (withRecurring) the recurring transactions whose code begins
    // with the text.
    void AddSmartFillRecurring(const QString &text, bool withRecurring, KivPairModel *model);
    // The key action of a "Doc" cell: the rows of the recurring transaction named by text
    // replace row and follow it, as one undo step; an empty text numbers the row instead.
    // False, with a message, for a code that has nothing to paste.
    bool PasteRecurringTransaction(KDTabDati *table, int row, const QString &text);
    // After a whole row of the memorized-rows table changed: its system-protected values of
    // the accounting's columns are removed, so a recurring transaction never carries a
    // lock or a computed value.
    void ClearProtectedValues(int tableId, int row, int columnId);

    // ---- Previous year, period journal and address columns (contbase_prevyear.cpp) -----
    // The file of the previous year, stored as on any machine: the stored path with '/'
    // for '\', else that path under the document's folder, else its file name in that
    // folder; empty when none is an existing file. Names compare exactly.
    [[nodiscard]] static QString ResolvePreviousYearPath(const QString &stored,
                                                         const QString &documentFolder);
    // The previous year's document, opened without a window and with one reference for the
    // caller (who gives it back to the document manager); null when there is none.
    KivCartella *OpenPreviousYearFile();
    // Its accounting logic; a document that is no accounting is closed again: null.
    ContBase *OpenPreviousYearAccounting();
    // Reads the previous year's transactions once, when the basic data ask for them; a file
    // that cannot be read is reported once and not tried again while the document is open.
    bool LoadPreviousYearTransactions();
    // The address columns and their view in the Accounts table, once, as one undo step.
    void AddAddressColumns();
    // KivAction: table 160 with a copy of the transactions of the document's period.
    KivDataUnit *CreateJournalTable(bool recalculateFirst) override;

    // ---- Row checks and their messages (contbase_checks.cpp) ----------------------------
    // The record's problems as information-panel lines; nothing is cleared first.
    void PostRowMessages(InfoMessages &info, const TipoMovBase &record) const;
    // Replaces the messages of the record's row by those of its problems. Always true; the
    // kinds call it first and add their own messages after it.
    bool PostCommonTransactionMessages(KDTabDati *table, const TipoMovBase &record) const;
    // The segment ids of the account text that are in neither Categories nor Accounts, or
    // that are the not-assigned marker, appended to missing; true when there are any.
    bool CheckAccountSegments(const QString &accountText, QStringList &missing) const;
    // The segments of the account texts with their descriptions, by level, then by text.
    void ListAccountSegments(InfoMessages &info, const QStringList &accountTexts) const;
    // Clears the document's messages, then marks where the final debit-credit difference
    // starts and each stretch of rows that may hold a difference; the first row of the last
    // unbalanced stretch, or -1.
    int FindTransactionDifference();
    [[nodiscard]] static QString PossibleDifferenceText(int firstRow, int lastRow);
    // Every account of a with the same balance in b (and the same movements, when asked);
    // each difference is posted on a's Accounts table.
    static bool CompareDocumentBalances(ContBase *a, ContBase *b, bool compareMovements);
    // The lock section of the information list, after the file section when asked.
    void WriteLockSection(StruFileInfo &writer, const LockStatus &status,
                          bool withFileSection) const;

    // ---- Transaction lock (contbase_lock.cpp) -----------------------------------------------
    // The columns whose values a row's lock hashes cover: every column of Transactions but the
    // first (Index), from the highest id to the lowest.
    [[nodiscard]] StruVista LockHashColumns() const;
    // The row hash (8 hex digits of the digest of the row's values) and the progressive hash
    // chained onto progressive, which it replaces. False, changing nothing, when the
    // document's hash method is neither MD5 (0) nor SHA-1 (2).
    bool ComputeLockHashes(const StruVista &columns, const TipoRiga &row, QString &progressive,
                           QString &rowHash) const;
    // Locks the dated rows up to date that are not locked yet, continuing the chain, and
    // stores date and password (kept as a salted hash). One undo step; false when nothing
    // changed, the date is empty or lies before the lock date, or the hash method is not
    // supported.
    bool SetLock(const QString &date, const QString &password);
    // The lock command: refuses (with a message) a broken chain, rows with errors and a date
    // before the lock date; then SetLock.
    bool LockTransactions(const QString &date, const QString &password);
    // Recomputes the chain of the locked rows into status; false on the first difference, a
    // missing or extra number, an unsupported hash method or a cancel.
    bool VerifyLock(LockStatus &status);
    // Unlocks every row and clears lock date and password; false without a lock.
    bool RemoveLock(bool withUndo);
    // The unlock command: only with the lock's password (the empty text for a lock without
    // one), then RemoveLock with undo and the totals brought up to date. False, changing
    // nothing, for a wrong password.
    bool UnlockTransactions(const QString &password);
    // Whether the lock has a password, and whether typed is it; the lock dialog asks these
    // instead of reading the stored form.
    [[nodiscard]] bool HasLockPassword() const;
    [[nodiscard]] bool VerifyLockPassword(const QString &typed) const;
    // KivAction: what a copy of the accounting keeps (opening balances, transactions,
    // recurring transactions); the lock never survives the transactions.
    bool ClearDataOfCopy(bool clearOpenings, bool clearTransactions,
                         bool clearRecurring) override;
    // The Transactions statistics for the columns, the earliest and latest date and the
    // lock's state, into the information list.
    void AddLockInfo(StruFileInfo &info, const ContCampo &statisticColumns);
    // The lock section with the row check and a fresh verification.
    void AddLockSection(StruFileInfo &info);
    // ---- End of transaction lock ----------------------------------------------------------

    // ---- Information list (contbase_info.cpp) ----------------------------------------------
    // The accounting's basic data, VAT settings and address. When the list asks for it, the
    // user is asked whether to recheck the whole accounting first; false when he cancels,
    // and then nothing is added.
    bool AddBaseDataInfo(StruFileInfo &info);
    // The statistics of an Accounts or Categories table with the counts of groups and
    // accounts and the chained hashes of balances (and, for Accounts, of openings).
    void AddAccountsInfo(StruFileInfo &info, KDTabDati *table);
    // The statistics of the VatCodes table hashed over the columns that decide a VAT amount.
    void AddVatCodesInfo(StruFileInfo &info);

    // ---- Automatic sections of the chart (contbase_sections.cpp) ---------------------------
    // The question whether sections are to be added to a chart that has none, and the side
    // headings of the balance sheet and the income statement: entries of the double-entry
    // catalogues, which the cash book asks as well.
    [[nodiscard]] static MsgBase MissingSectionsQuestion();
    [[nodiscard]] static MsgBase SideHeadingText(bool incomeStatement);
    // A chart of accounts without any section code: after the user agreed, the codes are
    // worked out from the group structure and the text rows heading its parts, as one undo
    // step "Change sections". False, changing nothing, when the chart has a code or the user
    // does not answer Yes.
    bool AddMissingSections();
    // The steps of AddMissingSections on the Accounts rows: the codes from the groups (with
    // the section rows and side headings inserted where needed), the side heading of the
    // pending class above row, and the removal of repeated codes.
    void AssignSectionsFromGroups(ListaRighe &rows) const;
    void InsertSideTitle(ListaRighe &rows, const QString &side, QString &given, int row) const;
    void CleanSections(ListaRighe &rows) const;

    // ---- Transactions table commands (contbase_sort.cpp) -----------------------------------
    // Sorts Transactions by date as one undo step and drops the empty rows the sort brings
    // to the top.
    void SortTransactionsByDate();
    // Fills table 1000 with copies of the transactions due (an expiry date, no payment date),
    // by expiry date; false without a Transactions table.
    bool ExtractExpiryDates();
    // ---- End of Transactions table commands -------------------------------------------------

    // ---- Cell input and column queries (contbase_input.cpp) ----------------------------
    // Typed ids lose blanks, brackets and the prefixes their column does not take; full-width
    // digits and punctuation become ASCII.
    void AdjustCellInput(int tableId, int columnId, QString &text) override;
    // Whether the cell offers a completion list while typing.
    bool IsSpecialColumn(int tableId, int row, int columnId) override;
    // 0 nothing, 1 account, 2-4 cost centre 1-3, 5 VAT code, 6 VAT rate, 7 link to a file.
    int GetColumnKind(int tableId, int columnId) override;
    // An id cell of Accounts, Categories, VatCodes or ExchangeRates that holds a value.
    bool CheckCellWithParts(int tableId, int row, int columnId) override;
    // The hint of the key action of a Transactions cell.
    bool GetRowText(QString &out, int tableId, int row, int columnId) override;
    // The identifier of an exported row of the accounting tables.
    bool CheckFileInfoRow(KDTabDati *table, int row, const QString &baseText,
                          QString &out) override;

    // ---- Cell key actions (contbase_keyactions.cpp) -----------------------------------------
    // KivAction: the view's key action (requests of kind 1) on the current cell: the sign of
    // an opening or budget, the next date, a recurring transaction or progressive number, the
    // row completed from its description, the VAT applied to the amount. False, changing
    // nothing, for a cell without an action.
    bool CheckCellEdit(StruEseguiMacro &request) override;
    // Of the rows whose description begins with text (any case), the one whose description
    // sorts first; of equal descriptions the last row. The excluded index (-1 none) is never
    // taken. A copy of it into out; false when none matches.
    static bool FindRowByDescription(const ListaRighe &rows, int excluded, const QString &text,
                                     TipoRiga &out);
    // The row (of Transactions, or of Budget for table 106) completed from the earlier
    // transaction found by its description, this year's first, then the previous year's when
    // the basic data ask for it: description, cost centres, VAT data, accounts and the user's
    // columns; amounts already typed in the row stay. One undo step; false when nothing is
    // found.
    bool CompleteFromDescription(int tableId, int row, const QString &text);
    // The section codes a row of Accounts or Categories may take, as (code, code TAB
    // description); text, upper-cased by the caller, keeps the codes beginning with it.
    void FillSectionCodeList(const QString &text, KivPairModel *model) const;

    // The key actions; each writes the row back as one undo step.
    bool InvertAmountSign(int tableId, int row, const QString &text, int columnId);
    bool IncrementDate(KDTabDati *table, int row, int columnId, const QString &text);
    bool NextProgressiveNumber(KDTabDati *table, int row, int columnId, const QString &text);
    bool ApplyVatToAmount(KDTabDati *table, int row, const QString &vatCode);
    // Completion lists of the Repeat and VatAmountType columns and of date cells.
    void FillRepeatList(KivPairModel *list) const;
    void FillAmountTypeList(KivPairModel *list) const;
    void FillSmartFillDate(KDTabDati *table, const ContaDatiBase &data, const QString &typed,
                           int row, int columnId, KivPairModel *list) const;
    static void NormalizeFullWidthText(QString &text);

protected:
    // The transaction columns of the document's kind that hold account ids (AccountDebit and
    // AccountCredit in double entry, Category and Account in the cash book) and those whose amounts
    // are typed without sign (Amount and AmountCurrency in double entry). The defaults follow the
    // kind of the basic data.
    [[nodiscard]] virtual bool IsKindAccountColumn(int columnId) const;
    [[nodiscard]] virtual bool IsUnsignedAmountColumn(int columnId) const;
    // After the VAT key action changed the currency amount of a multi-currency transaction
    // (its basic amount removed): the kind computes the basic amount again. Nothing here.
    virtual void UpdateAmountsAfterVat(KDTabDati *table, int row, TipoRiga &values);

public:
protected:
    // Sets the document's main table to Transactions.
    ContBase(KivCartella *document, const ParametriNuovoFile &creation);

    [[nodiscard]] kiv::ColumnSetContext ColumnContext() const;
    [[nodiscard]] LangModuleInfo *Language() const;

    // The cells of one Accounts row kept while the account cell cache is on.
    struct AccountCells
    {
        TipoRiga row;
        QString bClass;
        QString currency;
        QString description;
        int bClassNumber = 0;
        bool filled = false;
    };
    // The kept cells of the row, read again when the row changed; null when the cache is off
    // or the row is out of range.
    [[nodiscard]] const AccountCells *CachedAccountCells(int row) const;
    mutable QVector<AccountCells> m_accountCells;
    bool m_accountCellsOn = false;

    // The texts of the columns asked for lately, by the rows list they index (the list's
    // address only tells which index to bring in step: each one compares the texts
    // themselves), the most recent first.
    struct TextIndexSlot
    {
        const ListaRighe *rows = nullptr;
        std::unique_ptr<kiv::ColumnTextIndex> index;
        // Every text as a pair (key and value the text), in the index's order, while the
        // index did not change: the list of an empty cell, and of every text that matches,
        // is then handed over without a copy.
        QVector<KivPairModel::Coppia> allTexts;
        bool allTextsKnown = false;
        // The texts that began with the filter typed last (a list without a limit, for the
        // row and tag below), while the index did not change: a longer filter that goes on
        // from it matches only among them, in the same order, so the next key typed reads
        // these instead of every text of the column. Where none began with it, the texts
        // that contained it (trimmed) instead, typedContains set: a longer filter begins no
        // text either, and is contained only in texts that contain the shorter.
        QVector<KivPairModel::Coppia> typedMatches;
        QString typedFilter;
        int typedSkipRow = -1;
        int typedTag = 0;
        bool typedKnown = false;
        bool typedContains = false;
    };
    std::vector<TextIndexSlot> m_textIndexes;
    TextIndexSlot &TextIndexSlotOf(const ListaRighe &rows, int column);
    // The slot's list of every text, made from its index when not known.
    static void MakeAllTexts(TextIndexSlot &slot);
    // Fills model as RiempiSmartFill would from info's rows, for a list whose key and
    // shown text are the rows' own text of info's key column (no prefix, token, display
    // prefix, disabled column or all-items list), through the column's text index; then,
    // given, the rows of further (the previous year's) are scanned as a second pass with
    // further's settings.
    void FillColumnTexts(SmartFillInfo &info, KivPairModel *model, SmartFillInfo *further);

    // Released in reverse order of declaration; the tables are never deleted here.
    ContaDatiBase m_datiBase;
    ListaRighe m_righeAnnoPrec;
    // The previous year's transactions: 0 not read yet, 1 read into m_righeAnnoPrec, 2 the
    // file could not be read and is not tried again while the document is open.
    int m_previousYearState = 0;
    ContCampo m_variabili;
    ContCampo m_margini;
    ContCampo m_testi;
    ContCampo m_stile;
    KDTabDati *m_tabBudget = nullptr;
    KDTabDati *m_tabConti = nullptr;
    KDTabDati *m_tabCategorie = nullptr;
    KDTabDati *m_tabMovimenti = nullptr;
    KDTabDati *m_tabCodiciIva = nullptr;
    KDTabDati *m_tabCambi = nullptr;
    KDTabDati *m_tabSchedaConto = nullptr;
    KDTabDati *m_tabRiassuntoIva = nullptr;
    KDTabDati *m_tabTotali = nullptr;
};

// An account id from an import: no brackets and no leading cost-centre or minus characters;
// a negative one gets one minus in front when something remains.
[[nodiscard]] QString CleanAccountIdText(const QString &text, bool negative);
