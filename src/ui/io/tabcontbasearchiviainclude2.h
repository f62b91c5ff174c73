#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"
#include "ui_tabcontbasearchiviainclude2.h"

#include <QModelIndex>
#include <QString>

class CB_ArchiviaTo_parametri;
class KivPairModel;
class QStandardItemModel;

// The "Include" page of the export of a whole accounting: recheck first, which tables and
// reports go out (one checkable row per export item) and, when views are offered, the view of
// each table; the months of one period of the accounts-by-period and VAT reports, whole-year
// periods and the maximum number of periods. Values out of range are mended on fill: a period
// length not offered selects the first choice, a stored view the item lacks becomes its first
// view, a maximum outside 1-1000 becomes 1000 (the spin box shows at most 36). A view chosen
// goes into its item at once; the dialogs work on a copy, so Cancel still drops it. The
// options are borrowed and their item list must not be rebuilt while the page lives. Child of
// its dialog; GUI thread only.
class TabContBaseArchiviaInclude2 : public TabWidgetBase, protected Ui::TabContBaseArchiviaInclude2
{
    Q_OBJECT
public:
    TabContBaseArchiviaInclude2(CB_ArchiviaTo_parametri *params, bool mostraViste, QWidget *parent);

    // The period choices: 0 "None" and -1 "Daily" when asked, then 1, 2, 3, 4, 6 and 12 months
    // (column 1 the months, 3 the name).
    static void RiempiListaPeriodi(ListaContCampo &list, bool conNessuno, bool conGiornaliero);

protected slots:
    void AggiornaDatiDialog() override;
    void EvSelChangeTable(const QModelIndex &modelIndex);
    void EvSelChangeView();
    bool LeggiDatiDialog() override;

private:
    void RiempiListaTabelle();
    void AggiornaComboVista();
    [[nodiscard]] QString TestoVoce(int item) const;

    CB_ArchiviaTo_parametri *m_params;
    bool mostraViste;
    // The export item of the list's current row; -1 for none. An index rather than a pointer:
    // it stays right while the list is rebuilt.
    int voceCorrente = -1;
    QStandardItemModel *m_tables = nullptr;
    KivPairModel *m_views = nullptr;
    KivPairModel *m_accountsPeriods = nullptr;
    KivPairModel *m_vatPeriods = nullptr;
    ListaContCampo m_listaPeriodiConti;
    ListaContCampo m_listaPeriodiIva;
};
