/*
 * Builds the options dialog of the single-entry journal from pages that share one parameters
 * object. The check box page copies its value in and out of that object, while the sort column is
 * taken from its list only in the handler of the accepted signal. Without parameters the period
 * page is left out and nothing is written back.
 */
#include "dlgsingleentryjournal.h"

#include "contbase.h"
#include "datiselezionaperiodo.h"
#include "singleentryjournal_param.h"
#include "tabselezionadalista.h"
#include "tabselezionaperiodo.h"

TabSingleEntryJournal::TabSingleEntryJournal(SingleEntryJournal_Param *params, QWidget *parent)
    : TabWidgetBase(parent), m_params(params)
{
    setupUi(this);
    AggiornaDatiDialog();
}

void TabSingleEntryJournal::AggiornaDatiDialog()
{
    if (m_params)
        includiAperturaCheckBox->setChecked(m_params->includiApertura);
}

bool TabSingleEntryJournal::LeggiDatiDialog()
{
    if (m_params)
        m_params->includiApertura = includiAperturaCheckBox->isChecked();
    return true;
}

DlgSingleEntryJournal::DlgSingleEntryJournal(ContBase *cont, SingleEntryJournal_Param *params,
                                             QWidget *parent)
    : DlgTabBase(parent)
{
    setWindowTitle(GetTitle());
    AddTabUsingTitle(new TabSingleEntryJournal(params, this));
    if (params) {
        AddTabUsingTitle(new TabSelezionaPeriodo(&params->periodo,
                                                 GetPeriodoContabilitaDefault(cont, false), this));
    }
    // A missing accounting gives the choices a null table, and missing parameters make the
    // selection start from column 0.
    m_tabSort = new TabSelezionaDaLista(
        kiv::SortChoicesByDate(cont ? cont->GetTabMovimenti() : nullptr),
        kiv::SortKeyOfColumn(params ? params->periodo.ncdCampoPerSort : 0), this);
    AddTabUsingTitle(m_tabSort);
    // After the pages have written back.
    connect(this, &QDialog::accepted, this, [this, params] {
        if (params)
            params->periodo.ncdCampoPerSort =
                kiv::SortColumnOfKey(m_tabSort->GetChiaveSelezionata());
    });
}

QString DlgSingleEntryJournal::GetTitle()
{
    return tr("Single entry journal");
}
