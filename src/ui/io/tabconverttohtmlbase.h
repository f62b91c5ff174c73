#pragma once

#include "tabwidgetbase.h"
#include "ui_tabconverttohtmlbase.h"

#include <QString>

class ConvertTo_Parametri;
class KivCartella;

// The "Base" page of the Html exports: the output file, whether it opens once written, the
// three header texts and whether only the table view's selected block goes out. Like
// TabConvertToExcelBase.
class TabConvertToHtmlBase : public TabWidgetBase, protected Ui::TabConvertToHtmlBase
{
    Q_OBJECT
public:
    TabConvertToHtmlBase(KivCartella *document, ConvertTo_Parametri *params, QWidget *parent);

    // The accounting's exports have no selection.
    void NascondiSoloSelezione();

protected slots:
    void AggiornaDatiDialog() override;
    void CmButtonSfoglia();
    bool LeggiDatiDialog() override;

private:
    KivCartella *m_document;
    ConvertTo_Parametri *m_params;
    QString m_filter;
};
