/*
 * Lets the user pick accounts, a period, printing options and a sort order for account cards. The
 * account list carries a mark on each entry, and these marks, not the view's selection, are the
 * state that counts: selection changes are written into the marks, and the group buttons and
 * sorting change the list and then redraw the selection from it. The dialog loads the current
 * accounts, marks those kept last time, refuses to close with OK while nothing is marked, and
 * after acceptance drops the unmarked entries.
 */
#include "dlgschedaconto.h"

#include "contbase.h"
#include "contcassa.h"
#include "datiselezionaperiodo.h"
#include "kivpairmodel.h"
#include "listaconti.h"
#include "schedaconto_parametri.h"
#include "tabselezionadalista.h"
#include "tabselezionaperiodo.h"
#include "userdialogs.h"

#include <QItemSelection>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// The mark is stored as text; anything but "1", an absent value included, counts as not marked.
bool Marked(const ContCampo &entry)
{
    return entry.Valore(ListaConti::KeySelezionato) == QLatin1String("1");
}

} // namespace

TabSchedaContoBase::TabSchedaContoBase(SchedaConto_Parametri *params, bool showCategories,
                                       QWidget *parent)
    : TabWidgetBase(parent), m_params(params)
{
    setupUi(this);
    if (!showCategories)
        selectCatButton->hide();
    m_model = new KivPairModel(this);
    // The model must be set before the selectionChanged connection below, because setModel gives
    // the view a new selection model and a connection to the old one would go silent.
    accountsList->setModel(m_model);
    accountsList->setModelColumn(1);
    accountsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    accountsList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AggiornaDatiDialog();
    connect(selectAccButton, &QPushButton::clicked, this, &TabSchedaContoBase::CmSeleziona_Conti);
    connect(selectCatButton, &QPushButton::clicked, this, &TabSchedaContoBase::CmSeleziona_Cat);
    connect(selectCCButton, &QPushButton::clicked, this, &TabSchedaContoBase::CmSeleziona_CCosto);
    connect(selectAllButton, &QPushButton::clicked, this, &TabSchedaContoBase::CmSeleziona_Tutti);
    connect(deselectAllButton, &QPushButton::clicked, this,
            &TabSchedaContoBase::CmSeleziona_Nessuno);
    // clicked is used because it fires only for the user's action; the setChecked calls elsewhere
    // in this class therefore do not start a sort or a group selection.
    connect(orderCheckBox, &QCheckBox::clicked, this, &TabSchedaContoBase::CmOrdinaAlfabetico);
    connect(accountsList, &QAbstractItemView::doubleClicked, this,
            &TabSchedaContoBase::chiudiDialog);
    connect(accountsList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TabSchedaContoBase::CmSelChange);
}

void TabSchedaContoBase::OrdinaLista()
{
    if (m_params->ordineAlfabetico)
        m_params->listaConti.OrdinaPerId();
    else
        m_params->listaConti.Ordina();
}

// Redraws the view from the marks. The counter makes CmSelChange ignore the selection changes
// caused here, which would otherwise be written back into the marks being shown; a counter also
// stays raised until the outermost of nested calls is done.
void TabSchedaContoBase::Riempi()
{
    ++m_refilling;
    // Filled apart and handed over in one reset, and the marked rows selected as runs: row
    // by row, a list of a thousand accounts took the view's time many times over.
    const ListaContCampo &entries = m_params->listaConti.GetEntries();
    KivPairModel filled;
    filled.kivFillListaCc(entries, nullptr);
    m_model->kivSetPairs(filled);
    QItemSelection marked;
    const int column = accountsList->modelColumn();
    // Collects neighbouring marked rows into ranges. With marks 0, 1, 1, 0, 1 the first run starts
    // at row 1 and stops at row 3, giving the range 1 to 2, and the second gives row 4 alone.
    for (int row = 0; row < entries.GetCount();) {
        if (!Marked(entries.At(row))) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < entries.GetCount() && Marked(entries.At(row)))
            ++row;
        marked.select(m_model->index(first, column), m_model->index(row - 1, column));
    }
    QItemSelectionModel *selection = accountsList->selectionModel();
    selection->clearSelection();
    if (!marked.isEmpty()) {
        selection->select(marked, QItemSelectionModel::Select);
        // Brings the topmost marked row into view, since the runs were collected from the top
        // down.
        accountsList->scrollTo(m_model->index(marked.first().top(), column));
    }
    --m_refilling;
}

