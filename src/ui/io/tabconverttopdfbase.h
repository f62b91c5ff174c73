#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"
#include "ui_tabconverttopdfbase.h"

#include <QString>

class ConvertTo_Parametri;
class KivCartella;
class KivPairModel;

// The "Base" page of the Pdf exports: the output file, the header texts, page numbers (through
// the whole file or restarted for each section), the date, the page size and whether only the
// table view's selected block goes out. Widgets a dialog hides are still filled and read, so
// their values pass through. Page sizes come as records (column 1 the stored key, 3 the text
// shown) and are kept by the page. Like TabConvertToExcelBase.
class TabConvertToPdfBase : public TabWidgetBase, protected Ui::TabConvertToPdfBase
{
    Q_OBJECT
public:
    TabConvertToPdfBase(KivCartella *document, ConvertTo_Parametri *params,
                        const ListaContCampo &pageSizes, QWidget *parent);

    // The dialogs hide what does not apply to them.
    void NascondiIntestazioni();
    void NascondiRiavviaNumerazione();
    void NascondiSoloSelezione();

protected slots:
    void AggiornaDatiDialog() override;
    void CmButtonSfoglia();
    bool LeggiDatiDialog() override;

private:
    KivCartella *m_document;
    ConvertTo_Parametri *m_params;
    QString m_filter;
    ListaContCampo m_pageSizes;
    KivPairModel *m_pageSizeModel = nullptr;
};
