#include "documentnode.h"

#include "idocvisitor.h"
#include "virtualnode.h"

namespace Report {

DocumentNode::DocumentNode()
    : m_creationTime(QDateTime::currentDateTime()),
      m_header(new VirtualNode(QStringLiteral("phead"))),
      m_footer(new VirtualNode(QStringLiteral("pfoot")))
{
}

DocumentNode::DocumentNode(const QString &title) : DocumentNode()
{
    m_title = title;
}

DocumentNode::~DocumentNode()
{
    DestroyOwned(m_header);
    DestroyOwned(m_footer);
    DestroyOwned(m_watermark);
}

void DocumentNode::Accept(IDocVisitor *visitor)
{
    if (visitor->VisitEnter(this)) {
        if (visitor->VisitFrames())
            m_header->Accept(visitor);
        AcceptChildren(visitor);
        if (visitor->VisitFrames())
            m_footer->Accept(visitor);
    }
    visitor->VisitLeave(this);
}

void DocumentNode::SetWatermark(BaseNode *node)
{
    // The document, its frames or an ancestor as its own watermark would be destroyed twice.
    if (node == m_watermark || (node && (IsSelfOrAncestor(node) || node == m_header ||
                                         node == m_footer)))
        return;
    // The watermark belongs to the document alone, never to a parent as well.
    if (node)
        node->SetParent(nullptr);
    DestroyOwned(m_watermark);
    m_watermark = node;
}

void DocumentNode::AddToHeader(BaseNode *node)
{
    m_header->AddChild(node);
}

void DocumentNode::AddToFooter(BaseNode *node)
{
    m_footer->AddChild(node);
}

} // namespace Report
