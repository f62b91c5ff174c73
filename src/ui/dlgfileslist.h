#pragma once

#include "dlgbase.h"

#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;
class QPushButton;

// TODO(issue 68): the favourite-files dialog in its full form; this first version edits the
// list (remove, move up and down) and picks a file to open.
//
// Edits a list of file names; after it closes it offers the (possibly changed) list and the
// file chosen for opening (empty when none). Owned by its parent; GUI thread only.
class DlgFilesList : public DlgBase
{
    Q_OBJECT
public:
    DlgFilesList(const QStringList &files, QWidget *parent = nullptr);

    [[nodiscard]] QStringList GetFileList() const;
    [[nodiscard]] QString GetSelectedFile() const { return m_selected; }

private slots:
    void openClicked();
    void removeClicked();
    void moveUpClicked();
    void moveDownClicked();
    void updateButtons();

private:
    void Move(int step);

    QListWidget *m_list = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_upButton = nullptr;
    QPushButton *m_downButton = nullptr;
    QString m_selected;
};

// Shows the favourite-files dialog over parent with files; files receives the list as the
// dialog leaves it, whatever button closed it, and selected the file chosen for opening.
// True when the dialog was accepted. Tests replace the dialog through the hook.
using FavoriteFilesDialogHook =
    std::function<bool(QWidget *parent, QStringList &files, QString &selected)>;
// Installs the hook and returns the one installed before; an empty hook restores the dialog.
FavoriteFilesDialogHook SetFavoriteFilesDialogHook(FavoriteFilesDialogHook hook);
bool RunFavoriteFilesDialog(QWidget *parent, QStringList &files, QString &selected);
