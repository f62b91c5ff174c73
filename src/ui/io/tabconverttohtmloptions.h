#pragma once

#include "tabwidgetbase.h"
#include "ui_tabconverttohtmloptions.h"

#include <QString>

class ConvertTo_Parametri;
class KivCartella;

// The "Html Options" page: the style sheet (predefined, external, embedded) and how the table
// is written. The controls do not switch one another on or off. Like TabConvertToExcelBase.
class TabConvertToHtmlOptions : public TabWidgetBase, protected Ui::TabConvertToHtmlOptions
{
    Q_OBJECT
public:
    TabConvertToHtmlOptions(KivCartella *document, ConvertTo_Parametri *params, QWidget *parent);

protected slots:
    void AggiornaDatiDialog() override;
    // The external style sheet: chosen with the save chooser, so one not written yet can be
    // named.
    void CmButtonSfoglia();
    bool LeggiDatiDialog() override;

private:
    KivCartella *m_document;
    ConvertTo_Parametri *m_params;
    QString m_filter;
};
