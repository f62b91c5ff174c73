#pragma once

#include "filtroanalizzadati.h"

#include <QList>
#include <QSortFilterProxyModel>

// The rows of the analysed model that pass every filter of the data-analysis dialog: a show
// filter keeps the rows with a matching cell, a hide filter drops them, all filters applying
// together. Cells are compared by their display text. Owned by the dialog; the source model
// is not owned. GUI thread only.
class AnalizzaDatiProxyModel : public QSortFilterProxyModel
{
public:
    explicit AnalizzaDatiProxyModel(QObject *parent = nullptr);

    // Replaces the filters and filters the rows again; the same list changes nothing.
    void SetFiltri(const QList<FiltroAnalizzaDati> &filtri);
    [[nodiscard]] QList<FiltroAnalizzaDati> GetFiltri() const { return filtri; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // Whether a cell of the row, in the filter's column or any column, matches the filter.
    bool RigaCorrisponde(const FiltroAnalizzaDati &filtro, int sourceRow,
                         const QModelIndex &sourceParent) const;

    QList<FiltroAnalizzaDati> filtri;
};
