#pragma once

#include "basenode.h"
#include "tablebodynode.h"

namespace Report {

class TableColumnNode;
class TableRowNode;
class VirtualNode;

// Element "table" with its caption, thead, tbody and tfoot (always present) and a column
// list kept apart from the children. Rows added with AddChild go into the tbody, and the
// table's own children, as others see them, are the body rows.
class TableNode : public BaseNode
{
public:
    TableNode();
    explicit TableNode(const QString &classes);
    ~TableNode() override;

    QString GetTag() const override { return QStringLiteral("table"); }
    const QList<BaseNode *> &GetChildren() const override;
    void AddChild(BaseNode *node) override;
    void Accept(IDocVisitor *visitor) override;

    TableColumnNode *AddColumn(const QString &classes = QString());
    void AddColumnNode(TableColumnNode *column);
    void AddHeaderRow(BaseNode *row);
    // The caption holds one node; the node it replaces is destroyed.
    void SetCaption(BaseNode *node);

    VirtualNode *GetCaption() const { return m_caption; }
    VirtualNode *GetHeader() const { return m_thead; }
    // A long table's body may make its rows when asked for (TableBodyNode).
    TableBodyNode *GetBody() const { return m_tbody; }
    VirtualNode *GetFooter() const { return m_tfoot; }
    TableColumnNode *GetColumn(quint16 index) const;
    const QList<TableColumnNode *> &GetColumns() const { return m_columns; }
    // The larger of the column-node count and the widest row (spans of 0 count as 1).
    quint16 GetColumnCount() const;

protected:
    void ForgetChild(BaseNode *child) override;

private:
    VirtualNode *m_caption;
    VirtualNode *m_thead;
    TableBodyNode *m_tbody;
    VirtualNode *m_tfoot;
    QList<TableColumnNode *> m_columns;
};

} // namespace Report
