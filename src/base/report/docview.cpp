#include "docview.h"

#include "cssstringlistvalue.h"
#include "cssstyle.h"
#include "documentnode.h"
#include "layoutcontext.h"
#include "nodecounter.h"
#include "pageview.h"
#include "virtualnodeview.h"

namespace Report {

namespace {

// A page restarts the numbering when it, or the first view nested first inside it,
// carries "counter-reset" with the word "page".
bool RestartsNumbering(AbstractView *view)
{
    while (view) {
        CssStyle *style = view->GetStyle();
        if (!style)
            return false;
        const QString reset = style->GetProperty(CssStyle::PropCounterReset);
        if (!reset.isNull() && CssStringListValue(reset).Contains(QStringLiteral("page")))
            return true;
        const QList<AbstractView *> &children = view->GetChildren();
        view = children.isEmpty() ? nullptr : children.first();
    }
    return false;
}

} // namespace

DocView::DocView(DocumentNode *document, CssStyleSheet *styleSheet)
    : m_document(document), m_styleSheet(styleSheet),
      m_root(std::make_unique<VirtualNodeView>(QStringLiteral("body"), styleSheet, nullptr))
{
}

DocView::~DocView()
{
    ClearPages();
}

void DocView::ClearPages()
{
    while (!m_pages.empty())
        m_pages.pop_back();
}

PageView *DocView::GetPage(int n) const
{
    return IsValidPage(n) ? m_pages.at(size_t(n - 1)).get() : nullptr;
}

QSizeF DocView::GetPageSize(int n) const
{
    PageView *page = GetPage(n);
    return page ? page->GetSize() : QSizeF(0, 0);
}

void DocView::PaintPage(IBaseDevice *device, int n)
{
    if (PageView *page = GetPage(n))
        page->Paint(device);
}

void DocView::Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &paperSize,
                     int flags)
{
    m_laidOut = false;
    ClearPages();
    m_layoutSize = paperSize;
    if (!m_document)
        return;
    NodeCounter counter;
    m_document->Accept(&counter);
    if (context)
        context->SetLayoutMaxSteps(counter.GetCount());

    auto *page = new PageView(m_document, m_document->GetWatermark(), m_styleSheet, m_root.get());
    int out = 0;
    // The first page is measured once without page breaks and then laid out again below:
    // the messages of the measuring pass would report every cut twice.
    const int messagesBefore = context ? context->GetMessageCount() : 0;
    delete page->Layout(device, context, paperSize, out, flags | BlockView::NoPageBreaks);
    if (context)
        context->TruncateMessages(messagesBefore);
    page->AddClass(QStringLiteral("first-view"));

    int number = m_startNumber;
    bool cancelled = false;
    while (page) {
        m_pages.emplace_back(page);
        if (context && context->IsCancelled()) {
            cancelled = true;
            break;
        }
        page->SetField(QStringLiteral("page-nr"), m_prefix + QString::number(number));
        auto *next = static_cast<PageView *>(page->Layout(device, context, paperSize, out, flags));
        if (next) {
            next->AddClass(QStringLiteral("following-view"));
            if (RestartsNumbering(next))
                number = m_startNumber;
            else
                ++number;
        }
        page = next;
    }
    m_root->SetRootField(QStringLiteral("total-pages"), QString::number(number));
    if (context && context->IsCancelled())
        cancelled = true;
    m_laidOut = !cancelled;
}

} // namespace Report
