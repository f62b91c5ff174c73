/*
 * Lays a document out on a Qt device that measures with a given paint device, then paints the
 * pages as often as asked. A layout runs either in one call, Layout, or in slices: StartLayout
 * prepares it and LayoutPages is called until it answers false. Both fill the same view, which
 * painting reads, so nothing can be painted before a layout. With recording on, a sliced run turns
 * each whole page into bytes and releases its views, and PaintPage replays those bytes.
 */
#include "reportqtout.h"

#include "docview.h"
#include "layoutcontext.h"
#include "pagerecorder.h"
#include "qtdevice.h"
#include "virtualnodeview.h"

#include <QElapsedTimer>

#include <algorithm>
#include <QPrinter>

namespace Report {

ReportQtOut::ReportQtOut(const QString &title, double pageWidth, double pageHeight, QObject *parent)
    : IReportOut(parent), m_device(std::make_unique<QtDevice>()), m_title(title),
      m_pageWidth(pageWidth), m_pageHeight(pageHeight)
{
    // What is previewed and printed breaks its lines as its PDF does.
    m_device->SetPdfMetrics(true);
}

ReportQtOut::~ReportQtOut()
{
    // The views and the recordings hold fonts and images of the device.
    m_view.reset();
    // Left to the order of the members, the context would go before the view, which was given a
    // pointer to it in StartLayout.
    m_context.reset();
    m_records.clear();
    m_recorder.reset();
    m_device.reset();
}

// Pointers got earlier from GetDevice and GetView are dead after this, and the page count is 0
// until the next layout. A run in progress ends here without LayoutFinished.
QtDevice *ReportQtOut::ResetDevice()
{
    m_view.reset();
    m_context.reset();
    m_running = false;
    m_records.clear();
    m_recordedBytes = 0;
    m_recorder.reset();
    m_device = std::make_unique<QtDevice>();
    m_device->SetPdfMetrics(true);
    return m_device.get();
}

// Read when the next layout starts. PaintDocument also takes the paper's orientation from these
// two, so a change calls for a new layout before printing.
void ReportQtOut::SetPageSize(double width, double height)
{
    m_pageWidth = width;
    m_pageHeight = height;
}

int ReportQtOut::GetPageCount() const
{
    return m_view ? m_view->GetPageCount() : 0;
}

void ReportQtOut::CancelTask()
{
    m_cancelRequested = true;
    emit TaskCanceled();
}

bool ReportQtOut::Layout(DocumentNode *document, CssStyleSheet *styleSheet,
                         QPaintDevice *paintDevice)
{
    // A run page by page that is still going is replaced.
    m_context.reset();
    m_running = false;
    // Lives for this call only; both connections below end with it.
    LayoutContext context;
    connect(&context, &LayoutContext::LayoutProgressChanged, this,
            &IReportOut::LayoutProgressChanged);
    connect(this, &ReportQtOut::TaskCanceled, &context, &LayoutContext::CancelLayouting);
    // A cancel that came before this layout began stops it as well.
    if (m_cancelRequested)
        context.CancelLayouting();
    m_cancelRequested = false;
    // The views of every page stay: no recordings of them.
    m_records.clear();
    m_recordedBytes = 0;
    m_device->SetPaintDevice(paintDevice);
    if (!m_view)
        m_view = std::make_unique<DocView>(document, styleSheet);
    m_view->SetStartNumber(m_startNumber);
    m_view->SetNumberPrefix(m_prefix);
    m_view->Layout(m_device.get(), &context, QSizeF(m_pageWidth, m_pageHeight), 0);
    // Messages add up from one layout to the next; neither kind of layout empties the list first.
    m_messages += context.GetMessages();
    m_cancelled = context.IsCancelled();
    return !m_cancelled;
}

void ReportQtOut::StartLayout(DocumentNode *document, CssStyleSheet *styleSheet,
                              QPaintDevice *paintDevice)
{
    m_context = std::make_unique<LayoutContext>();
    connect(m_context.get(), &LayoutContext::LayoutProgressChanged, this,
            &IReportOut::LayoutProgressChanged);
    connect(this, &ReportQtOut::TaskCanceled, m_context.get(), &LayoutContext::CancelLayouting);
    if (m_cancelRequested)
        m_context->CancelLayouting();
    m_cancelRequested = false;
    m_cancelled = false;
    m_records.clear();
    m_recordedBytes = 0;
    // A new recorder: the fonts of an earlier run may have gone with a new device.
    m_recorder.reset();
    // The setting is read here only, so changing it during a run has no effect on that run.
    if (m_recordPages)
        m_recorder = std::make_unique<PageRecorder>(m_device.get());
    // Later LayoutPages calls still measure on this paint device, so it has to outlive the run.
    m_device->SetPaintDevice(paintDevice);
    if (!m_view)
        m_view = std::make_unique<DocView>(document, styleSheet);
    m_view->SetStartNumber(m_startNumber);
    m_view->SetNumberPrefix(m_prefix);
    m_running = true;
    m_view->StartLayout(m_device.get(), m_context.get(), QSizeF(m_pageWidth, m_pageHeight), 0);
}

int ReportQtOut::GetLayoutSteps() const
{
    return m_running && m_context ? m_context->GetMaxSteps() : 0;
}

bool ReportQtOut::LayoutPages(int milliseconds)
{
    if (!m_running || !m_view || !m_context)
        return false;
    QElapsedTimer clock;
    clock.start();
    bool more = true;
    // The clock is read after each page: with 50 ms given and pages of 20 ms it shows 20, 40, then
    // 60, so three pages are laid out.
    do {
        more = m_view->LayoutNextPage();
        // A page laid out while a cancel came in may be cut short: it is not told.
        if (!more || m_context->IsCancelled())
            break;
        // Recorded before PageReady goes out, so a slot that paints the page at once already gets
        // the replay.
        if (m_recorder)
            RecordPage(m_view->GetPageCount());
        emit PageReady(m_view->GetPageCount());
    } while (!m_view->IsFinished() && clock.elapsed() < milliseconds);
    if (!m_view->IsFinished() && !m_context->IsCancelled())
        return true;
    // A run that ended without everything laid out counts as cancelled too.
    m_cancelled = m_context->IsCancelled() || !m_view->IsLaidOut();
    if (m_cancelled) {
        m_view->StopLayout();
        m_view->DropIncompletePage();
        // Counted after the incomplete page went, so the recordings end with the last page kept.
        DropRecordsAfter(m_view->GetPageCount());
    }
    m_messages += m_context->GetMessages();
    m_running = false;
    // The context goes with the run; a later layout makes its own.
    m_context.reset();
    // Sent once the run is cleared: a slot finds IsLayoutRunning false and the messages and
    // WasCancelled final.
    emit LayoutFinished();
    return false;
}

void ReportQtOut::RecordPage(int n)
{
    if (n < 1)
        return;
    m_recorder->BeginPage();
    m_view->PaintPage(m_recorder.get(), n);
    // Pages skipped on the way get empty entries, which PaintPage takes as not recorded.
    if (m_records.size() < size_t(n))
        m_records.resize(size_t(n));
    QByteArray &record = m_records[size_t(n - 1)];
    // The old size comes off first: replacing 30000 bytes by 32000 raises the total by 2000.
    m_recordedBytes -= record.size();
    record = m_recorder->EndPage();
    m_recordedBytes += record.size();
    m_view->ReleasePage(n);
}

void ReportQtOut::DropRecordsAfter(int pageCount)
{
    // With 7 recordings and a count of 5 the last two go. A negative count is taken as 0, as the
    // cast would make it huge and drop nothing.
    while (m_records.size() > size_t(std::max(pageCount, 0))) {
        m_recordedBytes -= m_records.back().size();
        m_records.pop_back();
    }
}

int ReportQtOut::GetRecordedPageCount() const
{
    int count = 0;
    for (const QByteArray &record : m_records)
        count += record.isEmpty() ? 0 : 1;
    return count;
}

QSizeF ReportQtOut::GetPageSize(int n) const
{
    return m_view ? m_view->GetPageSize(n) : QSizeF();
}

void ReportQtOut::PaintPage(IBaseDevice *device, int n)
{
    if (!m_view || !device)
        return;
    if (m_recorder && n >= 1 && size_t(n) <= m_records.size() &&
        !m_records[size_t(n - 1)].isEmpty()) {
        VirtualNodeView *root = m_view->GetRootView();
        // Fields are looked up at replay, since a value such as the page total is not known when
        // the first pages are recorded. An unknown field gives an empty text.
        m_recorder->Replay(m_records[size_t(n - 1)], device, [root](const QString &field) {
            return root && root->HasField(field) ? root->GetField(field) : QString();
        });
        return;
    }
    m_view->PaintPage(device, n);
}

// Nothing is printed here: the printer only lends its metrics, and the pages stay in the view for
// PaintDocument.
bool ReportQtOut::Write(DocumentNode *document, CssStyleSheet *styleSheet)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid() || printer.logicalDpiX() == 0 || printer.logicalDpiY() == 0)
        printer.setOutputFormat(QPrinter::PdfFormat);
    const bool done = Layout(document, styleSheet, &printer);
    // The printer goes now: nothing may measure on it afterwards.
    m_device->SetPaintDevice(nullptr);
    return done;
}

