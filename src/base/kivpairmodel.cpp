#include "kivpairmodel.h"

KivPairModel::KivPairModel(QObject *parent) : QAbstractTableModel(parent) {}

int KivPairModel::rowCount(const QModelIndex &parent) const
{
    // Counting the pairs under every cell too would give a tree view endless levels.
    return parent.isValid() ? 0 : coppie.size();
}

int KivPairModel::columnCount(const QModelIndex & /*parent*/) const
{
    return soloChiave ? 1 : 2;
}

QVariant KivPairModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const Coppia &pair = coppie.at(index.row());
    return index.column() == 0 ? pair.chiave : pair.valore;
}

void KivPairModel::kivAppendPair(const QString &key, const QString &value, int flags)
{
    const int row = coppie.size();
    beginInsertRows(QModelIndex(), row, row);
    coppie.append(Coppia{key, value, flags});
    endInsertRows();
}

void KivPairModel::kivAddPair(const QString &key, const QString &value)
{
    kivAppendPair(key, value, 0);
}

void KivPairModel::kivAddKey(const QString &text)
{
    kivAddPair(text, text);
}

void KivPairModel::kivSetKeyOnly(bool on)
{
    if (on == soloChiave)
        return;
    if (on) {
        beginRemoveColumns(QModelIndex(), 1, 1);
        soloChiave = true;
        endRemoveColumns();
    } else {
        beginInsertColumns(QModelIndex(), 1, 1);
        soloChiave = false;
        endInsertColumns();
    }
}
