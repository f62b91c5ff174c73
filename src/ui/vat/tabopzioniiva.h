#pragma once

#include "dlgtabbase.h"
#include "listacontcampo.h"
#include "tabwidgetbase.h"
#include "ui_tabopzioniiva.h"

class ContBase;
class KDTabDati;
class KivPairModel;
class RiassuntoIva_Parametri;

// The VAT options of the VAT summary: what the report includes, the sort column of its
// transactions, and a report of one VAT code or one VAT group. At most one of the two "Only"
// options is on, and a report of one group always uses the own grouping scheme. The code and
// group chosen are written even while their option is off. Child of its dialog; GUI thread
// only.
class TabOpzioniIva : public TabWidgetBase, protected Ui::TabOpzioniIva
{
    Q_OBJECT
public:
    TabOpzioniIva(ContBase *cont, RiassuntoIva_Parametri *params, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CmProprioGruppo();
    void CmSingoloCodice();
    void CmSingoloGruppo();

private:
    RiassuntoIva_Parametri *m_params; // not owned
    ListaContCampo m_codici;
    ListaContCampo m_gruppi;
    ListaContCampo m_colonne;
    KivPairModel *m_modelCodici = nullptr;
    KivPairModel *m_modelGruppi = nullptr;
    KivPairModel *m_modelColonne = nullptr;
};

// The options of the VAT summary: the VAT page and the period. Works on the parameters it is
// given. GUI thread only.
class DlgRiassuntoIva : public DlgTabBase
{
    Q_OBJECT
public:
    DlgRiassuntoIva(ContBase *cont, RiassuntoIva_Parametri &params, QWidget *parent = nullptr);

    QString GetTitle() override;
};

// Replaces the list's content by one entry per column of the table (key the column id in
// decimal, text its name), in the order of the names with embedded numbers compared by value;
// with withEmpty an empty entry comes first. Without a table only that empty entry, if any.
void RiempiLista_ColonneTabella(const KDTabDati *table, ListaContCampo &list, bool withEmpty);
