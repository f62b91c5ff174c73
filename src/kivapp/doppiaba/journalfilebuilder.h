#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include "journaltransactions.h"
#include "listarighe.h"
#include "tiporiga.h"

class ContBase;
class ContDoppia;
struct JournalAccountInfo;
class JournalTransactions;
class KDTabDati;
class TipoMovBase;
class TipoMovDoppia;

// Makes the journal rows of one accounting file for one run of the journal builder: the
// openings, the transactions, the budget and the previous-year amounts of that file, each
// through SetAmounts and AppendRow so that every row gets the account filter, the debit and
// credit split, the period columns and the file code. Short-lived; it refers to the builder
// and the accounting without owning them. GUI thread only; for a large book it hands the
// reading of transactions and the making of their rows to worker threads of its own.
class JournalFileBuilder final
{
public:
    JournalFileBuilder(JournalTransactions &builder, ContBase *accounting, const QString &code);

    // Openings, transactions and budget as the options ask; false when cancelled.
    bool BuildRows();

    // Every row passes here: dropped when its account is not selected, then dated, given
    // the file code and appended.
    void AppendRow(const TipoRiga &row);
    // Account, currency and amounts with their debit or credit side, the segment columns
    // while the row is appended; the row comes back without segment columns.
    void SetAmounts(TipoRiga &row, const QString &accountId, const QString &currency,
                    const QString &amount, const QString &amountCurrency,
                    const QString &segmentSource);
    void SetVatColumns(TipoRiga &row) const;

    // Each false when cancelled.
    bool AddTransactionRows(const QVector<TipoRiga> &rows, int origin, int operationType);
    // The same rows as AddTransactionRows for a double-entry accounting, each journal row
    // made in one pass from its transaction row; rows of another kind go the general way.
    bool AddTransactionRowsDirect(const ListaRighe &rows, int origin, int operationType);
    // The calculated columns of the transactions brought up to date, and the transactions'
    // rows made from them in the same walk; false when cancelled.
    bool AddTransactionRowsUpdating();
    bool AddOpeningRows(int origin);
    bool AddOpeningRowsDoppia(int origin);
    // The single-entry variants, reading the rows through the accounting's own records: one
    // row per side a transaction posts to, the openings of Accounts.
    bool AddTransactionRowsCassa(const QVector<TipoRiga> &rows, int origin, int operationType);
    bool AddOpeningRowsCassa(int origin);
    [[nodiscard]] QVector<TipoRiga> ExpandBudgetRows(const KDTabDati *budget) const;
    bool AddBudgetRows(QVector<TipoRiga> &expanded);
    bool AddAccountBudgets();
    bool AddAccountBudgetRows(KDTabDati *table);
    bool AddPreviousYearRows(const QString &date);

    // With an index, the transactions' rows get their account information (as
    // JournalTransactions::AddAccountInfo gives it) while they are made, and the range of
    // NewRows that holds them is kept. The index is not owned and must outlive the building.
    void SetAccountInfo(const QHash<QString, const JournalAccountInfo *> *index)
    {
        m_accountInfo = index;
        for (KnownInfo &known : m_knownInfo)
            known = KnownInfo();
    }
    [[nodiscard]] int InfoRowsBegin() const { return m_infoRowsBegin; }
    [[nodiscard]] int InfoRowsEnd() const { return m_infoRowsEnd; }

    [[nodiscard]] QVector<TipoRiga> &NewRows() { return m_newRows; }
    // Each row is numbered as it is made, counting on from the journal's counter when the
    // builder was made: the first NumberedRows() rows of NewRows hold NumberBase() + 1 on,
    // so that appending them to the journal need not touch every row again.
    [[nodiscard]] int NumberBase() const { return m_numberBase; }
    [[nodiscard]] int NumberedRows() const { return m_numbered; }
    [[nodiscard]] bool TransactionWithoutDate() const { return m_withoutDate; }
    [[nodiscard]] const QString &GetFileCode() const { return m_code; }

