#pragma once

#include "basenode.h"

#include <memory>

namespace Report {

class TableRowSource;

// Element "tbody" of a table: the body rows. A body given a row source holds no rows: the
// layout asks for the row count and for row i (GetRowCount, GetRow), each made when asked
// and owned by the asker, so a long table keeps only the rows of the page being laid out.
// A visitor walk makes the rows one by one (and skips them for visitors that do not need
// them). Any other reader of the children gets them all: the first GetChildren makes every
// row and keeps them, as if the builder had added them. GUI thread only.
class TableBodyNode final : public BaseNode
{
public:
    TableBodyNode();
    ~TableBodyNode() override;

    QString GetTag() const override { return QStringLiteral("tbody"); }
    const QList<BaseNode *> &GetChildren() const override;
    // A row added after the source's rows: those are made and kept first.
    void AddChild(BaseNode *node) override;
    void RemoveChildren() override;
    void Accept(IDocVisitor *visitor) override;
    QString GetText() const override;

    // Only for a body without rows; the rows made are those of the source.
    void SetRowSource(std::unique_ptr<TableRowSource> source);
    // True while the rows are made when asked for (none made and kept yet).
    [[nodiscard]] bool MakesRows() const { return m_source != nullptr; }
    // GetRow may then be called on several threads at once.
    [[nodiscard]] bool MakesRowsOnAnyThread() const;
    [[nodiscard]] int GetRowCount() const;
    // Row i: a child of this body, or a row made for the caller, who then holds it in made.
    // None outside the rows.
    BaseNode *GetRow(int index, std::unique_ptr<BaseNode> &made) const;
    // The largest sum of column spans of a row (a span of 0 counts as 1).
    [[nodiscard]] int GetWidestRow() const;
    // Rows made and kept because a reader asked for every child; a long table's layout and
    // outputs keep this at 0.
    static int MaterializedCount();

private:
    void MakeAllRows();

    std::unique_ptr<TableRowSource> m_source;
};

} // namespace Report
