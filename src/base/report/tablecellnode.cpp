/*
 * Fills a cell with a single TextNode child; SetText first removes whatever children the cell held
 * and returns the new node, which stays the cell's child.
 */
#include "tablecellnode.h"

#include "textnode.h"

namespace Report {

TableCellNode::TableCellNode(const QString &text, quint16 span) : m_span(span)
{
    AddChild(new TextNode(text));
}

TableCellNode::TableCellNode(const QString &text, const QString &classes, quint16 span)
    : m_span(span)
{
    AddClass(classes);
    AddChild(new TextNode(text));
}

TextNode *TableCellNode::SetText(const QString &text)
{
    auto *node = new TextNode(text);
    RemoveChildren();
    AddChild(node);
    return node;
}

} // namespace Report
