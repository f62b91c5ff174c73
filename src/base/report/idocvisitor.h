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

    // A long table's body makes its rows when asked: a walk meets them one by one, each
    // made for it and gone after it. Such rows carry no outline levels, so a visitor that
    // needs only those (the outline), or only how many nodes there are, skips them and is
    // told the number of nodes the walk would have met instead.
    virtual bool WalksMadeRows() { return true; }
    virtual void SkipMadeRows(int nodeCount) { (void)nodeCount; }
};

} // namespace Report
