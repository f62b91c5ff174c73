/*
 * Shows the store's names in a table and runs the commands on them. The hidden column 0 holds the
 * stored name, column 1 the text shown and column 2 the description. A selection change makes
 * CmSelect write the stored name into the store, and Edit, Rename, Duplicate and Delete take their
 * target from there. Create, Edit, Rename and Duplicate go through ModificaESeleziona, which opens
 * the editor and, once accepted, rebuilds the list and selects the result.
 */
#include "widgetpreferiti.h"

#include "apptext.h"
#include "classelistapreferiti.h"
#include "iparametrieditor.h"
#include "ipreferiti.h"
#include "parametridlgxml.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {

QStandardItem *ReadOnlyItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

} // namespace

WidgetPreferiti::WidgetPreferiti(IPreferiti *store, IParametriEditor *editor, QWidget *parent)
    : QWidget(parent), m_store(store), m_editor(editor)
{
    setupUi(this);
    m_model = new QStandardItemModel(0, 3, favoritesList);
    favoritesList->setModel(m_model);
    favoritesList->horizontalHeader()->hide();
    favoritesList->verticalHeader()->hide();
    favoritesList->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    favoritesList->horizontalHeader()->setStretchLastSection(true);
    favoritesList->setColumnHidden(0, true);
    favoritesList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Filled before the selection signals are connected. In a constructor the virtual call runs
    // this class's version, even for a subclass that overrides it.
    AggiornaDatiDialog();
    connect(editButton, &QPushButton::clicked, this, &WidgetPreferiti::CmEdit);
    connect(deleteButton, &QPushButton::clicked, this, &WidgetPreferiti::CmDelete);
    connect(duplicateButton, &QPushButton::clicked, this, &WidgetPreferiti::CmDuplicate);
    connect(renameButton, &QPushButton::clicked, this, &WidgetPreferiti::CmRename);
    connect(newButton, &QPushButton::clicked, this, &WidgetPreferiti::CmCreate);
    connect(favoritesList, &QAbstractItemView::doubleClicked, this, &WidgetPreferiti::CmEdit);
    // CmSelect is connected first and so runs first: whoever hears selectionChanged comes after
    // the store has been told.
    connect(favoritesList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WidgetPreferiti::CmSelect);
    connect(favoritesList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WidgetPreferiti::selectionChanged);
}

QString WidgetPreferiti::LeggiNomeSelezionato() const
{
    const QModelIndex current = favoritesList->currentIndex();
    if (!current.isValid())
        return QString();
    return m_model->index(current.row(), 0).data().toString();
}

void WidgetPreferiti::AggiornaDatiDialog()
{
    if (!m_store)
        return;
    {
        // Emptying the model must not count as the user's choice of no composition.
        const QSignalBlocker blocker(favoritesList->selectionModel());
        // clear() takes the columns away with the rows, so the column setup of the constructor has
        // to be repeated here.
        m_model->clear();
        m_model->setColumnCount(3);
        m_model->setHorizontalHeaderLabels({tr("Id"), tr("Name"), tr("Description")});
        favoritesList->horizontalHeader()->setStretchLastSection(true);
        favoritesList->setColumnHidden(0, true);
        const QStringList names = m_store->GetListaPreferiti();
        for (const QString &name : names) {
            ParametriDlgXML parameters;
            (void)m_store->GetParametriPreferito(name, parameters);
            const QString shown = name == ClasseListaPreferiti::NomeDefault
                                      ? AppText(AppText::PREFERITI_DEFAULT).GetText()
                                      : name;
            m_model->appendRow({ReadOnlyItem(name), ReadOnlyItem(shown),
                                ReadOnlyItem(parameters.csDescrizioneParametri)});
        }
        favoritesList->setCurrentIndex(QModelIndex());
    }
    // The blocked signals did not run CmSelect, so the buttons are brought in line with the empty
    // selection by hand; this method leaves the store's last selected name alone.
    AggiornaStatoBottoni();
    emit preferitiChanged();
}

