/*
 * Shows the pages of a source in a scrolling grid and paints only those in view. Each grid cell is
 * as large as the largest page, and one scale turns points into pixels for the layout, the scroll
 * bars and the painting. Rendered pages are kept in a list ordered by last use, so scrolling back
 * seldom renders again. The current page is the one chosen by a call until the user scrolls, then
 * the first of the row in the middle. updatePreview must run after the source's pages change;
 * PagesAdded suffices when pages were only appended.
 */
#include "pagepreviewwidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Pixels around the pages and between them.
constexpr int PreviewMargin = 10;
constexpr int PreviewSpacing = 10;

} // namespace

PagePreviewWidget::PagePreviewWidget(PreviewPageSource *source, QWidget *parent)
    : QAbstractScrollArea(parent), m_source(source)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

PagePreviewWidget::~PagePreviewWidget() = default;

// Pixels per point: at 96 dpi and zoom 1 this is 96 / 72 = 1.33. Without a cell size there is
// nothing to fit, so the plain zoom is used.
double PagePreviewWidget::Scale() const
{
    const double screen = logicalDpiX() / 72.0;
    if (m_cell.width() <= 0 || m_cell.height() <= 0)
        return screen * m_zoom;
    const int columns = Columns();
    const QSize area = viewport()->size();
    // A viewport 820 pixels wide with one column of 600 points gives (820 - 20) / 600 = 1.33.
    const double width = double(area.width() - 2 * PreviewMargin - (columns - 1) * PreviewSpacing) /
                         (columns * m_cell.width());
    const double height = double(area.height() - 2 * PreviewMargin) / m_cell.height();
    double scale = screen * m_zoom;
    // The overview shows its columns across the window whatever the zoom.
    if (m_viewMode == QPrintPreviewWidget::AllPagesView ||
        m_zoomMode == QPrintPreviewWidget::FitToWidth)
        scale = width;
    else if (m_zoomMode == QPrintPreviewWidget::FitInView)
        scale = std::min(width, height);
    // A window smaller than its margins would give a zero or negative scale.
    return std::max(scale, 0.01);
}

double PagePreviewWidget::zoomFactor() const
{
    if (m_zoomMode == QPrintPreviewWidget::CustomZoom &&
        m_viewMode != QPrintPreviewWidget::AllPagesView)
        return m_zoom;
    // In the fitted modes the factor is worked back from the scale: 2 pixels per point at 96 dpi
    // is a zoom of 1.5.
    return Scale() / (logicalDpiX() / 72.0);
}

int PagePreviewWidget::Columns() const
{
    switch (m_viewMode) {
    case QPrintPreviewWidget::FacingPagesView:
        return 2;
    case QPrintPreviewWidget::AllPagesView:
        // The square root makes the grid about as many rows as columns: 10 pages ask for 4
        // columns, before the upper limit is applied.
        return std::clamp(int(std::ceil(std::sqrt(double(std::max(m_pageCount, 1))))), 1,
                          MaxOverviewColumns);
    default:
        return 1;
    }
}

QSize PagePreviewWidget::CellPixels() const
{
    const double scale = Scale();
    return QSize(std::max(1, int(std::lround(m_cell.width() * scale))),
                 std::max(1, int(std::lround(m_cell.height() * scale))));
}

QSize PagePreviewWidget::ContentSize() const
{
    const int columns = Columns();
    // Rounded up: 7 pages in 2 columns take 4 rows. No pages give 0 rows, hence the guard on the
    // spacing below.
    const int rows = (m_pageCount + columns - 1) / columns;
    const QSize cell = CellPixels();
    return QSize(2 * PreviewMargin + columns * cell.width() + (columns - 1) * PreviewSpacing,
                 2 * PreviewMargin + rows * cell.height() + std::max(rows - 1, 0) * PreviewSpacing);
}

// The result is in content coordinates, before scrolling. Pages count from 1, and one smaller than
// the cell is centred in it.
QRect PagePreviewWidget::PageRect(int page) const
{
    const int columns = Columns();
    const QSize cell = CellPixels();
    const int index = page - 1;
    const int row = index / columns;
    const int column = index % columns;
    const double scale = Scale();
    const QSizeF points = m_source ? m_source->GetPreviewPageSize(page) : QSizeF();
    const QSize size(std::max(1, int(std::lround(points.width() * scale))),
                     std::max(1, int(std::lround(points.height() * scale))));
    // Content narrower than the window is centred; wider content starts at 0 and is scrolled.
    const int left = std::max(0, (viewport()->width() - ContentSize().width()) / 2);
    const int x = left + PreviewMargin + column * (cell.width() + PreviewSpacing) +
                  (cell.width() - size.width()) / 2;
    const int y = PreviewMargin + row * (cell.height() + PreviewSpacing) +
                  (cell.height() - size.height()) / 2;
    return QRect(QPoint(x, y), size);
}

