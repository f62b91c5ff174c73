#pragma once

#include "boxview.h"

namespace Report {

// A view whose children flow into lines: block children start a line, inline ones follow
// each other, and what does not fit in the height is handed to a continuation of the
// block (the remainder). Layout flags and out flags are those of BlockView::Layout.
class BlockView : public BoxView
{
public:
    enum LayoutFlag
    {
        PreferredWidthPass = 0x1,
        UnboundedHeight = 0x2,
        MinimumWidthPass = 0x4,
        ShrinkToFitWidth = 0x8,
        HiddenOverflow = 0x10,
        ShrunkPass = 0x80,
        NoPageBreaks = 0x100
    };
    enum OutFlag
    {
        OwnAlignment = 0x1
    };

    using BoxView::BoxView;
    ~BlockView() override;

    void Invalidate() override;
    void RegisterContent(bool recursive) override;
    void Paint(IBaseDevice *device) override;
    AbstractView *Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &available,
                         int &outFlags, int flags) override;
    CssBreak GetColumnBreakAfter() override;
    CssBreak GetPageBreakAfter() override;
    CssBreak GetColumnBreakBefore() override;
    CssBreak GetPageBreakBefore() override;
    void CollectStringList(int propertyId, QStringList &list) override;
    QRectF GetPositionedRect(AbstractView *view) override;
    double GetFirstBaseline(IBaseDevice *device) override;
    double GetLastBaseline(IBaseDevice *device) override;
    void AddChildView(AbstractView *view) override;
    const QList<AbstractView *> &GetChildren() const override { return m_children; }
    bool RemoveChildView(AbstractView *view) override { return m_children.removeOne(view); }
    // Room for count child views before they are added (a table row's cells): the list grows
    // once instead of step by step.
    void ReserveChildViews(int count) { m_children.reserve(count); }

    virtual const QList<AbstractView *> &GetChildList() const { return m_children; }
    // Width and height spanned by the children that are not absolutely positioned.
    virtual QSizeF GetContentExtent();
    // A view of the same kind for the same node, marked "following-view", holding the views.
    virtual AbstractView *CreateContinuation(const QList<AbstractView *> &views);

protected:
    void AdoptAll(AbstractView *continuation, const QList<AbstractView *> &views);

    QList<AbstractView *> m_children;

private:
    QList<AbstractView *> Flow(IBaseDevice *device, LayoutContext *context, double width,
                               double height, int flags, int &outFlags);
    void Shrink(IBaseDevice *device, LayoutContext *context, const QSizeF &available,
                int &outFlags, int flags, AbstractView *&remainder);
};

} // namespace Report
