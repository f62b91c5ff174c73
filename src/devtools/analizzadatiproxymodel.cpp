/*
 * Decides for each source row whether it stays visible: every filter is reduced to match or no
 * match over the row's cells, and the first filter that refuses the row ends the test.
 */
#include "analizzadatiproxymodel.h"

AnalizzaDatiProxyModel::AnalizzaDatiProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
}

void AnalizzaDatiProxyModel::SetFiltri(const QList<FiltroAnalizzaDati> &nuovi)
{
    if (nuovi == filtri)
        return;
    // Stored before the invalidation, because the filtering pass that follows reads this list.
    filtri = nuovi;
    invalidateFilter();
}

bool AnalizzaDatiProxyModel::RigaCorrisponde(const FiltroAnalizzaDati &filtro, int sourceRow,
                                             const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    const int columns = source->columnCount(sourceParent);
    if (filtro.colonna >= 0) {
        // A column the model does not have holds no matching cell.
        if (filtro.colonna >= columns)
            return false;
        return filtro.Corrisponde(
            source->index(sourceRow, filtro.colonna, sourceParent).data(Qt::DisplayRole).toString());
    }
    for (int c = 0; c < columns; ++c) {
        if (filtro.Corrisponde(
                source->index(sourceRow, c, sourceParent).data(Qt::DisplayRole).toString()))
            return true;
    }
    return false;
}

bool AnalizzaDatiProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    for (const FiltroAnalizzaDati &filtro : filtri) {
        const bool match = RigaCorrisponde(filtro, sourceRow, sourceParent);
        // A filter on a missing column never matches: as a hide filter it drops nothing, as a show
        // filter it drops every row.
        if (filtro.azione == FiltroAnalizzaDati::Nascondi ? match : !match)
            return false;
    }
    return true;
}
