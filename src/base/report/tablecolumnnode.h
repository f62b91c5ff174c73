#pragma once

#include "basenode.h"
#include "idocvisitor.h"

namespace Report {

// Element "col". Its parent is the table, but it lives in the table's column list, not
// among the table's children.
class TableColumnNode : public BaseNode
{
public:
    TableColumnNode() = default;
    explicit TableColumnNode(const QString &classes) { AddClass(classes); }

    QString GetTag() const override { return QStringLiteral("col"); }
    void Accept(IDocVisitor *visitor) override { visitor->Visit(this); }
};

} // namespace Report
