/*
 * Lays a document out page by page and keeps a view, size, number and message mark for each page
 * in parallel lists. StartLayout prepares the first page; each LayoutNextPage lays out the waiting
 * page, which hands back the one to follow, until FinishLayout closes the run. A run can also end
 * early through StopLayout or a cancelled context, and DropIncompletePage then removes a page that
 * was cut. Releasing a page destroys its view but keeps its entries, so the numbers of the other
 * pages do not shift.
 */
#include "docview.h"

#include "cssstringlistvalue.h"
#include "cssstyle.h"
#include "documentnode.h"
#include "layoutcontext.h"
#include "nodecounter.h"
#include "pageview.h"
#include "virtualnodeview.h"

#include <algorithm>

namespace Report {

namespace {

// A page restarts the numbering when it, or the first view nested first inside it,
// carries "counter-reset" with the word "page".
bool RestartsNumbering(AbstractView *view)
{
    while (view) {
        CssStyle *style = view->GetStyle();
        // A view without a style ends the search, even if a view deeper down carries the reset.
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
    // Runs before the members are destroyed: the pages were given a pointer to m_root.
    ClearPages();
}

void DocView::ClearPages()
{
    // The page still to be laid out is not in m_pages yet, so it is deleted separately.
    delete m_next;
    m_next = nullptr;
    while (!m_pages.empty())
        m_pages.pop_back();
    m_pageSizes.clear();
    m_numbers.clear();
    m_marks.clear();
    m_waiting.clear();
    m_forgotten = 0;
}

PageView *DocView::GetPage(int n) const
{
    // Pages count from 1. Null means either no such page or a released one; IsReleased tells them
    // apart.
    return IsValidPage(n) ? m_pages.at(size_t(n - 1)).get() : nullptr;
}

bool DocView::IsReleased(int n) const
{
    return IsValidPage(n) && !m_pages.at(size_t(n - 1));
}

QSizeF DocView::GetPageSize(int n) const
{
    if (!IsValidPage(n))
        return QSizeF(0, 0);
    PageView *page = GetPage(n);
    // A released page has no view to ask, so the size saved by ReleaseWaiting answers.
    return page ? page->GetSize() : m_pageSizes.at(size_t(n - 1));
}

void DocView::PaintPage(IBaseDevice *device, int n)
{
    if (PageView *page = GetPage(n))
        page->Paint(device);
}

void DocView::Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &paperSize,
                     int flags)
{
    StartLayout(device, context, paperSize, flags);
    while (LayoutNextPage()) {
    }
}

void DocView::StartLayout(IBaseDevice *device, LayoutContext *context, const QSizeF &paperSize,
                          int flags)
{
    m_laidOut = false;
    ClearPages();
    m_layoutSize = paperSize;
    m_device = device;
    m_context = context;
    m_flags = flags;
    m_outFlags = 0;
    m_number = m_startNumber;
    m_cancelled = false;
    // Without a document this stays true, so LayoutNextPage gives false at once and no page is
    // made.
    m_finished = true;
    if (!m_document)
        return;
    NodeCounter counter;
    m_document->Accept(&counter);
    if (context)
        context->SetLayoutMaxSteps(counter.GetCount());

    auto *page = new PageView(m_document, m_document->GetWatermark(), m_styleSheet, m_root.get());
    // The first page is measured once without page breaks and then laid out again below:
    // the messages of the measuring pass would report every cut twice.
    const int messagesBefore = context ? context->GetMessageCount() : 0;
    // A following page returned by the measuring pass is not wanted and is deleted; only this page
    // goes on to the real layout.
    delete page->Layout(device, context, paperSize, m_outFlags, flags | BlockView::NoPageBreaks);
    if (context)
        context->TruncateMessages(messagesBefore);
    page->AddClass(QStringLiteral("first-view"));
    m_next = page;
    m_finished = false;
}

bool DocView::LayoutNextPage()
{
    if (m_finished || !m_next)
        return false;
    PageView *page = m_next;
    m_next = nullptr;
    // The page is owned by the list before its layout starts. Size and number get their entries
    // here and the mark gets one on either path below, so the four lists keep equal lengths.
    m_pages.emplace_back(page);
    m_pageSizes.push_back(QSizeF(0, 0));
    m_numbers.push_back(m_number);
    LayoutContext *context = m_context;
    m_lastComplete = false;
    // A cancel noticed here leaves the page in the list without a layout, with size 0 by 0 and
    // marked incomplete. The result is still true because a page was added; the next call gives
    // false.
    if (context && context->IsCancelled()) {
        m_cancelled = true;
        m_marks.push_back(context->GetMessageMark());
        FinishLayout();
        return true;
    }
    page->SetField(QStringLiteral("page-nr"), m_prefix + QString::number(m_number));
    auto *next = static_cast<PageView *>(
        page->Layout(m_device, context, m_layoutSize, m_outFlags, m_flags));
    m_pageSizes.back() = page->GetSize();
    m_marks.push_back(context ? context->GetMessageMark() : 0);
    m_lastComplete = !(context && context->IsCancelled());
    if (next) {
        next->AddClass(QStringLiteral("following-view"));
        // With a start number of 1, a reset on the third page numbers four pages 1, 2, 1, 2.
        if (RestartsNumbering(next))
            m_number = m_startNumber;
        else
            ++m_number;
    }
    m_next = next;
    if (!next)
        FinishLayout();
    return true;
}

void DocView::FinishLayout()
{
    // This is the number of the last page, not the count of pages: 1, 2, 1, 2 gives 2.
    m_root->SetRootField(QStringLiteral("total-pages"), QString::number(m_number));
    if (m_context && m_context->IsCancelled())
        m_cancelled = true;
    m_laidOut = !m_cancelled;
    m_finished = true;
}

void DocView::DropIncompletePage()
{
    // Only a cancelled run whose last page was cut loses that page. Setting m_lastComplete below
    // makes a second call do nothing.
    if (!m_finished || !m_cancelled || m_lastComplete || m_pages.empty())
        return;
    const int n = GetPageCount();
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), n), m_waiting.end());
    // The page's messages stay without their views, which go now.
    if (m_context) {
        // Begins at the mark of the page before, or later if releases have already forgotten
        // further. The first page has none before it and begins at 0.
        const quint64 from = std::max(m_forgotten, n > 1 ? m_marks.at(size_t(n - 2)) : 0);
        m_context->ForgetViews(from, m_context->GetMessageMark());
    }
    m_pages.pop_back();
    m_pageSizes.pop_back();
    m_numbers.pop_back();
    m_marks.pop_back();
    m_lastComplete = true;
    if (!m_numbers.empty())
        m_root->SetRootField(QStringLiteral("total-pages"), QString::number(m_numbers.back()));
}

