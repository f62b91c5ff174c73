/*
 * Lists the installed script filters, each with a check box, and lets the user enable, delete,
 * import, locate and update them. AggiornaDatiDialog rebuilds the list from a fresh filter
 * library, and the items carry the filter's id, by which the other methods find it again. A
 * changed check box reaches FiltroChanged, which stores it at once, so nothing is left to save on
 * closing. While m_updater is set an update is running: SetUpdating has locked the conflicting
 * buttons and reject() keeps the dialog open.
 */
#include "dlggestiscifiltri.h"

#include "boundedinput.h"
#include "filetypefilter.h"
#include "filterlibrary.h"
#include "ifilter.h"
#include "scriptfilter.h"
#include "sendfilebymail.h"
#include "userdialogs.h"

#include <QFile>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStandardPaths>

namespace {

QString Tooltip(ScriptFilter *filter)
{
    QStringList lines;
    lines << DlgGestisciFiltri::tr("Id: %1").arg(filter->GetId())
          << DlgGestisciFiltri::tr("Path: %1").arg(filter->GetFilePath());
    lines << filter->GetVersionInfo();
    return lines.join(QLatin1Char('\n'));
}

void Tell(const QString &text, kiv::UserDialogs::Icon icon)
{
    (void)kiv::GetUserDialogs().Ask(text, kiv::UserDialogs::Ok, kiv::UserDialogs::Ok, QString(),
                                    icon);
}

} // namespace

DlgGestisciFiltri::DlgGestisciFiltri(int task, QWidget *parent)
    : DlgBase(parent), m_task(task),
      m_importFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    setupUi(this);
    filtersListWidget->setSortingEnabled(true);
    AggiornaDatiDialog();
    setWindowTitle(GetDlgTitle());
    connect(enableFilterButton, &QPushButton::clicked, this, &DlgGestisciFiltri::AbilitaFiltro);
    connect(disableFilterButton, &QPushButton::clicked, this, &DlgGestisciFiltri::DisabilitaFiltro);
    connect(modifyFilterButton, &QPushButton::clicked, this, &DlgGestisciFiltri::ModificaFiltro);
    connect(deleteFilterButton, &QPushButton::clicked, this, &DlgGestisciFiltri::EliminaFiltro);
    connect(importFilterButton, &QPushButton::clicked, this, &DlgGestisciFiltri::ImportaFiltro);
    connect(updateAllFiltersButton, &QPushButton::clicked, this, &DlgGestisciFiltri::AggiornaFiltri);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgGestisciFiltri::helpRequested);
    connect(filtersListWidget, &QListWidget::itemChanged, this, &DlgGestisciFiltri::FiltroChanged);
    // Gives the update button its text but leaves its enabled state alone, so later calls do not
    // undo the statement below.
    SetUpdating(false);
    // A program without an add-on server has nothing to update from.
    updateAllFiltersButton->setEnabled(kiv::IsAddOnsUpdaterAvailable());
}

DlgGestisciFiltri::~DlgGestisciFiltri()
{
    // A running update is cancelled and then deleted at once, not with deleteLater(), so it does
    // not outlive the dialog it reports to.
    if (m_updater) {
        m_updater->cancel();
        delete m_updater.data();
    }
}

void DlgGestisciFiltri::reject()
{
    // Esc and the window's close button also arrive here, so they too are ignored during an
    // update.
    if (!m_updater)
        DlgBase::reject();
}

QString DlgGestisciFiltri::GetDlgTitle()
{
    QString title = tr("Manage filters");
    const QString taskName = IFilter::GetTaskName(m_task);
    if (!taskName.isEmpty())
        title += QStringLiteral(" (%1)").arg(taskName);
    return title;
}

