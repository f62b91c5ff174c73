// Long documents: a table of thousands of rows is laid out and written with the views of a
// few pages alive at a time, whatever its length, and its pages and page numbers ("page x of
// y" included) come out as when every page is kept.
//
// Geometry, by hand: pages 200 x 300 points without margins, text of 10 points (the fake
// device: 5 points a character, a line 10 high; the PDF device: a line as high as the font),
// cells without padding or borders, so that a row is 10 high and the gap is 0. Without a
// footer a page holds 300 / 10 = 30 rows; with a one-line footer 290 / 10 = 29.
#include "kivtest.h"

#include "abstractview.h"
#include "columnlayout.h"
#include "csskeywordvalue.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "fieldnode.h"
#include "icssvisitor.h"
#include "layoutcontext.h"
#include "nodecounter.h"
#include "paragraphnode.h"
#include "reportpdfout.h"
#include "smallobjectpool.h"
#include "tablebodynode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tablerowsource.h"
#include "tableview.h"
#include "textnode.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <memory>
#include <tuple>

using namespace Report;

namespace {

const QString kSheet = QStringLiteral("@page { margin: 0 } body { font-size: 10pt } "
                                      "td { padding: 0 } table { margin: 0 } "
                                      "p { margin: 0 }");

// A document of one table of that many rows of four cells ("r<row>c<column>").
std::unique_ptr<DocumentNode> LongTable(int rows, bool footer)
{
    auto document = std::make_unique<DocumentNode>(QStringLiteral("Long"));
    auto *table = new TableNode;
    for (int r = 0; r < rows; ++r) {
        auto *row = new TableRowNode;
        for (int c = 0; c < 4; ++c)
            row->AddCell(QStringLiteral("r%1c%2").arg(r + 1).arg(c + 1));
        table->AddChild(row);
    }
    document->AddChild(table);
    if (footer) {
        auto *line = new ParagraphNode;
        line->AddChild(new FieldNode(QStringLiteral("page-nr")));
        line->AddChild(new TextNode(QStringLiteral("/")));
        line->AddChild(new FieldNode(QStringLiteral("total-pages")));
        document->AddToFooter(line);
    }
    return document;
}

// The same rows made when the layout asks for them, and counted as they are made.
class LongRows final : public TableRowSource
{
public:
    explicit LongRows(int rows, int *made) : m_rows(rows), m_made(made) {}
    int GetRowCount() const override { return m_rows; }
    std::unique_ptr<BaseNode> MakeRow(int index) const override
    {
        ++*m_made;
        auto row = std::make_unique<TableRowNode>();
        for (int c = 0; c < 4; ++c)
            row->AddCell(QStringLiteral("r%1c%2").arg(index + 1).arg(c + 1));
        return row;
    }
    int GetWidestRow() const override { return 4; }
    // A row, four cells, and two visits of each of the four texts.
    int CountNodes() const override { return m_rows * (1 + 4 + 4 * 2); }

private:
    int m_rows;
    int *m_made;
};

// The same rows again, made on any thread: the layout may make them ahead of its pages.
class LongRowsOnAnyThread final : public TableRowSource
{
public:
    explicit LongRowsOnAnyThread(int rows, int columns = 4) : m_rows(rows), m_columns(columns) {}
    int GetRowCount() const override { return m_rows; }
    bool MakesRowsOnAnyThread() const override { return true; }
    std::unique_ptr<BaseNode> MakeRow(int index) const override
    {
        auto row = std::make_unique<TableRowNode>();
        for (int c = 0; c < m_columns; ++c)
            row->AddCell(QStringLiteral("r%1c%2").arg(index + 1).arg(c + 1));
        return row;
    }
    int GetWidestRow() const override { return m_columns; }
    int CountNodes() const override { return m_rows * (1 + m_columns + m_columns * 2); }

private:
    int m_rows;
    int m_columns;
};

std::unique_ptr<DocumentNode> LongTableOnAnyThread(int rows, int columns = 4)
{
    std::unique_ptr<DocumentNode> document = LongTable(0, true);
    auto *table = dynamic_cast<TableNode *>(document->GetChildren().value(0));
    if (table)
        table->GetBody()->SetRowSource(std::make_unique<LongRowsOnAnyThread>(rows, columns));
    return document;
}

// Rows made ahead on that many threads, that many rows a chunk, while it lives.
struct RowMakingThreads
{
    RowMakingThreads(int threads, int chunk) { TableView::SetRowMakingThreads(threads, chunk); }
    ~RowMakingThreads() { TableView::SetRowMakingThreads(0); }
};

std::unique_ptr<DocumentNode> LongMadeTable(int rows, bool footer, int *made)
{
    std::unique_ptr<DocumentNode> document = LongTable(0, footer);
    auto *table = dynamic_cast<TableNode *>(document->GetChildren().value(0));
    if (table)
        table->GetBody()->SetRowSource(std::make_unique<LongRows>(rows, made));
    return document;
}

// The page texts pdftotext reads back, one entry per page.
QStringList PageTexts(const QByteArray &pdf)
{
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return {};
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), file.fileName(), QStringLiteral("-")});
    if (!process.waitForFinished(-1))
        return {};
    QStringList pages =
        QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Counts the styles of one set of a sheet.
