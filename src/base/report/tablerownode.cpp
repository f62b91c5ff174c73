/*
 * Appends cells to a row: each call allocates one, adds it as the row's child and returns that
 * same pointer.
 */
#include "tablerownode.h"

#include "tablecellnode.h"

namespace Report {

TableCellNode *TableRowNode::AddCell(const QString &text, const QString &classes, quint16 span)
{
    auto *cell = new TableCellNode(text, classes, span);
    AddChild(cell);
    return cell;
}

TableCellNode *TableRowNode::AddEmptyCell()
{
    auto *cell = new TableCellNode(1);
    AddChild(cell);
    return cell;
}

} // namespace Report
