#pragma once

#include "blockview.h"

namespace Report {

// A paragraph: a block whose continuation is again a paragraph.
class ParagraphView : public BlockView
{
public:
    using BlockView::BlockView;

    AbstractView *CreateContinuation(const QList<AbstractView *> &views) override
    {
        auto *continuation = new ParagraphView(m_node, m_styleSheet, m_parent);
        AdoptAll(continuation, views);
        return continuation;
    }
};

} // namespace Report
