/*
 * Declares the table row node, whose cells are ordinary children; both adding methods return the
 * new cell so that the caller can go on filling it.
 */
#pragma once

#include "basenode.h"

namespace Report {

class TableCellNode;

// Element "tr".
class TableRowNode : public BaseNode
{
public:
    TableRowNode() = default;
    explicit TableRowNode(const QString &classes) { AddClass(classes); }

    QString GetTag() const override { return QStringLiteral("tr"); }

    virtual TableCellNode *AddCell(const QString &text, const QString &classes = QString(),
                                   quint16 span = 1);
    virtual TableCellNode *AddEmptyCell();
};

} // namespace Report
