/*
 * Lets the user walk the sections tree and change the print options of its current row. A
 * selection sets m_item, and AggiornaDatiDialog then fills the item box and shows only the
 * controls that suit its kind. Edits go the other way: a handler passes the current index and the
 * new value to the model, whose dataChanged signal refreshes the item box and the hidden rows.
 * Filling the controls must therefore never look like an edit, or a refresh would store values by
 * itself.
 */
#include "tabdoppiabasestampasezionijc.h"

#include "contbase.h"
#include "contcampo.h"
#include "ireportitem.h"
#include "kivpairmodel.h"
#include "listaconti.h"
#include "parametrireport.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportitembase.h"
#include "reportsezionimodelindex.h"
#include "tristate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeView>

namespace {

// Values of GetTipoItem that this page tells apart. An item of any other kind is treated as a
// plain row.
constexpr int kTitolo = 1;
constexpr int kSezione = 2;
constexpr int kGruppo = 3;

} // namespace

TabDoppiabaseStampaSezioniJC::TabDoppiabaseStampaSezioniJC(
    ContBase *document, ReportBilancioPerGruppi_Parametri *parametri, IReportItem *root,
    QWidget *parent)
    : TabWidgetBase(parent), m_documento(document), m_parametri(parametri)
{
    setupUi(this);
    reportAccountsRadioButton->setChecked(true);
    // Only type 2 is reset here; other values of tipoReportContabile stay as they came.
    if (m_parametri && m_parametri->tipoReportContabile == 2)
        AnnullaReportContabile();

    m_model = new ReportSezioniModelIndex(root ? root->GetParametri() : nullptr, root, this);
    sectionListtreeView->setModel(m_model);
    m_modelloGruppi = new KivPairModel(this);
    sectionPercRefComboBox->setModel(m_modelloGruppi);
    sectionPercRefComboBox->setModelColumn(1);

    // Invalid indexes stand for the whole tree, so this sets the first expansion of every top row.
    AggiornaVisualizzazione(QModelIndex(), QModelIndex());

    const QModelIndex first = m_model->index(0, 0);
    if (first.isValid()) {
        sectionListtreeView->selectionModel()->setCurrentIndex(
            first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Set by hand because currentChanged is connected only further down; without this the page
        // would open with a selected row but no current item.
        m_item = m_model->GetItemDaIndice(first);
    }
    AggiornaDatiDialog();

    for (int column = 0; column <= 2; ++column)
        sectionListtreeView->resizeColumnToContents(column);
    connect(sectionListtreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { EvSelChange_TreeItem(current); });
    // The check boxes use clicked, which setChecked does not raise, so AggiornaCaselle can fill
    // them without storing anything.
    connect(hideChildsCheckBox, &QCheckBox::clicked, this,
            &TabDoppiabaseStampaSezioniJC::EvClicked_HideChilds);
    connect(hideRowCheckBox, &QCheckBox::clicked, this,
            &TabDoppiabaseStampaSezioniJC::EvClicked_HideRow);
    connect(hideSectionCheckBox, &QCheckBox::clicked, this,
            &TabDoppiabaseStampaSezioniJC::EvClicked_HideSection);
    connect(newPageCheckBox, &QCheckBox::clicked, this,
            [this] { EvClicked_NewPage(); });
    connect(rowShowAsAccountCheckBox, &QCheckBox::clicked, this,
            [this] { EvClicked_GroupShowAsAccount(); });
    // Unlike clicked, currentIndexChanged also fires when code changes the index or refills the
    // list. AggiornaDatiDialogoSezione blocks the combo's signals for that reason.
    connect(sectionPercRefComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { EvSelChange_PercRef(); });
    // textEdited reports typing only, so the setText in AggiornaCaselle does not come back here as
    // an edit.
    connect(altTextLineEdit, &QLineEdit::textEdited, this,
            &TabDoppiabaseStampaSezioniJC::EvChange_AltText);
    // One change can alter what other options read, so the whole item box is read again, not just
    // the control that was used.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this] { AggiornaDatiDialog(); });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            &TabDoppiabaseStampaSezioniJC::AggiornaRigheNascoste);
    // dataChanged has not reported the options the tree already held, so the rows they leave out
    // are hidden here once.
    AggiornaRigheNascoste(QModelIndex(), QModelIndex());
    VisualizzaControlsStampaAvanzata();
}

TabDoppiabaseStampaSezioniJC::~TabDoppiabaseStampaSezioniJC() = default;

void TabDoppiabaseStampaSezioniJC::AnnullaReportContabile()
{
    if (!m_parametri)
        return;
    m_parametri->usaReportContabile = false;
    m_parametri->tipoReportContabile = 0;
}

QModelIndex TabDoppiabaseStampaSezioniJC::IndiceCorrente() const
{
    const QModelIndex current = sectionListtreeView->currentIndex();
    // The current index may lie in any column of the row; the handlers hand the model the column 0
    // index of that same row.
    return current.isValid() ? current.sibling(current.row(), 0) : current;
}

void TabDoppiabaseStampaSezioniJC::AggiornaVisualizzazione(const QModelIndex &topLeft,
                                                          const QModelIndex &bottomRight)
{
    // A usable range needs two valid indexes under one parent. Anything else falls back on the
    // whole tree; when that is empty the last row is -1 and the loop does not run.
    if (topLeft.isValid() && bottomRight.isValid() && topLeft.parent() == bottomRight.parent())
        AggiornaEspansione(topLeft.parent(), topLeft.row(), bottomRight.row());
    else
        AggiornaEspansione(QModelIndex(), 0, m_model->rowCount() - 1);
}

void TabDoppiabaseStampaSezioniJC::AggiornaEspansione(const QModelIndex &parent, int first,
                                                     int last)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        const IReportItem *item = m_model->GetItemDaIndice(index);
        if (!item)
            continue;
        // Titles are opened and followed downwards, so the sections under them come into view.
        // Everything else is closed and its children are not visited: a title holding two sections
        // shows both, each collapsed.
        if (item->GetTipoItem() == kTitolo) {
            sectionListtreeView->expand(index);
            AggiornaEspansione(index, 0, m_model->rowCount(index) - 1);
        } else {
            sectionListtreeView->collapse(index);
        }
    }
}