void TabSchedaContoBase::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    OrdinaLista();
    orderCheckBox->setChecked(m_params->ordineAlfabetico);
    Riempi();
}

bool TabSchedaContoBase::LeggiDatiDialog()
{
    if (m_params)
        m_params->ordineAlfabetico = orderCheckBox->isChecked();
    return true;
}

void TabSchedaContoBase::CmOrdinaAlfabetico()
{
    // The state of the check box must reach the parameters first, because OrdinaLista decides by
    // them and not by the widget.
    LeggiDatiDialog();
    OrdinaLista();
    // The marks stay what OK keeps, so the reordered list shows them selected as every other
    // refill does.
    Riempi();
    selectAccButton->setChecked(false);
    selectCatButton->setChecked(false);
    selectCCButton->setChecked(false);
    accountsList->setFocus();
}

// Carries a change made in the view over to the marks, taking a view row as the index of the entry
// in the list. This holds only while the list is not reordered without a call of Riempi.
void TabSchedaContoBase::CmSelChange(const QItemSelection &selected,
                                     const QItemSelection &deselected)
{
    if (m_refilling != 0 || !m_params)
        return;
    const int count = m_params->listaConti.GetCount();
    // Ranges of several columns name a row more than once; each row is marked once.
    std::vector<char> seen(static_cast<size_t>(count), 0);
    // Each direction has its own bit in seen, so a row handled as deselected can still be handled
    // as selected. Rows outside the list are skipped: with 5 entries, a range from 3 to 7 ends at
    // row 4.
    auto apply = [&](const QItemSelection &ranges, bool select, char flag) {
        for (const QItemSelectionRange &range : ranges) {
            for (int row = qMax(0, range.top()); row <= range.bottom() && row < count; ++row) {
                if (seen[static_cast<size_t>(row)] & flag)
                    continue;
                seen[static_cast<size_t>(row)] |= flag;
                m_params->listaConti.SetSelezionato(row, select);
            }
        }
    };
    // Deselection goes first, so a row named in both selections ends up marked.
    apply(deselected, false, 1);
    apply(selected, true, 2);
}

// Changes the marks and then redraws, so the view follows the list and CmSelChange is not needed.
// Type 0 is what the buttons for everything and nothing pass.
void TabSchedaContoBase::SelezionaGruppo(int type, bool select)
{
    if (!m_params)
        return;
    m_params->listaConti.SelezionaTipo(type, select);
    Riempi();
    accountsList->setFocus();
}

void TabSchedaContoBase::CmSeleziona_Conti(bool checked)
{
    SelezionaGruppo(1, checked);
}

void TabSchedaContoBase::CmSeleziona_Cat(bool checked)
{
    SelezionaGruppo(2, checked);
}

void TabSchedaContoBase::CmSeleziona_CCosto(bool checked)
{
    SelezionaGruppo(3, checked);
}

void TabSchedaContoBase::CmSeleziona_Tutti()
{
    SelezionaGruppo(0, true);
    // The group buttons are only brought in line with the result here.
    selectAccButton->setChecked(true);
    selectCatButton->setChecked(true);
    selectCCButton->setChecked(true);
}

void TabSchedaContoBase::CmSeleziona_Nessuno()
{
    SelezionaGruppo(0, false);
    selectAccButton->setChecked(false);
    selectCatButton->setChecked(false);
    selectCCButton->setChecked(false);
}

TabSchedaContoOpzioni::TabSchedaContoOpzioni(SchedaConto_Parametri *params, QWidget *parent)
    : TabWidgetBase(parent), m_params(params)
{
    setupUi(this);
    AggiornaDatiDialog();
}

void TabSchedaContoOpzioni::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    // A negative stored number leaves the spin box at its own starting value.
    if (m_params->righePrimaFinePagina >= 0)
        linesbeforeSpinBox->setValue(m_params->righePrimaFinePagina);
    oneAccountCheckBox->setChecked(m_params->unContoPerPagina);
    repeatHeadersCheckBox->setChecked(m_params->ripetiIntestazioni);
    includeAccountsCheckBox->setChecked(m_params->includiContiSenzaMovimenti);
}

