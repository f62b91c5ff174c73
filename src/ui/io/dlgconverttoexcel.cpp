/*
 * Gathers the option pages for exporting an accounting to Excel, with pages that write to one
 * borrowed parameter object.
 */
#include "dlgconverttoexcel.h"

#include "apptext.h"
#include "cb_archiviato_parametri.h"
#include "contadatibase.h"
#include "contbase.h"
#include "datiselezionaperiodo.h"
#include "tabcontbasearchiviainclude2.h"
#include "tabconverttoexcelbase.h"
#include "tabopzioniiva.h"
#include "tabselezionaperiodo.h"

DlgConvertToExcel::DlgConvertToExcel(ContBase *cont, CB_ArchiviaTo_parametri *params,
                                     QWidget *parent)
    : DlgTabBase(parent), m_params(params)
{
    setObjectName(QStringLiteral("DlgConvertToExcel"));
    // A null accounting gives the format page a null document and, further down, no VAT page.
    KivCartella *document = cont ? cont->GetDocument() : nullptr;
    m_tabFormato = new TabConvertToExcelBase(document, params, this);
    m_tabFormato->NascondiSoloSelezione();
    AddTabUsingTitle(m_tabFormato);
    AddTabUsingTitle(new TabContBaseArchiviaInclude2(params, false, this));
    const DatiSelezionaPeriodo limits = GetPeriodoContabilitaDefault(cont, false);
    // Takes an address inside params, which therefore must not be null; limits comes from the
    // accounting's default period.
    AddTabUsingTitle(new TabSelezionaPeriodo(&params->periodo, limits, this));
    if (cont && cont->GetDatiBaseConta().ConIva)
        AddTabUsingTitle(new TabOpzioniIva(cont, &params->parametriIva, this));
}

QString DlgConvertToExcel::GetTitle()
{
    // The format name is an argument of the caption, so it has to be added before GetText builds
    // the string.
    AppText caption(AppText::ARCHIVIA_FILE_TO);
    // The format's name is not translated.
    caption.AddArg(QStringLiteral("Excel"));
    return caption.GetText();
}
