// Commands over the Transactions table as a whole: sorting by date and the list of the open
// expiry dates.
#include "contbase.h"

#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "columnids.h"
#include "contatext.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivdataunit.h"
#include "nomicampo.h"
#include "operazioneundo.h"
#include "storiaundo.h"
#include "strucampichiavisort.h"
#include "strutabella.h"
#include "tableresetguard.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <memory>

using namespace kiv::col;

namespace {

// The Transactions view that shows the document, expiry and payment dates.
constexpr int ExpiryDatesView = 12;

} // namespace

void ContBase::SortTransactionsByDate()
{
    KivCartella *document = GetDocument();
    KDTabDati *table = m_tabMovimenti;
    if (!document || !table)
        return;
    StoriaUndo &history = document->GetStoriaUndo();
    if (history.IsRecording()) {
        // The whole table, taken before any row moves: the undo puts back the order and the
        // empty rows removed below.
        auto step = std::make_unique<GruppoUndo>(document, AppText(AppText::UNDO_RIGHESORT));
        OperazioneUndo *operation = step->AddOperation(OperazioneUndo::TABELLA, table);
        operation->SetSavedRows(table->GetRighe());
        history.AddGroup(step.release());
    }

    StruCampiChiaviSort keys;
    keys.SetChiave(0, Transactions::Date, true);
    table->Sort(keys);

    const ListaRighe &rows = table->GetRighe();
    int empty = 0;
    while (empty < rows.GetCount() && rows.At(empty).IsEmpty())
        ++empty;
    if (empty > 0) {
        ListaRighe kept = table->GetRighe();
        for (int i = 0; i < empty; ++i)
            kept.RemoveAt(0);
        // Empty rows post nothing, so the logic need not see them go; the views start over.
        kiv::TableResetGuard reset(table);
        table->SetRighe(kept);
    }
    document->UpdateTotals();
}

bool ContBase::ExtractExpiryDates()
{
    KivCartella *document = GetDocument();
    KDTabDati *source = m_tabMovimenti;
    if (!document || !source)
        return false;
    KDTabDati *table = document->GetDerivedTable(KivDataUnit::ID_EXTRACT, kiv::tab::Transactions);
    if (!table)
        return false;
    table->SetExtractSourceId(kiv::tab::Transactions);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::SCADENZE_NOMETAB),
                                             document->GetLanguageInfo()));
    if (table->GetStruttura().HasView(ExpiryDatesView)) {
        StruTabella structure = table->GetStruttura();
        structure.SetCurrentView(ExpiryDatesView);
        table->SetStruttura(structure);
    }

    const ListaRighe &rows = source->GetRighe();
    const int count = rows.GetCount();
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), count);
    WaitTool *tool = WaitTool::Instance();
    ListaRighe due = table->GetRighe();
    for (int i = 0; i < count; ++i) {
        // Stepped for the display only: the list is always made whole.
        if (tool)
            tool->Step(1);
        const TipoRiga &row = rows.At(i);
        if (row.GetCampo(Transactions::DateExpiration).isEmpty() ||
            !row.GetCampo(Transactions::DatePayment).isEmpty())
            continue;
        due.AppendRiga(row, true);
    }
    if (due.GetCount() == 0)
        due.AppendRiga(TipoRiga(), true);
    {
        kiv::TableResetGuard reset(table);
        table->SetRighe(due);
        StruCampiChiaviSort keys;
        keys.SetChiave(0, Transactions::DateExpiration, true);
        table->Sort(keys);
    }
    progress.End();
    return true;
}