// Each end is checked on its own. Of 10 pages, 0 and 0 (no range set) give 1 to 10, 3 and 5 stay,
// and 12 and 4 give 1 to 4.
QPair<int, int> ReportQtOut::PageRange(int fromPage, int toPage, int pageCount)
{
    const int first = fromPage >= 2 && fromPage <= pageCount ? fromPage : 1;
    const int last = toPage > 0 && toPage <= pageCount ? toPage : pageCount;
    return {first, last};
}

void ReportQtOut::PaintDocument(QPrinter *printer)
{
    if (!printer || !m_view || !printer->isValid())
        return;
    if (!m_title.isEmpty())
        printer->setDocName(m_title);
    const QRectF printable = printer->pageRect(QPrinter::Point);
    printer->setPageOrientation(m_pageHeight < m_pageWidth ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
    const QPair<int, int> range =
        PageRange(printer->fromPage(), printer->toPage(), m_view->GetPageCount());
    m_device->Begin(printer);
    for (int n = range.first; n <= range.second; ++n) {
        // The printer opens its first page itself, so three pages take two calls.
        if (n != range.first)
            printer->newPage();
        // Save and Restore keep the shift to one page, so the next starts from the same origin.
        m_device->Save();
        m_device->Transform(1, 0, 0, 1, float(-printable.left()), float(-printable.top()));
        PaintPage(m_device.get(), n);
        m_device->Restore();
    }
    m_device->End();
}

} // namespace Report
