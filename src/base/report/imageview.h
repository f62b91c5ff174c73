#pragma once

#include "boxview.h"

namespace Report {

// An image: its pixel size taken as points plus the box, or the width and height the
// style gives, shrunk in proportion when the natural size does not fit. An image never
// continues on another page.
class ImageView : public BoxView
{
public:
    using BoxView::BoxView;

    void Paint(IBaseDevice *device) override;
    AbstractView *Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &available,
                         int &outFlags, int flags) override;
    double GetFirstBaseline(IBaseDevice *device) override;
    double GetLastBaseline(IBaseDevice *device) override;
    void AddChildView(AbstractView *) override {}
    const QList<AbstractView *> &GetChildren() const override { return m_noChildren; }
    bool RemoveChildView(AbstractView *) override { return false; }

    // An image has no continuation: the views given are deleted.
    virtual AbstractView *CreateContinuation(const QList<AbstractView *> &views);

private:
    QList<AbstractView *> m_noChildren;
};

} // namespace Report
