/*
 * Lets the user choose a period and a sort column on two tabs. The first tab writes straight into
 * the dialog's own m_periodo; the sort key is read from the second when asked for.
 */
#include "dlggiornaleperperiodo.h"

#include "contbase.h"
#include "tabselezionadalista.h"
#include "tabselezionaperiodo.h"

DlgGiornalePerPeriodo::DlgGiornalePerPeriodo(ContBase *cont, const DatiSelezionaPeriodo &period,
                                             QWidget *parent)
    : DlgTabBase(parent), m_periodo(period), m_limiti(GetPeriodoContabilitaDefault(cont, true))
{
    setWindowTitle(GetTitle());
    AddTabUsingTitle(new TabSelezionaPeriodo(&m_periodo, m_limiti, this));
    // Without a document the choices are built from a null table.
    m_tabSort =
        new TabSelezionaDaLista(kiv::SortChoicesByDate(cont ? cont->GetTabMovimenti() : nullptr),
                                kiv::SortKeyOfColumn(period.ncdCampoPerSort), this);
    AddTabUsingTitle(m_tabSort);
}

QString DlgGiornalePerPeriodo::GetTitle()
{
    return tr("Journal by period");
}

QString DlgGiornalePerPeriodo::GetChiaveSort() const
{
    return m_tabSort ? m_tabSort->GetChiaveSelezionata() : QString();
}
