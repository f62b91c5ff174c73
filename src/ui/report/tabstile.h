#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"
#include "ui_tabstile.h"

#include <QColor>

class DatiStileReport;
class IStyleBuilder;
class KivPairModel;
class ParamStyle;

// The "Style" page of the enhanced report dialogs: the predefined style of the report, chosen
// by name, and the style's border, colour, font and alignment properties, and the switch that
// ignores line formatting. Property changes go at once into the style's own parameters, which
// belong to the style settings (not owned), so they survive a change of style and back and a
// cancelled dialog unless the caller works on a copy; the chosen style and the switch are
// written on OK. The style's free-text parameters (options and inline style) are carried
// through unchanged. Always valid. Child of its dialog; GUI thread only.
class TabStile : public TabWidgetBase, protected Ui::TabStile
{
    Q_OBJECT
public:
    TabStile(DatiStileReport *stile, const QString &nomeFile, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CreaListaParametri();
    void CreaListaStili();
    void CreaListaProprieta();
    void ReloadDopoCambioStile();
    void ReloadDopoCambioProprieta();
    void EvSelChange_ListaStili();
    void EvSelChange_ListaProprieta();
    void CmButton_CambiaProprieta();
    void CmButton_RipristinaProprieta();
    void VisualizzaDialogAllineamento();
    void VisualizzaDialogBorder();
    void VisualizzaDialogColori();
    void VisualizzaDialogFont();

private:
    void VisualizzaDialogLista(const ListaContCampo &lista);
    void ColoraCampione(const QColor &colore);

    DatiStileReport *stile; // not owned
    QString nomeFile;
    ListaContCampo listaProprieta;
    ListaContCampo listaStili;
    ListaContCampo listaBorder;
    ListaContCampo listaFont;
    ListaContCampo listaAllineamento;
    KivPairModel *modelProprieta = nullptr;
    KivPairModel *modelStili = nullptr;
    IStyleBuilder *builderCorrente = nullptr; // not owned
    ParamStyle *proprietaCorrente = nullptr;  // not owned
    QColor coloreCampione = Qt::transparent;
};
