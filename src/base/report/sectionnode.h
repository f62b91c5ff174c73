/*
 * Makes div nodes, optionally given their classes at construction.
 */
#pragma once

#include "basenode.h"

namespace Report {

// Element "div".
class SectionNode : public BaseNode
{
public:
    SectionNode() = default;
    // Explicit, so a string never silently becomes a node.
    explicit SectionNode(const QString &classes) { AddClass(classes); }

    QString GetTag() const override { return QStringLiteral("div"); }
};

} // namespace Report
