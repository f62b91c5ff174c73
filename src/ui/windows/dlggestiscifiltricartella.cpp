/*
 * Shows the scripts of a document in a checkable list and carries out the user's commands on them
 * through a CartFilterLibrary. Each list item stores the path of its script, and that path, not
 * the row, links the item to the library and to the file watcher. Ticking a box changes the
 * library at once, and OK calls its Save. A change reported by the watcher rebuilds the library
 * and the list, but is put off while a script runs.
 */
#include "dlggestiscifiltricartella.h"

#include "filetypefilter.h"
#include "filterlibrary.h"
#include "filtertools.h"
#include "kivcartella.h"
#include "kivdatawindow.h"
#include "scriptfilter.h"
#include "sendfilebymail.h"
#include "userdialogs.h"

#include <QFileSystemWatcher>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStandardPaths>

DlgGestisciFiltriCartella::DlgGestisciFiltriCartella(KivDataWindow *window, QWidget *parent)
    : DlgBase(parent), m_watcher(new QFileSystemWatcher(this)), m_window(window)
{
    KivCartella *document = window ? window->GetCartella() : nullptr;
    m_library = std::make_unique<CartFilterLibrary>(document);
    // The folder where the file chooser opens. A document without a directory, or no document at
    // all, falls back to the user's documents folder.
    m_folder = document ? document->GetDirectory() : QString();
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    setupUi(this);
    debugFilterButton->setVisible(false);
    // Rows follow the sorted descriptions, not the library's order, so a row number must not be
    // used as an index into the library.
    filtersListWidget->setSortingEnabled(true);
    // A virtual call inside the constructor: this class's own version runs, even if a derived
    // class overrides it.
    AggiornaDatiDialog();
    connect(executeFilterButton, &QPushButton::clicked, this,
            &DlgGestisciFiltriCartella::EseguiFiltro);
    connect(debugFilterButton, &QPushButton::clicked, this,
            &DlgGestisciFiltriCartella::DebugFiltro);
    connect(modifyFilterButton, &QPushButton::clicked, this,
            &DlgGestisciFiltriCartella::ModificaFiltro);
    connect(importFilterButton, &QPushButton::clicked, this,
            &DlgGestisciFiltriCartella::AggiungiFiltro);
    connect(deleteFilterButton, &QPushButton::clicked, this,
            &DlgGestisciFiltriCartella::RimuoviFiltro);
    connect(buttonBox, &QDialogButtonBox::accepted, this, [this]() {
        LeggiDatiDialog();
        accept();
    });
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this,
            &DlgGestisciFiltriCartella::helpRequested);
    connect(filtersListWidget, &QListWidget::itemChanged, this,
            &DlgGestisciFiltriCartella::FiltroCheckBoxChanged);
    connect(filtersListWidget, &QListWidget::itemDoubleClicked, this,
            &DlgGestisciFiltriCartella::FiltroDoubleClicked);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this,
            &DlgGestisciFiltriCartella::FileChanged);
}

// Defined here, where CartFilterLibrary is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
DlgGestisciFiltriCartella::~DlgGestisciFiltriCartella() = default;

void DlgGestisciFiltriCartella::AggiornaDatiDialog()
{
    const QStringList watched = m_watcher->files();
    // Qt warns when removePaths gets an empty list. The old paths go first because AggiungiVoce
    // watches each existing file anew, which also picks up files that were replaced on disk and so
    // dropped by the watcher.
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    // Keeps the rebuild from reaching FiltroCheckBoxChanged as if the user had ticked something.
    const QSignalBlocker blocker(filtersListWidget);
    filtersListWidget->clear();
    for (ScriptFilter *script : m_library->GetFilters(m_task))
        AggiungiVoce(script);
}

