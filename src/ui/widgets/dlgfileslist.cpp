/*
 * Edits a list of file paths in a working model and copies it into m_applied only when it is
 * applied. The constructor builds the widgets, ties the model's change signals to the Apply button
 * and then loads the list. Apply, Open and a double click all pass through CmApplyChanges, which
 * can refuse; the caller reads the applied list and the selected path once exec has returned.
 * RunFavoriteFilesDialog wraps that sequence, and an installed hook takes the place of the whole
 * dialog.
 */
#include "dlgfileslist.h"

#include "appglobals.h"
#include "filetypefilter.h"
#include "impostazionibase.h"
#include "kivmessagebox.h"
#include "localfileopener.h"
#include "qfilelistmodel.h"
#include "tipofile.h"
#include "userdialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

DlgFilesList::DlgFilesList(const QStringList &files, QWidget *parent)
    : DlgBase(parent), m_applied(files)
{
    setObjectName(QStringLiteral("DlgFilesList"));
    setWindowTitle(tr("Favorites"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("filesListView"));
    m_view->setAcceptDrops(true);
    m_view->setDragEnabled(true);
    m_view->setDragDropMode(QAbstractItemView::DragDrop);
    m_view->setDefaultDropAction(Qt::MoveAction);
    // Drops insert rows between the others; in overwrite mode a drop would replace the path of the
    // row it lands on.
    m_view->setDragDropOverwriteMode(false);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_model = new QFileListModel(this);
    m_view->setModel(m_model);
    row->addWidget(m_view, 1);

    auto *side = new QVBoxLayout;
    const auto button = [this, side](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a dialog are auto-default unless told otherwise, and Return could then
        // press one of these instead of Open.
        b->setAutoDefault(false);
        side->addWidget(b);
        return b;
    };
    m_addButton = button(tr("&Add..."), "addFileButton");
    m_removeButton = button(tr("&Remove"), "removeFileButton");
    side->addStretch();
    m_upButton = button(tr("Move &Up"), "moveUpButton");
    m_downButton = button(tr("Move &Down"), "moveDownButton");
    side->addStretch();
    m_openFolderButton = button(tr("&Open folder..."), "openFolderButton");
    side->addStretch();
    row->addLayout(side);
    layout->addLayout(row, 1);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::Help | QDialogButtonBox::Apply,
                                     this);
    box->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(box);
    m_openButton = box->button(QDialogButtonBox::Open);
    m_applyButton = box->button(QDialogButtonBox::Apply);

    connect(box, &QDialogButtonBox::accepted, this, &DlgFilesList::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(box, &QDialogButtonBox::helpRequested, this, &DlgFilesList::helpRequested);
    // Applying comes first: accept() closes only on a list that could be applied.
    connect(m_view, &QListView::doubleClicked, this, &DlgFilesList::accept);
    connect(m_addButton, &QPushButton::clicked, this, &DlgFilesList::CmAdd);
    connect(m_removeButton, &QPushButton::clicked, this, &DlgFilesList::CmRemove);
    connect(m_openFolderButton, &QPushButton::clicked, this, &DlgFilesList::CmOpenFolder);
    connect(m_upButton, &QPushButton::clicked, this, &DlgFilesList::CmMoveUp);
    connect(m_downButton, &QPushButton::clicked, this, &DlgFilesList::CmMoveDown);
    // The selection model exists only once setModel has run, so this connection must come after
    // it. Another setModel would need the connection made again.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DlgFilesList::AggiornaStatoBottoni);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &DlgFilesList::CmDataChanged);
    // Rows dropped, dragged or removed change the list as much as an edit does.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &DlgFilesList::CmDataChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &DlgFilesList::CmDataChanged);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &DlgFilesList::CmDataChanged);
    connect(m_applyButton, &QPushButton::clicked, this, &DlgFilesList::CmApplyChanges);

    AggiornaDatiDialog();
    AggiornaStatoBottoni();
    // Filling the model runs with its signals already connected and may have switched Apply on,
    // although nothing differs from m_applied yet. Hence this comes last.
    m_applyButton->setEnabled(false);
    resize(480, 320);
}

QString DlgFilesList::GetSelectedFile() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return QString();
    return selected.constLast().data(QFileListModel::PathRole).toString();
}

int DlgFilesList::CurrentRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void DlgFilesList::AggiornaDatiDialog()
{
    m_model->setStringList(m_applied);
}

void DlgFilesList::AggiornaStatoBottoni()
{
    const bool selection = m_view->selectionModel()->hasSelection();
    const QString file = GetSelectedFile();
    // Tests the folder, not the file: a path whose file is gone still enables the button while its
    // folder exists.
    m_openFolderButton->setEnabled(!file.isEmpty() && QFileInfo(file).absoluteDir().exists());
    m_openButton->setEnabled(selection);
    // Both move buttons stay enabled on the first and last row too; Swap ignores a step that
    // leaves the list.
    m_upButton->setEnabled(selection);
    m_downButton->setEnabled(selection);
}

