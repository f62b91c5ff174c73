/*
 * Gathers the option pages for exporting an accounting to Pdf, all working on the caller's
 * parameters.
 */
#include "dlgconverttopdf.h"

#include "apptext.h"
#include "cb_archiviato_parametri.h"
#include "contadatibase.h"
#include "contbase.h"
#include "datiselezionaperiodo.h"
#include "tabcontbasearchiviainclude2.h"
#include "tabconverttopdfbase.h"
#include "tabopzioniiva.h"
#include "tabselezionaperiodo.h"

DlgConvertToPdf::DlgConvertToPdf(ContBase *cont, CB_ArchiviaTo_parametri *params,
                                 const ListaContCampo &pageSizes, QWidget *parent)
    : DlgTabBase(parent), m_params(params)
{
    setObjectName(QStringLiteral("DlgConvertToPdf"));
    KivCartella *document = cont ? cont->GetDocument() : nullptr;
    // The page sizes are only handed on to this page; the dialog keeps no copy.
    m_tabFormato = new TabConvertToPdfBase(document, params, pageSizes, this);
    m_tabFormato->NascondiSoloSelezione();
    AddTabUsingTitle(m_tabFormato);
    AddTabUsingTitle(new TabContBaseArchiviaInclude2(params, true, this));
    // The limits come from the accounting's default period, while the chosen period is kept in
    // params.
    const DatiSelezionaPeriodo limits = GetPeriodoContabilitaDefault(cont, false);
    AddTabUsingTitle(new TabSelezionaPeriodo(&params->periodo, limits, this));
    // The VAT page is added only for an accounting with ConIva set; its options in params are
    // otherwise left untouched here.
    if (cont && cont->GetDatiBaseConta().ConIva)
        AddTabUsingTitle(new TabOpzioniIva(cont, &params->parametriIva, this));
}

QString DlgConvertToPdf::GetTitle()
{
    return AppText(AppText::SALVA_FILE_PDF).GetText();
}
