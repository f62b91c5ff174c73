#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"
#include "ui_tabstilenumeri.h"

class DatiStileReport;
class KivPairModel;

// The "Number Formats" page of the enhanced report dialogs: amounts divided by 1,000, with or
// without cents, how zero amounts and negative numbers are written and whether negative
// numbers are red, in the report's style settings (not owned). The negative format is stored
// as soon as it is picked (a cancelled dialog keeps it unless the caller works on a copy); the
// rest on OK, the zero format exactly as shown or typed. Always valid. Child of its dialog;
// GUI thread only.
class TabStileNumeri : public TabWidgetBase, protected Ui::TabStileNumeri
{
    Q_OBJECT
public:
    TabStileNumeri(DatiStileReport *stile, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CreaListaImportiZero();
    void CreaListaNumeriNegativi();
    void EvSelChange_NumeriNegativi();
    void CmDividiPerMille();
    void CmFormatoZero();

private:
    DatiStileReport *stile; // not owned
    ListaContCampo listaImportiZero;    // key in column 1, text in column 3
    ListaContCampo listaNumeriNegativi; // key in column 1, text in column 3
    KivPairModel *modelImportiZero = nullptr;
    KivPairModel *modelNumeriNegativi = nullptr;
};
