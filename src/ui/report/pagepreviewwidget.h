#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QSizeF>

#include <list>

// What the page view shows: pages counted from 1, their sizes in points and their painting.
class PreviewPageSource
{
public:
    virtual ~PreviewPageSource() = default;
    // Called before the pages are counted again: a source may lay its document out here.
    virtual void PreparePreviewPages() {}
    [[nodiscard]] virtual int GetPreviewPageCount() const = 0;
    // Points; an empty size for a page the source does not have.
    [[nodiscard]] virtual QSizeF GetPreviewPageSize(int page) const = 0;
    // Paints the page into the image, white already, whose width and height are the page's
    // at the image's scale.
    virtual void PaintPreviewPage(int page, QImage &image) = 0;
};

// The pages of a report on the screen, one under the other, in pairs or as an overview, at
// a zoom or fitted to the width or the window. Only the pages in sight are painted, and
// only the last few painted are kept as pictures (about two screens' worth, at least
// MaxKeptPages, whatever the page count), so a document of thousands of pages costs the
// memory of a handful. The page count may
// grow while the view is shown (pages laid out behind the first): PagesAdded takes them in
// without painting anything again.
//
// Names and modes follow Qt's page preview widget, whose place it takes.
class PagePreviewWidget : public QAbstractScrollArea
{
    Q_OBJECT
public:
    using ZoomMode = QPrintPreviewWidget::ZoomMode;
    using ViewMode = QPrintPreviewWidget::ViewMode;
    static constexpr int MaxKeptPages = 8;
    // The overview shows at most this many pages side by side.
    static constexpr int MaxOverviewColumns = 6;

    explicit PagePreviewWidget(PreviewPageSource *source, QWidget *parent = nullptr);
    ~PagePreviewWidget() override;

    [[nodiscard]] int currentPage() const;
    [[nodiscard]] int pageCount() const { return m_pageCount; }
    [[nodiscard]] ZoomMode zoomMode() const { return m_zoomMode; }
    [[nodiscard]] ViewMode viewMode() const { return m_viewMode; }
    [[nodiscard]] double zoomFactor() const;

    // The pages kept as pictures, and the pages painted since the view was made.
    [[nodiscard]] int GetKeptPageCount() const { return int(m_kept.size()); }
    // How many pictures the view keeps at most: twice the pages in sight at once, at least
    // MaxKeptPages. It depends on the window and the zoom, never on the page count beyond
    // the first screen.
    [[nodiscard]] int GetKeptPageLimit() const;
    [[nodiscard]] int GetPaintedPageCount() const { return m_paintedPages; }
    // Forgets the kept pictures and the page count, as a closed window needs no pages.
    void ReleasePages();

public slots:
    void setCurrentPage(int page);
    void setZoomMode(QPrintPreviewWidget::ZoomMode mode);
    void setViewMode(QPrintPreviewWidget::ViewMode mode);
    void setZoomFactor(double factor);
    void zoomIn(double factor = 1.25);
    void zoomOut(double factor = 1.25);
    void fitToWidth() { setZoomMode(QPrintPreviewWidget::FitToWidth); }
    void fitInView() { setZoomMode(QPrintPreviewWidget::FitInView); }
    // Asks the source to prepare its pages, counts them and paints the pages in sight anew.
    void updatePreview();
    // The source has more pages than before; those already shown stay as they are.
    void PagesAdded();

signals:
    void previewChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Kept
    {
        int page;
        QImage image;
    };

    // Pixels per point at the current zoom.
    [[nodiscard]] double Scale() const;
    [[nodiscard]] int Columns() const;
    // The cell of every page: the largest page size in points.
    [[nodiscard]] QSizeF CellPoints() const { return m_cell; }
    [[nodiscard]] QSize CellPixels() const;
    // The page's rectangle in the scrolled content, pixels.
    [[nodiscard]] QRect PageRect(int page) const;
    [[nodiscard]] QSize ContentSize() const;
    void UpdateCell(int from);
    void UpdateScrollBars();
    const QImage &PageImage(int page, const QSize &size);
    [[nodiscard]] int PageAtCentre() const;

    PreviewPageSource *m_source; // not owned
    int m_pageCount = 0;
    QSizeF m_cell;
    ZoomMode m_zoomMode = QPrintPreviewWidget::FitInView;
    ViewMode m_viewMode = QPrintPreviewWidget::SinglePageView;
    double m_zoom = 1.0; // of the custom zoom
    std::list<Kept> m_kept; // most recent first
    int m_paintedPages = 0;
    int m_chosenPage = 0; // the page last gone to, while no scrolling moved away
    bool m_scrolling = false; // the view scrolls itself
};
