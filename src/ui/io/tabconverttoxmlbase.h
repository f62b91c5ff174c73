#pragma once

#include "tabwidgetbase.h"
#include "ui_tabconverttoxmlbase.h"

#include <QString>

class ConvertTo_Parametri;
class KivCartella;

// The "Base" page of the Xml exports: the output file, whether it opens once written, the
// XSLT style sheet (an existing file), the Xml options and whether only the table view's
// selected block goes out. Like TabConvertToExcelBase.
class TabConvertToXmlBase : public TabWidgetBase, protected Ui::TabConvertToXmlBase
{
    Q_OBJECT
public:
    TabConvertToXmlBase(KivCartella *document, ConvertTo_Parametri *params, QWidget *parent);

    // The accounting's exports have no selection.
    void NascondiSoloSelezione();

protected slots:
    void AggiornaDatiDialog() override;
    void CmButtonSfoglia();
    void CmButtonStylesheetSfoglia();
    bool LeggiDatiDialog() override;

private:
    KivCartella *m_document;
    ConvertTo_Parametri *m_params;
    QString m_filter;
    QString m_filterStylesheet;
};
