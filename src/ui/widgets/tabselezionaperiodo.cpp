/*
 * Keeps a period record and the page's controls in step. AggiornaDatiDialog saves the record,
 * fills empty dates from the limits and shows the result; each later change by the user runs
 * LeggiDatiDialog and then emits periodoChanged, so listeners find the record already updated.
 */
#include "tabselezionaperiodo.h"

#include "periodoadvancedselector.h"

#include <QSignalBlocker>

TabSelezionaPeriodo::TabSelezionaPeriodo(DatiSelezionaPeriodo *parametri_,
                                         const DatiSelezionaPeriodo &limiti_, QWidget *parent)
    : TabWidgetBase(parent), parametri(parametri_), limiti(limiti_)
{
    setupUi(this);
    m_selector = new PeriodoAdvancedSelector(startDateEdit, endDateEdit, monthComboBox,
                                             yearComboBox, this);
    connect(m_selector, &PeriodoAdvancedSelector::periodoChanged, this,
            &TabSelezionaPeriodo::SelectedPeriodoChanged);
    AggiornaDatiDialog();
    connect(periodAllRadioButton, &QRadioButton::toggled, this,
            &TabSelezionaPeriodo::PeriodAllChanged);
}

void TabSelezionaPeriodo::SetPeriodAll(bool all)
{
    // Checks the wanted button in both cases, since unchecking a radio button of an exclusive
    // group has no effect.
    if (all)
        periodAllRadioButton->setChecked(true);
    else
        periodSelectionRadioButton->setChecked(true);
    startDateEdit->setEnabled(!all);
    endDateEdit->setEnabled(!all);
    monthComboBox->setEnabled(!all);
    yearComboBox->setEnabled(!all);
}

void TabSelezionaPeriodo::AggiornaDatiDialog()
{
    if (!parametri)
        return;
    // Has to come before the empty dates are filled: a record with no start date shows the limits'
    // start, yet choosing All writes the empty date back.
    m_ripristino = *parametri;
    if (parametri->csPeriodo_DataInizio.isEmpty())
        parametri->csPeriodo_DataInizio = limiti.csPeriodo_DataInizio;
    if (parametri->csPeriodo_DataFine.isEmpty())
        parametri->csPeriodo_DataFine = limiti.csPeriodo_DataFine;
    periodAllRadioButton->setText(tr("&All %1").arg(limiti.GetTestoPeriodo()));
    {
        // Filling is no choice of the user's: the record must not be written from the
        // controls before they show it.
        const QSignalBlocker allBlocker(periodAllRadioButton);
        const QSignalBlocker selectionBlocker(periodSelectionRadioButton);
        SetPeriodAll(!parametri->periodoSpecificato);
    }
    m_selector->SetDates(parametri->csPeriodo_DataInizio, parametri->csPeriodo_DataFine,
                         limiti.csPeriodo_DataInizio, limiti.csPeriodo_DataFine);
}

bool TabSelezionaPeriodo::LeggiDatiDialog()
{
    if (!parametri)
        return true;
    parametri->periodoSpecificato = periodSelectionRadioButton->isChecked();
    if (!parametri->periodoSpecificato) {
        // All leaves no trace of the dates the page showed.
        parametri->csPeriodo_DataInizio = m_ripristino.csPeriodo_DataInizio;
        parametri->csPeriodo_DataFine = m_ripristino.csPeriodo_DataFine;
    } else {
        // The dates come from the selector, which works on the date fields and both combo boxes.
        parametri->csPeriodo_DataInizio = m_selector->GetStartDate();
        parametri->csPeriodo_DataFine = m_selector->GetEndDate();
    }
    return true;
}

void TabSelezionaPeriodo::SelectedPeriodoChanged()
{
    LeggiDatiDialog();
    emit periodoChanged();
}

// Only the All button is connected, so one switch gives one call, with false when the other button
// takes over. SetPeriodAll then checks a button that is already checked, which emits nothing, so
// the slot does not call itself again.
void TabSelezionaPeriodo::PeriodAllChanged(bool periodAll)
{
    SetPeriodAll(periodAll);
    LeggiDatiDialog();
    emit periodoChanged();
}
