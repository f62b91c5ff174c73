#include "reportpdfout.h"

#include "docview.h"
#include "documentnode.h"
#include "layoutcontext.h"
#include "pagerecorder.h"
#include "pdfdevice.h"
#include "virtualnodeview.h"

#include "appglobals.h"
#include "impostazionibase.h"
#include "msgmgr.h"

#include <QSaveFile>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Report {

ReportPdfOut::ReportPdfOut(QObject *parent)
    : IReportPdfOut(parent), m_current(&m_root),
      m_paintOnThread(false)
{
    m_document = HPDF_New(PdfErrorHandler, &m_errors);
    if (!m_document)
        return;
    HPDF_SetCompressionMode(m_document, HPDF_COMP_ALL);
    HPDF_SetPageLayout(m_document, HPDF_PAGE_LAYOUT_ONE_COLUMN);
    HPDF_SetPagesConfiguration(m_document, 16);
    m_device = std::make_unique<PdfDevice>(m_document, m_reserved, &m_errors);
}

ReportPdfOut::~ReportPdfOut()
{
    m_device.reset();
    if (m_document)
        HPDF_Free(m_document);
}

void ReportPdfOut::CancelTask()
{
    m_cancelRequested = true;
    emit TaskCanceled();
}

void ReportPdfOut::SetPageSize(double width, double height)
{
    if (width > 0 && height > 0) {
        m_pageWidth = width;
        m_pageHeight = height;
    } else {
        m_pageWidth = A4Width;
        m_pageHeight = A4Height;
    }
}

bool ReportPdfOut::Write(DocumentNode *document, CssStyleSheet *styleSheet)
{
    if (HasError() || m_finished)
        return false;
    m_cancelled = false;
    if (!document || !m_device || !m_document)
        return !HasError();

    LayoutContext context;
    connect(&context, &LayoutContext::LayoutProgressChanged, this,
            &IReportOut::LayoutProgressChanged);
    connect(this, &ReportPdfOut::TaskCanceled, &context, &LayoutContext::CancelLayouting);
    // A cancel that came before this layout began stops it as well.
    if (m_cancelRequested)
        context.CancelLayouting();
    m_cancelRequested = false;
    DocView view(document, styleSheet);
    view.SetStartNumber(m_continueNumbering ? m_startNumber + m_pagesWritten : m_startNumber);
    view.SetNumberPrefix(m_prefix);

    // Measuring needs a current page; its size is corrected once the first page is known.
    // A page opened so and left blank by a cancelled Write serves again.
    if (!m_measuringPageBlank)
        m_device->NewPage(m_pageWidth, m_pageHeight);
    m_measuringPageBlank = true;
    if (HasError())
        return false;
    // Each page is written as soon as it is laid out and its views go: a long document
    // holds about one page. The page count is drawn once the last page is known.
    m_device->SetDeferFields(true);
    view.StartLayout(m_device.get(), &context, QSizeF(m_pageWidth, m_pageHeight), 0);
    m_mostPagesWaiting = 0;
    if (m_paintOnThread)
        LayOutThenPaintOnThread(view, document);
    else
        LayOutAndPaint(view, document);
    m_device->SetDeferFields(false);
    m_cancelled = context.IsCancelled();
    if (HasError())
        return false;
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("total-pages"),
                  view.GetRootView()->GetField(QStringLiteral("total-pages")));
    m_device->DrawDeferred(fields);
    if (HasError())
        return false;
    ++m_documentsWritten;

    OutlineBuilder builder;
    document->Accept(&builder);
    if (!builder.GetOutline()->GetChildren().isEmpty())
        m_current->CopyChildren(builder.GetOutline()->GetChildren());
    if (m_documentBookmarks && m_current->GetParent())
        m_current = m_current->GetParent();
    m_messages += context.GetMessages();
    return !HasError();
}

void ReportPdfOut::StartPage(DocumentNode *document, const QSizeF &size, int n)
{
    if (n == 1) {
        m_measuringPageBlank = false;
        QSizeF first = size;
        if (first.width() <= 0 || first.height() <= 0)
            first = QSizeF(A4Width, A4Height);
        m_device->SetPageSize(first.width(), first.height());
        if (m_documentBookmarks && m_current) {
            const QString name =
                QStringLiteral("_doc_") + QString::number(m_documentBookmarkCounter++);
            m_device->AddBookmark(name, QPointF(0, 0));
            m_current = m_current->AddChild(document->GetTitle(), name);
        }
    } else {
        m_device->NewPage(size.width(), size.height());
    }
}

