#pragma once

#include "blockview.h"
#include "virtualnode.h"

namespace Report {

// A block over a node of its own with a given element name (the document root "body"
// and the page frames).
class VirtualNodeView : public BlockView
{
public:
    VirtualNodeView(const QString &tag, CssStyleSheet *styleSheet, AbstractView *parent)
        : BlockView(nullptr, styleSheet, parent), m_ownNode(tag)
    {
        m_node = &m_ownNode;
    }

private:
    VirtualNode m_ownNode;
};

} // namespace Report
