#pragma once

#include "journalcolumns.h"
#include "listarighe.h"

#include <QMap>
#include <QString>

#include "journalfileinfo.h"

class ContBase;
class KDTabDati;

// Base of the journal builders: the accounting document they read, the journal rows they
// made (one row per movement on one account or cost centre) and the files that contributed
// rows. The journal table (161) is a calculated, unsaved table made from the rows on demand.
//
// The document is not owned and must outlive the builder; the rows are owned values. GUI
// thread only.
class JournalBase
{
public:
    // Column ids of the journal's own columns; ids below 1999 are the transaction columns.
    enum Column : int
    {
        JCTransactionDate = kiv::col::Journal::TransactionDate,
        JCTransactionRowNumber = kiv::col::Journal::TransactionRowNumber,
        JCGroup = kiv::col::Journal::Group,
        JCGr = kiv::col::Journal::Gr,
        JCAccountType = kiv::col::Journal::AccountType,
        JCValueOrigin = kiv::col::Journal::ValueOrigin,
        JCOperationType = kiv::col::Journal::OperationType,
        JCFileOrigin = kiv::col::Journal::FileOrigin,
        JCC1 = kiv::col::Journal::C1,
        JCC2 = kiv::col::Journal::C2,
        JCC3 = kiv::col::Journal::C3,
        JCAccountID = kiv::col::Journal::AccountId,
        JCAccountCurrency = kiv::col::Journal::AccountCurrency,
        JCAccountDes = kiv::col::Journal::AccountDes,
        JCAccountClass = kiv::col::Journal::AccountClass,
        JCAccountSection = kiv::col::Journal::AccountSection,
        JCAccountGrOriginal = kiv::col::Journal::AccountGrOriginal,
        JCAccountGrDes = kiv::col::Journal::AccountGrDes,
        JCAccountGr = kiv::col::Journal::AccountGr,
        JCAmount = kiv::col::Journal::Amount,
        JCAmountSection = kiv::col::Journal::AmountSection,
        JCContraAccount = kiv::col::Journal::ContraAccount,
        JCContraAccountDes = kiv::col::Journal::ContraAccountDes,
        JCContraAccountClass = kiv::col::Journal::ContraAccountClass,
        JCContraAccountGr = kiv::col::Journal::ContraAccountGr,
        JCDebit = kiv::col::Journal::Debit,
        JCCredit = kiv::col::Journal::Credit,
        // Row fields of the balance control, not table columns.
        JCRunningBalance = kiv::col::Journal::RunningBalance,
        JCBalance = kiv::col::Journal::Balance,
        JCAmountCurrency = kiv::col::Journal::AmountCurrency,
        JCDebitCurrency = kiv::col::Journal::DebitCurrency,
        JCCreditCurrency = kiv::col::Journal::CreditCurrency,
        JCBalanceCurrency = kiv::col::Journal::BalanceCurrency,
        JCRunningBalanceCurrency = kiv::col::Journal::RunningBalanceCurrency,
        JCSegment1 = kiv::col::Journal::Segment1, // segment n is SegmentBase + n, up to 10
        JCPeriodYear = kiv::col::Journal::PeriodYear,
        JCPeriodQuarter = kiv::col::Journal::PeriodQuarter,
        JCPeriodMonth = kiv::col::Journal::PeriodMonth,
        JCVatIsVatOperation = kiv::col::Journal::VatIsVatOperation,
        JCVatCodWithoutSign = kiv::col::Journal::VatCodWithoutSign,
        JCVatCodDescription = kiv::col::Journal::VatCodDescription,
        JCVatCodWithMinus = kiv::col::Journal::VatCodWithMinus,
        JCVatSignPostedNegative = kiv::col::Journal::VatSignPostedNegative,
        JCVatTaxableSignPosted = kiv::col::Journal::VatTaxableSignPosted,
    };

    // Codes of the journal rows.
    enum ValueOrigin : int
    {
        OriginActual = 0,
        OriginBudget = 1
    };
    enum OperationType : int
    {
        OperationNormal = 0,
        OperationOpening = 1,
        OperationClosing = 20
    };
    enum AccountType : int
    {
        TypeAccount = 1,
        TypeCostCenter1 = 2,
        // Cost centres 2 and 3 share one code.
        TypeCostCenter23 = 4
    };

    static constexpr int JournalTableId = kiv::tab::Journal;
    static constexpr int SegmentLevels = 10;

    JournalBase(const JournalBase &) = delete;
    JournalBase &operator=(const JournalBase &) = delete;
    virtual ~JournalBase();

    // Table 161 of the builder's document (created and added to it when missing) with the
    // transaction columns followed by the journal columns, the seven journal views and
    // protected copies of the rows; one empty row when there are none. The table is never
    // marked as stored. Null without a document.
    virtual KDTabDati *BuildJournalTable(const ListaRighe &rows);
    // Empties the rows and the file map.
    virtual void Reset();
    // The rows given up (freed beside the program when many), all else kept: for a caller that
    // has calculated from them and still reads the file information.
    void ReleaseRows();
    // BuildJournalTable on the builder's own rows.
    virtual KDTabDati *CreateTable();

    [[nodiscard]] ContBase *GetAccounting() const { return m_accounting; }
    [[nodiscard]] const ListaRighe &GetRighe() const { return m_righe; }
    // File code ("C", "P1", ...) to what that file contributed, ordered by code.
    [[nodiscard]] const QMap<QString, JournalFileInfo> &GetFileMap() const { return m_fileMap; }
    // Changes whenever the rows may have changed (made, added to, written or emptied) and is
    // never the number of other rows, of this journal or another, in the same run: what a
    // reader derived from the rows holds while the number stays, without keeping the rows.
    [[nodiscard]] quint64 GetGeneration() const { return m_generation; }

protected:
    explicit JournalBase(ContBase *accounting);

    // The rows for writing; every write goes through here, so the generation follows it.
    ListaRighe &Righe();

    ContBase *m_accounting = nullptr;
    QMap<QString, JournalFileInfo> m_fileMap;

private:
    ListaRighe m_righe;
    quint64 m_generation;
};
