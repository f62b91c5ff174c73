/*
 * Gives the header block its tag and a continuation that is a header again.
 */
#pragma once

#include "blockview.h"

namespace Report {

// The "phead" block of a page.
class PageHeader : public BlockView
{
public:
    using BlockView::BlockView;

    QString GetTag() const override { return QStringLiteral("phead"); }
    AbstractView *CreateContinuation(const QList<AbstractView *> &views) override
    {
        // The new header shares this block's node, style sheet and parent.
        auto *continuation = new PageHeader(m_node, m_styleSheet, m_parent);
        AdoptAll(continuation, views);
        return continuation;
    }
};

} // namespace Report