void TabDoppiabaseStampaSezioniJC::AggiornaRigheNascoste(const QModelIndex &topLeft,
                                                        const QModelIndex &bottomRight)
{
    // The member rows of a group stand beside it in its section, not below it: a change on
    // one row looks again at every row of its level.
    if (topLeft.isValid() && bottomRight.isValid() && topLeft.parent() == bottomRight.parent()) {
        const QModelIndex parent = topLeft.parent();
        AggiornaNascoste(parent, 0, m_model->rowCount(parent) - 1);
    } else {
        AggiornaNascoste(QModelIndex(), 0, m_model->rowCount() - 1);
    }
}

void TabDoppiabaseStampaSezioniJC::AggiornaNascoste(const QModelIndex &parent, int first,
                                                   int last)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        const IReportItem *item = m_model->GetItemDaIndice(index);
        if (!item)
            continue;
        // Computed afresh for each row, so the same pass hides rows and brings them back when the
        // enclosing item is included again.
        const bool hidden = ReportSezioniModelIndex::EsclusoDaAntenato(item);
        // Touches the view only when the state really changes, which spares it needless layout
        // work on large trees.
        if (sectionListtreeView->isRowHidden(row, parent) != hidden)
            sectionListtreeView->setRowHidden(row, parent, hidden);
        // Goes down even below a hidden row, so that deeper rows already have the right state when
        // it reappears.
        const int children = m_model->rowCount(index);
        if (children > 0)
            AggiornaNascoste(index, 0, children - 1);
    }
}

