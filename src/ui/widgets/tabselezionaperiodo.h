#pragma once

#include "datiselezionaperiodo.h"
#include "tabwidgetbase.h"
#include "ui_tabselezionaperiodo.h"

class PeriodoAdvancedSelector;

// The "Period" page of the report dialogs: the whole period (All) or the period between two
// dates, typed or picked as a month, quarter, semester or year of a listed year. The page edits
// the dialog's period record (not owned) and keeps it up to date with every change the user
// makes, announcing each through periodoChanged(); the limits (as a rule the accounting's own
// period) name the All choice and give the years offered. Always valid. Child of its dialog;
// GUI thread only.
class TabSelezionaPeriodo : public TabWidgetBase, protected Ui::TabSelezionaPeriodo
{
    Q_OBJECT
public:
    TabSelezionaPeriodo(DatiSelezionaPeriodo *parametri, const DatiSelezionaPeriodo &limiti,
                        QWidget *parent);

    void SetPeriodAll(bool all);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

signals:
    void periodoChanged();

protected slots:
    void SelectedPeriodoChanged();
    void PeriodAllChanged(bool periodAll);

private:
    DatiSelezionaPeriodo *parametri; // not owned
    DatiSelezionaPeriodo limiti;
    // The record as it was before the page filled it: All writes these dates back.
    DatiSelezionaPeriodo m_ripristino;
    PeriodoAdvancedSelector *m_selector = nullptr;
};
