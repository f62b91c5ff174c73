#pragma once

#include <QItemSelection>
#include <QModelIndex>
#include <QModelIndexList>

class QAbstractItemModel;
class QDebug;
class QItemSelectionModel;
class QTableView;

// A table view's selection captured once, at the start of a command: its ranges in the
// selection model's order, their bounding box and whether they are whole rows or whole
// columns of the model. The commands decide from it whether they work on one cell, one
// rectangle, rows or columns, and walk its cells in row, column order.
//
// A plain value copied freely; it keeps the model pointer only to build indexes (never
// owned) and no reference to the view. GUI thread only.
class AreaSelezione
{
public:
    // The empty area: no model, top = left = INT_MAX, bottom = right = 0, both flags false.
    AreaSelezione() = default;
    // The selection model's current selection; a null selection model gives the empty area.
    explicit AreaSelezione(const QItemSelectionModel *selectionModel);

    [[nodiscard]] bool RigheIntere() const { return righeIntere; }
    [[nodiscard]] bool ColonneIntere() const { return colonneIntere; }
    // Invalid without model.
    [[nodiscard]] QModelIndex TopLeft() const;
    [[nodiscard]] QModelIndex BottomRight() const;
    [[nodiscard]] int NumRighe() const { return bottom - top + 1; }
    // No range, or the first range starts where the last one ends.
    [[nodiscard]] bool IsCellaSingola() const;
    // At most one range, or ranges that tile their bounding box exactly.
    [[nodiscard]] bool IsContigua() const;
    [[nodiscard]] bool IsRigaSelezionata(int row) const;
    // Every selected index, ascending by row, then column.
    [[nodiscard]] QModelIndexList IndiciOrdinati() const;
    // The same without the indexes of columns hidden in the view; all of them for no view.
    // Defined with the widget code, since it asks the view.
    [[nodiscard]] QModelIndexList IndiciVisibili(const QTableView *view) const;

    bool operator==(const AreaSelezione &other) const;
    bool operator!=(const AreaSelezione &other) const { return !(*this == other); }

    QItemSelection selezione;
    const QAbstractItemModel *model = nullptr;
    int top = 2147483647;
    int left = 2147483647;
    int bottom = 0;
    int right = 0;
    bool righeIntere = false;
    bool colonneIntere = false;
};

QDebug operator<<(QDebug debug, const AreaSelezione &area);
