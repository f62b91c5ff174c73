#pragma once

#include "idocvisitor.h"

namespace Report {

// Counts the nodes a layout will meet (header and footer included), to size its progress.
class NodeCounter final : public IDocVisitor
{
public:
    bool VisitFrames() override { return true; }
    void Visit(BaseNode *) override { ++m_count; }
    bool VisitEnter(BaseNode *) override
    {
        ++m_count;
        return true;
    }
    void VisitLeave(BaseNode *) override {}
    void VisitText(BaseNode *) override { ++m_count; }
    bool WalksMadeRows() override { return false; }
    void SkipMadeRows(int nodeCount) override { m_count += nodeCount; }

    int GetCount() const { return m_count; }

private:
    int m_count = 0;
};

} // namespace Report
