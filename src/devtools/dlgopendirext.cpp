/*
 * Switches a Qt file dialog between folder and file mode as the current entry changes; a path that
 * is no existing folder gives AnyFile.
 */
#include "dlgopendirext.h"

#include <QFileInfo>

DlgOpenDirExt::DlgOpenDirExt(QWidget *parent, const QString &caption, const QString &directory)
    : QFileDialog(parent, caption, directory)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    connect(this, &QFileDialog::currentChanged, this, &DlgOpenDirExt::currentFileChanged);
}

void DlgOpenDirExt::currentFileChanged(const QString &fileDir)
{
    setFileMode(QFileInfo(fileDir).isDir() ? QFileDialog::Directory : QFileDialog::AnyFile);
}
