/*
 * Shows a list of files that can be reordered, shortened or used to pick one file to open. The
 * list widget itself holds the data: the edits work on its items, and the result is read back from
 * their texts. Each change of the current row refreshes the buttons, so that only possible actions
 * are enabled. The entry function runs an installed hook instead of the dialog if there is one.
 */
#include "dlgfileslist.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DlgFilesList::DlgFilesList(const QStringList &files, QWidget *parent) : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgFilesList"));
    setWindowTitle(tr("Favorite files"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->addItems(files);
    row->addWidget(m_list, 1);
    auto *buttons = new QVBoxLayout;
    m_openButton = new QPushButton(tr("&Open"), this);
    m_removeButton = new QPushButton(tr("&Remove"), this);
    m_upButton = new QPushButton(tr("Move &up"), this);
    m_downButton = new QPushButton(tr("Move &down"), this);
    buttons->addWidget(m_openButton);
    buttons->addWidget(m_removeButton);
    buttons->addWidget(m_upButton);
    buttons->addWidget(m_downButton);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_openButton, &QPushButton::clicked, this, &DlgFilesList::openClicked);
    connect(m_removeButton, &QPushButton::clicked, this, &DlgFilesList::removeClicked);
    connect(m_upButton, &QPushButton::clicked, this, &DlgFilesList::moveUpClicked);
    connect(m_downButton, &QPushButton::clicked, this, &DlgFilesList::moveDownClicked);
    connect(m_list, &QListWidget::currentRowChanged, this, &DlgFilesList::updateButtons);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &DlgFilesList::openClicked);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    // An empty list has no current row and sends no change signal, so the buttons are set once
    // here.
    updateButtons();
}

QStringList DlgFilesList::GetFileList() const
{
    QStringList files;
    for (int i = 0; i < m_list->count(); ++i)
        files.append(m_list->item(i)->text());
    return files;
}

void DlgFilesList::openClicked()
{
    // The name is stored before accept ends the modal run. Closing with Ok does not pass here, so
    // the selection stays empty then.
    if (QListWidgetItem *item = m_list->currentItem()) {
        m_selected = item->text();
        accept();
    }
}

void DlgFilesList::removeClicked()
{
    // Without a current row takeItem returns null, and deleting null does nothing. Otherwise the
    // taken item belongs to the caller and has to be deleted.
    delete m_list->takeItem(m_list->currentRow());
    // A removal alters the count and the row numbers, on which the up and down buttons depend, so
    // they are worked out again once it is complete.
    updateButtons();
}

// The target is an index in the list after the removal. With A, B, C and B current, a step of 1
// takes B out and inserts it at 2, giving A, C, B. A step past either end is ignored.
void DlgFilesList::Move(int step)
{
    const int from = m_list->currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= m_list->count())
        return;
    QListWidgetItem *item = m_list->takeItem(from);
    m_list->insertItem(to, item);
    // The moved file stays current, so repeated clicks carry it further.
    m_list->setCurrentRow(to);
}

void DlgFilesList::moveUpClicked()
{
    Move(-1);
}

void DlgFilesList::moveDownClicked()
{
    Move(1);
}

void DlgFilesList::updateButtons()
{
    const int row = m_list->currentRow();
    m_openButton->setEnabled(row >= 0);
    m_removeButton->setEnabled(row >= 0);
    m_upButton->setEnabled(row > 0);
    m_downButton->setEnabled(row >= 0 && row + 1 < m_list->count());
}

namespace {

FavoriteFilesDialogHook &Hook()
{
    static FavoriteFilesDialogHook hook;
    return hook;
}

} // namespace

FavoriteFilesDialogHook SetFavoriteFilesDialogHook(FavoriteFilesDialogHook hook)
{
    FavoriteFilesDialogHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

bool RunFavoriteFilesDialog(QWidget *parent, QStringList &files, QString &selected)
{
    if (Hook())
        return Hook()(parent, files, selected);
    DlgFilesList dialog(files, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    files = dialog.GetFileList();
    // An accepted run with an empty selection means that Ok was used and no file is to be opened.
    selected = accepted ? dialog.GetSelectedFile() : QString();
    return accepted;
}