void TabDoppiabaseStampaSezioniJC::EvSelChange_TreeItem(const QModelIndex &current)
{
    m_item = m_model ? m_model->GetItemDaIndice(current) : nullptr;
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaSezioniJC::AggiornaDatiDialog()
{
    // Without a current item the box keeps its former title and values.
    if (m_item) {
        const int kind = m_item->GetTipoItem();
        if (kind == kTitolo || kind == kSezione) {
            itemGroupBox->setTitle(tr("Section ") + m_item->GetParametri()->GetTestoTipo() +
                                   QStringLiteral(": ") + m_item->GetDescrizioneCompleta());
            // Values are filled before visibility is changed. The visibility step hides every
            // control first, which takes the focus from the text box, and AggiornaCaselle needs
            // that focus to know that the user is typing.
            AggiornaDatiDialogoSezione();
            VisualizzaControlsSezione();
        } else {
            if (kind == kGruppo)
                itemGroupBox->setTitle(tr("Group: ") + m_item->GetDescrizioneCompleta());
            else if (!m_item->GetDescrizione().isEmpty())
                itemGroupBox->setTitle(tr("Row: ") + m_item->GetDescrizioneCompleta());
            else
                itemGroupBox->setTitle(tr("Empty Row"));
            AggiornaDatiDialogoRiga();
            VisualizzaControlsRiga();
        }
    }
    VisualizzaControlsStampaAvanzata();
}

bool TabDoppiabaseStampaSezioniJC::LeggiDatiDialog()
{
    return true;
}

// Expects a current item with parameters; both callers check this first.
void TabDoppiabaseStampaSezioniJC::AggiornaCaselle(bool section)
{
    const ParametriReport *parameters = m_item->GetParametri();
    const bool hiddenSection = parameters->GetEscludiSezione().value;
    hideSectionCheckBox->setChecked(hiddenSection);
    hideChildsCheckBox->setChecked(parameters->GetEscludiFigli().value);
    hideRowCheckBox->setChecked(parameters->GetEscludiRiga().value);
    newPageCheckBox->setChecked(parameters->GetNuovaPagina().value);
    // The control is hidden for titles and sections, so its state is left alone there.
    if (!section)
        rowShowAsAccountCheckBox->setChecked(parameters->GetComeConto().value);
    // With the whole section hidden, hiding its own row as well would change nothing, so that
    // choice is greyed out.
    hideRowCheckBox->setEnabled(!hiddenSection);
    // Overwriting what is being typed would move the cursor, or undo a cleared text that
    // now reads the inherited one.
    if (!altTextLineEdit->hasFocus())
        altTextLineEdit->setText(parameters->GetDescrizione().value);
}

void TabDoppiabaseStampaSezioniJC::AggiornaDatiDialogoRiga()
{
    if (!m_item || !m_item->GetParametri())
        return;
    AggiornaCaselle(false);
}

void TabDoppiabaseStampaSezioniJC::AggiornaDatiDialogoSezione()
{
    if (!m_item || !m_item->GetParametri())
        return;
    AggiornaCaselle(true);
    // Refilling the list and setting the index would both fire currentIndexChanged, and
    // EvSelChange_PercRef would store a group nobody chose. The blocker lasts to the end of the
    // method.
    const QSignalBlocker blocker(sectionPercRefComboBox);
    CreaListaGruppi();
    m_modelloGruppi->kivFillListaCc(m_listaGruppi, nullptr);
    const TriStateQString reference = m_item->GetParametri()->GetGruppoPercentuale();
    // An unset reference selects row 0, the automatic choice. So does a stored key that is no
    // longer in the list, where the search gives a negative row.
    int row = reference.IsSet() ? m_modelloGruppi->kivFindRowFromKey(reference.value) : 0;
    sectionPercRefComboBox->setCurrentIndex(row < 0 ? 0 : row);
}

void TabDoppiabaseStampaSezioniJC::CreaListaGruppi()
{
    m_listaGruppi.Clear();
    // Items that are not sections, titles among them, end with an empty list; their combo box is
    // not shown.
    const auto *section = dynamic_cast<const ReportItemSezione *>(m_item);
    if (!section)
        return;
    // This entry gets a text but no key, and must stay first because row 0 is the fallback of
    // AggiornaDatiDialogoSezione.
    ContCampo none;
    none.SetString(ListaConti::KeyTesto, tr("Determined by software"));
    m_listaGruppi.Append(none);
    if (!m_documento)
        return;
    // The percentage base is a group: a list of the accounts would never match one.
    ListaConti groups;
    groups.CaricaGruppi(m_documento->GetTabConti(), OpzioniListaConti());
    if (m_documento->GetTabCategorie())
        groups.CaricaGruppi(m_documento->GetTabCategorie(), OpzioniListaConti());
    const ListaContCampo &entries = groups.GetEntries();
    for (int i = 0; i < entries.GetCount(); ++i) {
        // Offers only groups found in this section, since a group from elsewhere could not be the
        // base of its percentages.
        if (section->ContieneGruppo(entries.GetCampo1At(i)))
            m_listaGruppi.Append(entries.At(i));
    }
}

// Common starting point of both VisualizzaControls methods: everything is hidden, then each turns
// on what fits the item. A control added to the item box belongs in this list too, or it stays
// visible for every kind.
void TabDoppiabaseStampaSezioniJC::NascondiControlliItem()
{
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QWidget *control : {static_cast<QWidget *>(hideSectionCheckBox),
                             static_cast<QWidget *>(hideChildsCheckBox),
                             static_cast<QWidget *>(hideRowCheckBox),
                             static_cast<QWidget *>(rowShowAsAccountCheckBox),
                             static_cast<QWidget *>(newPageCheckBox),
                             static_cast<QWidget *>(altTextLabel),
                             static_cast<QWidget *>(altTextLineEdit),
                             static_cast<QWidget *>(sectionPercRefLabel),
                             static_cast<QWidget *>(sectionPercRefComboBox)})
        control->setVisible(false);
}

