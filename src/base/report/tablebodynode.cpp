/*
 * Serves a table's body rows either from child nodes or from a row source; m_source is non-null
 * while the source is in use. Row counts, visitor walks and text then come from the source, with
 * no more than one made row held at a time. GetChildren, or AddChild with a node, has MakeAllRows
 * turn the source into kept children, after which the methods fall back to BaseNode.
 */
#include "tablebodynode.h"

#include "idocvisitor.h"
#include "tablerowsource.h"

#include <algorithm>
#include <atomic>

namespace Report {

namespace {

std::atomic<int> g_materialized{0};

} // namespace

TableBodyNode::TableBodyNode() = default;

TableBodyNode::~TableBodyNode() = default;

void TableBodyNode::SetRowSource(std::unique_ptr<TableRowSource> source)
{
    // Asks the base class, because this class's own GetChildren would make every row of a source
    // already set.
    if (!BaseNode::GetChildren().isEmpty())
        return;
    m_source = std::move(source);
}

int TableBodyNode::MaterializedCount()
{
    return g_materialized.load();
}

void TableBodyNode::MakeAllRows()
{
    if (!m_source)
        return;
    // Taken first: AddChild asks for the children of the ancestors only, never of this body.
    const std::unique_ptr<TableRowSource> source = std::move(m_source);
    const int count = source->GetRowCount();
    for (int i = 0; i < count; ++i) {
        if (std::unique_ptr<BaseNode> row = source->MakeRow(i))
            AddChild(row.release());
    }
    // Adds the source's row count, including any index for which MakeRow gave no row.
    g_materialized += count;
}

const QList<BaseNode *> &TableBodyNode::GetChildren() const
{
    // A reader of the whole list sees every row, as the builder would have added them.
    if (m_source)
        const_cast<TableBodyNode *>(this)->MakeAllRows();
    return BaseNode::GetChildren();
}

void TableBodyNode::AddChild(BaseNode *node)
{
    if (m_source && node)
        MakeAllRows();
    BaseNode::AddChild(node);
}

void TableBodyNode::RemoveChildren()
{
    // Dropping the source removes the rows not made yet without making them.
    m_source.reset();
    BaseNode::RemoveChildren();
}

int TableBodyNode::GetRowCount() const
{
    return m_source ? m_source->GetRowCount() : BaseNode::GetChildren().size();
}

BaseNode *TableBodyNode::GetRow(int index, std::unique_ptr<BaseNode> &made) const
{
    // Clears a row left from an earlier call, so that made is set on return only when the source
    // built the row.
    made.reset();
    if (index < 0 || index >= GetRowCount())
        return nullptr;
    if (!m_source)
        return BaseNode::GetChildren().at(index);
    made = m_source->MakeRow(index);
    return made.get();
}

bool TableBodyNode::MakesRowsOnAnyThread() const
{
    return m_source && m_source->MakesRowsOnAnyThread();
}

int TableBodyNode::GetWidestRow() const
{
    if (m_source)
        return m_source->GetWidestRow();
    int widest = 0;
    for (const BaseNode *row : BaseNode::GetChildren()) {
        int sum = 0;
        for (const BaseNode *cell : row->GetChildren())
            sum += std::max(cell->GetColSpan(), 1);
        // A row with cells of spans 2, 0 and 1 sums to 2 + 1 + 1 = 4.
        widest = std::max(widest, sum);
    }
    return widest;
}

void TableBodyNode::Accept(IDocVisitor *visitor)
{
    if (!m_source) {
        BaseNode::Accept(visitor);
        return;
    }
    if (visitor->VisitEnter(this)) {
        if (visitor->WalksMadeRows()) {
            const int count = m_source->GetRowCount();
            // The source is tested at each turn: a visitor that asks this body for its children
            // makes MakeAllRows take it away, and the walk ends there.
            for (int i = 0; i < count && m_source; ++i) {
                if (std::unique_ptr<BaseNode> row = m_source->MakeRow(i))
                    row->Accept(visitor);
            }
        } else {
            visitor->SkipMadeRows(m_source->CountNodes());
        }
    }
    visitor->VisitLeave(this);
}

QString TableBodyNode::GetText() const
{
    if (!m_source)
        return BaseNode::GetText();
    QString text;
    const int count = m_source->GetRowCount();
    for (int i = 0; i < count; ++i) {
        if (std::unique_ptr<BaseNode> row = m_source->MakeRow(i))
            text += row->GetText();
    }
    return text;
}

} // namespace Report
