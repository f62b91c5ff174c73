/*
 * Lays out and paints one page and hands what did not fit to a new page. Layout refreshes the
 * page's classes and style, rebuilds header, footer and watermark, then gives the body the height
 * that is left. A remainder becomes the body of the page CreateContinuation makes, so layout is
 * over once no page comes back. Paint relies on the sizes Layout left in these views.
 */
#include "pageview.h"

#include "documentnode.h"
#include "ibasedevice.h"
#include "layoutcontext.h"
#include "pagebody.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "virtualnode.h"

#include <cmath>

namespace Report {

PageView::PageView(BaseNode *document, BaseNode *watermark, CssStyleSheet *styleSheet,
                   AbstractView *parent)
    : BlockView(document, styleSheet, parent), m_watermarkNode(watermark)
{
}

// The page owns its four views but not the nodes: the watermark node is passed on to the next
// page.
PageView::~PageView()
{
    delete m_header;
    delete m_footer;
    delete m_watermark;
    delete m_body;
}

// Answers the body's children only, header, footer and watermark stay out; without a body it is a
// shared empty list.
const QList<AbstractView *> &PageView::GetChildren() const
{
    static const QList<AbstractView *> none;
    return m_body ? m_body->GetChildren() : none;
}

void PageView::UpdatePageClasses()
{
    m_pageClasses.clear();
    // The first page keeps the body of the measuring pass, which holds the whole
    // document: its "page-classes" would turn the first page too, so only the pages
    // after it take them from the content they still hold.
    // The walk goes through all the content still to come, on every page: spared when no
    // rule can give any view page classes.
    if (m_body && !GetPseudoClasses().contains(QStringLiteral("first-view")) &&
        (!m_styleSheet || m_styleSheet->DeclaresProperty(CssStyle::PropPageClasses)))
        m_body->CollectStringList(CssStyle::PropPageClasses, m_pageClasses);
    if (m_node)
        m_pageClasses += m_node->GetClassList();
    RefreshStyle();
}

// Replaces the view in the slot, freeing the one an earlier layout left; a null node empties the
// slot.
AbstractView *PageView::Renew(AbstractView *&slot, BaseNode *node)
{
    delete slot;
    slot = node ? CreateChildView(node, this) : nullptr;
    return slot;
}

AbstractView *PageView::Layout(IBaseDevice *device, LayoutContext *context,
                               const QSizeF &paperSize, int &outFlags, int flags)
{
    if (!GetStyle())
        return nullptr;
    m_pageSize = paperSize;
    m_size = paperSize;
    UpdatePageClasses();
    QSizeF available = GetContentSize();
    // Only a document node answers "body".
    if (!m_node || m_node->GetTag() != QLatin1String("body"))
        return nullptr;
    auto *document = static_cast<DocumentNode *>(m_node);
    // Header and footer are laid out anew on every page and never cut.
    for (auto frame : {qMakePair(&m_header, static_cast<BaseNode *>(document->GetHeader())),
                       qMakePair(&m_footer, static_cast<BaseNode *>(document->GetFooter()))}) {
        AbstractView *view = Renew(*frame.first, frame.second);
        if (view && view->IsDisplayed()) {
            // What does not fit is freed. Of a height of 700, a header of 50 and a footer of 30
            // leave 620.
            delete view->Layout(device, context, available, outFlags, flags);
            available.setHeight(available.height() - view->GetSize().height());
        }
    }
    if (m_watermarkNode) {
        AbstractView *view = Renew(m_watermark, m_watermarkNode);
        // Flags of its own keep the watermark from changing what the caller is told; it takes no
        // height from the body either.
        int watermarkOut = 0;
        if (view)
            delete view->Layout(device, context, available, watermarkOut, 0);
    }
    // A continuation already holds the remainder of the page before; only a page without a body
    // starts from the whole node.
    if (!m_body)
        m_body = new PageBody(m_node, m_styleSheet, this);
    if (!m_body->IsDisplayed())
        return nullptr;
    AbstractView *remainder = m_body->Layout(device, context, available, outFlags, flags);
    if (!remainder)
        return nullptr;
    if (context && context->IsCancelled()) {
        delete remainder;
        return nullptr;
    }
    return CreateContinuation({remainder});
}

// Takes over the views: the first becomes the next page's body, the others are deleted.
AbstractView *PageView::CreateContinuation(const QList<AbstractView *> &views)
{
    auto *next = new PageView(m_node, m_watermarkNode, m_styleSheet, m_parent);
    next->AddClass(QStringLiteral("following-view"));
    if (!views.isEmpty()) {
        next->m_body = views.first();
        next->m_body->SetParent(next);
        for (int i = 1; i < views.size(); ++i)
            delete views.at(i);
    }
    return next;
}

void PageView::PaintWatermark(IBaseDevice *device)
{
    if (!m_watermark)
        return;
    const double W = m_pageSize.width(), H = m_pageSize.height();
    const double D = std::sqrt(W * W + H * H);
    if (D <= 0)
        return;
    const double c = W / D, s = H / D;
    const QSizeF mark = m_watermark->GetSize();
    // Bounding box of the mark turned onto the page's diagonal. A 300 x 400 page gives c = 0.6 and
    // s = 0.8, so a 100 x 50 mark needs 100 x 110 and, without header or footer, k = min(3, 3.64)
    // = 3.
    const double bw = s * mark.height() + c * mark.width();
    const double bh = c * mark.height() + s * mark.width();
    const QSizeF own = GetSize();
    double cw = own.width(), ch = own.height();
    if (m_header)
        ch -= m_header->GetSize().height();
    if (m_footer)
        ch -= m_footer->GetSize().height();
    if (bw <= 0 || bh <= 0)
        return;
    const double k = std::min(cw / bw, ch / bh);
    device->Save();
    // The last transform acts on the mark first: scaled, centred on the origin, turned to rise to
    // the right, then moved to the page's middle.
    device->Transform(1, 0, 0, 1, float(W / 2), float(H / 2));
    device->Transform(float(c), float(-s), float(s), float(c), 0, 0);
    device->Transform(1, 0, 0, 1, float(-mark.width() * k / 2), float(-mark.height() * k / 2));
    device->Transform(float(k), 0, 0, float(k), 0, 0);
    m_watermark->Paint(device);
    device->Restore();
}

void PageView::Paint(IBaseDevice *device)
{
    if (!device)
        return;
    PaintAnchors(device);
    PaintWatermark(device);
    device->Save();
    device->Transform(m_scale, 0, 0, m_scale, float(m_position.x()), float(m_position.y()));
    PaintBox(device);
    const QRectF content = GetContentRect();
    device->Transform(1, 0, 0, 1, float(content.x()), float(content.y()));
    double headerHeight = 0;
    if (m_header && m_header->IsDisplayed()) {
        m_header->Paint(device);
        headerHeight = m_header->GetSize().height();
        device->Transform(1, 0, 0, 1, 0, float(headerHeight));
    }
    if (m_body)
        m_body->Paint(device);
    if (m_footer && m_footer->IsDisplayed()) {
        // The origin already stands below the header, so its height is taken off to end the footer
        // at the content's bottom edge.
        const double down = content.height() - headerHeight - m_footer->GetSize().height();
        device->Transform(1, 0, 0, 1, 0, float(down));
        m_footer->Paint(device);
    }
    device->Restore();
}

} // namespace Report
