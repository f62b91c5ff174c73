#pragma once

#include "basenode.h"

namespace Report {

// A node with a given element name: page header ("phead") and footer ("pfoot") of a
// document, the caption and the three row sections of a table.
class VirtualNode final : public BaseNode
{
public:
    explicit VirtualNode(const QString &tag) : m_tag(tag) {}

    QString GetTag() const override { return m_tag; }

private:
    QString m_tag;
};

} // namespace Report
