/*
 * Keeps full paths as the strings of the list and works out file name, colour and tool tip from
 * them whenever a view asks. Drops with URLs are turned into new rows here, while other drops go
 * to the base class.
 */
#include "qfilelistmodel.h"

#include <QBrush>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

QFileListModel::QFileListModel(QObject *parent) : QStringListModel(parent) {}

QVariant QFileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QStringListModel::data(index, role);
    const QString path = QStringListModel::data(index, Qt::EditRole).toString();
    switch (role) {
    case Qt::DisplayRole:
        return QFileInfo(path).fileName();
    case Qt::ToolTipRole:
        if (!QFileInfo::exists(path))
            return tr("File \"%1\" doesn't exist").arg(path);
        return path;
    case Qt::ForegroundRole:
        // The disk is asked on each query, so a deleted file turns red at the next repaint without
        // any signal from the model.
        if (!QFileInfo::exists(path))
            return QBrush(Qt::red);
        return QVariant();
    case PathRole:
        return path;
    default:
        return QStringListModel::data(index, role);
    }
}

Qt::ItemFlags QFileListModel::flags(const QModelIndex &index) const
{
    // Rows are not drop targets: a drop lands between rows, never onto a path.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Without ItemIsEditable a view opens no editor on a path.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

QStringList QFileListModel::mimeTypes() const
{
    QStringList types = QStringListModel::mimeTypes();
    // Added to the base types, so that views accept files from outside and still accept the list's
    // own rows.
    types.append(QStringLiteral("text/uri-list"));
    return types;
}

bool QFileListModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                  int column, const QModelIndex &parent)
{
    if (!data)
        return false;
    if (!data->hasUrls())
        return QStringListModel::dropMimeData(data, action, row, column, parent);
    // With three rows, a drop at row 2 inserts at 2, while row 0 or -1 gives 3, the end.
    int insertAt = row > 0 ? qMin(row, rowCount()) : rowCount();
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        // Web addresses and other schemes give no local path and are skipped.
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        if (!info.exists() || info.isDir())
            continue;
        // The list is read afresh for each URL, so a file that occurs twice in one drop is added
        // once.
        if (stringList().contains(path, Qt::CaseSensitive))
            continue;
        if (!insertRows(insertAt, 1))
            continue;
        setData(index(insertAt), path, Qt::EditRole);
        // Moving on by one keeps the files in the order in which they were dropped.
        ++insertAt;
    }
    return true;
}
