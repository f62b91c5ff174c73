#pragma once

#include "dlgbase.h"

#include <QString>
#include <QStringList>

#include <functional>

class QFileListModel;
class QListView;
class QPushButton;

// "Favorites": edits a list of file paths (add several at once, remove, move up and down,
// drag to reorder, drop files from the desktop), shows a file's folder and picks a file to
// open. Changes stay in the dialog until Apply, Open or a double click applies them; a list
// of more than MaxFiles files is refused and the dialog stays open. The applied list is what
// the caller stores, whichever button closed the dialog. Built on the stack and run with
// exec(); GUI thread only.
class DlgFilesList : public DlgBase
{
    Q_OBJECT
public:
    static constexpr int MaxFiles = 16;

    DlgFilesList(const QStringList &files, QWidget *parent = nullptr);

    // The list as it stood after the last successful apply (the list passed in before).
    [[nodiscard]] QStringList GetFileList() const { return m_applied; }
    // The path of the selected row; empty without a selection.
    [[nodiscard]] QString GetSelectedFile() const;

public slots:
    void accept() override;

protected slots:
    void AggiornaDatiDialog();
    void AggiornaStatoBottoni();
    void CmAdd();
    bool CmApplyChanges();
    void CmMoveDown();
    void CmMoveUp();
    void CmOpenFolder();
    void CmRemove();
    void CmDataChanged();

private:
    void Swap(int step);
    [[nodiscard]] int CurrentRow() const;

    QStringList m_applied;
    QFileListModel *m_model = nullptr;
    QListView *m_view = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_upButton = nullptr;
    QPushButton *m_downButton = nullptr;
    QPushButton *m_openFolderButton = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_applyButton = nullptr;
};

// Shows the favourite-files dialog over parent with files; files receives the applied list,
// whatever button closed the dialog, and selected the file chosen for opening (empty when
// none or not accepted). True when the dialog was accepted. Tests replace the dialog through
// the hook.
using FavoriteFilesDialogHook =
    std::function<bool(QWidget *parent, QStringList &files, QString &selected)>;
// Installs the hook and returns the one installed before; an empty hook restores the dialog.
FavoriteFilesDialogHook SetFavoriteFilesDialogHook(FavoriteFilesDialogHook hook);
bool RunFavoriteFilesDialog(QWidget *parent, QStringList &files, QString &selected);