void TabDoppiabaseStampaSezioniJC::VisualizzaControlsSezione()
{
    NascondiControlliItem();
    if (!m_item)
        return;
    hideSectionCheckBox->setVisible(true);
    hideRowCheckBox->setVisible(true);
    newPageCheckBox->setVisible(true);
    altTextLabel->setVisible(true);
    altTextLineEdit->setVisible(true);
    // A title has no percentage base of its own, so it gets the shared controls only.
    if (m_item->GetTipoItem() == kSezione) {
        sectionPercRefLabel->setVisible(true);
        sectionPercRefComboBox->setVisible(true);
    }
}

void TabDoppiabaseStampaSezioniJC::VisualizzaControlsRiga()
{
    NascondiControlliItem();
    if (!m_item)
        return;
    hideRowCheckBox->setVisible(true);
    newPageCheckBox->setVisible(true);
    altTextLabel->setVisible(true);
    altTextLineEdit->setVisible(true);
    // Only a group has member rows to leave out or to fold into one account line.
    if (m_item->GetTipoItem() == kGruppo) {
        hideChildsCheckBox->setVisible(true);
        rowShowAsAccountCheckBox->setVisible(true);
    }
}

void TabDoppiabaseStampaSezioniJC::VisualizzaControlsStampaAvanzata()
{
    // Sections come only from the chart of accounts here: the tree and the item box always
    // show.
    sectionListtreeView->setVisible(true);
    itemGroupBox->setVisible(true);
}

void TabDoppiabaseStampaSezioniJC::EvClicked_HideSection(bool checked)
{
    m_model->SetNascondiSezione(IndiceCorrente(), checked);
}

void TabDoppiabaseStampaSezioniJC::EvClicked_HideChilds(bool checked)
{
    m_model->SetNascondiFigli(IndiceCorrente(), checked);
}

void TabDoppiabaseStampaSezioniJC::EvClicked_HideRow(bool)
{
    // The model takes the opposite sense: a ticked box means hide, so true is passed on as
    // included = false.
    m_model->SetRigaInclusa(IndiceCorrente(), !hideRowCheckBox->isChecked());
}

void TabDoppiabaseStampaSezioniJC::EvClicked_NewPage()
{
    m_model->SetNuovaPagina(IndiceCorrente(), newPageCheckBox->isChecked());
}

void TabDoppiabaseStampaSezioniJC::EvClicked_GroupShowAsAccount()
{
    // Resets the accounting report whatever its type, where the constructor does so only for type
    // 2.
    AnnullaReportContabile();
    m_model->SetComeConto(IndiceCorrente(), rowShowAsAccountCheckBox->isChecked());
}

void TabDoppiabaseStampaSezioniJC::EvChange_AltText(const QString &text)
{
    m_model->SetDescrizione(IndiceCorrente(), text);
    // Storing the text can refresh the page through dataChanged, which hides and shows this box
    // again and so loses its focus. Taking it back lets the user go on typing.
    altTextLineEdit->setFocus();
    emit listaColonneChanged();
}

void TabDoppiabaseStampaSezioniJC::EvSelChange_PercRef()
{
    // With no current item there is nothing to attach the group to.
    if (!m_item)
        return;
    QString key;
    QString text;
    // The combo shows only the text; the key to store comes from the same row of the model.
    m_modelloGruppi->kivGetPair(sectionPercRefComboBox->currentIndex(), key, text);
    m_model->SetGruppoPercentuale(IndiceCorrente(), key);
    emit listaColonneChanged();
}
