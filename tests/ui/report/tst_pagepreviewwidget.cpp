// The page view of the print preview over a source of many pages: it paints only the pages
// in sight and keeps a bounded number of them as pictures whatever the page count, takes in
// pages that come while it is shown, and goes to pages by number in every mode.
#include "kivtest.h"

#include "pagepreviewwidget.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>

#include <map>
#include <set>

namespace {

// A4 pages, each painted with its number; counts what it is asked to paint.
class CountingSource final : public PreviewPageSource
{
public:
    explicit CountingSource(int pages) : count(pages) {}
    int GetPreviewPageCount() const override { return count; }
    QSizeF GetPreviewPageSize(int page) const override
    {
        return page >= 1 && page <= count ? QSizeF(595, 842) : QSizeF();
    }
    void PaintPreviewPage(int page, QImage &image) override
    {
        ++paints;
        painted.insert(page);
        ++paintsOf[page];
        QPainter painter(&image);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(page));
    }

    int count;
    int paints = 0;
    std::set<int> painted;
    std::map<int, int> paintsOf;
};

void Settle(QAbstractScrollArea &view)
{
    view.viewport()->repaint();
    QCoreApplication::processEvents();
}

} // namespace

class TestPagePreviewWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    // Scrolling through every page paints each, and never keeps more pictures than the
    // view's limit: twice the pages in sight, at least MaxKeptPages (8), the same for 3,000
    // pages as for 30,000.
    void keepsABoundedNumberOfPictures_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("viewMode");
        QTest::newRow("40 single") << 40 << int(QPrintPreviewWidget::SinglePageView);
        QTest::newRow("3000 single") << 3000 << int(QPrintPreviewWidget::SinglePageView);
        QTest::newRow("3000 facing") << 3000 << int(QPrintPreviewWidget::FacingPagesView);
        QTest::newRow("3000 overview") << 3000 << int(QPrintPreviewWidget::AllPagesView);
    }
    void keepsABoundedNumberOfPictures()
    {
        QFETCH(int, pages);
        QFETCH(int, viewMode);
        const auto mode = QPrintPreviewWidget::ViewMode(viewMode);
        CountingSource source(pages);
        PagePreviewWidget view(&source);
        view.resize(500, 700);
        view.setViewMode(mode);
        view.show();
        view.updatePreview();
        QCOMPARE(view.pageCount(), pages);
        const int limit = view.GetKeptPageLimit();
        // Single pages fitted in 500 x 700: two or three in sight, the limit is the least.
        // The overview: 6 columns of pages about 70 pixels wide and 100 high, some 40 in sight.
        if (mode == QPrintPreviewWidget::SinglePageView)
            QCOMPARE(limit, int(PagePreviewWidget::MaxKeptPages));
        QVERIFY2(limit >= PagePreviewWidget::MaxKeptPages && limit <= 200,
                 qPrintable(QString::number(limit)));
        {
            // Ten times the pages, the same limit.
            CountingSource many(pages * 10);
            PagePreviewWidget other(&many);
            other.resize(500, 700);
            other.setViewMode(mode);
            other.show();
            other.updatePreview();
            QCOMPARE(other.GetKeptPageLimit(), limit);
        }
        Settle(view);
        // The first screen: the pages in sight, not the document.
        QVERIFY2(source.paints >= 1 && source.paints <= limit,
                 qPrintable(QString::number(source.paints)));
        int peak = 0;
        const int step = pages > 100 ? 37 : 1;
        for (int page = 1; page <= pages; page += step) {
            view.setCurrentPage(page);
            Settle(view);
            QVERIFY2(source.painted.count(page) == 1, qPrintable(QString::number(page)));
            peak = std::max(peak, view.GetKeptPageCount());
        }
        view.setCurrentPage(pages);
        Settle(view);
        QVERIFY(source.painted.count(pages) == 1);
        QVERIFY2(peak <= limit, qPrintable(QString::number(peak)));
        QVERIFY(view.GetKeptPageCount() <= limit);
        QCOMPARE(view.GetPaintedPageCount(), source.paints);
    }

    // A page painted once and still in sight is not painted again when the view repaints.
    void pageInSightIsPaintedOnce()
    {
        CountingSource source(10);
        PagePreviewWidget view(&source);
        view.resize(500, 700);
        view.show();
        view.updatePreview();
        Settle(view);
        const int first = source.paints;
        QVERIFY(first >= 1);
        for (int i = 0; i < 5; ++i)
            Settle(view);
        QCOMPARE(source.paints, first);
        // A zoom makes new pictures.
        view.setZoomFactor(0.5);
        Settle(view);
        QVERIFY(source.paints > first);
    }

    // Pages that come while the view is shown: the count grows, no page already painted is
    // painted again (a zoom of its own: a scroll bar that comes does not change the scale),
    // and the last new one can be gone to.
    void pagesAddedWhileShown()
    {
        CountingSource source(1);
        PagePreviewWidget view(&source);
        view.resize(500, 700);
        view.setZoomFactor(0.5);
        view.show();
        view.updatePreview();
        Settle(view);
        QCOMPARE(view.pageCount(), 1);
        QCOMPARE(source.paints, 1);
        int changes = 0;
        connect(&view, &PagePreviewWidget::previewChanged, this, [&changes] { ++changes; });
        source.count = 50;
        view.PagesAdded();
        QCOMPARE(view.pageCount(), 50);
        QVERIFY(changes >= 1);
        Settle(view);
        QCOMPARE(view.currentPage(), 1);
        view.setCurrentPage(50);
        QCOMPARE(view.currentPage(), 50);
        Settle(view);
        QVERIFY(source.painted.count(50) == 1);
        for (const auto &entry : source.paintsOf)
            QVERIFY2(entry.second == 1, qPrintable(QStringLiteral("page %1 painted %2 times")
                                                       .arg(entry.first)
                                                       .arg(entry.second)));
    }

    // Going to a page beyond the count goes to the last; the zoom modes and factors read back.
    void navigationAndZoom()
    {
        CountingSource source(5);
        PagePreviewWidget view(&source);
        view.resize(500, 700);
        view.show();
        view.updatePreview();
        view.setCurrentPage(99);
        QCOMPARE(view.currentPage(), 5);
        view.setCurrentPage(0);
        QCOMPARE(view.currentPage(), 1);
        view.setZoomFactor(2.0);
        QCOMPARE(view.zoomMode(), QPrintPreviewWidget::CustomZoom);
        QCOMPARE(view.zoomFactor(), 2.0);
        view.zoomIn(1.1);
        QVERIFY(qAbs(view.zoomFactor() - 2.2) < 1e-9);
        view.fitToWidth();
        QCOMPARE(view.zoomMode(), QPrintPreviewWidget::FitToWidth);
        view.fitInView();
        QCOMPARE(view.zoomMode(), QPrintPreviewWidget::FitInView);
        // Fitted in 700 pixels less the margins, a page of 842 points is below 100%.
        QVERIFY(view.zoomFactor() < 1.0);
    }

    // Released pages: no pictures, no pages.
    void releasePagesKeepsNothing()
    {
        CountingSource source(20);
        PagePreviewWidget view(&source);
        view.resize(500, 700);
        view.show();
        view.updatePreview();
        Settle(view);
        QVERIFY(view.GetKeptPageCount() >= 1);
        view.ReleasePages();
        QCOMPARE(view.GetKeptPageCount(), 0);
        QCOMPARE(view.pageCount(), 0);
        const int paints = source.paints;
        Settle(view);
        QCOMPARE(source.paints, paints);
    }
};

QTEST_MAIN(TestPagePreviewWidget)
#include "tst_pagepreviewwidget.moc"
