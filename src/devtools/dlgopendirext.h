#pragma once

#include <QFileDialog>

// A file dialog in which the user may pick a file or a folder: the mode follows the entry
// under the cursor, folders for a folder and any file name otherwise. The widget dialog of Qt
// itself (never the platform's), since only that one can change mode while open. GUI thread
// only.
class DlgOpenDirExt : public QFileDialog
{
    Q_OBJECT
public:
    explicit DlgOpenDirExt(QWidget *parent = nullptr, const QString &caption = QString(),
                           const QString &directory = QString());

protected slots:
    void currentFileChanged(const QString &fileDir);
};