// The cell only grows here, so appended pages can be measured alone. A full rebuild has to empty
// it first.
void PagePreviewWidget::UpdateCell(int from)
{
    if (!m_source)
        return;
    for (int page = std::max(from, 1); page <= m_pageCount; ++page) {
        const QSizeF size = m_source->GetPreviewPageSize(page);
        m_cell = QSizeF(std::max(m_cell.width(), size.width()),
                        std::max(m_cell.height(), size.height()));
    }
}

void PagePreviewWidget::UpdateScrollBars()
{
    const QSize content = ContentSize();
    const QSize area = viewport()->size();
    // A new range can move the scroll value, which calls scrollContentsBy; the flag keeps that
    // from being taken for the user's scrolling and dropping the chosen page.
    m_scrolling = true;
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - area.height()));
    verticalScrollBar()->setPageStep(area.height());
    m_scrolling = false;
}

int PagePreviewWidget::PageAtCentre() const
{
    if (m_pageCount <= 0)
        return 0;
    const int rowHeight = CellPixels().height() + PreviewSpacing;
    // With rows of 800 pixels, a scroll value of 1000 and a viewport 600 high, the centre is 1290,
    // which is row 1: page 2 in one column, page 3 in two.
    const int centre = verticalScrollBar()->value() + viewport()->height() / 2 - PreviewMargin;
    const int row = std::max(0, centre / std::max(rowHeight, 1));
    return std::clamp(row * Columns() + 1, 1, m_pageCount);
}

int PagePreviewWidget::currentPage() const
{
    if (m_pageCount <= 0)
        return 0;
    // The choice comes first because the middle can only name the first page of a row, not the
    // second of two facing ones.
    if (m_chosenPage >= 1 && m_chosenPage <= m_pageCount)
        return m_chosenPage;
    return PageAtCentre();
}

void PagePreviewWidget::setCurrentPage(int page)
{
    if (m_pageCount <= 0)
        return;
    page = std::clamp(page, 1, m_pageCount);
    const QRect rect = PageRect(page);
    m_scrolling = true;
    verticalScrollBar()->setValue(rect.top() - PreviewMargin);
    // Scrolls sideways only when the page begins before the visible part.
    if (rect.left() - PreviewMargin < horizontalScrollBar()->value())
        horizontalScrollBar()->setValue(rect.left() - PreviewMargin);
    m_scrolling = false;
    m_chosenPage = page;
    viewport()->update();
    emit previewChanged();
}

void PagePreviewWidget::setZoomMode(QPrintPreviewWidget::ZoomMode mode)
{
    // Read before the mode changes, since the page in the middle depends on the old layout. The
    // scroll ranges are then renewed before going back to it, because the bars limit the value to
    // their range.
    const int page = currentPage();
    m_zoomMode = mode;
    UpdateScrollBars();
    if (page > 0)
        setCurrentPage(page);
    viewport()->update();
    emit previewChanged();
}

void PagePreviewWidget::setViewMode(QPrintPreviewWidget::ViewMode mode)
{
    const int page = currentPage();
    m_viewMode = mode;
    UpdateScrollBars();
    if (page > 0)
        setCurrentPage(page);
    viewport()->update();
    emit previewChanged();
}

void PagePreviewWidget::setZoomFactor(double factor)
{
    if (factor <= 0)
        return;
    const int page = currentPage();
    m_zoom = factor;
    m_zoomMode = QPrintPreviewWidget::CustomZoom;
    UpdateScrollBars();
    if (page > 0)
        setCurrentPage(page);
    viewport()->update();
    emit previewChanged();
}

void PagePreviewWidget::zoomIn(double factor)
{
    // Starts from the factor in effect, so zooming out of a fitted mode continues from the size on
    // screen.
    setZoomFactor(zoomFactor() * factor);
}

void PagePreviewWidget::zoomOut(double factor)
{
    setZoomFactor(zoomFactor() / factor);
}

void PagePreviewWidget::updatePreview()
{
    // The source prepares its pages before it is asked for their number and sizes.
    if (m_source)
        m_source->PreparePreviewPages();
    m_kept.clear();
    m_cell = QSizeF();
    m_pageCount = m_source ? m_source->GetPreviewPageCount() : 0;
    UpdateCell(1);
    UpdateScrollBars();
    // A chosen page past the new end gives way to the page in the middle.
    if (m_chosenPage > m_pageCount)
        m_chosenPage = 0;
    viewport()->update();
    emit previewChanged();
}

