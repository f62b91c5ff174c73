#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"
#include "ui_tablayout.h"

class KivPairModel;
class ReportBilancioPerGruppi_Parametri;

// The "Layout" page of the enhanced report dialogs: the report's font size as a percentage
// (20 to 400) and the page orientation (automatic, landscape or portrait), both kept in the
// style settings of the report parameters (not owned), written on OK. A stored orientation
// that is none of the three shows and stores the automatic one. Always valid. Child of its
// dialog; GUI thread only.
class TabLayout : public TabWidgetBase, protected Ui::TabLayout
{
    Q_OBJECT
public:
    TabLayout(ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void CreaListaOrientamentoPagina();

private:
    ReportBilancioPerGruppi_Parametri *parametri; // not owned
    ListaContCampo listaOrientamento;             // key in column 1, text in column 3
    KivPairModel *modelOrientamento = nullptr;
};
