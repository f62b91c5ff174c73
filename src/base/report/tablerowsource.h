#pragma once

#include <memory>

namespace Report {

class BaseNode;

// What a table body needs to make its rows when they are asked for instead of holding them
// all: a long table's layout takes a page of rows at a time, so the rows of the pages
// already written and of those still to come take no memory. A source reads a copy of its
// data made when the report was built, never data that may change after (an edited table).
// Rows it makes carry no outline levels. Owned by the body it is given to; GUI thread, unless
// it says it makes rows on any thread.
class TableRowSource
{
public:
    virtual ~TableRowSource() = default;
    [[nodiscard]] virtual int GetRowCount() const = 0;
    // A new row node without parent, owned by the caller; the same row every time asked.
    [[nodiscard]] virtual std::unique_ptr<BaseNode> MakeRow(int index) const = 0;
    // The largest sum of column spans of a row (a span of 0 counts as 1).
    [[nodiscard]] virtual int GetWidestRow() const = 0;
    // The nodes a visitor walk over all rows meets (as a node counter counts them); it sizes
    // a layout's progress only.
    [[nodiscard]] virtual int CountNodes() const = 0;
    // True when MakeRow may be called on several threads at once (the layout's thread then
    // waits): a long table's rows are then made on all of them to be measured.
    [[nodiscard]] virtual bool MakesRowsOnAnyThread() const { return false; }
};

} // namespace Report