void DlgGestisciFiltri::AggiornaDatiDialog()
{
    // Only the widget's own signals are blocked: the view still shows the new rows, but the refill
    // cannot reach FiltroChanged and be stored as a user's choice.
    const QSignalBlocker blocker(filtersListWidget);
    filtersListWidget->clear();
    SystemFilterLibrary library;
    // The library lives only for this call, so the items copy what they show and keep no pointer
    // to a filter.
    for (ScriptFilter *filter : library.GetFilters(m_task)) {
        auto *item = new QListWidgetItem(filter->GetDescrizione());
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setData(Qt::UserRole, filter->GetId());
        item->setCheckState(FilterLibrary::IsFilterEnabled(filter->GetId()) ? Qt::Checked
                                                                             : Qt::Unchecked);
        item->setToolTip(Tooltip(filter));
        filtersListWidget->addItem(item);
    }
}

void DlgGestisciFiltri::AbilitaFiltro()
{
    // Setting the check state emits itemChanged, and FiltroChanged then stores it; an item that is
    // already checked emits nothing.
    if (QListWidgetItem *item = filtersListWidget->currentItem())
        item->setCheckState(Qt::Checked);
}

void DlgGestisciFiltri::DisabilitaFiltro()
{
    if (QListWidgetItem *item = filtersListWidget->currentItem())
        item->setCheckState(Qt::Unchecked);
}

void DlgGestisciFiltri::FiltroChanged(QListWidgetItem *item)
{
    if (!item)
        return;
    FilterLibrary::SetFilterEnabled(item->data(Qt::UserRole).toString(),
                                    item->checkState() == Qt::Checked);
}

void DlgGestisciFiltri::ModificaFiltro()
{
    QListWidgetItem *item = filtersListWidget->currentItem();
    if (!item)
        return;
    SystemFilterLibrary library;
    if (ScriptFilter *filter = library.FindById(item->data(Qt::UserRole).toString()))
        kiv::ShowFileInExplorer(filter->GetFilePath());
}

void DlgGestisciFiltri::EliminaFiltro()
{
    QListWidgetItem *item = filtersListWidget->currentItem();
    if (!item)
        return;
    if (FilterLibrary::UninstallFilter(item->data(Qt::UserRole).toString())) {
        // Deleting the item also takes it out of the list widget.
        delete item;
        return;
    }
    Tell(tr("Cannot delete the filter.") + QLatin1Char(' ')
             + tr("Only user's filters can be deleted."),
         kiv::UserDialogs::Information);
}

// The checks all come before InstallFilter, so a refused file leaves the installed filters
// unchanged.
void DlgGestisciFiltri::ImportaFiltro()
{
    const QString path = kiv::GetUserDialogs().ChooseOpenFile(
        tr("Filter to import"), m_importFolder, FileTypeFilterString(FileTypeFilter(18), false));
    if (path.isEmpty())
        return;
    // A package is no script file, and a filter without id would be installed as ".js",
    // which no list shows.
    const bool package = path.endsWith(QLatin1String("rcc"), Qt::CaseInsensitive);
    ScriptFilter filter(package ? QString() : path);
    if (!filter.GetReadError().isEmpty()) {
        Tell(tr("Cannot import the filter.") + QLatin1Char(' ') + filter.GetReadError(),
             kiv::UserDialogs::Critical);
        return;
    }
    const QString id = filter.GetId();
    if (package || id.isEmpty()) {
        Tell(tr("Cannot import the filter.") + QLatin1Char(' ')
                 + tr("Only script files (.js) with an id can be imported."),
             kiv::UserDialogs::Information);
        return;
    }
    // Task 0 accepts a filter of any task; a dialog opened for task 2 refuses one whose GetTask()
    // is 3.
    if (m_task != 0 && filter.GetTask() != m_task) {
        Tell(tr("Cannot import the filter.") + QLatin1Char(' ')
                 + tr("The filter can't be used to '%1'.").arg(IFilter::GetTaskName(m_task)),
             kiv::UserDialogs::Information);
        return;
    }
    QByteArray bytes;
    // These bytes are what gets installed, with MaxScriptBytes as the limit; the ScriptFilter
    // above serves only for the checks and the id.
    const kiv::InputCheck read = kiv::ReadBoundedFile(path, ScriptFilter::MaxScriptBytes, bytes);
    if (!read.IsOk()) {
        Tell(tr("Import failed.") + QLatin1Char(' ') + kiv::NotReadText(read, path),
             kiv::UserDialogs::Critical);
        return;
    }
    if (!FilterLibrary::InstallFilter(id, bytes)) {
        Tell(tr("Import failed.") + QLatin1Char(' ')
                 + tr("Unable to save filters to '%1', check the access rights to the folder.")
                       .arg(kiv::GetFilterFolder(FilterLibrary::UserFolder)),
             kiv::UserDialogs::Critical);
        return;
    }
    // Enabled before the refill, so that the new row appears checked, and selected after it,
    // because the refill discards the old items.
    FilterLibrary::SetFilterEnabled(id, true);
    AggiornaDatiDialog();
    SelectId(id);
}

