#pragma once

#include "journalaccountinfo.h"
#include "journalbase.h"
#include "journaltransactionsparam.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

class ContBase;
class JournalFileBuilder;
class KivCartella;
class TipoRiga;

// The journal builder: turns the transactions of an accounting document (and, with the
// options, its openings, budget, previous years and closing entries) into journal rows, one
// per movement on one account or cost centre, and fills in account descriptions and groups.
// Each caller owns a builder, sets its options and runs CreateJournal once per computation,
// or Reset before the next run. The rows stay here; CreateTable makes table 161 from them.
//
// The accounting (and any previous-year document it opens for a run) is not owned; previous
// years' documents are given back before CreateJournal returns. GUI thread only.
class JournalTransactions final : public JournalBase
{
public:
    // Opens the previous year's file that the accounting's basic data name, as an accounting
    // document with one reference for the caller, who gives it back with the releaser; null
    // when there is none, it cannot be opened or it is no accounting. The program's default
    // is the accounting's own (ContBase::OpenPreviousYearAccounting), which finds a name
    // stored on another machine beside the document; tests may install their own.
    using PreviousYearOpener = std::function<ContBase *(ContBase &accounting)>;
    using PreviousYearReleaser = std::function<void(ContBase *previous)>;

    explicit JournalTransactions(ContBase *accounting);
    ~JournalTransactions() override;

    // Rows, file map, account lists, known ids and maps emptied; the options stay.
    void Reset() override;

    // Builds every row: the current file, the previous years, the account information.
    // Cancelling through the progress service stops after the current step and keeps the rows
    // made so far.
    void CreateJournal(ContBase *accounting);
    // The rows of one file under the code; false when cancelled.
    bool BuildFileRows(ContBase *accounting, const QString &code, int index);
    void AddPreviousYears(ContBase *accounting, int level);
    void AddPreviousYearAmounts(ContBase *accounting, const QString &code, int index);
    void CollectAccountIds();
    void MergePreviousYearAccounts(const QVector<TipoRiga> &newRows, ContBase *previous);
    void AddAccountInfo();
    void LoadAccountInfo(const ListaRighe &accounts);
    // The file code whose accounting period (widened to whole months) holds the period's end,
    // or else its start; empty when none.
    [[nodiscard]] QString FindFileForPeriod(const DatiSelezionaPeriodo &period) const;

    // Balance control of one file's rows (option addClosingEntries).
    void AccumulateBalances(QVector<TipoRiga> &newRows, const JournalFileInfo &file);
    void CompareBalances(ListaRighe &list, const JournalFileInfo &file);
    void AddClosingEntries(QVector<TipoRiga> &newRows, const ListaRighe &list,
                           const JournalFileInfo &file);

    [[nodiscard]] JournalTransactionsParam &Param() { return m_param; }
    [[nodiscard]] const JournalTransactionsParam &Param() const { return m_param; }
    [[nodiscard]] const ListaRighe &GetAccountList() const { return m_contiList; }
    [[nodiscard]] const ListaRighe &GetCategoryList() const { return m_categorieList; }
    [[nodiscard]] const QSet<QString> &GetKnownIds() const { return m_knownIds; }
    [[nodiscard]] const QMap<QString, JournalAccountInfo> &GetAccountInfo() const
    {
        return m_accountInfo;
    }
    [[nodiscard]] const QMap<QString, QString> &GetXbrlMap() const { return m_xbrl; }
    [[nodiscard]] int GetMaxSegmentLevel() const { return m_maxSegmentLevel; }

    void SetPreviousYearAccess(PreviousYearOpener opener, PreviousYearReleaser releaser);

    // The account-information cells of a journal row (AddAccountInfo) by rising column, from
    // the information of its account and of its contra account (either may be null); their
    // count, at most AccountInfoColumns.
    static constexpr int AccountInfoColumns = 10;

    // An amount and its negation, the last pair met, as shared texts: the rows of one
    // transaction hold its amount with and without a minus several times over (amount, debit
    // or credit side, section amount), and a text made again for each would be kept by each.
    class SharedNegation
    {
    public:
        // The negated amount ("-x" for "x", "x" for "-x", empty for empty); valid until the
        // next call, and for an empty amount while the amount lives.
        const QString &Of(const QString &amount);
        // The known text equal to text, or text itself.
        [[nodiscard]] const QString &Shared(const QString &text) const;
        // The two texts as a pair when one is the other with a minus before it; else nothing.
        void Remember(const QString &amount, const QString &negated);

    private:
        QString m_amount;
        QString m_negated;
        // m_negated is always m_amount's negation; whether m_amount is also m_negated's (not
        // so for "--1": its negation is "-1", whose negation is "1").
        bool m_reversible = false;
    };
    // With negation, the section amount of an inverted section is taken from it.
    static int AccountInfoCells(const JournalAccountInfo *info, const QString &amount,
                                const JournalAccountInfo *contraInfo, ContCampoVoce *cells,
                                SharedNegation *negation = nullptr);
    // The same cells referring to their texts where they are (the information's, amount, or
    // the negation's), valid while those are unchanged: a row made from them copies each
    // text once instead of twice.
    static int AccountInfoRefs(const JournalAccountInfo *info, const QString &amount,
                               const JournalAccountInfo *contraInfo, ContCampoRif *cells,
                               SharedNegation &negation);

private:
    friend class JournalFileBuilder;
    using AccountInfoIndex = QHash<QString, const JournalAccountInfo *>;
    [[nodiscard]] AccountInfoIndex IndexAccountInfo() const;

    // The account-list rows hold the balance-control values; the current file's rows are
    // copied once, those of previous files merged in by id.
    ListaRighe m_contiList;
    ListaRighe m_categorieList;
    QSet<QString> m_knownIds;
    QMap<QString, JournalAccountInfo> m_accountInfo;
    QMap<QString, QString> m_xbrl;
    int m_maxSegmentLevel = 0;
    JournalTransactionsParam m_param;
    PreviousYearOpener m_openPrevious;
    PreviousYearReleaser m_releasePrevious;
    // While CreateJournal builds the current file's rows of a journal without previous years,
    // the accounts are those of the file alone: its transactions' rows get their account
    // information as they are made, and AddAccountInfo leaves these journal rows alone.
    bool m_infoWhileBuilding = false;
    int m_infoRowsBegin = 0;
    int m_infoRowsEnd = 0;
};
