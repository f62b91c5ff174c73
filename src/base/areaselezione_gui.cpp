// The member of the selection area that asks a table view which columns it hides; built into
// the small library above the engine, since the view is a widget.
#include "areaselezione.h"

#include <QtWidgets/QTableView>

QModelIndexList AreaSelezione::IndiciVisibili(const QTableView *view) const
{
    QModelIndexList indexes = IndiciOrdinati();
    if (!view)
        return indexes;
    QModelIndexList visible;
    visible.reserve(indexes.size());
    for (const QModelIndex &index : qAsConst(indexes)) {
        if (!view->isColumnHidden(index.column()))
            visible.append(index);
    }
    return visible;
}
