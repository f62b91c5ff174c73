#pragma once

namespace Report {

class BaseNode;

// A walk over a document tree (HTML and clipboard writers, the outline, node counts).
// VisitLeave follows every VisitEnter, also one that answered false.
class IDocVisitor
{
public:
    virtual ~IDocVisitor() = default;
    virtual bool VisitFrames() = 0;             // walk page header and footer too
    virtual void Visit(BaseNode *node) = 0;     // line breaks and table columns
    virtual bool VisitEnter(BaseNode *node) = 0;  // false skips the node's content
    virtual void VisitLeave(BaseNode *node) = 0;
    virtual void VisitText(BaseNode *node) = 0;
};

} // namespace Report