    // From how many transactions the rows are made by worker threads, in batches of how many
    // transactions, and how many transactions are walked between two steps of progress; tests
    // lower them so that small books take that way too. Zero workers keeps every build on the
    // calling thread; below zero, one worker for each core but the calling thread's when that
    // makes at least three (fewer were slower than none).
    static void SetPipeline(int fromRows, int batchRows, int workers, int waveRows);

private:
    class RowEdits;
    struct BatchTurn;
    struct Batch;
    struct CassaBatch;
    struct WorkerTexts;
    class Pipeline;
    // A builder for a worker: the same book, options and caches, no rows of its own.
    JournalFileBuilder(const JournalFileBuilder &) = default;
    [[nodiscard]] bool AddTransactionRowsPipelined(KDTabDati *table, Pipeline &pipeline);
    // Appends the rows of a batch in the order of its transactions, numbered as if made here;
    // the rows a worker could not make are made here, reading into own.
    void TakeRows(Batch &batch, TipoMovDoppia &own);
    // The transactions' rows of a single-entry accounting once its calculated columns are up
    // to date, made as AddTransactionRowsCassa makes them, each in one pass from its
    // transaction row where it can be, with the account information when the build adds it.
    bool AddTransactionRowsCassaUpdating(KDTabDati *table);
    [[nodiscard]] bool AddTransactionRowsCassaPipelined(const ListaRighe &rows,
                                                        Pipeline &pipeline);
    void TakeRowsCassa(CassaBatch &batch, const ListaRighe &rows, TipoMovBase &own);
    void AddTransactionRowCassaGeneral(int index, const TipoRiga &source, int origin,
                                       int operationType, TipoMovBase &record);
    void AddTransactionRowCassaGeneralWithInfo(int index, const TipoRiga &source,
                                               TipoMovBase &record);
    void AddTransactionRowCassaDirect(RowEdits &edits, int index, const TipoRiga &source,
                                      int origin, int operationType, const TipoMovBase &record);
    // The account information given to the rows made the general way from NewRows' row first.
    void AddAccountInfoFrom(int first);
    [[nodiscard]] bool IsSelected(const QString &id) const;
    // The period texts of the date into m_period*, kept while the dates repeat.
    void UpdatePeriod(const QString &date);
    // A transaction row as the general way starts its journal rows: origin, operation and
    // row number set, room for the journal's cells.
    static TipoRiga NewWorkingRow(int index, const TipoRiga &source, int origin,
                                  int operationType);
    void AddTransactionRowGeneral(int index, const TipoRiga &source, int origin,
                                  int operationType, TipoMovDoppia &record);
    // The same for an actual transaction, with the account information when the build adds it.
    void AddTransactionRowGeneralWithInfo(int index, const TipoRiga &source,
                                          TipoMovDoppia &record);
    // The same row through RowEdits, for a row whose second map RowEdits::Apply accepts.
    void AddTransactionRowDirect(RowEdits &edits, int index, const TipoRiga &source, int origin,
                                 int operationType, const TipoMovDoppia &record);
    void SetAmountsDirect(RowEdits &edits, const TipoRiga &source, const QString &accountId,
                          const QString &currency, const QString &amount,
                          const QString &amountCurrency, const QString &segmentSource,
                          int operationType, const QString &positive = QString(),
                          const QString &positiveCurrency = QString());
    void AppendRowDirect(RowEdits &edits, const TipoRiga &source, int operationType);
    void SetVatColumnsDirect(RowEdits &edits, const TipoRiga &source) const;
    [[nodiscard]] const JournalAccountInfo *FindAccountInfo(const QString &id);
    // Accounts, and in a single-entry accounting Categories after it.
    [[nodiscard]] QVector<KDTabDati *> AccountTables() const;
    // 0 when the id makes no opening or budget row.
    [[nodiscard]] int OpeningType(bool account, bool cc1, bool cc23) const;

    JournalTransactions &m_builder;
    ContBase *m_accounting = nullptr;
    // Null for an accounting of another kind.
    ContDoppia *m_doppia = nullptr;
    // A cash book or income & expense accounting; neither kind gives no rows.
    bool m_cassa = false;
    QVector<TipoRiga> m_newRows;
    int m_numberBase = 0;
    int m_numbered = 0;
    const QHash<QString, const JournalAccountInfo *> *m_accountInfo = nullptr;
    // The accounts last found in m_accountInfo, by the text they were asked with.
    struct KnownInfo
    {
        QString id;
        const JournalAccountInfo *info = nullptr;
    };
    static constexpr int KnownInfoCount = 4;
    KnownInfo m_knownInfo[KnownInfoCount];
    int m_nextKnown = 0;
    JournalTransactions::SharedNegation m_negation;
    int m_infoRowsBegin = 0;
    int m_infoRowsEnd = 0;
    QString m_code;
    bool m_withoutDate = false;
    // A worker's builder keeps the deepest segment level it wrote here, not in the journal
    // that other workers share.
    bool m_lane = false;
    int m_laneSegmentLevel = 0;
    // While workers make rows: each VAT code's description, read once from the table.
    const QHash<QString, QString> *m_vatDescriptions = nullptr;
    // The worker whose texts a lane's rows take now.
    const WorkerTexts *m_lentBy = nullptr;
    // The period texts of every date met; empty texts for a date that is none.
    struct PeriodTexts
    {
        QString year;
        QString quarter;
        QString month;
    };
    QHash<QString, PeriodTexts> m_periods;
    // The date of the last row appended and its period texts, in m_periods (whose entries
    // stay where they are while entries are added).
    QString m_periodDate;
    const PeriodTexts *m_period = nullptr;
    int m_lastYear = 0;
    QString m_lastYearText;
};
