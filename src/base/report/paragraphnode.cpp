/*
 * Builds a paragraph's content: the text becomes a child text node, the classes go onto the
 * paragraph itself.
 */
#include "paragraphnode.h"

#include "textnode.h"

namespace Report {

ParagraphNode::ParagraphNode(const QString &text)
{
    AddChild(new TextNode(text));
}

ParagraphNode::ParagraphNode(const QString &text, const QString &classes)
{
    AddClass(classes);
    if (!text.isEmpty())
        AddChild(new TextNode(text));
}

} // namespace Report