bool ReportPdfOut::LayOutWholePage(DocView &view)
{
    // A cancel hands over the page it cut short, or one never laid out at all (its page
    // number not even set): neither is written.
    const int before = view.GetPageCount();
    if (!view.LayoutNextPage())
        return false;
    view.DropIncompletePage();
    return view.GetPageCount() > before;
}

bool ReportPdfOut::LayOutAndPaint(DocView &view, DocumentNode *document)
{
    while (!HasError() && LayOutWholePage(view)) {
        const int n = view.GetPageCount();
        StartPage(document, view.GetPageSize(n), n);
        view.PaintPage(m_device.get(), n);
        m_device->FinishPage(m_device->GetCurrentPage());
        view.ReleasePage(n);
        ++m_pagesWritten;
    }
    return !HasError();
}

bool ReportPdfOut::LayOutThenPaintOnThread(DocView &view, DocumentNode *document)
{
    // A page is recorded as it is laid out and its views go at once; the painting thread
    // replays the recordings onto the PDF device in page order, the only thread that
    // touches the document meanwhile. Measuring stays on this thread (the device shares
    // its shaping state under a lock), and a font or an image new to the document waits
    // until the painting thread stands still, so that the file is the very one a single
    // thread writes.
    struct Page
    {
        QByteArray record;
        QSizeF size;
        int n;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Page> waiting;
    bool painting = false;
    bool noMore = false;
    bool failed = false;
    int painted = 0;

    PageRecorder recorder(m_device.get());
    const std::thread::id layoutThread = std::this_thread::get_id();
    const auto idle = [&] {
        if (std::this_thread::get_id() != layoutThread)
            return;
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return (waiting.empty() && !painting) || failed; });
    };
    m_device->SetSharedWithPainter(true, idle);
    std::thread painter([&] {
        for (;;) {
            Page page;
            {
                std::unique_lock<std::mutex> lock(mutex);
                painting = false;
                changed.notify_all();
                changed.wait(lock, [&] { return !waiting.empty() || noMore; });
                if (waiting.empty())
                    return;
                page = std::move(waiting.front());
                waiting.pop_front();
                painting = true;
                changed.notify_all();
            }
            StartPage(document, page.size, page.n);
            if (!HasError())
                recorder.ReplayUncompressed(page.record, m_device.get(), {});
            if (!HasError())
                m_device->FinishPage(m_device->GetCurrentPage());
            std::lock_guard<std::mutex> lock(mutex);
            if (HasError()) {
                // The pages laid out after it are not written: the layout stops.
                failed = true;
                waiting.clear();
                painting = false;
                changed.notify_all();
                return;
            }
            ++painted;
        }
    });

    // However the layout ends (an exception included), the painting thread paints what it
    // was handed and ends before the device is used alone again.
    struct Finish
    {
        std::function<void()> run;
        ~Finish() { run(); }
    } finish{[&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
            noMore = true;
            changed.notify_all();
        }
        if (painter.joinable())
            painter.join();
        m_device->SetSharedWithPainter(false);
    }};
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (failed)
                break;
        }
        if (!LayOutWholePage(view))
            break;
        const int n = view.GetPageCount();
        Page page{QByteArray(), view.GetPageSize(n), n};
        recorder.BeginPage();
        view.PaintPage(&recorder, n);
        page.record = recorder.EndPageUncompressed();
        view.ReleasePage(n);
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return int(waiting.size()) < kMostPagesWaiting || failed; });
        if (failed)
            break;
        waiting.push_back(std::move(page));
        m_mostPagesWaiting = std::max(m_mostPagesWaiting, int(waiting.size()));
        changed.notify_all();
    }
    finish.run();
    finish.run = [] {};
    m_pagesWritten += painted;
    return !HasError();
}

void ReportPdfOut::BeginOutlineGroup(const QString &title)
{
    // "_none" names no bookmark, so the group's item has no destination.
    m_current = m_current->AddChild(title, QStringLiteral("_none"));
}

void ReportPdfOut::EndOutlineGroup()
{
    if (m_current->GetParent())
        m_current = m_current->GetParent();
}

void ReportPdfOut::SetInfo(HPDF_InfoType type, const QString &text)
{
    if (!m_document || text.isEmpty() || HasError())
        return;
    // libharu writes the entry as UTF-16 through its UTF-8 encoder: any script.
    HPDF_SetCurrentEncoder(m_document, "UTF-8");
    if (!HasError())
        HPDF_SetInfoAttr(m_document, type, text.toUtf8().constData());
}

