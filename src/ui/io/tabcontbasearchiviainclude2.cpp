/*
 * Shows the choices of an accounting export and writes them back to the borrowed options. The
 * constructor builds the combo models, fills the widgets and only then connects the two change
 * signals, so the first fill runs no handler. Row i of the tables list stands for element i of the
 * options, and that index is the only link between them. Picking a table row fills the view combo,
 * and picking a view goes straight into the item and renews the row's text. The remaining values
 * wait in the widgets until LeggiDatiDialog copies them.
 */
#include "tabcontbasearchiviainclude2.h"

#include "cb_archiviato_parametri.h"
#include "contcampo.h"
#include "cperiod.h"
#include "kivpairmodel.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {

// The largest number of periods the export accepts; the spin box offers fewer.
constexpr int kMaxPeriodiAccettati = 1000;

// The row of the key in the model, or the first row.
int RigaDellaChiave(const KivPairModel *model, const QString &key)
{
    // A negative row means that the key was not found. A stored length of 5 months, for example,
    // is in neither period list, so the combo shows row 0 and that row's length is what gets read
    // back.
    const int row = model->kivFindRowFromKey(key);
    return row >= 0 ? row : 0;
}

} // namespace

TabContBaseArchiviaInclude2::TabContBaseArchiviaInclude2(CB_ArchiviaTo_parametri *params,
                                                         bool mostraViste_, QWidget *parent)
    : TabWidgetBase(parent), m_params(params), mostraViste(mostraViste_)
{
    setupUi(this);
    m_tables = new QStandardItemModel(tablesList);
    tablesList->setModel(m_tables);
    m_views = new KivPairModel(this);
    tablesViewComboBox->setModel(m_views);
    tablesViewComboBox->setModelColumn(1);

    // The accounts list gets the daily choice (-1) in front of the months, while the VAT list
    // further down starts at 1 month.
    RiempiListaPeriodi(m_listaPeriodiConti, false, true);
    m_accountsPeriods = new KivPairModel(this);
    m_accountsPeriods->kivFillListaCc(m_listaPeriodiConti, nullptr);
    accountsPeriodComboBox->setModel(m_accountsPeriods);
    accountsPeriodComboBox->setModelColumn(1);
    RiempiListaPeriodi(m_listaPeriodiIva, false, false);
    m_vatPeriods = new KivPairModel(this);
    m_vatPeriods->kivFillListaCc(m_listaPeriodiIva, nullptr);
    vatPeriodComboBox->setModel(m_vatPeriods);
    vatPeriodComboBox->setModelColumn(1);

    AggiornaDatiDialog();
    // The selection model exists only once setModel has run, and another setModel call would
    // replace it and leave this connection on the old one.
    connect(tablesList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TabContBaseArchiviaInclude2::EvSelChangeTable);
    connect(tablesViewComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabContBaseArchiviaInclude2::EvSelChangeView);
}

// Appends without emptying the list first, so each list must be passed in once. With conNessuno
// false and conGiornaliero true the rows are -1, 1, 2, 3, 4, 6 and 12.
void TabContBaseArchiviaInclude2::RiempiListaPeriodi(ListaContCampo &list, bool conNessuno,
                                                     bool conGiornaliero)
{
    QVector<int> months;
    if (conNessuno)
        months << 0;
    if (conGiornaliero)
        months << -1;
    months << 1 << 2 << 3 << 4 << 6 << 12;
    // The const view keeps the range loop from detaching the Qt container.
    for (const int n : std::as_const(months)) {
        ContCampo choice;
        choice.SetInt(1, n);
        choice.SetString(3, CPeriod::GetNomePeriodo(n));
        list.Append(choice);
    }
}

// Does more than show values: it also corrects stored views and the maximum number of periods in
// the options themselves.
void TabContBaseArchiviaInclude2::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    // Must precede AggiornaComboVista, which looks up the view that this step may have corrected.
    RiempiListaTabelle();
    accountsPeriodComboBox->setCurrentIndex(
        RigaDellaChiave(m_accountsPeriods, QString::number(m_params->contiPeriodiNrMesi)));
    vatPeriodComboBox->setCurrentIndex(
        RigaDellaChiave(m_vatPeriods, QString::number(m_params->ivaPeriodiNrMesi)));
    periodsWholeYearCheckBox->setChecked(m_params->periodiAnnoCompleto);
    recheckAccountingCheckBox->setChecked(m_params->ricalcolaTutto);
    // A stored 0 or 1001 becomes 1000 in the options. A stored 500 is kept here, but the spin box
    // cuts it to its own limit, and that lower number is what LeggiDatiDialog stores.
    if (m_params->maxNrPeriodi > kMaxPeriodiAccettati || m_params->maxNrPeriodi < 1)
        m_params->maxNrPeriodi = kMaxPeriodiAccettati;
    maxPeriodsSpinBox->setValue(m_params->maxNrPeriodi);
    AggiornaComboVista();
}

