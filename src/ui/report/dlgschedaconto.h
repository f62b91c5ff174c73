#pragma once

#include "dlgtabbase.h"
#include "tabwidgetbase.h"
#include "ui_tabschedacontobase.h"
#include "ui_tabschedacontoopzioni.h"

class ContBase;
class KivPairModel;
class QItemSelection;
class SchedaConto_Parametri;
class TabSelezionaDaLista;
class TabSelezionaPeriodo;

// The list of accounts, categories and cost centres whose cards are built. A row selected in
// the list is a marked entry of the parameters' account list, and the buttons mark or unmark
// whole groups; the marks are what the dialog keeps on OK. Edits the list of the parameters
// it is given at once. Child of its dialog; GUI thread only.
class TabSchedaContoBase : public TabWidgetBase, protected Ui::TabSchedaContoBase
{
    Q_OBJECT
public:
    TabSchedaContoBase(SchedaConto_Parametri *params, bool showCategories, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CmOrdinaAlfabetico();
    void CmSelChange(const QItemSelection &selected, const QItemSelection &deselected);
    void CmSeleziona_Cat(bool checked);
    void CmSeleziona_Conti(bool checked);
    void CmSeleziona_CCosto(bool checked);
    void CmSeleziona_Nessuno();
    void CmSeleziona_Tutti();

private:
    void OrdinaLista();
    // Refills the list from the entries and selects the marked rows.
    void Riempi();
    void SelezionaGruppo(int type, bool select);

    SchedaConto_Parametri *m_params; // not owned
    KivPairModel *m_model = nullptr;
    // While set, selection changes are the program's own and mark nothing.
    int m_refilling = 0;
};

// The print options of the cards.
class TabSchedaContoOpzioni : public TabWidgetBase, protected Ui::TabSchedaContoOpzioni
{
    Q_OBJECT
public:
    TabSchedaContoOpzioni(SchedaConto_Parametri *params, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    SchedaConto_Parametri *m_params; // not owned
};

// The options of the account cards: accounts, period, print options and sort column. Works
// on the parameters it is given (the caller hands in a copy and keeps it only on OK); after
// OK the account list holds only the chosen entries. OK with no entry chosen tells so and
// stays open. GUI thread only.
class DlgSchedaConto : public DlgTabBase
{
    Q_OBJECT
public:
    DlgSchedaConto(ContBase *cont, SchedaConto_Parametri &params, QWidget *parent = nullptr);

    QString GetTitle() override;

public slots:
    void accept() override;

protected slots:
    virtual void LeggiDatiDialog();

private:
    SchedaConto_Parametri &m_params;
    ContBase *m_cont;
    TabSchedaContoBase *m_tabBase = nullptr;
    TabSelezionaPeriodo *m_tabPeriodo = nullptr;
    TabSchedaContoOpzioni *m_tabOpzioni = nullptr;
    TabSelezionaDaLista *m_tabSort = nullptr;
};