void PagePreviewWidget::PagesAdded()
{
    const int count = m_source ? m_source->GetPreviewPageCount() : 0;
    if (count == m_pageCount)
        return;
    // Fewer pages than before cannot be an addition, so everything is rebuilt.
    if (count < m_pageCount) {
        updatePreview();
        return;
    }
    const int from = m_pageCount + 1;
    const QSizeF cell = m_cell;
    // Taken before the new count is stored, because the overview derives its columns from it.
    const int columns = Columns();
    m_pageCount = count;
    UpdateCell(from);
    // A larger page or another number of overview columns moves every page.
    if (m_cell != cell || Columns() != columns)
        m_kept.clear();
    UpdateScrollBars();
    viewport()->update();
    emit previewChanged();
}

// Forgets the pages without asking the source and without emitting previewChanged.
void PagePreviewWidget::ReleasePages()
{
    m_kept.clear();
    m_pageCount = 0;
    m_cell = QSizeF();
    m_chosenPage = 0;
    UpdateScrollBars();
    viewport()->update();
}

int PagePreviewWidget::GetKeptPageLimit() const
{
    const int rowHeight = std::max(CellPixels().height() + PreviewSpacing, 1);
    // Rounded up, plus one row for those cut at the top and bottom: a viewport of 600 with rows of
    // 200 counts 4.
    const int rows = (viewport()->height() + rowHeight - 1) / rowHeight + 1;
    const int columns = Columns();
    // Before pages come the overview's columns are not known: count its most.
    const int across = m_viewMode == QPrintPreviewWidget::AllPagesView ? MaxOverviewColumns
                                                                        : columns;
    // Room for twice the pages in view keeps a single repaint from evicting what it has just
    // drawn.
    return std::max(int(MaxKeptPages), 2 * rows * across);
}

// The reference points into the kept list and lasts only while that entry stays there, so it is to
// be used at once.
const QImage &PagePreviewWidget::PageImage(int page, const QSize &size)
{
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        // The size is part of the match, so an image made at another zoom is not reused and ages
        // out.
        if (it->page == page && it->image.size() == size) {
            // Moves the entry to the front without copying it; the back therefore holds the least
            // recently used page.
            m_kept.splice(m_kept.begin(), m_kept, it);
            return m_kept.front().image;
        }
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (m_source)
        m_source->PaintPreviewPage(page, image);
    ++m_paintedPages;
    m_kept.push_front(Kept{page, std::move(image)});
    const int limit = GetKeptPageLimit();
    while (int(m_kept.size()) > limit)
        m_kept.pop_back();
    return m_kept.front().image;
}

void PagePreviewWidget::paintEvent(QPaintEvent *event)
{
    if (m_pageCount <= 0 || !m_source)
        return;
    QPainter painter(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect visible = event->rect().translated(offset);
    const int columns = Columns();
    const int rowHeight = CellPixels().height() + PreviewSpacing;
    const int firstRow = std::max(0, (visible.top() - PreviewMargin) / std::max(rowHeight, 1));
    const int lastRow = std::max(0, (visible.bottom() - PreviewMargin) / std::max(rowHeight, 1));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int page = row * columns + column + 1;
            // Page numbers only rise from here, so nothing is left to paint.
            if (page > m_pageCount)
                return;
            const QRect rect = PageRect(page);
            if (!rect.intersects(visible))
                continue;
            const QRect target = rect.translated(-offset);
            painter.fillRect(target.translated(3, 3), palette().shadow());
            painter.drawImage(target.topLeft(), PageImage(page, rect.size()));
        }
    }
}

void PagePreviewWidget::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Takes the chosen page rather than the current one, so a view the user has scrolled is not
    // pulled to the top of a page.
    const int page = m_chosenPage;
    UpdateScrollBars();
    if (page > 0 && m_zoomMode != QPrintPreviewWidget::CustomZoom)
        setCurrentPage(page);
    emit previewChanged();
}

void PagePreviewWidget::scrollContentsBy(int dx, int dy)
{
    // Shifts the pixels already painted, so only the uncovered strip needs a paint event.
    viewport()->scroll(dx, dy);
    if (!m_scrolling) {
        // Scrolled by the user: the current page is the one in the middle again.
        m_chosenPage = 0;
        emit previewChanged();
    }
}
