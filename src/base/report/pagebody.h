/*
 * Gives the body block its tag and a continuation of its own type.
 */
#pragma once

#include "blockview.h"

namespace Report {

// The "pbody" block of a page.
class PageBody : public BlockView
{
public:
    using BlockView::BlockView;

    QString GetTag() const override { return QStringLiteral("pbody"); }
    AbstractView *CreateContinuation(const QList<AbstractView *> &views) override
    {
        // Built on the same node, style sheet and parent as this block.
        auto *continuation = new PageBody(m_node, m_styleSheet, m_parent);
        AdoptAll(continuation, views);
        return continuation;
    }
};

} // namespace Report
