#pragma once

#include "journaltransactions.h"
#include "singleentryjournal_param.h"

class ContBase;
class KDTabDati;
class ListaRighe;

// One run of the single-entry journal: the movements of an accounting for a period as a list
// that reads like a cash book, one row per movement on an account with debit, credit and a
// running balance, optionally with the opening balances. It builds the journal (table 161)
// and derives table 160 from it; table 160 also serves the journal by period, and whichever
// was made last is in the document.
//
// The accounting is not owned and must outlive the run; the builder and the parameters are
// owned values. GUI thread only.
class SingleEntryJournal final
{
public:
    SingleEntryJournal(ContBase *accounting, const SingleEntryJournal_Param &parameters);

    // Table 160 of the accounting's document; null without accounting or language settings,
    // when the journal table could not be made, or when a step was cancelled.
    KDTabDati *Build();

    // Empties table 160 and takes the journal rows for the parameters: protected copies that
    // remember their journal row; false when cancelled.
    bool FillRows(KDTabDati *table, const ListaRighe &journalRows);
    // The views of a double-entry accounting: the base view and, with VAT, the VAT view.
    void SetupViews(KDTabDati *table) const;
    // Running balance over the account rows, and the descriptions of a transaction group's
    // further rows indented; false when cancelled.
    bool SetBalances(KDTabDati *table);

    [[nodiscard]] const SingleEntryJournal_Param &GetParameters() const { return m_parameters; }
    [[nodiscard]] JournalTransactions &Journal() { return m_journal; }

private:
    ContBase *m_accounting = nullptr;
    JournalTransactions m_journal;
    SingleEntryJournal_Param m_parameters;
};