void WidgetPreferiti::AggiornaStatoBottoni()
{
    if (!m_store)
        return;
    const bool selected = !LeggiNomeSelezionato().isEmpty();
    editButton->setEnabled(selected);
    deleteButton->setEnabled(selected);
    renameButton->setEnabled(selected);
    duplicateButton->setEnabled(selected);
    newButton->setEnabled(true);
}

bool WidgetPreferiti::LeggiDatiDialog()
{
    return true;
}

void WidgetPreferiti::CmSelect()
{
    if (!m_store)
        return;
    (void)m_store->SetUltimoSelezionato(LeggiNomeSelezionato());
    AggiornaStatoBottoni();
}

// Matches the stored name, not the shown one, and makes column 1 current since column 0 is hidden.
// An unknown name leaves the selection as it is.
void WidgetPreferiti::SelezionaPreferito(const QString &nome)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, 0).data().toString() == nome) {
            favoritesList->setCurrentIndex(m_model->index(row, 1));
            return;
        }
    }
}

bool WidgetPreferiti::ModificaESeleziona(QString nome)
{
    // nome is this method's own copy: a name changed in the dialog is used below, while the caller
    // keeps the one it passed. CmDuplicate relies on that to remove its copy after a cancel.
    if (!m_editor->ModificaPreferito(m_store, nome, this))
        return false;
    (void)m_store->SetUltimoSelezionato(nome);
    AggiornaDatiDialog();
    SelezionaPreferito(nome);
    return true;
}

void WidgetPreferiti::CmCreate()
{
    if (!m_store || !m_editor)
        return;
    m_editor->ReimpostaParametri();
    const QString name = m_store->GetNomeNuovoPreferito(QString());
    m_store->SetLastPageIndex(-1);
    (void)ModificaESeleziona(name);
}

void WidgetPreferiti::CmEdit()
{
    if (!m_store || !m_editor)
        return;
    (void)ModificaESeleziona(m_store->GetUltimoSelezionato());
}

void WidgetPreferiti::CmRename()
{
    if (!m_store || !m_editor)
        return;
    // Apart from this reset of the page index, renaming makes the same call as CmEdit.
    m_store->SetLastPageIndex(-1);
    (void)ModificaESeleziona(m_store->GetUltimoSelezionato());
}

void WidgetPreferiti::CmDuplicate()
{
    if (!m_store || !m_editor)
        return;
    const QString source = m_store->GetUltimoSelezionato();
    if (source.isEmpty())
        return;
    const QString base =
        source + QStringLiteral(" - ") + AppText(AppText::PREFERITI_SUFFISSO_COPIA).GetText();
    const QString copy = m_store->GetNomeNuovoPreferito(base);
    // The copy is saved before the dialog opens on it; a failed load skips the save, and either
    // failure ends here without a dialog.
    if (!m_editor->CaricaPreferito(m_store, source) || !m_editor->SalvaPreferito(m_store, copy))
        return;
    m_store->SetLastPageIndex(-1);
    // A cancelled duplicate leaves no trace in the store.
    if (!ModificaESeleziona(copy))
        (void)m_store->EliminaPreferito(copy);
}

void WidgetPreferiti::CmDelete()
{
    if (!m_store)
        return;
    const QString name = m_store->GetUltimoSelezionato();
    // The store may remember a name while no row is current, as after a refresh; nothing is
    // deleted then.
    if (name.isEmpty() || LeggiNomeSelezionato().isEmpty())
        return;
    // Read before the refresh, which clears the current row. With four rows, deleting row 1
    // selects the former row 2; deleting row 3 selects nothing, as only rows 0 to 2 remain.
    const int row = favoritesList->currentIndex().row();
    (void)m_store->EliminaPreferito(name);
    AggiornaDatiDialog();
    // The composition that followed the deleted one takes its place.
    if (row >= 0 && row < m_model->rowCount())
        favoritesList->setCurrentIndex(m_model->index(row, 1));
}
