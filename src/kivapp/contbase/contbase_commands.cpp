#include "contbase.h"

#include "appmsg.h"
#include "cmdexecute_param.h"
#include "columnids.h"
#include "contatext.h"
#include "datiselezionaperiodo.h"
#include "documentexporter.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "nomicampo.h"
#include "operazioneundo.h"
#include "riassuntoiva.h"
#include "riassuntoiva_parametri.h"
#include "storiaundo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tipodefcampo.h"
#include "waittooloperation.h"

#include <memory>

using namespace kiv::col;

namespace {

// A structure command's undo step: the structures of the tables and the stored basic data,
// so that undoing it also takes back the flag that says the columns are there. Null when the
// history records nothing.
std::unique_ptr<GruppoUndo> StructureUndoStep(KivCartella *document,
                                              std::initializer_list<KDTabDati *> tables)
{
    if (!document || !document->GetStoriaUndo().IsRecording())
        return nullptr;
    auto step = std::make_unique<GruppoUndo>(AppMsg(AppMsg::TXT_AGGIUNGINUOVAFUNZIONALITA));
    bool first = true;
    for (KDTabDati *table : tables) {
        if (!table)
            continue;
        OperazioneUndo *operation = step->AddOperation(OperazioneUndo::SISTEMA, table);
        operation->SetSavedStructure(table->GetStruttura());
        if (first) {
            if (const KDTabDati *system = document->GetSystemTable())
                operation->SetSavedSystemRows(system->GetRighe());
            first = false;
        }
    }
    return step;
}

// The definition of one column of a column set.
bool ColumnOfSet(kiv::ColumnSet set, const kiv::ColumnSetContext &context, int columnId,
                 TipoDefCampo &out)
{
    StruVista list;
    kiv::AppendColumnSet(list, set, context);
    return list.GetDefCampo(columnId, out);
}

} // namespace

bool ContBase::ExportWithParams(CmdExecute_param &params)
{
    // A wrong argument ends the command with its error before anything is written: an export
    // of another period than the one asked for would look like a right one.
    QString wrong;
    if (!DatiSelezionaPeriodo::VerificaParametriComando(params.options, wrong)) {
        params.SetErrore(2, wrong);
        return false;
    }
    kiv::DocumentExporterFactory *factory = kiv::GetDocumentExporterFactory();
    if (!factory)
        return false;
    const int format = kiv::TipoFormatoDaNome(factory->GetNomeFormato(params));
    if (format == 0)
        return false;
    const std::unique_ptr<kiv::DocumentExporter> exporter =
        factory->CreaExporter(GetDocument(), format);
    if (!exporter)
        return false;
    // An accounting exports with the options the command gives; the ones used last time only
    // when the command asks for them.
    exporter->ImpostaNomeFileDefault();
    exporter->SetApriDopoExport(false);
    if (factory->HasParametro(params, QStringLiteral("export_use_param")))
        exporter->CaricaPreferito();
    exporter->LeggiParametriComando(params);
    return kiv::WriteDocumentExport(*exporter);
}

KivDataUnit *ContBase::CreateVatSummaryTable(const RiassuntoIva_Parametri &params)
{
    WaitToolOperation progress(
        NomiCampo::FromCatalogue(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), Language()).Name,
        1);
    // The options' own single codes go along as the code, so a single-code summary stays one.
    RiassuntoIva summary(this, params, params.csSingoloCodice);
    const bool done = summary.computeVatSummary();
    progress.End();
    return done ? m_tabRiassuntoIva : nullptr;
}

KDTabDati *ContBase::CreateKindBudgetTable()
{
    return nullptr;
}

void ContBase::AddBudgetTable()
{
    KivCartella *document = GetDocument();
    if (!document || m_tabBudget || document->GetTabDati(kiv::tab::Budget))
        return;
    KDTabDati *budget = CreateKindBudgetTable();
    if (!budget)
        return;
    if (!document->AddDataUnit(budget))
        return;
    m_tabBudget = budget;
    m_datiBase.ConTabBudget = true;
    // No step can take the table back out, so the document must at least be offered for
    // saving, or closing it would drop the new table without a word.
    document->SetModified(true);
}

void ContBase::AddVatAmountTypeColumns()
{
    KivCartella *document = GetDocument();
    if (!document || !m_datiBase.ConIva || !m_tabCodiciIva || !m_tabRiassuntoIva ||
        m_datiBase.utenteModificaIvaImportoBaseIs)
        return;
    document->ScriviDatiBase();
    std::unique_ptr<GruppoUndo> step = StructureUndoStep(
        document, {m_tabMovimenti, m_tabRiassuntoIva, m_tabSchedaConto, m_tabCodiciIva});
    // The VAT calculation reads the typed amount type only with this flag.
    m_datiBase.utenteModificaIvaImportoBaseIs = true;
    kiv::ColumnSetContext context = ColumnContext();
    context.userVatAmountType = true;

    TipoDefCampo amountType;
    if (m_tabMovimenti &&
        !m_tabMovimenti->GetStruttura().GetColonne().HasColumn(Transactions::VatAmountType) &&
        ColumnOfSet(kiv::ColumnSet::TransactionVat, context, Transactions::VatAmountType,
                    amountType)) {
        for (KDTabDati *table : {m_tabMovimenti, m_tabRiassuntoIva, m_tabSchedaConto}) {
            if (!table)
                continue;
            AddColumnIfMissing(table, amountType, Transactions::VatCode);
            table->SetModified(true);
            table->NotifyViewResetTable();
        }
    }
    TipoDefCampo nonDeductible;
    if (!m_tabCodiciIva->GetStruttura().GetColonne().HasColumn(VatCodes::VatPercentNonDeductible) &&
        ColumnOfSet(kiv::ColumnSet::VatCodes, context, VatCodes::VatPercentNonDeductible,
                    nonDeductible)) {
        AddColumnIfMissing(m_tabCodiciIva, nonDeductible, VatCodes::VatRateOnGross);
        m_tabCodiciIva->SetModified(true);
        m_tabCodiciIva->NotifyViewResetTable();
    }
    document->ScriviDatiBase();
    if (step)
        document->GetStoriaUndo().AddGroup(step.release());
}

void ContBase::AddDatevColumns()
{
    KivCartella *document = GetDocument();
    if (!document || m_datiBase.ConColonneDatev)
        return;
    document->ScriviDatiBase();
    std::unique_ptr<GruppoUndo> step = StructureUndoStep(document, {m_tabConti, m_tabCodiciIva});
    DefineDatevColumns();
    document->ScriviDatiBase();
    if (step)
        document->GetStoriaUndo().AddGroup(step.release());
}
