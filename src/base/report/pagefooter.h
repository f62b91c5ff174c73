/*
 * Gives the footer block its tag and a continuation that is a footer again.
 */
#pragma once

#include "blockview.h"

namespace Report {

// The "pfoot" block of a page.
class PageFooter : public BlockView
{
public:
    using BlockView::BlockView;

    QString GetTag() const override { return QStringLiteral("pfoot"); }
    AbstractView *CreateContinuation(const QList<AbstractView *> &views) override
    {
        // Node, style sheet and parent are the same as this block's.
        auto *continuation = new PageFooter(m_node, m_styleSheet, m_parent);
        AdoptAll(continuation, views);
        return continuation;
    }
};

} // namespace Report