bool TabSchedaContoOpzioni::LeggiDatiDialog()
{
    if (!m_params)
        return true;
    m_params->unContoPerPagina = oneAccountCheckBox->isChecked();
    m_params->ripetiIntestazioni = repeatHeadersCheckBox->isChecked();
    m_params->includiContiSenzaMovimenti = includeAccountsCheckBox->isChecked();
    int lines = linesbeforeSpinBox->value();
    // Keeps the stored number between 0 and 20: 35 becomes 20, and anything below 1 becomes 0.
    if (lines > 20)
        lines = 20;
    if (lines < 1)
        lines = 0;
    m_params->righePrimaFinePagina = lines;
    return true;
}

// Rebuilds the account list in the caller's parameters, which are held by reference and must
// outlive the dialog. Without a document the list stays empty, and accept then finds nothing
// marked.
DlgSchedaConto::DlgSchedaConto(ContBase *cont, SchedaConto_Parametri &params, QWidget *parent)
    : DlgTabBase(parent), m_params(params), m_cont(cont)
{
    setWindowTitle(GetTitle());
    // Offered: what the document holds now; chosen: what was chosen last time and still
    // exists.
    const ListaConti previous = params.listaConti;
    params.listaConti.Svuota();
    if (cont) {
        const OpzioniListaConti options;
        params.listaConti.CaricaConti(cont->GetTabConti(), options);
        params.listaConti.CaricaConti(cont->GetTabCategorie(), options);
    }
    // By a set of the ids: a list lookup per entry grows with the square of the chart.
    QSet<QString> chosen;
    const ListaContCampo &before = previous.GetEntries();
    // Every entry of the old list counts as chosen without a look at its mark, because
    // LeggiDatiDialog leaves only marked ones behind. If A and C were kept and the document now
    // has A, B and D, only A is marked.
    for (int i = 0; i < before.GetCount(); ++i)
        chosen.insert(before.At(i).Valore(ListaConti::KeyId));
    const ListaContCampo &offered = params.listaConti.GetEntries();
    for (int i = 0; i < offered.GetCount(); ++i) {
        if (chosen.contains(offered.At(i).Valore(ListaConti::KeyId)))
            params.listaConti.SetSelezionato(i, true);
    }

    // The marks have to be set before this page is built, since its constructor already sorts the
    // list and selects the marked rows.
    m_tabBase = new TabSchedaContoBase(&params, qobject_cast<ContCassa *>(cont) != nullptr, this);
    AddTabUsingTitle(m_tabBase);
    m_tabPeriodo =
        new TabSelezionaPeriodo(&params.periodo, GetPeriodoContabilitaDefault(cont, true), this);
    AddTabUsingTitle(m_tabPeriodo);
    m_tabOpzioni = new TabSchedaContoOpzioni(&params, this);
    AddTabUsingTitle(m_tabOpzioni);
    // The page works with keys while the parameters hold a column number; LeggiDatiDialog converts
    // the choice back.
    m_tabSort =
        new TabSelezionaDaLista(kiv::SortChoicesByDate(cont ? cont->GetTabMovimenti() : nullptr),
                                kiv::SortKeyOfColumn(params.periodo.ncdCampoPerSort), this);
    AddTabUsingTitle(m_tabSort);
    // accepted is not emitted on cancel, so the unmarked entries are dropped only after OK.
    connect(this, &QDialog::accepted, this, &DlgSchedaConto::LeggiDatiDialog);
}

QString DlgSchedaConto::GetTitle()
{
    return qobject_cast<ContCassa *>(m_cont) ? tr("Account/Category cards") : tr("Account cards");
}

// Checks the marks rather than the view. With none set it shows the message and returns without
// calling the base class, so the dialog stays open.
void DlgSchedaConto::accept()
{
    const ListaContCampo &entries = m_params.listaConti.GetEntries();
    bool any = false;
    for (int i = 0; i < entries.GetCount() && !any; ++i)
        any = Marked(entries.At(i));
    if (!any) {
        (void)kiv::GetUserDialogs().Ask(tr("No account selected.\nSelect at least one account."),
                                        kiv::UserDialogs::Ok, kiv::UserDialogs::Ok, QString(),
                                        kiv::UserDialogs::Information);
        return;
    }
    DlgTabBase::accept();
}

void DlgSchedaConto::LeggiDatiDialog()
{
    m_params.periodo.ncdCampoPerSort = kiv::SortColumnOfKey(m_tabSort->GetChiaveSelezionata());
    // What remains is the printed choice and also the memory from which the next dialog restores
    // its marks.
    m_params.listaConti.RimuoviNonSelezionati();
}
