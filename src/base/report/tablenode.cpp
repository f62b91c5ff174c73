/*
 * Presents a table as its body rows while holding four section nodes, which the constructor
 * attaches through BaseNode::AddChild because the override here sends nodes to the tbody. Columns
 * have the table as parent but are held in m_columns, so the destructor destroys them itself. A
 * walk visits caption, columns, thead and tfoot before the tbody, leaving out empty sections.
 * ForgetChild nulls the pointer of a section that goes, hence the null tests before the sections
 * are used.
 */
#include "tablenode.h"

#include "idocvisitor.h"
#include "tablebodynode.h"
#include "tablecolumnnode.h"
#include "virtualnode.h"

#include <algorithm>

namespace Report {

TableNode::TableNode()
    : m_caption(new VirtualNode(QStringLiteral("caption"))),
      m_thead(new VirtualNode(QStringLiteral("thead"))),
      m_tbody(new TableBodyNode),
      m_tfoot(new VirtualNode(QStringLiteral("tfoot")))
{
    BaseNode::AddChild(m_caption);
    BaseNode::AddChild(m_thead);
    BaseNode::AddChild(m_tfoot);
    BaseNode::AddChild(m_tbody);
}

TableNode::TableNode(const QString &classes) : TableNode()
{
    AddClass(classes);
}

TableNode::~TableNode()
{
    // Each column leaves the list before it is destroyed, so the loop ends whatever ForgetChild
    // finds.
    while (!m_columns.isEmpty())
        DestroyOwned(m_columns.takeLast());
    // The sections go with the children; forget them first so that no stale pointer is
    // followed while the base class destroys them.
    m_caption = m_thead = m_tfoot = nullptr;
    m_tbody = nullptr;
}

const QList<BaseNode *> &TableNode::GetChildren() const
{
    // Static because the list is returned by reference and must outlive the call.
    static const QList<BaseNode *> none;
    return m_tbody ? m_tbody->GetChildren() : none;
}

void TableNode::AddChild(BaseNode *node)
{
    if (m_tbody)
        m_tbody->AddChild(node);
}

void TableNode::Accept(IDocVisitor *visitor)
{
    if (visitor->VisitEnter(this)) {
        if (m_caption && !m_caption->GetChildren().isEmpty())
            m_caption->Accept(visitor);
        // Walks a copy of the list, so that a visitor adding or removing columns does not upset
        // the loop.
        const QList<TableColumnNode *> columns = m_columns;
        for (TableColumnNode *column : columns)
            column->Accept(visitor);
        for (VirtualNode *section : {m_thead, m_tfoot}) {
            if (section && !section->GetChildren().isEmpty())
                section->Accept(visitor);
        }
        // The body's rows may be made when asked for: counted, not listed.
        if (m_tbody && m_tbody->GetRowCount() > 0)
            m_tbody->Accept(visitor);
    }
    visitor->VisitLeave(this);
}

TableColumnNode *TableNode::AddColumn(const QString &classes)
{
    auto *column = new TableColumnNode(classes);
    AddColumnNode(column);
    return column;
}

void TableNode::AddColumnNode(TableColumnNode *column)
{
    if (!column || m_columns.contains(column))
        return;
    column->SetParent(this);
    m_columns.append(column);
}

void TableNode::AddHeaderRow(BaseNode *row)
{
    if (m_thead)
        m_thead->AddChild(row);
}

void TableNode::SetCaption(BaseNode *node)
{
    if (!m_caption)
        return;
    const QList<BaseNode *> &held = m_caption->GetChildren();
    BaseNode *old = held.isEmpty() ? nullptr : held.first();
    // Setting the node already held must return here, or it would be destroyed below and then
    // added again.
    if (old && old == node)
        return;
    if (old) {
        m_caption->RemoveChild(old);
        DestroyOwned(old);
    }
    m_caption->AddChild(node);
}

TableColumnNode *TableNode::GetColumn(quint16 index) const
{
    return index < m_columns.size() ? m_columns.at(index) : nullptr;
}

quint16 TableNode::GetColumnCount() const
{
    // The body answers this itself, so a row source need not make its rows just to be counted.
    int widest = m_tbody ? m_tbody->GetWidestRow() : 0;
    for (const VirtualNode *section : {m_thead, m_tfoot}) {
        if (!section)
            continue;
        for (const BaseNode *row : section->GetChildren()) {
            int sum = 0;
            for (const BaseNode *cell : row->GetChildren())
                sum += std::max(cell->GetColSpan(), 1);
            widest = std::max(widest, sum);
        }
    }
    // With 3 column nodes and a widest row of spans 2, 0 and 2, the row sums to 5 and the answer
    // is 5. The cap at 0xffff keeps a larger sum from wrapping in the cast.
    return quint16(std::min(std::max(int(m_columns.size()), widest), 0xffff));
}

void TableNode::ForgetChild(BaseNode *child)
{
    // A child that goes tells its parent from its base destructor, when it is a column no
    // more: the columns are compared as nodes, never the child cast back to a column.
    for (int i = 0; i < m_columns.size(); ++i) {
        const BaseNode *column = m_columns.at(i);
        if (column == child) {
            m_columns.removeAt(i);
            break;
        }
    }
    for (VirtualNode **section : {&m_caption, &m_thead, &m_tfoot}) {
        if (*section == child)
            *section = nullptr;
    }
    if (m_tbody == child)
        m_tbody = nullptr;
    BaseNode::ForgetChild(child);
}

} // namespace Report
