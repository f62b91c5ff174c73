/*
 * Holds the format, include and options pages for exporting rows to Html; they are created once,
 * and the tabs are rebuilt when the include page is shown or hidden.
 */
#include "dlgconverttohtmlbase.h"

#include "apptext.h"
#include "tabconverttohtmlbase.h"
#include "tabconverttohtmloptions.h"
#include "tabconverttoincludebase.h"

#include <QTabWidget>

DlgConvertToHtmlBase::DlgConvertToHtmlBase(KivCartella *document, ConvertTo_Parametri *params,
                                           QWidget *parent)
    : DlgTabBase(parent), m_params(params)
{
    setObjectName(QStringLiteral("DlgConvertToHtmlBase"));
    setWindowTitle(GetTitle());
    m_tabFormato = new TabConvertToHtmlBase(document, params, this);
    m_tabIncludi = new TabConvertToIncludeBase(params, this);
    m_tabOpzioni = new TabConvertToHtmlOptions(document, params, this);
    RicreaTabs();
}

QString DlgConvertToHtmlBase::GetTitle()
{
    AppText caption(AppText::ARCHIVIA_RIGHE_TO);
    // The format's name is not translated.
    caption.AddArg(QStringLiteral("Html"));
    return caption.GetText();
}

void DlgConvertToHtmlBase::SetMostraIncludi(bool mostra)
{
    // An unchanged value returns early, since a rebuild would lose the user's current tab.
    if (mostra == mostraIncludi)
        return;
    mostraIncludi = mostra;
    RicreaTabs();
}

void DlgConvertToHtmlBase::RicreaTabs()
{
    // Everything is removed and added again to keep the order: format, include, options, or just
    // format and options when the include page is hidden.
    tabWidget->clear();
    AddTabUsingTitle(m_tabFormato);
    if (mostraIncludi)
        AddTabUsingTitle(m_tabIncludi);
    AddTabUsingTitle(m_tabOpzioni);
}
