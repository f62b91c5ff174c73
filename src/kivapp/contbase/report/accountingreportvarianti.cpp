#include "accountingreportvarianti.h"

#include "contatext.h"
#include "contbase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "waittooloperation.h"

#include <QStringList>

namespace {

// The progress text of a run: the accounts report table's name in identifier form.
QString ProgressText(const ContBase *document)
{
    LangModuleInfo *language = document && document->GetDocument()
                                   ? document->GetDocument()->GetLanguageInfo()
                                   : nullptr;
    return ContaText(ContaText::PROSP_CONTI_NOMETAB).GetText(language).section(QLatin1Char(';'), 0, 0);
}

} // namespace

bool AccountingReportCassa::Esegui()
{
    WaitToolOperation operation(ProgressText(m_document), 1);
    if (m_parametri.tipoProspetto != 0)
        return false;
    AggiornaTabelle();
    return Calcolato();
}

bool AccountingReportCassa::AggiornaTabelle()
{
    if (!ComputeReport())
        return false;
    KDTabDati *accounts = GetTabellaConti();
    KDTabDati *categories = GetTabellaCategorie();
    if (!accounts && !categories)
        return false;
    RiempiTabella(accounts);
    RiempiTabella(categories);
    return true;
}

void AccountingReportCassa::PreparaRighe(KDTabDati *table, bool descriptionRows, bool accountRows,
                                         bool groupRows, bool otherRows, bool sectionRows)
{
    MarcaRighe(table, descriptionRows, accountRows, groupRows, otherRows, sectionRows);
}

void AccountingReportCassa::CompilaRighe(KDTabDati *table)
{
    if (m_document && m_document->IsTipoCassa())
        SelezionaRighe(table);
}

bool AccountingReportDoppia::Esegui()
{
    WaitToolOperation operation(ProgressText(m_document), 1);
    if (m_parametri.tipoProspetto != 0)
        return false;
    AggiornaTabelle();
    return Calcolato();
}

bool AccountingReportDoppia::AggiornaTabelle()
{
    const bool computed = ComputeReport();
    KDTabDati *accounts = GetTabellaConti();
    if (!computed || m_parametri.tabIdVisibile != 100 || !accounts)
        return false;
    RiempiTabella(accounts);
    return true;
}

void AccountingReportDoppia::PreparaRighe(KDTabDati *table, bool descriptionRows, bool accountRows,
                                          bool groupRows, bool otherRows, bool sectionRows)
{
    MarcaRighe(table, descriptionRows, accountRows, groupRows, otherRows, sectionRows);
}

void AccountingReportDoppia::CompilaRighe(KDTabDati *table)
{
    if (m_document && m_document->IsContDoppia())
        SelezionaRighe(table);
}
