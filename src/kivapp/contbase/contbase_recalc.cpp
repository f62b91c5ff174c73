#include "contbase.h"

#include "appglobals.h"
#include "cprogrversion.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "msgmgr.h"

#include <QVector>

#include <utility>

bool ContBase::CheckTransactionRows(bool &errorsFound)
{
    return errorsFound;
}

void ContBase::UpdateTransactionsCalculatedColumns() {}

bool ContBase::OpenedFileMayBeStale() const
{
    const KivCartella *document = GetDocument();
    if (!document)
        return false;
    const ContaDatiBase &data = m_datiBase;
    // Manual recalculation leaves totals, running balances and second-currency amounts
    // behind the postings, also when the flag of pending totals was cleared by a mere look
    // at the rows.
    return data.DeveRicalcolareTutto || data.DeveRicalcolareTotali || data.RicalcoloManuale ||
           document->GetVersionLastSaved() != GetProgramVersionString();
}

namespace {

// Keeps the message manager from showing a notice for every message of a recheck that the
// user did not ask for, and leaves its display as it was.
class QuietMessages
{
public:
    QuietMessages() : m_messages(ToolMgr::GetMsgMgr())
    {
        if (!m_messages)
            return;
        m_logMode = m_messages->IsLogMode();
        m_display = m_messages->IsMsgDisplay();
        m_messages->SetLogMode(true);
    }
    ~QuietMessages()
    {
        if (!m_messages)
            return;
        m_messages->SetLogMode(m_logMode);
        if (m_messages->IsMsgDisplay() != m_display)
            m_messages->SetMsgDisplay(m_display);
    }
    QuietMessages(const QuietMessages &) = delete;
    QuietMessages &operator=(const QuietMessages &) = delete;

private:
    MsgMgr *m_messages;
    bool m_logMode = false;
    bool m_display = false;
};

} // namespace

bool ContBase::RecheckAfterOpening()
{
    KivCartella *document = GetDocument();
    if (!document || !OpenedFileMayBeStale())
        return false;
    // The rows as the file gave them: copies share them, and rows the recheck leaves as they
    // were are still shared afterwards, so the comparison costs little where nothing changed.
    QVector<std::pair<KDTabDati *, ListaRighe>> before;
    for (KivDataUnit *unit = document->NextDataUnit(nullptr); unit;
         unit = document->NextDataUnit(unit)) {
        if (!unit->IsTabDati() || unit->GetId() == KivDataUnit::ID_SYSTEMTABLE)
            continue;
        auto *table = static_cast<KDTabDati *>(unit);
        before.append({table, table->GetRighe()});
    }
    const ContaDatiBase &data = m_datiBase;
    const QStringList differences = {data.DifferenzaSaldiIniziali, data.DifferenzaDareAvere,
                                     data.BudgetDifferenzaDareAvere, data.DifferenzaMovimenti};
    {
        const QuietMessages quiet;
        RecheckAll();
    }
    if (differences != QStringList{data.DifferenzaSaldiIniziali, data.DifferenzaDareAvere,
                                   data.BudgetDifferenzaDareAvere, data.DifferenzaMovimenti})
        return true;
    for (const auto &[table, rows] : before) {
        if (!document->ContainsDataUnit(table) || !(table->GetRighe() == rows))
            return true;
    }
    return false;
}
