#pragma once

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

    QSizeF GetPageSize(int n) const;
    void ClearPages();
    PageView *GetPage(int n) const;
    VirtualNodeView *GetRootView() const { return m_root.get(); }

private:
    DocumentNode *m_document;
    CssStyleSheet *m_styleSheet;
    std::unique_ptr<VirtualNodeView> m_root;
    int m_startNumber = 1;
    QString m_prefix;
    QSizeF m_layoutSize;
    std::vector<std::unique_ptr<PageView>> m_pages;
    bool m_laidOut = false;
};

} // namespace Report
