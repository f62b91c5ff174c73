#pragma once

#include <QStringListModel>

// A list of full file paths shown by their file names: a missing file is shown in red with
// a tool tip saying so, the path is the tool tip otherwise and is also offered under
// PathRole. Rows can be dragged to move them, and local files dropped from outside are
// inserted where they were dropped (appended when dropped above the first row or beside the
// rows); folders and paths already listed are skipped. GUI thread only.
class QFileListModel : public QStringListModel
{
    Q_OBJECT
public:
    enum
    {
        PathRole = Qt::UserRole + 1
    };

    explicit QFileListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
};
