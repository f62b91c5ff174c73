#pragma once

#include "tabwidgetbase.h"
#include "ui_tabdoppiabasestampapagina.h"

class ReportBilancioPerGruppi_Parametri;

// The header and footer of a report by groups: four header rows, whether the period (or the
// subdivision) is printed in the header, page numbers and date in the footer, and a cover
// page. Works on the parameters it was given (not owned); always valid. Child of its dialog;
// GUI thread only.
class TabDoppiabaseStampaPagina : public TabWidgetBase, protected Ui::TabDoppiabaseStampaPagina
{
    Q_OBJECT
public:
    TabDoppiabaseStampaPagina(ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    // The header texts do not depend on the period: nothing to follow.
    void AggiornaDatiPeriodo();
    bool LeggiDatiDialog() override;

private:
    ReportBilancioPerGruppi_Parametri *parametri; // not owned
};
