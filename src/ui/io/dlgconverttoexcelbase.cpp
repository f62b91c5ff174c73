/*
 * Holds the pages for exporting rows to Excel, creating them once and letting RicreaTabs decide
 * which of them are shown.
 */
#include "dlgconverttoexcelbase.h"

#include "apptext.h"
#include "tabconverttoexcelbase.h"
#include "tabconverttoincludebase.h"

#include <QTabWidget>

DlgConvertToExcelBase::DlgConvertToExcelBase(KivCartella *document, ConvertTo_Parametri *params,
                                             QWidget *parent)
    : DlgTabBase(parent), m_params(params)
{
    setObjectName(QStringLiteral("DlgConvertToExcelBase"));
    setWindowTitle(GetTitle());
    m_tabFormato = new TabConvertToExcelBase(document, params, this);
    m_tabIncludi = new TabConvertToIncludeBase(params, this);
    // Both pages must exist by now. Called from the constructor, the virtual method runs this
    // class's version, not an override.
    RicreaTabs();
}

QString DlgConvertToExcelBase::GetTitle()
{
    AppText caption(AppText::ARCHIVIA_RIGHE_TO);
    // The format's name is not translated.
    caption.AddArg(QStringLiteral("Excel"));
    return caption.GetText();
}

void DlgConvertToExcelBase::SetMostraIncludi(bool mostra)
{
    if (mostra == mostraIncludi)
        return;
    mostraIncludi = mostra;
    RicreaTabs();
}

void DlgConvertToExcelBase::RicreaTabs()
{
    // clear takes the pages out without deleting them, so the same objects, with the user's edits,
    // can be added again.
    tabWidget->clear();
    AddTabUsingTitle(m_tabFormato);
    if (mostraIncludi)
        AddTabUsingTitle(m_tabIncludi);
}
