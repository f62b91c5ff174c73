#pragma once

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
        JCTransactionDate = 1999,
        JCTransactionRowNumber = 2000,
        JCGroup = 2001,
        JCGr = 2002,
        JCAccountType = 2003,
        JCValueOrigin = 2004,
        JCOperationType = 2005,
        JCFileOrigin = 2006,
        JCC1 = 2010,
        JCC2 = 2011,
        JCC3 = 2012,
        JCAccountID = 2013,
        JCAccountCurrency = 2014,
        JCAccountDes = 2015,
        JCAccountClass = 2016,
        JCAccountSection = 2017,
        JCAccountGrOriginal = 2018,
        JCAccountGrDes = 2019,
        JCAccountGr = 2020,
        JCAmount = 2022,
        JCAmountSection = 2024,
        JCContraAccount = 2025,
        JCContraAccountDes = 2026,
        JCContraAccountClass = 2027,
        JCContraAccountGr = 2028,
        JCDebit = 2030,
        JCCredit = 2031,
        // Row fields of the balance control, not table columns.
        JCRunningBalance = 2032,
        JCBalance = 2034,
        JCAmountCurrency = 2035,
        JCDebitCurrency = 2036,
        JCCreditCurrency = 2037,
        JCBalanceCurrency = 2038,
        JCRunningBalanceCurrency = 2039,
        JCSegment1 = 2060, // segment n is 2059 + n, up to 10
        JCPeriodYear = 2085,
        JCPeriodQuarter = 2086,
        JCPeriodMonth = 2087,
        JCVatIsVatOperation = 2100,
        JCVatCodWithoutSign = 2101,
        JCVatCodDescription = 2102,
        JCVatCodWithMinus = 2103,
        JCVatSignPostedNegative = 2114,
        JCVatTaxableSignPosted = 2115,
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

    static constexpr int JournalTableId = 161;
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
    // BuildJournalTable on the builder's own rows.
    virtual KDTabDati *CreateTable();

    [[nodiscard]] ContBase *GetAccounting() const { return m_accounting; }
    [[nodiscard]] const ListaRighe &GetRighe() const { return m_righe; }
    // File code ("C", "P1", ...) to what that file contributed, ordered by code.
    [[nodiscard]] const QMap<QString, JournalFileInfo> &GetFileMap() const { return m_fileMap; }

protected:
    explicit JournalBase(ContBase *accounting);

    ContBase *m_accounting = nullptr;
    ListaRighe m_righe;
    QMap<QString, JournalFileInfo> m_fileMap;
};