void DocView::StopLayout()
{
    // A run that has already ended keeps its result; stopping it late does not turn it into a
    // cancelled one.
    if (m_finished)
        return;
    delete m_next;
    m_next = nullptr;
    m_cancelled = true;
    m_laidOut = false;
    m_finished = true;
    if (!m_numbers.empty())
        m_root->SetRootField(QStringLiteral("total-pages"), QString::number(m_numbers.back()));
}

void DocView::ReleasePage(int n)
{
    if (!IsValidPage(n) || IsReleased(n))
        return;
    // A pinned page may be asked for repeatedly while it waits, yet is listed once.
    if (std::find(m_waiting.begin(), m_waiting.end(), n) == m_waiting.end())
        m_waiting.push_back(n);
    ReleaseWaiting();
}

void DocView::ReleaseWaiting()
{
    // Each release tries the whole waiting list again, so a page that was pinned earlier goes with
    // the first call after its pin is gone.
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        const int n = *it;
        PageView *page = GetPage(n);
        if (page && page->IsPinned()) {
            ++it;
            continue;
        }
        if (page) {
            // Must come before the reset below, since the view is the source of the size.
            m_pageSizes.at(size_t(n - 1)) = page->GetSize();
            // A later view may take the address of one of this page's: its messages are
            // about this page only from now on.
            const quint64 mark = m_marks.at(size_t(n - 1));
            if (m_context && mark > m_forgotten) {
                // Releasing pages 1 and 2 in order, with marks 4 and 9, forgets from 0 to 4 and
                // then from 4 to 9.
                m_context->ForgetViews(m_forgotten, mark);
                m_forgotten = mark;
            }
            m_pages.at(size_t(n - 1)).reset();
        }
        it = m_waiting.erase(it);
    }
}

} // namespace Report
