#pragma once

#include "carrotonda.h"
#include "cdecimal.h"
#include "listarighe.h"
#include "riassuntoiva_parametri.h"
#include "strutotaligruppi.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QVector>

class ContBase;
class KDTabDati;

// The VAT summary of an accounting: fills its VatReport table (111) from the transactions with
// a VAT code and the VAT codes. The result is a tree of total rows keyed in the Group column
// ("_a_" account, "_c_" code, group + rate, the group, and "_due_", "_rec_", "_tot_" on top),
// optionally with the transactions under their lowest total, summed upward by the group
// totaliser, with a running VAT balance; every row ends protected. Each run replaces the
// whole table, announced to the views as one reset.
//
// Lives for one request (it may be run again, with another period of its options); owns a
// copy of the options; the document is not owned. GUI thread.
class RiassuntoIva
{
public:
    // code, when not empty, replaces the copy's csSingoloCodice (singoloCodice stays as it is).
    RiassuntoIva(ContBase *document, const RiassuntoIva_Parametri &options, const QString &code);
    virtual ~RiassuntoIva();

    // Replaces the rows of the VatReport table and returns true; false, changing nothing,
    // without the Transactions, VatCodes or VatReport table.
    bool computeVatSummary();

    // Between runs a caller may change the period.
    [[nodiscard]] RiassuntoIva_Parametri &Options() { return m_options; }

    // Milliseconds of the last run's phases, for measuring: steps 1-2, 3-4, 5, 6, 7, 8-9, 10,
    // 11 and 12.
    [[nodiscard]] const QVector<double> &PhaseMs() const { return m_phaseMs; }

private:
    struct RowKey
    {
        QString key;
        QString description;
    };

    // Level 1 account, 2 code, 3 rate, 4 group; with adjust a level that is switched off
    // moves up to the next one.
    RowKey BuildRowKey(bool adjust, int level, const QString &code, const QString &account) const;
    // Nothing when the new total rows already hold key.
    void AddTotalRow(const QString &key, const QString &description, const QString &parentKey,
                     bool keep, bool withBlank, const QString &order);

    void SelectVatCodes(KDTabDati *codes);
    void AddTopRows(KDTabDati *codes);
    void SelectTransactions(KDTabDati *moves, KDTabDati *codes);
    void SortTransactions(int column);
    void FillVatNumbers();
    void SetVatAmounts();
    void AppendTransactionRows(ListaRighe &rows);
    [[nodiscard]] StruTotaliGruppi Totaliser() const;
    // Where the transactions of a member row stand in the table after the totals.
    struct Block
    {
        int start = 0;
        int count = 0;
        int member = 0;
    };
    void Totals(ListaRighe &rows, KDTabDati *report, QVector<Block> &blocks) const;
    void RunningBalance(ListaRighe &rows, const QVector<Block> &blocks) const;
    void PhaseDone();

    ContBase *m_document = nullptr;
    // The report's transaction rows, each made once from its Transactions row when every
    // value of it is known.
    ListaRighe m_movimenti;
    ListaRighe m_codiciIva;
    ListaRighe m_nuoveRighe;
    CArrotonda m_arrotonda;
    RiassuntoIva_Parametri m_options;

    // Lookups of a run: the first selected code row of each code, the new total rows by key.
    QHash<QString, int> m_codeIndex;
    QHash<QString, int> m_totalIndex;
    bool m_currency2 = false;
    // A selected transaction: until its report row is made the steps read its Transactions
    // row in place.
    struct Selected
    {
        int source = -1;
        // Given in table order, before any sorting.
        int number = 0;
        // Without its minus.
        QString code;
        // Found through its accounts for a row that has none.
        QString vatNumber;
        // Its value of the sort column.
        QString sortKey;
    };
    const ListaRighe *m_moveRows = nullptr;
    // In table order, so that the steps before the rows are made read the Transactions rows
    // one after the other; m_order is the report's order of them.
    QVector<Selected> m_selected;
    QVector<int> m_order;
    // A sort by the general row comparison numbers the rows by their place before it, as
    // the report rows keep.
    bool m_ordinalsFromPlace = false;
    // Per member row of the totaliser, the selected transactions it stands for.
    QVector<QVector<int>> m_members;
    // Per member row, the sums of its transactions' totalled columns, taken from each
    // transaction's values as its report row has them: as whole numbers of 10^-decimals
    // units while every value is a plain amount, from the first other value on as the
    // totaliser adds (rounded after each addition, no number counting as nothing).
    struct MemberSums
    {
        QVector<__int128> exact;
        QVector<CDecimal> folded;
        QVector<bool> plain;
        QVector<bool> any;
        QVector<bool> added;
    };
    void AddToSums(MemberSums &sums, const ContCampo &source, const ContCampoVoce *cells,
                   int count) const;
    QVector<MemberSums> m_sums;
    QVector<int> m_sumColumns;
    QVector<CArrotonda> m_sumFormats;
    // Per member row, the total its transactions hang under.
    QVector<QString> m_memberParents;
    // Per member row, what the walk of the running balance keeps after its transactions:
    // the balance of the last one with VAT amounts. A block holding a row marked as a total
    // (a Group value of an older file) is walked row by row.
    struct BlockBalance
    {
        bool walk = false;
        bool set = false;
        QString balance;
        QString balance2;
    };
    QVector<BlockBalance> m_blockBalances;
    // Per selected transaction, its VAT amounts as signed for the report.
    struct VatAmounts
    {
        QString taxable;
        QString amount;
        QString taxable2;
        QString amount2;
        bool due = false;
        bool writeTaxable = false;
        bool set = false;
        // Out of the balances: its VAT columns go.
        bool excluded = false;
    };
    QVector<VatAmounts> m_amounts;
    QVector<double> m_phaseMs;
    QElapsedTimer m_clock;
};
