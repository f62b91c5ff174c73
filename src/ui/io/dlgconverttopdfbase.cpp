/*
 * Offers a single page of options for printing rows to Pdf.
 */
#include "dlgconverttopdfbase.h"

#include "tabconverttopdfbase.h"

DlgConvertToPdfBase::DlgConvertToPdfBase(KivCartella *document, ConvertTo_Parametri *params,
                                         const ListaContCampo &pageSizes, QWidget *parent)
    : DlgTabBase(parent), m_params(params)
{
    setObjectName(QStringLiteral("DlgConvertToPdfBase"));
    setWindowTitle(GetTitle());
    // A local pointer is enough, as nothing here uses the page after the constructor, which hides
    // two of its options before adding it.
    auto *page = new TabConvertToPdfBase(document, params, pageSizes, this);
    page->NascondiRiavviaNumerazione();
    page->NascondiIntestazioni();
    AddTabUsingTitle(page);
}

QString DlgConvertToPdfBase::GetTitle()
{
    return tr("Print rows to Pdf");
}
