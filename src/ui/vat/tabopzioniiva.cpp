/*
 * Lets the user choose the contents, filters and sort column of the VAT summary, next to a page
 * for its period. The constructor turns the VAT code and transaction tables into key and text
 * lists, fills one model per combo box and then shows the stored parameters. Clicks on the check
 * boxes run the Cm slots, which keep the filters consistent: a single code and a single group
 * exclude each other, and a single group requires own grouping. LeggiDatiDialog copies the state
 * of the widgets back to the parameters.
 */
#include "tabopzioniiva.h"

#include "columnids.h"
#include "contbase.h"
#include "contcampo.h"
#include "kdtabdati.h"
#include "kivpairmodel.h"
#include "riassuntoiva_parametri.h"
#include "strucampichiavisort.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabselezionaperiodo.h"
#include "tipodefcampo.h"

#include <QSignalBlocker>

namespace {

// Columns 1 and 3 of the entry carry the key and the shown text; every list on this page is built
// from such entries.
ContCampo Voce(const QString &key, const QString &text)
{
    ContCampo entry;
    entry.SetString(1, key);
    entry.SetString(3, text);
    return entry;
}

// An empty entry, then one per row whose column id holds a value: the value, a blank and the
// row's description.
ListaContCampo VociIva(const KDTabDati *codes, int idColumn)
{
    ListaContCampo list;
    list.Append(Voce(QString(), QString()));
    if (!codes)
        return list;
    for (int row = 0; row < codes->GetRowCount(); ++row) {
        QString id;
        QString description;
        // The id column is either the code or the group, so rows that lack that value are skipped.
        // An id A1 described as Sales reads A1 Sales.
        codes->GetCampo(row, idColumn, id);
        if (id.isEmpty())
            continue;
        codes->GetCampo(row, kiv::col::VatCodes::Description, description);
        list.Append(Voce(id, id + QLatin1Char(' ') + description));
    }
    return list;
}

void SetCurrentKey(QComboBox *combo, const KivPairModel *model, const QString &key)
{
    // A key that is not found selects row 0, which is the empty entry in lists that start with
    // one.
    const int row = model->kivFindRowFromKey(key);
    combo->setCurrentIndex(row >= 0 ? row : 0);
}

} // namespace

void RiempiLista_ColonneTabella(const KDTabDati *table, ListaContCampo &list, bool withEmpty)
{
    // The list is refilled: entries of an earlier fill would offer columns twice or columns
    // of another table.
    list.Clear();
    if (withEmpty)
        list.Append(Voce(QString(), QString()));
    if (!table)
        return;
    // The columns are gathered and sorted in a list of their own, so the empty entry already in
    // the result stays on top.
    ListaContCampo columns;
    const StruVista &definitions = table->GetStruttura().GetColonne();
    for (int i = 0; i < definitions.GetCount(); ++i) {
        const TipoDefCampo &definition = definitions.At(i);
        ContCampo entry = Voce(QString::number(definition.Number), definition.Name);
        // Column 4 repeats the name because the sort key below refers to that column.
        entry.SetString(4, definition.Name);
        columns.Append(entry);
    }
    StruCampiChiaviSort keys;
    keys.SetChiave(0, 4, true, true, 0);
    columns.Sort(keys);
    list.AppendAll(columns);
}

TabOpzioniIva::TabOpzioniIva(ContBase *cont, RiassuntoIva_Parametri *params, QWidget *parent)
    : TabWidgetBase(parent), m_params(params)
{
    setupUi(this);
    KDTabDati *codes = cont ? cont->GetTabCodiciIva() : nullptr;
    m_codici = VociIva(codes, kiv::col::VatCodes::VatCode);
    m_gruppi = VociIva(codes, kiv::col::VatCodes::Group);
    // Without a transactions table the column list stays empty, without even the blank entry that
    // the code and group lists always have.
    if (KDTabDati *transactions = cont ? cont->GetTabMovimenti() : nullptr)
        RiempiLista_ColonneTabella(transactions, m_colonne, true);
    m_modelCodici = new KivPairModel(this);
    m_modelGruppi = new KivPairModel(this);
    m_modelColonne = new KivPairModel(this);
    m_modelCodici->kivFillListaCc(m_codici, nullptr);
    m_modelGruppi->kivFillListaCc(m_gruppi, nullptr);
    m_modelColonne->kivFillListaCc(m_colonne, nullptr);
    onlyCodeComboBox->setModel(m_modelCodici);
    onlyGroupComboBox->setModel(m_modelGruppi);
    SortTransactionsComboBox->setModel(m_modelColonne);
    for (QComboBox *combo : {onlyCodeComboBox, onlyGroupComboBox, SortTransactionsComboBox}) {
        combo->setEditable(false);
        combo->setModelColumn(1);
    }
    connect(UseOwnGroupingCheckBox, &QCheckBox::toggled, this, &TabOpzioniIva::CmProprioGruppo);
    connect(OnlyCodeCheckBox, &QCheckBox::toggled, this, &TabOpzioniIva::CmSingoloCodice);
    connect(OnlyGroupcheckBox, &QCheckBox::toggled, this, &TabOpzioniIva::CmSingoloGruppo);
    AggiornaDatiDialog();
}

