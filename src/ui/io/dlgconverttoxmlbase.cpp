/*
 * Shows the options for exporting rows to Xml in a format tab and an include tab. Both pages are
 * built once, and RicreaTabs puts them into the tab widget in a fixed order whenever the include
 * page is switched on or off.
 */
#include "dlgconverttoxmlbase.h"

#include "apptext.h"
#include "tabconverttoincludebase.h"
#include "tabconverttoxmlbase.h"

#include <QTabWidget>

DlgConvertToXmlBase::DlgConvertToXmlBase(KivCartella *document, ConvertTo_Parametri *params,
                                         QWidget *parent)
    : DlgTabBase(parent), m_params(params)
{
    setObjectName(QStringLiteral("DlgConvertToXmlBase"));
    setWindowTitle(GetTitle());
    m_tabFormato = new TabConvertToXmlBase(document, params, this);
    m_tabIncludi = new TabConvertToIncludeBase(params, this);
    RicreaTabs();
}

QString DlgConvertToXmlBase::GetTitle()
{
    AppText caption(AppText::ARCHIVIA_RIGHE_TO);
    // The format's name is not translated.
    caption.AddArg(QStringLiteral("Xml"));
    return caption.GetText();
}

void DlgConvertToXmlBase::SetMostraIncludi(bool mostra)
{
    if (mostra == mostraIncludi)
        return;
    mostraIncludi = mostra;
    RicreaTabs();
}

void DlgConvertToXmlBase::RicreaTabs()
{
    // clear() takes the pages out without deleting them, so both can be added again.
    tabWidget->clear();
    AddTabUsingTitle(m_tabFormato);
    if (mostraIncludi)
        AddTabUsingTitle(m_tabIncludi);
}
