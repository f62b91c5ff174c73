#pragma once

#include "ireportout.h"

#include <QByteArray>
#include <QPair>
#include <QSizeF>

#include <memory>
#include <vector>

class QPaintDevice;
class QPrinter;

namespace Report {

class DocView;
class IBaseDevice;
class LayoutContext;
class PageRecorder;
class QtDevice;

// The printer and preview output: lays the document out on the Qt device with the metrics
// of a paint device (the printer), keeps the pages and paints them on a printer as often
// as asked. Failure shows only in the answer of Layout (a cancelled run).
class ReportQtOut : public IReportOut
{
    Q_OBJECT
public:
    ReportQtOut(const QString &title, double pageWidth, double pageHeight,
                QObject *parent = nullptr);
    ~ReportQtOut() override;

    QList<LayoutMessage> GetMessages() const override { return m_messages; }
    bool HasError() const override { return false; }
    // Without a usable printer the layout measures on a PDF-format printer.
    bool Write(DocumentNode *document, CssStyleSheet *styleSheet) override;

    virtual QtDevice *ResetDevice();
    virtual void SetPageSize(double width, double height);
    virtual void SetTitle(const QString &title) { m_title = title; }
    // The first layout makes the page views; a later one lays the same document out again
    // (the document and style sheet given then are not used). False when cancelled.
    virtual bool Layout(DocumentNode *document, CssStyleSheet *styleSheet,
                        QPaintDevice *paintDevice);
    // Page by page, for a preview that shows the first pages while the rest is laid out:
    // StartLayout makes the document's views and measures it, each LayoutPages call then
    // lays pages out until the time given is used up (one page at least), PageReady telling
    // each page that is whole. True while pages remain. A cancel ends the run with the pages
    // that were whole: a page it cut short is dropped. LayoutFinished comes once at the end,
    // the page count known ("total-pages") and the messages collected.
    virtual void StartLayout(DocumentNode *document, CssStyleSheet *styleSheet,
                             QPaintDevice *paintDevice);
    virtual bool LayoutPages(int milliseconds);
    bool IsLayoutRunning() const { return m_running; }
    // The steps the running layout counts on (about one per view of the document), 0 when
    // none runs.
    int GetLayoutSteps() const;
    // Whether the last layout run was cancelled.
    bool WasCancelled() const { return m_cancelled; }
    virtual void SetNumberPrefix(const QString &prefix) { m_prefix = prefix; }
    virtual void SetStartNumber(int number) { m_startNumber = number; }

    int GetPageCount() const;
    // A layout run page by page may keep each whole page as a recording of its painting and
    // let its views go (PageRecorder): the pages of a long document then cost a few dozen
    // kilobytes each, whatever the views would hold. Painting and printing replay them. Set
    // before StartLayout; off by default.
    void SetRecordPages(bool record) { m_recordPages = record; }
    // Paints page n (from 1) on a device that uses the metrics of the layout's paint device,
    // from its views or its recording.
    void PaintPage(IBaseDevice *device, int n);
    QSizeF GetPageSize(int n) const;
    // The pages kept as recordings and the bytes they take.
    int GetRecordedPageCount() const;
    qint64 GetRecordedBytes() const { return m_recordedBytes; }
    DocView *GetView() const { return m_view.get(); }
    QtDevice *GetDevice() const { return m_device.get(); }
    // The pages a print range (the printer's from and to page) prints, first and last.
    static QPair<int, int> PageRange(int fromPage, int toPage, int pageCount);

public slots:
    void CancelTask() override;
    void PaintDocument(QPrinter *printer);

signals:
    void TaskCanceled();
    void PageReady(int page);
    void LayoutFinished();

private:
    void RecordPage(int n);
    void DropRecordsAfter(int pageCount);

    std::unique_ptr<QtDevice> m_device;
    std::unique_ptr<DocView> m_view;
    QString m_title;
    double m_pageWidth;
    double m_pageHeight;
    int m_startNumber = 1;
    QString m_prefix;
    QList<LayoutMessage> m_messages;
    bool m_cancelRequested = false;
    std::unique_ptr<LayoutContext> m_context; // of the run page by page
    bool m_running = false;
    bool m_cancelled = false;
    bool m_recordPages = false;
    std::unique_ptr<PageRecorder> m_recorder; // of the run that records; fonts of m_device
    std::vector<QByteArray> m_records;         // per page from 1; empty: not recorded
    qint64 m_recordedBytes = 0;
};

} // namespace Report
