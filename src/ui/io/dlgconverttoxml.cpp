/*
 * Builds the tabs of an export dialog around one parameter record: the pages for format, included
 * data and period come first, and the VAT page joins them only for an accounting that has VAT.
 * Each page gets the record or the address of one of its fields.
 */
#include "dlgconverttoxml.h"

#include "apptext.h"
#include "cb_archiviato_parametri.h"
#include "contadatibase.h"
#include "contbase.h"
#include "datiselezionaperiodo.h"
#include "tabcontbasearchiviainclude2.h"
#include "tabconverttoxmlbase.h"
#include "tabopzioniiva.h"
#include "tabselezionaperiodo.h"

DlgConvertToXml::DlgConvertToXml(ContBase *cont, CB_ArchiviaTo_parametri *params, QWidget *parent)
    : DlgTabBase(parent), m_params(params)
{
    setObjectName(QStringLiteral("DlgConvertToXml"));
    KivCartella *document = cont ? cont->GetDocument() : nullptr;
    m_tabFormato = new TabConvertToXmlBase(document, params, this);
    m_tabFormato->NascondiSoloSelezione();
    AddTabUsingTitle(m_tabFormato);
    AddTabUsingTitle(new TabContBaseArchiviaInclude2(params, true, this));
    const DatiSelezionaPeriodo limits = GetPeriodoContabilitaDefault(cont, false);
    AddTabUsingTitle(new TabSelezionaPeriodo(&params->periodo, limits, this));
    // A null accounting gets no VAT page, just as it gave a null document above.
    if (cont && cont->GetDatiBaseConta().ConIva)
        AddTabUsingTitle(new TabOpzioniIva(cont, &params->parametriIva, this));
}

QString DlgConvertToXml::GetTitle()
{
    AppText caption(AppText::ARCHIVIA_FILE_TO);
    // The format's name is not translated.
    caption.AddArg(QStringLiteral("Xml"));
    return caption.GetText();
}