void TabOpzioniIva::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    // The stored combination is shown as it is; the rules apply to the user's clicks.
    const QSignalBlocker own(UseOwnGroupingCheckBox);
    const QSignalBlocker code(OnlyCodeCheckBox);
    const QSignalBlocker group(OnlyGroupcheckBox);
    includeTransactionsCheckBox->setChecked(m_params->includiMov);
    includeTotalsByAccountCheckBox->setChecked(m_params->includiConti);
    includeTotalsByCodeCheckBox->setChecked(m_params->includiCodici);
    includeTotalsByPercCheckBox->setChecked(m_params->includiPerc);
    includeUnusedCodesCheckBox->setChecked(m_params->tieniGruppiVuoti);
    UseOwnGroupingCheckBox->setChecked(m_params->gruppiUtente);
    OnlyCodeCheckBox->setChecked(m_params->singoloCodice);
    OnlyGroupcheckBox->setChecked(m_params->singoloGruppo);
    // A sort column of 0 or less means none and is looked up as the empty key, while 12 is looked
    // up as the text 12.
    SetCurrentKey(SortTransactionsComboBox, m_modelColonne,
                  m_params->periodo.ncdCampoPerSort > 0
                      ? QString::number(m_params->periodo.ncdCampoPerSort)
                      : QString());
    SetCurrentKey(onlyCodeComboBox, m_modelCodici, m_params->csSingoloCodice);
    SetCurrentKey(onlyGroupComboBox, m_modelGruppi, m_params->csSingoloGruppo);
    // The slots do not run while the signals are blocked, so the combo boxes are matched to their
    // check boxes here.
    onlyCodeComboBox->setEnabled(OnlyCodeCheckBox->isChecked());
    onlyGroupComboBox->setEnabled(OnlyGroupcheckBox->isChecked());
}

bool TabOpzioniIva::LeggiDatiDialog()
{
    if (!m_params)
        return true;
    const int sortRow = SortTransactionsComboBox->currentIndex();
    // With no current row the index is -1 and the stored sort column is kept. Otherwise the key is
    // turned back into a number: 12 gives 12, and the empty key fails to convert and gives 0.
    if (sortRow >= 0) {
        bool number = false;
        const int column = m_modelColonne->kivGetKey(sortRow).toInt(&number);
        m_params->periodo.ncdCampoPerSort = number ? column : 0;
    }
    m_params->includiMov = includeTransactionsCheckBox->isChecked();
    m_params->includiConti = includeTotalsByAccountCheckBox->isChecked();
    m_params->includiCodici = includeTotalsByCodeCheckBox->isChecked();
    m_params->includiPerc = includeTotalsByPercCheckBox->isChecked();
    m_params->tieniGruppiVuoti = includeUnusedCodesCheckBox->isChecked();
    m_params->gruppiUtente = UseOwnGroupingCheckBox->isChecked();
    m_params->singoloCodice = OnlyCodeCheckBox->isChecked();
    m_params->singoloGruppo = OnlyGroupcheckBox->isChecked();
    // The key is stored even when its check box is off, so the last choice is there again when the
    // filter is turned back on.
    if (onlyCodeComboBox->currentIndex() >= 0)
        m_params->csSingoloCodice = m_modelCodici->kivGetKey(onlyCodeComboBox->currentIndex());
    if (onlyGroupComboBox->currentIndex() >= 0)
        m_params->csSingoloGruppo = m_modelGruppi->kivGetKey(onlyGroupComboBox->currentIndex());
    return true;
}

void TabOpzioniIva::CmSingoloCodice()
{
    if (OnlyCodeCheckBox->isChecked()) {
        // If the group box was on, this emits toggled and CmSingoloGruppo runs at once, nested,
        // through its else branch. The chain ends there, because that branch changes no check box.
        // Own grouping is left as it was.
        OnlyGroupcheckBox->setChecked(false);
        onlyGroupComboBox->setEnabled(false);
        onlyCodeComboBox->setEnabled(true);
    } else {
        onlyCodeComboBox->setEnabled(false);
    }
}

void TabOpzioniIva::CmSingoloGruppo()
{
    if (OnlyGroupcheckBox->isChecked()) {
        OnlyCodeCheckBox->setChecked(false);
        // Turning own grouping on can call CmProprioGruppo, which does nothing while that box is
        // checked, so the group filter just chosen stays on.
        UseOwnGroupingCheckBox->setChecked(true);
        onlyCodeComboBox->setEnabled(false);
        onlyGroupComboBox->setEnabled(true);
    } else {
        onlyGroupComboBox->setEnabled(false);
    }
}

void TabOpzioniIva::CmProprioGruppo()
{
    // Only switching off has an effect: the group filter cannot stay on without own grouping. The
    // code filter does not depend on it.
    if (!UseOwnGroupingCheckBox->isChecked()) {
        OnlyGroupcheckBox->setChecked(false);
        onlyGroupComboBox->setEnabled(false);
    }
}

DlgRiassuntoIva::DlgRiassuntoIva(ContBase *cont, RiassuntoIva_Parametri &params, QWidget *parent)
    : DlgTabBase(parent)
{
    setWindowTitle(GetTitle());
    // Both pages get pointers into the caller's record, not a copy, so params must outlive the
    // dialog. They also share params.periodo, where the options page keeps the sort column.
    AddTabUsingTitle(new TabOpzioniIva(cont, &params, this));
    AddTabUsingTitle(
        new TabSelezionaPeriodo(&params.periodo, GetPeriodoContabilitaDefault(cont, false), this));
}

QString DlgRiassuntoIva::GetTitle()
{
    return tr("VAT/Sales tax report");
}