class CountingCssVisitor final : public ICssVisitor
{
public:
    explicit CountingCssVisitor(int set) : m_set(set) {}
    void VisitProperty(const QString &, const QString &) override {}
    void VisitStyleEnter(ICssStyle *) override { ++styles; }
    void VisitSheetEnter(ICssStyleSheet *) override {}
    void VisitStyleLeave(ICssStyle *) override {}
    void VisitSheetLeave(ICssStyleSheet *) override {}
    int GetStyleSet() override { return m_set; }
    int styles = 0;

private:
    int m_set;
};

struct PdfRun
{
    int pages = 0;
    int peakViews = 0;
    int peakNodes = 0;
    QByteArray bytes;
};

// Writes the document; the views alive are counted at every step of the layout's progress.
PdfRun WritePdf(DocumentNode *document)
{
    CssStyleSheet sheet;
    sheet.ParseText(kSheet);
    PdfRun run;
    ReportPdfOut out;
    out.SetPageSize(200, 300);
    const int before = AbstractView::LiveCount();
    const int nodesBefore = BaseNode::LiveCount();
    QObject::connect(&out, &IReportOut::LayoutProgressChanged, [&run, before, nodesBefore] {
        run.peakViews = std::max(run.peakViews, AbstractView::LiveCount() - before);
        run.peakNodes = std::max(run.peakNodes, BaseNode::LiveCount() - nodesBefore);
    });
    if (!out.Write(document, &sheet))
        return run;
    run.pages = out.GetPagesWritten();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (out.SaveToDevice(&buffer))
        run.bytes = buffer.data();
    return run;
}

} // namespace

class LongDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    // Page by page, each page released once painted: the views alive stay below what a few
    // pages hold. One page: 30 rows of a row view, 4 cells and 4 texts = 270 views.
    void pageByPageHoldsAFewPages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("300 rows: 300 / 30 = 10 pages") << 300 << 10;
        QTest::newRow("5000 rows: 5000 / 30 = 166.7, 167 pages") << 5000 << 167;
    }
    void pageByPageHoldsAFewPages()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        std::unique_ptr<DocumentNode> document = LongTable(rows, false);
        CssStyleSheet sheet;
        sheet.ParseText(kSheet);
        FakeDevice device;
        LayoutContext context;
        const int before = AbstractView::LiveCount();
        int peak = 0;
        {
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                const int n = view.GetPageCount();
                view.PaintPage(&device, n);
                peak = std::max(peak, AbstractView::LiveCount() - before);
                view.ReleasePage(n);
                QVERIFY(view.IsReleased(n) || n == 1);
            }
            QVERIFY(view.IsLaidOut());
            QCOMPARE(view.GetPageCount(), pages);
            QCOMPARE(view.GetPageSize(pages), QSizeF(200, 300));
            QCOMPARE(view.GetRootView()->GetField(QStringLiteral("total-pages")),
                     QString::number(pages));
        }
        QVERIFY2(peak <= 4 * 270, qPrintable(QStringLiteral("%1 views alive").arg(peak)));
        QCOMPARE(AbstractView::LiveCount(), before);
        // Every row painted once, in order: the last cell of the last row closes the run.
        QStringList texts;
        for (const DeviceCall &call : device.calls) {
            if (call.op == QLatin1String("DrawText"))
                texts << call.text;
        }
        QCOMPARE(texts.size(), rows * 4);
        QCOMPARE(texts.first(), QStringLiteral("r1c1"));
        QCOMPARE(texts.last(), QStringLiteral("r%1c4").arg(rows));
    }

    // The same pages as a layout that keeps them all.
    // A style is worked out once for each place in the tree that differs in its tags, classes
    // and ids; every further row, cell and text of a long table only finds it. The keys made
    // (one per style worked out), the styles worked out and the font words read are the same
    // for ten times the rows: the rows of the table differ in their texts only.
    void stylesWorkedOutOncePerKind()
    {
        const auto run = [](int rows) {
            std::unique_ptr<DocumentNode> document = LongTable(rows, true);
            CssStyleSheet sheet;
            sheet.ParseText(kSheet);
            FakeDevice device;
            LayoutContext context;
            const quint64 keysBefore = CssStyleSheet::KeysMade();
            const quint64 wordsBefore = CssStyle::FontWordsRead();
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                const int n = view.GetPageCount();
                view.PaintPage(&device, n);
                view.ReleasePage(n);
            }
            CountingCssVisitor computed(ICssVisitor::ComputedStyles);
            sheet.Accept(&computed);
            return std::make_tuple(CssStyleSheet::KeysMade() - keysBefore, computed.styles,
                                   CssStyle::FontWordsRead() - wordsBefore);
        };
        // 290 rows: 290 / 29 = 10 pages; 2900 rows: 100 pages.
        const auto few = run(290);
        const auto many = run(2900);
        QVERIFY(std::get<0>(few) > 0);
        QCOMPARE(std::get<0>(few), quint64(std::get<1>(few)));
        QCOMPARE(std::get<0>(many), std::get<0>(few));
        QCOMPARE(std::get<1>(many), std::get<1>(few));
        // The font words are read when a style gets them, not for each text made, measured
        // and painted: 4 texts a row would make it grow by 2610 * 4 texts at least.
        QVERIFY(std::get<2>(few) > 0);
        QCOMPARE(std::get<2>(many), std::get<2>(few));
    }

    // A view's style key is its own level followed by its parent's key. Written out in full
    // for every view, the levels grow with the depth of the table's cells (body, page, page
    // body, table, row, cell, text: about 7 each); below a parent whose style is known, a view
    // writes its own level once. So the levels written for 2610 more rows are at most the views
    // made for them, whatever the depth, and a few more for each of the 90 more pages (2900 /
    // 29 = 100 pages against 290 / 29 = 10), whose classes are read again as a page is laid out
    // and so its level written again. The breaks, overflow, alignment and decoration every view
    // asks for at each page are read from their texts when a style gets them, so no more
    // keyword texts are read for more rows.
    void styleWorkBoundedPerView()
    {
        const auto run = [](int rows) {
            std::unique_ptr<DocumentNode> document = LongTable(rows, true);
            CssStyleSheet sheet;
            sheet.ParseText(kSheet);
            FakeDevice device;
            LayoutContext context;
            const quint64 levelsBefore = CssStyleSheet::LevelsKeyed();
            const quint64 viewsBefore = AbstractView::MadeCount();
            const quint64 keywordsBefore = CssKeywordValue::TextsReadOnThisThread();
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                const int n = view.GetPageCount();
                view.PaintPage(&device, n);
                view.ReleasePage(n);
            }
            return std::make_tuple(CssStyleSheet::LevelsKeyed() - levelsBefore,
                                   AbstractView::MadeCount() - viewsBefore,
                                   CssKeywordValue::TextsReadOnThisThread() - keywordsBefore);
        };
        const auto few = run(290);
        const auto many = run(2900);
        const quint64 moreLevels = std::get<0>(many) - std::get<0>(few);
        const quint64 moreViews = std::get<1>(many) - std::get<1>(few);
        // A row, 4 cells and 4 texts: at least 9 views for each of the 2610 rows.
        QVERIFY2(moreViews >= 2610 * 9, qPrintable(QString::number(moreViews)));
        QVERIFY2(moreLevels <= moreViews + 90 * 4, qPrintable(QStringLiteral("%1 levels for %2 views")
                                                         .arg(moreLevels)
                                                         .arg(moreViews)));
        QVERIFY(std::get<2>(few) > 0);
        QCOMPARE(std::get<2>(many), std::get<2>(few));
    }

    // A new view's style is checked against its parent's alone when the parent's was checked
    // already and no style above has changed since: a text in a cell of a row of the table of
    // a page's body (7 levels) does not check the six above it again. So the parents checked
    // for 2610 more rows are about one a view made for them (at least 9 a row: the row, 4
    // cells and 4 texts), where every level above each view would be 2610 * (4 * 6 + 4 * 5 +
    // 4) = 125280 at least; each of the 87 more pages (as counted by the wide table below)
    // checks its own levels again as its classes change, about 20 a page.
    void parentStylesCheckedOncePerView()
    {
        const auto run = [](int rows) {
            std::unique_ptr<DocumentNode> document = LongTable(rows, true);
            CssStyleSheet sheet;
            sheet.ParseText(kSheet);
            FakeDevice device;
            LayoutContext context;
            const quint64 parentsBefore = CssStyleSheet::ParentsChecked();
            const quint64 viewsBefore = AbstractView::MadeCount();
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                const int n = view.GetPageCount();
                view.PaintPage(&device, n);
                view.ReleasePage(n);
            }
            return std::make_pair(CssStyleSheet::ParentsChecked() - parentsBefore,
                                  AbstractView::MadeCount() - viewsBefore);
        };
        const auto few = run(290);
        const auto many = run(2900);
        const quint64 moreParents = many.first - few.first;
        const quint64 moreViews = many.second - few.second;
        QVERIFY2(moreViews >= 2610 * 9, qPrintable(QString::number(moreViews)));
        QVERIFY2(moreParents <= moreViews + 90 * 20,
                 qPrintable(QStringLiteral("%1 parents checked for %2 views")
                                .arg(moreParents)
                                .arg(moreViews)));
    }

    // A row of a wide table has a cell of a class of its own for each column, all below the
    // row's style. Each cell's style is found from the levels kept for that parent whatever
    // the number of columns, so more rows write no more levels: 2610 more rows (2900 against
    // 290) of 12 cells each would write 2610 * 12 = 31320 levels, or 2610 * 4 = 10440 if only
    // 8 of the 12 kinds were kept. What more pages write (each page's own classes, its table
    // and row above the cells, at most about 16 levels a page) stays under 2610.
    void wideRowsFindTheirCellsStylesWithoutWritingThem()
    {
        const auto run = [](int rows) {
            auto document = std::make_unique<DocumentNode>(QStringLiteral("Wide"));
            auto *table = new TableNode;
            for (int r = 0; r < rows; ++r) {
                auto *row = new TableRowNode;
                for (int c = 0; c < 12; ++c)
                    row->AddCell(QStringLiteral("x"), QStringLiteral("column%1").arg(c + 1));
                table->AddChild(row);
            }
            document->AddChild(table);
            CssStyleSheet sheet;
            sheet.ParseText(kSheet);
            FakeDevice device;
            LayoutContext context;
            const quint64 levelsBefore = CssStyleSheet::LevelsKeyed();
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                const int n = view.GetPageCount();
                view.PaintPage(&device, n);
                view.ReleasePage(n);
            }
            return std::make_pair(CssStyleSheet::LevelsKeyed() - levelsBefore,
                                  view.GetPageCount());
        };
        const auto few = run(290);
        const auto many = run(2900);
        QVERIFY(many.second > few.second);
        const quint64 moreLevels = many.first - few.first;
        QVERIFY2(moreLevels < 2610, qPrintable(QStringLiteral("%1 levels for %2 more pages")
                                                   .arg(moreLevels)
                                                   .arg(many.second - few.second)));
    }

    // A table's pages ask for the display and width of its column views once a page, not for
    // every cell: a cell's x, its span's width and the grid lines were worked out by walking
    // the columns before it. 2610 more rows (2900 against 290) make 90 more pages (100 against
    // 10, 29 rows a page); a page asks for each of the 4 columns' display and width once for
    // its rows and once for its grid, and a few times more for its size and fitting, and reads
    // what the column layout record says of a column (measured or not, its width) once for
    // its rows, not for every cell (2610 * 4 * 2 = 20880 more without): at most
    // 90 * 4 * 16 = 5760 more lookups, where each row asked about 40 (2610 * 40 = 104400).
    // Counted while the pages are laid out: measuring and painting ask on their own.
    void columnsLookedUpOncePerPage()
    {
        const auto run = [](int rows) {
            std::unique_ptr<DocumentNode> document = LongTable(rows, true);
            CssStyleSheet sheet;
            sheet.ParseText(kSheet);
            FakeDevice device;
            LayoutContext context;
            qint64 lookups = 0;
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            for (;;) {
                const qint64 before = TableView::ColumnLookupsOnThisThread();
                const bool more = view.LayoutNextPage();
                lookups += TableView::ColumnLookupsOnThisThread() - before;
                if (!more)
                    break;
                const int n = view.GetPageCount();
                view.PaintPage(&device, n);
                view.ReleasePage(n);
            }
            return std::make_pair(lookups, view.GetPageCount());
        };
        const auto few = run(290);
        const auto many = run(2900);
        QCOMPARE(few.second, 10);
        QCOMPARE(many.second, 100);
        QVERIFY(few.first > 0);
        const qint64 more = many.first - few.first;
        QVERIFY2(more <= 90 * 4 * 16, qPrintable(QString::number(more)));
    }

    // A page's cells read their columns' widths, and whether their columns are measured,
    // from the table's shared column record without copying the columns' entries out of it.
    // 2,610 more rows of 4 cells on 90 more pages: at most one copy per column and page,
    // 90 x 4 = 360, where the start copied three per cell (the width, and the question
    // asked when a cell is measured and again on its page): 3 x 2610 x 4 = 31,320.
    void columnEntriesNotCopiedPerCell()
    {
        const auto run = [](int rows) {
            std::unique_ptr<DocumentNode> document = LongTable(rows, true);
            auto *table = dynamic_cast<TableNode *>(document->GetChildren().value(0));
            CssStyleSheet sheet;
            sheet.ParseText(kSheet);
            FakeDevice device;
            LayoutContext context;
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                const int n = view.GetPageCount();
                view.PaintPage(&device, n);
                view.ReleasePage(n);
            }
            // The record the table was laid out with: its key is the table's unique id.
            const ColumnLayout *record =
                table ? context.GetColumnLayout(table->GetUniqueId(), 0) : nullptr;
            return std::make_tuple(record != nullptr && record->GetColumnCount() == 4,
                                   record ? qint64(record->EntriesCopied()) : qint64(0),
                                   view.GetPageCount());
        };
        const auto [fewFound, fewCopied, fewPages] = run(290);
        const auto [manyFound, manyCopied, manyPages] = run(2900);
        QVERIFY(fewFound && manyFound);
        QCOMPARE(fewPages, 10);
        QCOMPARE(manyPages, 100);
        const qint64 more = manyCopied - fewCopied;
        QVERIFY2(more <= 90 * 4, qPrintable(QString::number(more)));
    }

    // The views of a page go when the page is written and their blocks serve the next page's:
    // 2610 more rows, at least 9 views each (a row, 4 cells, 4 texts: 23490), take their
    // blocks from the pool and no more blocks from the heap than rows, whereas views of their
    // own from the heap would take one each.
    void viewsReuseTheBlocksOfWrittenPages()
    {
        const auto run = [](int rows) {
            std::unique_ptr<DocumentNode> document = LongTable(rows, true);
            CssStyleSheet sheet;
            sheet.ParseText(kSheet);
            FakeDevice device;
            LayoutContext context;
            const quint64 blocksBefore = SmallObjectPool::HeapBlocksTaken();
            const quint64 handedBefore = SmallObjectPool::BlocksHandedOut();
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                const int n = view.GetPageCount();
                view.PaintPage(&device, n);
                view.ReleasePage(n);
            }
            return std::make_pair(SmallObjectPool::HeapBlocksTaken() - blocksBefore,
                                  SmallObjectPool::BlocksHandedOut() - handedBefore);
        };
        const auto few = run(290);
        const auto many = run(2900);
        QVERIFY2(many.second - few.second >= 2610 * 9,
                 qPrintable(QStringLiteral("%1 blocks handed out for 290 rows, %2 for 2900")
                                .arg(few.second)
                                .arg(many.second)));
        QVERIFY2(many.first < few.first + 2610,
                 qPrintable(QStringLiteral("%1 heap blocks for 290 rows, %2 for 2900")
                                .arg(few.first)
                                .arg(many.first)));
    }

    void sameAsKeepingEveryPage()
    {
        std::unique_ptr<DocumentNode> document = LongTable(700, true);
        CssStyleSheet sheet;
        sheet.ParseText(kSheet);
        FakeDevice kept, released;
        {
            LayoutContext context;
            DocView view(document.get(), &sheet);
            view.Layout(&kept, &context, QSizeF(200, 300), 0);
            for (int n = 1; n <= view.GetPageCount(); ++n)
                view.PaintPage(&kept, n);
        }
        {
            LayoutContext context;
            DocView view(document.get(), &sheet);
            view.StartLayout(&released, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                view.PaintPage(&released, view.GetPageCount());
                view.ReleasePage(view.GetPageCount());
            }
        }
        QCOMPARE(released.calls.size(), kept.calls.size());
        for (int i = 0; i < kept.calls.size(); ++i) {
            const DeviceCall &a = kept.calls.at(i), &b = released.calls.at(i);
            // "total-pages" is not known while the pages are painted one by one: that text
            // alone is drawn later by the outputs that write page by page.
            if (a.op == QLatin1String("DrawText") && a.text == QLatin1String("25"))
                continue;
            QVERIFY2(a.op == b.op && a.text == b.text && a.from == b.from && a.rect == b.rect &&
                         a.matrix == b.matrix,
                     qPrintable(QStringLiteral("call %1: %2 %3 against %4 %5")
                                    .arg(i)
                                    .arg(a.op, a.text, b.op, b.text)));
        }
    }

    // A PDF of 5,000 rows is written with the views of about one page alive, as one of 500:
    // 29 rows of 9 views and a footer of 3 texts a page.
    void pdfHoldsAboutOnePage()
    {
        std::unique_ptr<DocumentNode> small = LongTable(500, true);
        std::unique_ptr<DocumentNode> large = LongTable(5000, true);
        const PdfRun a = WritePdf(small.get());
        const PdfRun b = WritePdf(large.get());
        // 500 / 29 = 17.2: 18 pages; 5000 / 29 = 172.4: 173 pages.
        QCOMPARE(a.pages, 18);
        QCOMPARE(b.pages, 173);
        QVERIFY2(b.peakViews <= 4 * 270,
                 qPrintable(QStringLiteral("%1 views alive").arg(b.peakViews)));
        QVERIFY2(b.peakViews <= a.peakViews + 30,
                 qPrintable(QStringLiteral("%1 views for 5000 rows, %2 for 500")
                                .arg(b.peakViews)
                                .arg(a.peakViews)));
        QVERIFY(!b.bytes.isEmpty());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        // Every page says which of how many it is, the total drawn once it was known.
        const QStringList pages = PageTexts(b.bytes);
        QCOMPARE(pages.size(), 173);
        for (int n : {1, 2, 100, 173}) {
            const QString text = pages.at(n - 1);
            QVERIFY2(text.contains(QStringLiteral("%1/173").arg(n)), qPrintable(text.right(200)));
        }
        // 29 rows a page: page 173 starts with row 172 x 29 + 1 = 4989 and ends with 5000.
        QVERIFY(pages.at(172).contains(QStringLiteral("r4989c1")));
        QVERIFY(pages.at(172).contains(QStringLiteral("r5000c4")));
        QVERIFY(!pages.at(171).contains(QStringLiteral("r4989c1")));
    }

    // A body that makes its rows when asked: the pages come out as those of the same rows
    // held in the tree, call for call, and the nodes alive are those of a few pages: page 1,
    // kept while the table goes on (the rows take their style through it), the page being
    // laid out and the first row of the next. A row is 9 nodes (a row, 4 cells, 4 texts), a
    // page of 30 rows 270; the root view and the table's 4 column views hold a node of their
    // own: at most 270 + 270 + 9 + 5 = 554, whatever the number of rows.
    void madeRowsPageByPage_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("300 rows, 10 pages") << 300;
        QTest::newRow("5000 rows, 167 pages") << 5000;
    }
    void madeRowsPageByPage()
    {
        QFETCH(int, rows);
        CssStyleSheet sheet;
        sheet.ParseText(kSheet);
        std::unique_ptr<DocumentNode> held = LongTable(rows, false);
        FakeDevice expected;
        {
            LayoutContext context;
            DocView view(held.get(), &sheet);
            view.StartLayout(&expected, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                view.PaintPage(&expected, view.GetPageCount());
                view.ReleasePage(view.GetPageCount());
            }
        }
        held.reset();

        int made = 0;
        std::unique_ptr<DocumentNode> document = LongMadeTable(rows, false, &made);
        const int materialized = TableBodyNode::MaterializedCount();
        const int before = BaseNode::LiveCount();
        int peak = 0;
        FakeDevice device;
        {
            LayoutContext context;
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                peak = std::max(peak, BaseNode::LiveCount() - before);
                view.PaintPage(&device, view.GetPageCount());
                view.ReleasePage(view.GetPageCount());
            }
            QVERIFY(view.IsLaidOut());
        }
        QCOMPARE(BaseNode::LiveCount(), before);
        QCOMPARE(TableBodyNode::MaterializedCount(), materialized);
        QVERIFY2(peak <= 554, qPrintable(QStringLiteral("%1 nodes alive").arg(peak)));
        // Each row made once to be measured and once for its page.
        QCOMPARE(made, 2 * rows);
        QCOMPARE(device.calls.size(), expected.calls.size());
        for (int i = 0; i < expected.calls.size(); ++i) {
            const DeviceCall &a = expected.calls.at(i), &b = device.calls.at(i);
            QVERIFY2(a.op == b.op && a.text == b.text && a.from == b.from && a.rect == b.rect &&
                         a.matrix == b.matrix,
                     qPrintable(QStringLiteral("call %1: %2 %3 against %4 %5")
                                    .arg(i)
                                    .arg(a.op, a.text, b.op, b.text)));
        }
    }

    // The PDF of 5,000 made rows holds the rows of about one page, as one of 500 does, and
    // reads as the PDF of the rows held in the tree.
    void pdfOfMadeRowsHoldsAboutOnePage()
    {
        int made = 0;
        std::unique_ptr<DocumentNode> small = LongMadeTable(500, true, &made);
        std::unique_ptr<DocumentNode> large = LongMadeTable(5000, true, &made);
        std::unique_ptr<DocumentNode> held = LongTable(5000, true);
        const int materialized = TableBodyNode::MaterializedCount();
        const PdfRun a = WritePdf(small.get());
        const PdfRun b = WritePdf(large.get());
        QCOMPARE(TableBodyNode::MaterializedCount(), materialized);
        QCOMPARE(a.pages, 18);
        QCOMPARE(b.pages, 173);
        // 29 rows of 9 nodes a page, 261: page 1, the page being written, the next row and
        // the nodes of the root and the 4 column views, 261 + 261 + 9 + 5 = 536.
        QVERIFY2(b.peakNodes <= 536,
                 qPrintable(QStringLiteral("%1 nodes alive").arg(b.peakNodes)));
        QVERIFY2(b.peakNodes <= a.peakNodes + 30,
                 qPrintable(QStringLiteral("%1 nodes for 5000 rows, %2 for 500")
                                .arg(b.peakNodes)
                                .arg(a.peakNodes)));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        const PdfRun c = WritePdf(held.get());
        QCOMPARE(PageTexts(b.bytes), PageTexts(c.bytes));
    }

    // Rows made ahead of the pages on other threads: the PDF reads as when the layout's
    // thread makes every row, and the nodes alive grow by the chunks waiting at most, not
    // with the table's length.
    void pdfOfRowsMadeAheadHoldsOnePageAndTheChunks_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("chunk");
        QTest::addRow("1 thread") << 1 << 16;
        QTest::addRow("2 threads, 16 rows a chunk") << 2 << 16;
        QTest::addRow("4 threads, 16 rows a chunk") << 4 << 16;
        QTest::addRow("4 threads, 1 row a chunk") << 4 << 1;
    }

    void pdfOfRowsMadeAheadHoldsOnePageAndTheChunks()
    {
        QFETCH(int, threads);
        QFETCH(int, chunk);
        std::unique_ptr<DocumentNode> small = LongTableOnAnyThread(500);
        std::unique_ptr<DocumentNode> large = LongTableOnAnyThread(5000);
        const int nodesBefore = BaseNode::LiveCount();
        const int viewsBefore = AbstractView::LiveCount();
        const qint64 aheadBefore = TableView::RowsMadeAhead();
        PdfRun a, b;
        qint64 aheadLarge = 0;
        {
            const RowMakingThreads making(threads, chunk);
            a = WritePdf(small.get());
            const qint64 aheadSmall = TableView::RowsMadeAhead();
            b = WritePdf(large.get());
            aheadLarge = TableView::RowsMadeAhead() - aheadSmall;
        }
        QCOMPARE(BaseNode::LiveCount(), nodesBefore);
        QCOMPARE(AbstractView::LiveCount(), viewsBefore);
        QCOMPARE(a.pages, 18);
        QCOMPARE(b.pages, 173);
        // Every body row is made ahead twice, from the first: to be measured and for its
        // page, 2 × 5,000.
        QCOMPARE(aheadLarge, threads > 1 ? qint64(2 * 5000) : qint64(0));
        if (threads == 1)
            QCOMPARE(TableView::RowsMadeAhead(), aheadBefore);
        // One page as on one thread (536 nodes, above), and the chunks made and not yet
        // taken: two per thread beside the layout's, of 9 nodes a row. 4 threads of 16 rows:
        // 536 + 3 × 2 × 16 × 9 = 1400; 2 threads: 536 + 1 × 2 × 16 × 9 = 824; 4 threads of
        // 1 row: 536 + 3 × 2 × 1 × 9 = 590.
        const int bound = 536 + (threads - 1) * 2 * chunk * 9;
        QVERIFY2(
            b.peakNodes <= bound,
            qPrintable(QStringLiteral("%1 nodes alive, at most %2").arg(b.peakNodes).arg(bound)));
        QVERIFY2(b.peakNodes <= a.peakNodes + 30 + (threads - 1) * 2 * chunk * 9,
                 qPrintable(QStringLiteral("%1 nodes for 5000 rows, %2 for 500")
                                .arg(b.peakNodes)
                                .arg(a.peakNodes)));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        std::unique_ptr<DocumentNode> held = LongTable(5000, true);
        const PdfRun c = WritePdf(held.get());
        QCOMPARE(PageTexts(b.bytes), PageTexts(c.bytes));
    }

    // The body of a long table measured on several threads: each thread lets a row go as
    // soon as it has read it, so the nodes alive grow by a row per thread at most, not by
    // the rows of a batch, and every cell but those of the first rows is measured there.
    void pdfMeasuredOnThreadsHoldsOnePageAndARowPerThread_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addRow("1 thread") << 1;
        QTest::addRow("2 threads") << 2;
        QTest::addRow("4 threads") << 4;
    }

    void pdfMeasuredOnThreadsHoldsOnePageAndARowPerThread()
    {
        QFETCH(int, threads);
        std::unique_ptr<DocumentNode> large = LongTableOnAnyThread(5000);
        const int nodesBefore = BaseNode::LiveCount();
        const qint64 chunksBefore = TableView::PlainCellsMeasuredInChunks();
        TableView::SetMeasuringThreads(threads);
        const PdfRun b = WritePdf(large.get());
        TableView::SetMeasuringThreads(0);
        const qint64 inChunks = TableView::PlainCellsMeasuredInChunks() - chunksBefore;
        QCOMPARE(BaseNode::LiveCount(), nodesBefore);
        QCOMPARE(b.pages, 173);
        // The first 32 rows teach the cells' shape and every character of "r<row>c<column>"
        // (r, c and the ten digits: "r10c1" has the 0) on the layout's thread; the other
        // 4,968 rows of 4 cells go to the threads: 4,968 x 4 = 19,872.
        QCOMPARE(inChunks, threads > 1 ? qint64(19872) : qint64(0));
        // One page as on one thread (536 nodes, above), a row of 9 nodes that each measuring
        // thread is making, and one the layout's thread makes again to measure a cell the
        // threads could not: 4 threads, 536 + 4 x 9 + 9 = 581; 2 threads, 563; 1, 545.
        const int bound = 536 + threads * 9 + 9;
        QVERIFY2(
            b.peakNodes <= bound,
            qPrintable(QStringLiteral("%1 nodes alive, at most %2").arg(b.peakNodes).arg(bound)));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        std::unique_ptr<DocumentNode> held = LongTable(5000, true);
        TableView::SetMeasuringThreads(1);
        const PdfRun c = WritePdf(held.get());
        TableView::SetMeasuringThreads(0);
        QCOMPARE(PageTexts(b.bytes), PageTexts(c.bytes));
    }

    // A table too wide for its page goes in column groups, each from the first row again:
    // the rows made ahead start again with each group, and the file is the one of the rows
    // made on the layout's thread but for its creation date. 16 columns "r123c16" of about
    // 35 points at 10 pt are 560 points in a table of at most 190: a scale of 0.34 would
    // make the text 3.4 pt, below 6, so the columns go in groups.
    void columnGroupsOfRowsMadeAhead()
    {
        std::unique_ptr<DocumentNode> document = LongTableOnAnyThread(400, 16);
        CssStyleSheet sheet;
        sheet.ParseText(kSheet + QStringLiteral(" table { max-width: 190pt }"));
        QByteArray files[2];
        qint64 ahead[2] = {};
        int pages[2] = {};
        const int threads[2] = {1, 4};
        const int nodesBefore = BaseNode::LiveCount();
        for (int run = 0; run < 2; ++run) {
            const RowMakingThreads making(threads[run], 16);
            const qint64 before = TableView::RowsMadeAhead();
            ReportPdfOut out;
            out.SetPageSize(200, 300);
            QVERIFY(out.Write(document.get(), &sheet));
            ahead[run] = TableView::RowsMadeAhead() - before;
            pages[run] = out.GetPagesWritten();
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(out.SaveToDevice(&buffer));
            files[run] = buffer.data();
            const int date = files[run].indexOf("/CreationDate (");
            const int dateEnd = date < 0 ? -1 : files[run].indexOf(')', date);
            if (dateEnd > date)
                files[run].remove(date, dateEnd + 1 - date);
        }
        QCOMPARE(BaseNode::LiveCount(), nodesBefore);
        QCOMPARE(ahead[0], qint64(0));
        // A group is at most 190 / (6 / 10) = 317 points wide: 560 / 317 = 1.8, so 2 groups
        // or more, each of 400 rows of at least 10 × 0.6 = 6 points, 400 × 6 / 300 = 8 pages
        // or more. The measuring pass and every group make the 400 rows: 3 × 400 or more.
        QVERIFY2(ahead[1] >= 3 * 400, qPrintable(QString::number(ahead[1])));
        QVERIFY(pages[0] >= 16);
        QCOMPARE(pages[1], pages[0]);
        QCOMPARE(files[1].size(), files[0].size());
        QVERIFY(files[1] == files[0]);
    }

    // Every other reader of the body sees every row: a walk meets them all, and asking for
    // the children makes and keeps them, in order.
    void madeRowsForOtherReaders()
    {
        int made = 0;
        std::unique_ptr<DocumentNode> document = LongMadeTable(40, false, &made);
        auto *table = dynamic_cast<TableNode *>(document->GetChildren().value(0));
        QVERIFY(table);
        QCOMPARE(int(table->GetColumnCount()), 4);
        // Body, header and footer sections aside: 40 rows x (1 + 4 + 4 x 2) = 520 nodes.
        NodeCounter lazy;
        document->Accept(&lazy);
        QCOMPARE(made, 0);
        QCOMPARE(table->GetBody()->GetText().left(8), QStringLiteral("r1c1r1c2"));
        QCOMPARE(made, 40);
        const QList<BaseNode *> &rows = table->GetChildren();
        QCOMPARE(rows.size(), 40);
        QCOMPARE(made, 80);
        QCOMPARE(rows.last()->GetText(), QStringLiteral("r40c1r40c2r40c3r40c4"));
        QVERIFY(!table->GetBody()->MakesRows());
        NodeCounter held;
        document->Accept(&held);
        QCOMPARE(lazy.GetCount(), held.GetCount());
        std::unique_ptr<DocumentNode> plain = LongTable(40, false);
        NodeCounter plainCount;
        plain->Accept(&plainCount);
        QCOMPARE(held.GetCount(), plainCount.GetCount());
    }
};

QTEST_GUILESS_MAIN(LongDocumentTest)
#include "tst_longdocument.moc"