void TabContBaseArchiviaInclude2::RiempiListaTabelle()
{
    m_tables->clear();
    for (int i = 0; i < m_params->GetNrElementi(); ++i) {
        CB_ArchiviaTo_parametri::Item *item = m_params->GetElemento(i);
        // A view the table no longer has becomes its first one.
        if (item->listaViste.FindByValue(1, item->viewSelected) < 0)
            item->viewSelected =
                item->listaViste.GetCount() > 0 ? item->listaViste.GetCampo1At(0) : QString();
        auto *row = new QStandardItem(TestoVoce(i));
        // The flags are set as a whole, leaving out the editable one that a standard item has by
        // default, so the text cannot be typed over in the list.
        row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        row->setCheckState(item->print ? Qt::Checked : Qt::Unchecked);
        m_tables->appendRow(row);
    }
}

// Adds the chosen view's text in brackets: "Accounts" with a view shown as "Short" gives "Accounts
// [Short]". The view is found by its key in column 1 and named by column 3.
QString TabContBaseArchiviaInclude2::TestoVoce(int index) const
{
    const CB_ArchiviaTo_parametri::Item *item = m_params ? m_params->GetElemento(index) : nullptr;
    if (!item)
        return QString();
    if (!mostraViste || item->listaViste.GetCount() == 0)
        return item->descr;
    // Falling back to the first view is possible because an empty list has already returned above.
    int view = item->listaViste.FindByValue(1, item->viewSelected);
    if (view < 0)
        view = 0;
    return item->descr + QStringLiteral(" [") + item->listaViste.At(view).Valore(3) +
           QLatin1Char(']');
}

void TabContBaseArchiviaInclude2::EvSelChangeTable(const QModelIndex &modelIndex)
{
    // An invalid index has row -1; voceCorrente then keeps its last value.
    const int row = modelIndex.row();
    if (row == -1)
        return;
    voceCorrente = m_params && m_params->GetElemento(row) ? row : -1;
    AggiornaComboVista();
}

void TabContBaseArchiviaInclude2::AggiornaComboVista()
{
    if (!mostraViste) {
        tablesViewComboBox->hide();
        tablesViewLabel->hide();
        return;
    }
    tablesViewComboBox->show();
    tablesViewLabel->show();
    const CB_ArchiviaTo_parametri::Item *item =
        m_params && voceCorrente >= 0 ? m_params->GetElemento(voceCorrente) : nullptr;
    if (item && item->listaViste.GetCount() > 0) {
        // Refilling the model and setting the row would otherwise emit currentIndexChanged, and
        // EvSelChangeView would write a passing row into the item. Only the combo's own signals
        // are blocked, so it still follows its model.
        const QSignalBlocker blocker(tablesViewComboBox);
        m_views->kivFillListaCc(item->listaViste, nullptr);
        tablesViewComboBox->setCurrentIndex(RigaDellaChiave(m_views, item->viewSelected));
        tablesViewComboBox->setEnabled(true);
        return;
    }
    // The combo is disabled without emptying its model, so it may still show the views of the item
    // before.
    tablesViewComboBox->setEnabled(false);
}

void TabContBaseArchiviaInclude2::EvSelChangeView()
{
    CB_ArchiviaTo_parametri::Item *item =
        m_params && voceCorrente >= 0 ? m_params->GetElemento(voceCorrente) : nullptr;
    if (m_views->rowCount() < 1 || !item)
        return;
    const int row = tablesViewComboBox->currentIndex();
    item->viewSelected = row >= 0 ? m_views->kivGetKey(row) : QString();
    // The text belongs to the list's current row, and the null check covers a current index that
    // is not valid.
    if (tablesList->selectionModel()->hasSelection()) {
        if (QStandardItem *shown = m_tables->item(tablesList->currentIndex().row()))
            shown->setText(TestoVoce(voceCorrente));
    }
}

// Views are not read here because EvSelChangeView has already stored them. A period combo without
// a current row leaves its stored length alone.
bool TabContBaseArchiviaInclude2::LeggiDatiDialog()
{
    if (!m_params)
        return true;
    if (accountsPeriodComboBox->currentIndex() >= 0)
        m_params->contiPeriodiNrMesi =
            m_accountsPeriods->kivGetKey(accountsPeriodComboBox->currentIndex()).toInt();
    if (vatPeriodComboBox->currentIndex() >= 0)
        m_params->ivaPeriodiNrMesi =
            m_vatPeriods->kivGetKey(vatPeriodComboBox->currentIndex()).toInt();
    m_params->periodiAnnoCompleto = periodsWholeYearCheckBox->isChecked();
    m_params->ricalcolaTutto = recheckAccountingCheckBox->isChecked();
    m_params->maxNrPeriodi = qMin(maxPeriodsSpinBox->value(), kMaxPeriodiAccettati);
    for (int i = 0; i < m_tables->rowCount(); ++i) {
        if (CB_ArchiviaTo_parametri::Item *item = m_params->GetElemento(i))
            item->print = m_tables->item(i)->checkState() == Qt::Checked;
    }
    return true;
}
