/*
 * Copies the selection model's ranges and reduces them in one pass to a bounding box and two
 * flags, which the queries then read without going back to the view. The ranges hold persistent
 * indexes that follow rows inserted or removed in the model, while the box and flags keep the
 * captured values, so query the area before the model changes. The model must outlive the area,
 * which builds indexes through it.
 */
#include "areaselezione.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QItemSelectionModel>

#include <algorithm>

AreaSelezione::AreaSelezione(const QItemSelectionModel *selectionModel)
{
    if (!selectionModel || !selectionModel->model())
        return;
    model = selectionModel->model();
    selezione = selectionModel->selection();
    righeIntere = true;
    colonneIntere = true;
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    for (const QItemSelectionRange &range : qAsConst(selezione)) {
        top = qMin(top, range.top());
        bottom = qMax(bottom, range.bottom());
        left = qMin(left, range.left());
        right = qMax(right, range.right());
        // One range short of an edge clears the flag: with 5 columns, 0..4 keeps it and 0..3
        // clears it, since 4 < 5.
        if (range.left() != 0 || range.right() + 1 < columns)
            righeIntere = false;
        if (range.top() != 0 || range.bottom() + 1 < rows)
            colonneIntere = false;
    }
}

QModelIndex AreaSelezione::TopLeft() const
{
    return model ? model->index(top, left) : QModelIndex();
}

QModelIndex AreaSelezione::BottomRight() const
{
    return model ? model->index(bottom, right) : QModelIndex();
}

bool AreaSelezione::IsCellaSingola() const
{
    if (selezione.isEmpty())
        return true;
    return selezione.first().topLeft() == selezione.last().bottomRight();
}

bool AreaSelezione::IsContigua() const
{
    if (selezione.size() <= 1)
        return true;
    // 64 bits: a whole-column selection of a large table times many columns passes 2^31.
    qint64 cells = 0;
    for (const QItemSelectionRange &range : qAsConst(selezione))
        cells += qint64(range.height()) * range.width();
    // Rows 0..1 and row 2 over three columns give 6 + 3 = 9 cells in a box of 9; with row 3
    // instead of 2 the box is 12.
    const qint64 box = qint64(bottom - top + 1) * (right - left + 1);
    return cells == box;
}

// One selected cell is enough; the row need not be whole.
bool AreaSelezione::IsRigaSelezionata(int row) const
{
    for (const QItemSelectionRange &range : qAsConst(selezione)) {
        if (range.top() <= row && row <= range.bottom())
            return true;
    }
    return false;
}

QModelIndexList AreaSelezione::IndiciOrdinati() const
{
    QModelIndexList indexes = selezione.indexes();
    // QModelIndex's own order compares row, then column, while indexes() goes range by range.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

// The ranges compare in list order, so the same cells held as differently ordered ranges are
// unequal.
bool AreaSelezione::operator==(const AreaSelezione &other) const
{
    return selezione == other.selezione && model == other.model && top == other.top &&
           left == other.left && bottom == other.bottom && right == other.right &&
           righeIntere == other.righeIntere && colonneIntere == other.colonneIntere;
}

QDebug operator<<(QDebug debug, const AreaSelezione &area)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "AreaSelezione(" << area.selezione.size() << " ranges, rows " << area.top
                    << ".." << area.bottom << ", columns " << area.left << ".." << area.right
                    << (area.righeIntere ? ", whole rows" : "")
                    << (area.colonneIntere ? ", whole columns" : "") << ')';
    return debug;
}