void DlgGestisciFiltriCartella::AggiungiVoce(ScriptFilter *script)
{
    // AggiungiFiltro calls this method directly, so it blocks the signals itself. Within
    // AggiornaDatiDialog the blockers nest, and the inner one restores the blocked state it found.
    const QSignalBlocker blocker(filtersListWidget);
    auto *item = new QListWidgetItem(script->GetDescrizione());
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setData(Qt::UserRole, script->GetFilePath());
    item->setCheckState(m_library->IsEnabled(script->GetFilePath()) ? Qt::Checked : Qt::Unchecked);
    QStringList lines;
    lines << tr("Id: %1").arg(script->GetId()) << tr("Path: %1").arg(script->GetFilePath())
          << script->GetVersionInfo();
    item->setToolTip(lines.join(QLatin1Char('\n')));
    filtersListWidget->addItem(item);
    // A script whose file is missing is still listed, but not watched.
    if (QFileInfo::exists(script->GetFilePath()))
        m_watcher->addPath(script->GetFilePath());
}

bool DlgGestisciFiltriCartella::LeggiDatiDialog()
{
    m_library->Save();
    return true;
}

void DlgGestisciFiltriCartella::FiltroCheckBoxChanged(QListWidgetItem *item)
{
    if (item)
        m_library->SetEnabled(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
}

void DlgGestisciFiltriCartella::FiltroDoubleClicked(QListWidgetItem *)
{
    // The double click has already made its item current, so the item itself is not needed here.
    EseguiFiltro();
}

QString DlgGestisciFiltriCartella::CurrentPath() const
{
    QListWidgetItem *item = filtersListWidget->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// If no item has the path, for example after a reload without that script, the selection is left
// alone.
void DlgGestisciFiltriCartella::SelectPath(const QString &path)
{
    for (int row = 0; row < filtersListWidget->count(); ++row) {
        if (filtersListWidget->item(row)->data(Qt::UserRole).toString() == path) {
            filtersListWidget->setCurrentRow(row);
            return;
        }
    }
}

void DlgGestisciFiltriCartella::AggiungiFiltro()
{
    const QString path = kiv::GetUserDialogs().ChooseOpenFile(
        tr("Filter to add"), m_folder, FileTypeFilterString(FileTypeFilter(18), false));
    if (path.isEmpty())
        return;
    ScriptFilter *script = m_library->AddFilter(path);
    if (!script)
        return;
    // Enabled before the item is made, because AggiungiVoce takes the tick from the library.
    m_library->SetEnabled(script->GetFilePath(), true);
    AggiungiVoce(script);
    SelectPath(script->GetFilePath());
}

void DlgGestisciFiltriCartella::RimuoviFiltro()
{
    QListWidgetItem *item = filtersListWidget->currentItem();
    if (!item)
        return;
    // The path is copied first because the item is deleted below; deleting it also takes it out of
    // the list.
    const QString path = item->data(Qt::UserRole).toString();
    m_library->RemoveFilter(path);
    delete item;
    m_watcher->removePath(path);
}

void DlgGestisciFiltriCartella::ModificaFiltro()
{
    if (ScriptFilter *script = m_library->FindByPath(CurrentPath()))
        kiv::ShowFileInExplorer(script->GetFilePath());
}

void DlgGestisciFiltriCartella::EseguiFiltro()
{
    ScriptFilter *script = m_library->FindByPath(CurrentPath());
    // A second request that arrives while a script is running is ignored.
    if (!script || m_running)
        return;
    m_running = true;
    FilterTools::RunFilter(script, m_window);
    // Must be cleared before the postponed reload, or FileChanged would only set
    // m_changedDuringRun again.
    m_running = false;
    // However many files changed during the run, one reload follows. FileChanged ignores its
    // argument, so an empty path will do.
    if (m_changedDuringRun) {
        m_changedDuringRun = false;
        FileChanged(QString());
    }
}

void DlgGestisciFiltriCartella::FileChanged(const QString &)
{
    // The running script was obtained from the library, so the library is not reloaded until
    // RunFilter has returned.
    if (m_running) {
        m_changedDuringRun = true;
        return;
    }
    // Remembered before the rebuild, since clearing the list loses the current item.
    const QString current = CurrentPath();
    m_library->Save();
    m_library->Reload();
    AggiornaDatiDialog();
    SelectPath(current);
}
