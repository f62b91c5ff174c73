#pragma once

#include "datiselezionaperiodo.h"
#include "tabwidgetbase.h"
#include "ui_tabreportsemplice.h"

class ReportSempliceOpzioni;

// The first page of the cash book's enhanced statement: page header rows, the column headers
// of the two dates and of the previous year, the pages to print and what the printout
// includes. With a period set, row 4 and the two date headers show and take the period's own
// texts, derived from the period once each time it changes; the previous-year header, the
// previous-year balances and the budget mean nothing then and are disabled.
//
// When the period changes while the page is open, what was typed is first written into the
// fields of the period mode it was typed under, so the refill loses nothing. Works on the
// options it was given (not owned); always valid. Child of its dialog; GUI thread only.
class TabReportSemplice : public TabWidgetBase, protected Ui::TabReportSemplice
{
    Q_OBJECT
public:
    TabReportSemplice(ReportSempliceOpzioni *opzioni, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    void AggiornaDatiPeriodo();
    bool LeggiDatiDialog() override;

private:
    void ScriviControlli(bool conPeriodo);

    ReportSempliceOpzioni *opzioni; // not owned
    // The period the derived texts were last made for; empty until the first fill.
    DatiSelezionaPeriodo periodoVisto;
    bool riempita = false;
};
