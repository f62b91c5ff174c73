#pragma once

#include "basenode.h"
#include "idocvisitor.h"

namespace Report {

// Element "br"; a leaf for visitors.
class LineBreakNode : public BaseNode
{
public:
    LineBreakNode() = default;
    explicit LineBreakNode(const QString &classes) { AddClass(classes); }

    QString GetTag() const override { return QStringLiteral("br"); }
    void Accept(IDocVisitor *visitor) override { visitor->Visit(this); }
};

} // namespace Report
