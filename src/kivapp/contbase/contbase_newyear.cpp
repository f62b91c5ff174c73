/*
 * Prepares accounting data for a new year: it duplicates the open document and links the duplicate
 * to the file it came from. Two further steps thin the exchange rates to the undated ones and lift
 * locks from the transactions. Both edit a copy of the table's rows and write it back only if
 * something changed.
 */
#include "contbase.h"

#include "appglobals.h"
#include "columnids.h"
#include "datibasecartella.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "tableresetguard.h"
#include "tiporiga.h"

#include <QFileInfo>

ContBase *ContBase::CreateNewYearCopy()
{
    KivCartella *document = GetDocument();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!document || !manager)
        return nullptr;
    KivCartella *copy = document->CreateCopy();
    if (!copy)
        return nullptr;
    auto *logic = qobject_cast<ContBase *>(copy->GetAction());
    // The cast also accepts subclasses, so comparing meta-objects ensures the copy has exactly
    // this object's class.
    if (!logic || logic->metaObject() != metaObject()) {
        manager->Release(copy, true);
        return nullptr;
    }
    DatiBaseCartella data = copy->GetDatiBase();
    data.SetStoredPassword(document->GetDatiBase().GetStoredPassword());
    copy->SetDatiBase(data, nullptr);
    // The copy took over the closed year's own previous-year file, two years back.
    const QString fileName = document->GetFileName();
    logic->m_datiBase.NomeFileAnnoPrecedente =
        fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
    return logic;
}

void ContBase::KeepUndatedExchangeRates()
{
    if (!m_tabCambi)
        return;
    const ListaRighe &rows = m_tabCambi->GetRighe();
    ListaRighe kept = rows;
    // Walking backwards keeps the indexes still to visit valid after a removal.
    for (int i = kept.GetCount() - 1; i >= 0; --i) {
        // A date of blanks only counts as undated, so that row stays.
        if (!kept.At(i).GetCampo(kiv::col::ExchangeRates::Date).trimmed().isEmpty())
            kept.RemoveAt(i);
    }
    if (kept.GetCount() == rows.GetCount())
        return;
    kiv::TableResetGuard reset(m_tabCambi);
    m_tabCambi->SetRighe(kept);
    // If every rate was dated, one empty row is left in the table.
    if (m_tabCambi->GetRowCount() == 0)
        m_tabCambi->AppendEmptyRow();
    m_tabCambi->RebuildKeyIndexes(true);
}

void ContBase::FreeLockedTransactions()
{
    if (!m_tabMovimenti)
        return;
    ListaRighe rows = m_tabMovimenti->GetRighe();
    bool changed = false;
    for (int i = 0; i < rows.GetCount(); ++i) {
        // This is a copy, so edits are lost unless SetRiga stores it back.
        TipoRiga row = rows.At(i);
        const bool freed = RemoveLockValues(row);
        const bool locked = row.GetProtezione() == TipoRiga::PROT_BLOCCATA;
        if (locked)
            row.SetProtezione(TipoRiga::PROT_NESSUNA);
        if (freed || locked) {
            rows.SetRiga(i, row);
            changed = true;
        }
    }
    if (!changed)
        return;
    kiv::TableResetGuard reset(m_tabMovimenti);
    m_tabMovimenti->SetRighe(rows);
}
