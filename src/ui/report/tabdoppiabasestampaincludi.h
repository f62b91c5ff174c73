#pragma once

#include "tabwidgetbase.h"
#include "ui_tabdoppiabasestampaincludi.h"

class ParametriReport;
class ReportBilancioPerGruppi_Parametri;

// The "Rows" page of a report by groups: which kinds of rows the whole report includes. The
// choices are the defaults every section and row inherits, kept as flags of the root section
// parameters; a click stores at once, and only where it differs from what is inherited.
// Cancelling the dialog does not take a click back. Without root parameters the boxes stay
// unchecked and store nothing. Always valid. Child of its dialog; GUI thread only.
class TabDoppiabaseStampaIncludi : public TabWidgetBase, protected Ui::TabDoppiabaseStampaIncludi
{
    Q_OBJECT
public:
    // parametri is not used; radice is not owned and may be null.
    TabDoppiabaseStampaIncludi(ReportBilancioPerGruppi_Parametri *parametri,
                               ParametriReport *radice, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void EvClicked_IncludiConti(bool checked);
    void EvClicked_IncludiContiConSaldiZero(bool checked);
    void EvClicked_IncludiContiConMovimenti(bool checked);
    void EvClicked_IncludiGruppiConSaldoZero(bool checked);
    void EvClicked_IncludiRigheVuote(bool checked);

private:
    ParametriReport *radice; // not owned
};
