#pragma once

#include <QPointer>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

namespace Report {

class CssStyleSheet;
class DocumentNode;
class IBaseDevice;
class LayoutContext;
class PageView;
class VirtualNodeView;

// A document laid out into numbered pages for one device: a measuring pass without page
// breaks fixes widths, then the pages are cut one after the other. Page numbers are
// fields ("page-nr" on each page, "total-pages" on the root), resolved when painted.
//
// Layout lays every page out and keeps them all. An output that writes each page as soon as
// it is laid out goes page by page instead (StartLayout, then LayoutNextPage until it
// answers false) and releases each page it has written: the views of a released page go,
// so a long document needs the views of about one page at a time. "total-pages" is known
// only once the last page is laid out; such an output draws it later (the devices defer it).
class DocView
{
public:
    DocView(DocumentNode *document, CssStyleSheet *styleSheet);
    virtual ~DocView();
    DocView(const DocView &) = delete;
    DocView &operator=(const DocView &) = delete;

    // Pages count from 1; any other number paints nothing.
    virtual void PaintPage(IBaseDevice *device, int n);
    virtual DocumentNode *GetDocument() const { return m_document; }
    virtual bool IsLaidOut() const { return m_laidOut; }
    virtual bool IsValidPage(int n) const { return n >= 1 && n <= GetPageCount(); }
    virtual void SetNumberPrefix(const QString &prefix) { m_prefix = prefix; }
    virtual void SetStartNumber(int n) { m_startNumber = n; }
    virtual void Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &paperSize,
                        int flags);
    virtual int GetPageCount() const { return int(m_pages.size()); }

    // Page by page: the measuring pass; the first page is laid out by the first
    // LayoutNextPage. The device and the context must live until the run is finished.
    void StartLayout(IBaseDevice *device, LayoutContext *context, const QSizeF &paperSize,
                     int flags);
    // Lays the next page out; false when there was none left (everything laid out, or the
    // run cancelled). After a cancel the page added last may be incomplete.
    bool LayoutNextPage();
    // Every page is laid out, or the run was cancelled.
    bool IsFinished() const { return m_finished; }
    // After a cancel: the page the cancel cut short goes, so that only whole pages remain.
    void DropIncompletePage();
    // Ends a run page by page before its end, as a cancel does: the pages laid out stay.
    void StopLayout();
    // The page has been written: its views go, now or, when a later page still takes the
    // style of views on it, once that page has gone too. Its size stays known.
    void ReleasePage(int n);
    bool IsReleased(int n) const;

    QSizeF GetPageSize(int n) const;
    void ClearPages();
    // None for a page out of range or released.
    PageView *GetPage(int n) const;
    VirtualNodeView *GetRootView() const { return m_root.get(); }

private:
    void FinishLayout();
    void ReleaseWaiting();

    DocumentNode *m_document;
    CssStyleSheet *m_styleSheet;
    std::unique_ptr<VirtualNodeView> m_root;
    int m_startNumber = 1;
    QString m_prefix;
    QSizeF m_layoutSize;
    std::vector<std::unique_ptr<PageView>> m_pages;
    std::vector<QSizeF> m_pageSizes;
    std::vector<int> m_numbers; // each page's number
    // The context's message mark after each page: the messages of a released page lose
    // their views.
    std::vector<quint64> m_marks;
    std::vector<int> m_waiting; // released pages kept for a later page
    quint64 m_forgotten = 0;    // the messages before this mark have lost their views
    bool m_laidOut = false;

    // The run page by page.
    IBaseDevice *m_device = nullptr;
    QPointer<LayoutContext> m_context;
    int m_flags = 0;
    int m_outFlags = 0;
    int m_number = 1;
    PageView *m_next = nullptr;
    bool m_finished = true;
    bool m_cancelled = false;
    bool m_lastComplete = true; // the page added last was laid out to its end
};

} // namespace Report
