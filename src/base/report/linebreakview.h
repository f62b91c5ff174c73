#pragma once

#include "blockview.h"
#include "layoutcontext.h"

namespace Report {

// A line break: no size of its own; the built-in rule gives "br" a line break before, so
// the flow starts a new line at it.
class LineBreakView : public BlockView
{
public:
    using BlockView::BlockView;

    AbstractView *Layout(IBaseDevice *, LayoutContext *context, const QSizeF &, int &,
                         int) override
    {
        if (context)
            context->IncrLayoutStep(1);
        return nullptr;
    }
    AbstractView *CreateContinuation(const QList<AbstractView *> &views) override
    {
        for (AbstractView *view : views)
            RemoveChildView(view);
        qDeleteAll(views);
        return nullptr;
    }
};

} // namespace Report
