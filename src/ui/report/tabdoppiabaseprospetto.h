#pragma once

#include "tabwidgetbase.h"
#include "tipodefcampo.h"
#include "ui_tabdoppiabaseprospetto.h"

#include <QVector>

class ContDoppia;
class ProspettoParam;
class QStandardItemModel;

// The "Base" page of the double-entry accounting report: how the rows are grouped (as on the
// accounts table, by class, or by an external report file with its grouping column) and which
// rows are included. The report kind and "Show group totals only" reach the parameters the
// moment they are clicked; the rest on OK (and before Browse). The external file is stored
// relative to the document's folder, and the grouping column only by a column id of the
// table, so a file from elsewhere or a vanished column never reaches the report as typed.
// Works on the parameters it was given (not owned); always valid. Child of its dialog; GUI
// thread only.
class TabDoppiabaseProspetto : public TabWidgetBase, protected Ui::TabDoppiabaseProspetto
{
    Q_OBJECT
public:
    TabDoppiabaseProspetto(ContDoppia *document, ProspettoParam *parametri, QWidget *parent);

public slots:
    void AggiornaControlliAttivi();
    void AggiornaDatiDialog() override;
    void AggiornaListaCampi();
    void CmButtonSfoglia();
    void CmButtonReportEsterno();
    void CmButtonReportNormale();
    void CmButtonReportPerClasse();
    void CmButtonSoloTotali();
    bool LeggiDatiDialog() override;

private:
    void SetTipo(int tipo);

    ContDoppia *document;      // not owned
    ProspettoParam *parametri; // not owned
    // The columns of the table the report shows.
    QVector<TipoDefCampo> listaCampi;
    QStandardItemModel *modelCampi = nullptr;
};
