#pragma once

#include "tabwidgetbase.h"
#include "ui_tabconverttoincludebase.h"

class ConvertTo_Parametri;

// The include page of a table's Excel, Html and Xml exports: recheck everything first, take the
// file information table along. The table view's dialogs take it off their tabs; it stays
// connected and hands back, unchanged, what it was filled with. The options are borrowed.
class TabConvertToIncludeBase : public TabWidgetBase, protected Ui::TabConvertToIncludeBase
{
    Q_OBJECT
public:
    TabConvertToIncludeBase(ConvertTo_Parametri *params, QWidget *parent);

protected slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    ConvertTo_Parametri *m_params;
};
