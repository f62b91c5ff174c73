#pragma once

#include "tabwidgetbase.h"
#include "ui_tabcontcassaprospetto.h"

class ContCassa;
class ProspettoParam;

// The "Report" page of the cash book's accounting report: which report table is shown
// (accounts or categories) and which rows it includes. The table and "Exclude accounts" reach
// the parameters the moment they are clicked, so a cancelled dialog keeps them; the other
// options only on OK. A table other than the two known ones checks neither button and is kept
// as it is. Works on the parameters it was given (not owned); always valid. Child of its
// dialog; GUI thread only.
class TabContCassaProspetto : public TabWidgetBase, protected Ui::TabContCassaProspetto
{
    Q_OBJECT
public:
    // The document is kept but not used.
    TabContCassaProspetto(ContCassa *document, ProspettoParam *parametri, QWidget *parent);

public slots:
    void AggiornaControlliAttivi();
    void AggiornaDatiDialog() override;
    void CmButtonReportConti();
    void CmButtonReportCat();
    void CmButtonSoloTotali();
    bool LeggiDatiDialog() override;

private:
    ContCassa *document; // not owned
    ProspettoParam *parametri; // not owned
};
