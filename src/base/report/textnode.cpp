/*
 * Offers a text to a visitor: VisitEnter decides about VisitText, VisitLeave follows either way.
 */
#include "textnode.h"

#include "idocvisitor.h"

namespace Report {

void TextNode::Accept(IDocVisitor *visitor)
{
    if (GetText().isEmpty())
        return;
    if (visitor->VisitEnter(this))
        visitor->VisitText(this);
    visitor->VisitLeave(this);
}

} // namespace Report