void DlgGestisciFiltri::SelectId(const QString &id)
{
    // The list is sorted by its text, so the new filter can be on any row and is searched for by
    // id.
    for (int row = 0; row < filtersListWidget->count(); ++row) {
        if (filtersListWidget->item(row)->data(Qt::UserRole).toString() == id) {
            filtersListWidget->setCurrentRow(row);
            return;
        }
    }
}

void DlgGestisciFiltri::AggiornaFiltri()
{
    // The same button starts and aborts. The pointer is cleared by hand because deleteLater()
    // destroys the object only later, and until then IsUpdating() would stay true.
    if (m_updater) {
        m_updater->cancel();
        m_updater->deleteLater();
        m_updater = nullptr;
        SetUpdating(false);
        return;
    }
    AddOnsUpdaterBase *updater = FilterLibrary::CreateAddOnsUpdater();
    if (!updater) {
        Tell(tr("Update failed.") + QLatin1Char(' ')
                 + tr("Unable to connect to the update server, check the internet connection "
                      "and retry later."),
             kiv::UserDialogs::Critical);
        return;
    }
    // Stored and connected before start(), so that a finish reported during start() is handled
    // too.
    m_updater = updater;
    connect(updater, &AddOnsUpdaterBase::finished, this, &DlgGestisciFiltri::FiltriAggiornati);
    SetUpdating(true);
    updater->start();
}

void DlgGestisciFiltri::FiltriAggiornati()
{
    // Taken before the refill: if the list was empty, the filters found now are all enabled.
    // Signals are unblocked again by then, so each newly checked row is stored through
    // FiltroChanged.
    const bool wasEmpty = filtersListWidget->count() == 0;
    AggiornaDatiDialog();
    if (wasEmpty) {
        for (int row = 0; row < filtersListWidget->count(); ++row)
            filtersListWidget->item(row)->setCheckState(Qt::Checked);
    }
    if (m_updater) {
        // 0 is success, 4 a failure to save, 5 ends without a message, and other codes are
        // reported as a connection failure.
        const int code = m_updater->error();
        if (code == 0) {
            Tell(tr("The upgrade was successful."), kiv::UserDialogs::Information);
        } else if (code == 4) {
            Tell(tr("Update failed.") + QLatin1Char(' ')
                     + tr("Unable to save filters to '%1', check the access rights to the "
                          "folder.")
                           .arg(kiv::GetFilterFolder(FilterLibrary::UserFolder)),
                 kiv::UserDialogs::Critical);
        } else if (code != 5) {
            Tell(tr("Update failed.") + QLatin1Char(' ')
                     + tr("Unable to connect to the update server, check the internet "
                          "connection and retry later."),
                 kiv::UserDialogs::Critical);
        }
        // The QPointer goes null if the object is destroyed while a message is open, hence the
        // second test.
        if (m_updater) {
            m_updater->deleteLater();
            m_updater = nullptr;
        }
    }
    SetUpdating(false);
}

void DlgGestisciFiltri::SetUpdating(bool updating)
{
    // Closing, deleting and importing are locked during an update; the update button stays usable
    // because it is then the abort button.
    buttonBox->setEnabled(!updating);
    deleteFilterButton->setEnabled(!updating);
    importFilterButton->setEnabled(!updating);
    updateAllFiltersButton->setText(updating ? tr("A&bort update") : tr("&Update filters"));
}
