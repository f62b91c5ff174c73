/*
 * Carries two switches, recheck first and include the file information table, between the borrowed
 * options and their check boxes; it fills on construction and accepts each reading, doing nothing
 * when there are no options.
 */
#include "tabconverttoincludebase.h"

#include "convertto_parametri.h"

TabConvertToIncludeBase::TabConvertToIncludeBase(ConvertTo_Parametri *params, QWidget *parent)
    : TabWidgetBase(parent), m_params(params)
{
    setupUi(this);
    AggiornaDatiDialog();
}

void TabConvertToIncludeBase::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    recheckAllCheckBox->setChecked(m_params->ricalcolaTutto);
    fileInfoTableCheckBox->setChecked(m_params->includiStat);
}

bool TabConvertToIncludeBase::LeggiDatiDialog()
{
    if (!m_params)
        return true;
    m_params->ricalcolaTutto = recheckAllCheckBox->isChecked();
    m_params->includiStat = fileInfoTableCheckBox->isChecked();
    return true;
}
