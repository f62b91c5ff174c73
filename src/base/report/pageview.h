#pragma once

#include "blockview.h"

namespace Report {

// One page ("@page"): the document's header, footer and watermark laid out afresh on
// every page, and a body holding the content that did not fit on the pages before.
// Its class list is the "page-classes" of that content plus the document's classes.
class PageView : public BlockView
{
public:
    PageView(BaseNode *document, BaseNode *watermark, CssStyleSheet *styleSheet,
             AbstractView *parent);
    ~PageView() override;

    QString GetTag() const override { return QStringLiteral("@page"); }
    const QStringList &GetClassList() const override { return m_pageClasses; }
    void Paint(IBaseDevice *device) override;
    // Answers the next page, or none when everything fitted (or the run was cancelled).
    AbstractView *Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &paperSize,
                         int &outFlags, int flags) override;
    const QList<AbstractView *> &GetChildren() const override;
    AbstractView *CreateContinuation(const QList<AbstractView *> &views) override;

    virtual void SetPageText(const QString &text) { m_pageText = text; }
    virtual void UpdatePageClasses();

    // Held while a later page still takes the style of views on this one (a table that
    // started here and goes on): such a page is kept when the pages written are released.
    void Pin() { ++m_pins; }
    void Unpin() { --m_pins; }
    bool IsPinned() const { return m_pins > 0; }

    AbstractView *GetBody() const { return m_body; }
    AbstractView *GetHeaderView() const { return m_header; }
    AbstractView *GetFooterView() const { return m_footer; }

private:
    void PaintWatermark(IBaseDevice *device);
    AbstractView *Renew(AbstractView *&slot, BaseNode *node);

    QSizeF m_pageSize;
    AbstractView *m_header = nullptr;
    AbstractView *m_footer = nullptr;
    BaseNode *m_watermarkNode;
    AbstractView *m_watermark = nullptr;
    AbstractView *m_body = nullptr;
    QStringList m_pageClasses;
    QString m_pageText;
    int m_pins = 0;
};

} // namespace Report
