#pragma once

#include "datiselezionaperiodo.h"
#include "tabwidgetbase.h"
#include "ui_tabdoppiabasestampa.h"

class ReportBilancioOpzioni;

// The "Base" page of the enhanced balance sheet: page header rows, the column headers of the
// current and the previous year, the pages to print and what the printout includes. With a
// period set, row 4 and the current-year headers show and take the period's own texts, which
// are derived from the period once each time it changes; the previous-year headers and the
// previous-year balances mean nothing then and are disabled. The foreign-currency option is
// hidden for a document without foreign currencies but still written back.
//
// When the period changes while the page is open, what was typed is first written into the
// fields of the period mode it was typed under, so the refill loses nothing. Works on the
// options it was given (not owned); always valid. Child of its dialog; GUI thread only.
class TabDoppiabaseStampa : public TabWidgetBase, protected Ui::TabDoppiabaseStampa
{
    Q_OBJECT
public:
    TabDoppiabaseStampa(ReportBilancioOpzioni *opzioni, bool conDivisaEstera, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    void AggiornaDatiPeriodo();
    bool LeggiDatiDialog() override;

private:
    void ScriviControlli(bool conPeriodo);

    ReportBilancioOpzioni *opzioni; // not owned
    bool conDivisaEstera;
    // The period the derived texts were last made for.
    DatiSelezionaPeriodo periodoVisto;
    bool riempita = false;
};