void ReportPdfOut::SetCreationDate(const QDateTime &)
{
    if (!m_document || HasError())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc();
    const int absolute = offset < 0 ? -offset : offset;
    HPDF_Date date = {};
    date.year = now.date().year();
    date.month = now.date().month();
    date.day = now.date().day();
    date.hour = now.time().hour();
    date.minutes = now.time().minute();
    date.seconds = now.time().second();
    date.ind = offset >= 0 ? '+' : '-';
    date.off_hour = absolute / 3600;
    date.off_minutes = (absolute % 3600) / 60;
    HPDF_SetInfoDateAttr(m_document, HPDF_INFO_CREATION_DATE, date);
}

void ReportPdfOut::SetProtection(bool allowEditing, bool allowAnnotations)
{
    if (!m_document || HasError() || (!allowEditing && !allowAnnotations))
        return;
    // Read when protecting and passed straight on: never logged or shown.
    const ImpostazioniBase *settings = GetImpostazioniBase();
    const QByteArray owner = (settings ? settings->PdfOwnerPassword
                                       : ImpostazioniBase::DefaultPdfOwnerPassword())
                                 .toUtf8();
    HPDF_SetPassword(m_document, owner.constData(), "");
    HPDF_UINT permission = HPDF_ENABLE_PRINT | HPDF_ENABLE_COPY;
    if (allowEditing)
        permission |= HPDF_ENABLE_EDIT_ALL;
    if (allowAnnotations)
        permission |= HPDF_ENABLE_EDIT;
    if (!HasError())
        HPDF_SetPermission(m_document, permission);
}

void ReportPdfOut::CreateOutlineItems(HPDF_Outline parent, const IBaseOutline &entry)
{
    for (const IBaseOutline *child : entry.GetChildren()) {
        if (HasError() || !m_document)
            return;
        // Titles travel as UTF-16 through libharu's UTF-8 encoder: any script.
        const QByteArray title = child->GetTitle().toUtf8();
        HPDF_Encoder encoder = HPDF_GetEncoder(m_document, "UTF-8");
        if (HasError())
            return;
        HPDF_Outline item = HPDF_CreateOutline(m_document, parent, title.constData(), encoder);
        if (!item || HasError())
            return;
        if (HPDF_Destination destination = m_device->GetBookmark(child->GetBookmark()))
            HPDF_Outline_SetDestination(item, destination);
        CreateOutlineItems(item, *child);
    }
}

void ReportPdfOut::FinishDocument()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_outline) {
        HPDF_SetPageMode(m_document, HPDF_PAGE_MODE_USE_OUTLINE);
        CreateOutlineItems(nullptr, m_root);
    }
    if (!HasError())
        m_device->Finish();
    PostMissingCharacters();
}

void ReportPdfOut::PostMissingCharacters()
{
    const QString missing = m_device ? m_device->GetMissingCharacters() : QString();
    if (missing.isEmpty() || m_missingPosted)
        return;
    // One notice per file, however many texts lacked a font: the file itself is whole.
    m_missingPosted = true;
    const QString text =
        tr("Some characters are not in any installed font and print as \"\uFFFD\": %1")
            .arg(missing);
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMessageText(text);
    else
        qWarning("%s", qPrintable(text));
}

bool ReportPdfOut::SaveToDevice(QIODevice *device)
{
    if (!device || !m_document || HasError())
        return false;
    FinishDocument();
    if (HasError())
        return false;
    HPDF_SaveToStream(m_document);
    HPDF_ResetStream(m_document);
    if (HasError())
        return false;
    HPDF_BYTE buffer[4096];
    for (;;) {
        HPDF_UINT32 size = sizeof buffer;
        const HPDF_STATUS status = HPDF_ReadFromStream(m_document, buffer, &size);
        if ((status != HPDF_OK && status != HPDF_STREAM_EOF) || HasError())
            return false;
        if (size == 0)
            break;
        if (device->write(reinterpret_cast<const char *>(buffer), qint64(size)) != qint64(size))
            return false;
    }
    return true;
}

bool ReportPdfOut::SaveToFile(const QString &fileName)
{
    m_fileError.clear();
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && SaveToDevice(&file) && file.commit())
        return true;
    m_fileError = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace Report