void DlgFilesList::CmAdd()
{
    ImpostazioniBase *settings = GetImpostazioniBase();
    // Without settings the file chooser gets an empty start folder and the folder of the chosen
    // files is not remembered. With several files the folder of the last one stays.
    const QString start = settings ? settings->OpenFileLastDirectory : QString();
    const QStringList chosen = kiv::GetUserDialogs().ChooseOpenFiles(
        QString(), start, FileTypeFilterString(FileTypeFilter(1), false));
    for (const QString &path : chosen) {
        if (settings)
            settings->OpenFileLastDirectory = TipoFile::EstraiPath(path);
        // Each chosen file goes on top, so several end up in reverse order.
        if (!m_model->insertRows(0, 1))
            continue;
        const QModelIndex top = m_model->index(0);
        // The row is inserted empty and gets its path here. CmAdd leaves Apply to the model's
        // signals and checks no limit; CmApplyChanges counts the files.
        m_model->setData(top, path, Qt::EditRole);
        m_view->setCurrentIndex(top);
        m_view->selectionModel()->select(top, QItemSelectionModel::ClearAndSelect);
    }
}

void DlgFilesList::CmRemove()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    m_model->removeRows(row, 1);
    m_applyButton->setEnabled(true);
}

// Moves the current path one row by exchanging the texts of two rows, so no row is inserted or
// removed. With 3 rows, step 1 from row 2 gives 3 and is refused, as is step -1 from row 0. The
// test of row itself is needed because no current row (-1) plus 1 would give the valid row 0.
void DlgFilesList::Swap(int step)
{
    const int row = CurrentRow();
    const int other = row + step;
    if (row < 0 || other < 0 || other >= m_model->rowCount())
        return;
    const QModelIndex here = m_model->index(row);
    const QModelIndex there = m_model->index(other);
    // Both paths are read before either is written; otherwise the first write would destroy the
    // one still to be moved.
    const QString herePath = here.data(Qt::EditRole).toString();
    const QString therePath = there.data(Qt::EditRole).toString();
    m_model->setData(here, therePath, Qt::EditRole);
    m_model->setData(there, herePath, Qt::EditRole);
    // The selection follows the moved path, so repeated clicks carry the same file further.
    m_view->setCurrentIndex(there);
    m_view->selectionModel()->select(there, QItemSelectionModel::ClearAndSelect);
}

void DlgFilesList::CmMoveUp()
{
    Swap(-1);
}

void DlgFilesList::CmMoveDown()
{
    Swap(1);
}

void DlgFilesList::CmOpenFolder()
{
    const QString file = GetSelectedFile();
    if (file.isEmpty())
        return;
    (void)kiv::OpenLocalFile(QFileInfo(file).absolutePath());
}

void DlgFilesList::CmDataChanged()
{
    m_applyButton->setEnabled(true);
}

// Takes the model's list as the applied one. With MaxFiles at 16, 16 files pass and 17 are
// refused; a refusal returns before m_applied and the Apply button are touched, so the user can
// remove files and try again. accept relies on the result, while the Apply button's click ignores
// it.
bool DlgFilesList::CmApplyChanges()
{
    const QStringList files = m_model->stringList();
    if (files.size() > MaxFiles) {
        KivMessageBox::Information(tr("Can't have more than %1 files in the list").arg(MaxFiles),
                                   this);
        return false;
    }
    m_applied = files;
    m_applyButton->setEnabled(false);
    return true;
}

void DlgFilesList::accept()
{
    if (CmApplyChanges())
        DlgBase::accept();
}

namespace {

// Returns a reference so that SetFavoriteFilesDialogHook can exchange the stored hook in place.
// Being local, the static is built on first use, whatever the start-up order of other static
// objects.
FavoriteFilesDialogHook &Hook()
{
    static FavoriteFilesDialogHook hook;
    return hook;
}

} // namespace

FavoriteFilesDialogHook SetFavoriteFilesDialogHook(FavoriteFilesDialogHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

bool RunFavoriteFilesDialog(QWidget *parent, QStringList &files, QString &selected)
{
    if (Hook())
        return Hook()(parent, files, selected);
    DlgFilesList dialog(files, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Copied after Cancel as well, since the user may have pressed Apply before cancelling. The
    // dialog is only hidden at this point, so its selection can still be read.
    files = dialog.GetFileList();
    selected = accepted ? dialog.GetSelectedFile() : QString();
    return accepted;
}
