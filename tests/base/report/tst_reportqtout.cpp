// The printer output on PDF-format printers writing to temporary files (no printer, no
// dialog): page ranges, orientation, progress through the progress service, cancelling,
// and the printer helpers for paper size and margins.
#include "kivtest.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "printerpage.h"
#include "qtdevice.h"
#include "reportqtout.h"
#include "sectionnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "waittool.h"
#include "waittoolreportout.h"

#include <QPrinter>
#include <QTemporaryDir>

using namespace Report;

namespace {

// Blocks 100 high on pages 200 × 100: one page each.
void AddBlocks(DocumentNode &document, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *block = new SectionNode(QStringLiteral("h"));
        block->AddText(QStringLiteral("Block %1").arg(i + 1));
        document.AddChild(block);
    }
}

const QString kBlocks = QStringLiteral("div.h { height: 100 }");

void MakePdfPrinter(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

// Pages of a PDF written by Qt: its page objects, "/Type /Page" (not "/Pages").
int PdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    const QByteArray key("/Type /Page");
    int pages = 0;
    for (int at = data.indexOf(key); at >= 0; at = data.indexOf(key, at + 1)) {
        const int next = at + key.size();
        if (next >= data.size() || !QChar::isLetter(uchar(data.at(next))))
            ++pages;
    }
    return pages;
}

// One table of that many rows of two cells ("r<row>c<column>").
void AddRows(DocumentNode &document, int count)
{
    auto *table = new TableNode;
    for (int r = 0; r < count; ++r) {
        auto *row = new TableRowNode;
        row->AddCell(QStringLiteral("r%1c1").arg(r + 1));
        row->AddCell(QStringLiteral("r%1c2").arg(r + 1));
        table->AddChild(row);
    }
    document.AddChild(table);
}

// The texts a laid-out page paints.
QStringList PageTexts(DocView *view, int n)
{
    FakeDevice device;
    view->PaintPage(&device, n);
    QStringList texts;
    for (const DeviceCall &call : device.calls) {
        if (call.op == QLatin1String("DrawText"))
            texts << call.text;
    }
    return texts;
}

// Accounts by periods far wider than a page: account, description and that many periods.
void AddPeriodTable(DocumentNode &document, int periods, int rows)
{
    auto *table = new TableNode;
    auto *header = new TableRowNode;
    header->AddCell(QStringLiteral("Account"), QStringLiteral("Account"));
    header->AddCell(QStringLiteral("Description"), QStringLiteral("Description"));
    for (int c = 0; c < periods; ++c)
        header->AddCell(QStringLiteral("P%1").arg(c + 1), QStringLiteral("Amount"));
    table->AddHeaderRow(header);
    for (int r = 0; r < rows; ++r) {
        auto *row = new TableRowNode;
        row->AddCell(QStringLiteral("A%1").arg(1000 + r), QStringLiteral("Account"));
        row->AddCell(QStringLiteral("Account number %1").arg(r + 1),
                     QStringLiteral("Description"));
        for (int c = 0; c < periods; ++c)
            row->AddCell(QStringLiteral("%1.%2").arg(r + 1).arg(c + 1), QStringLiteral("Amount"));
        table->AddChild(row);
    }
    document.AddChild(table);
}

} // namespace

class ReportQtOutTest : public QObject
{
    Q_OBJECT

private slots:
    void printRange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("0 to 0: all") << 0 << 0 << 1 << 5;
        QTest::newRow("3 to 99: 3 to 5") << 3 << 99 << 3 << 5;
        QTest::newRow("9 to 0: all") << 9 << 0 << 1 << 5;
        QTest::newRow("2 to 4") << 2 << 4 << 2 << 4;
    }

    void printRange()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, first);
        QFETCH(int, last);
        QCOMPARE(ReportQtOut::PageRange(from, to, 5), qMakePair(first, last));
    }

    // QPrinter itself refuses a range from 9 to 0, so that case is checked on PageRange only.
    void printedPagesFollowTheRange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("pages");
        QTest::newRow("0 to 0") << 0 << 0 << 5;
        QTest::newRow("3 to 99") << 3 << 99 << 3;
        QTest::newRow("2 to 3") << 2 << 3 << 2;
    }

    void printedPagesFollowTheRange()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, pages);
        QTemporaryDir dir;
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks);
        DocumentNode document;
        AddBlocks(document, 5);
        ReportQtOut out(QStringLiteral("Journal"), 200, 100);
        QPrinter printer(QPrinter::HighResolution);
        MakePdfPrinter(printer, dir.filePath(QStringLiteral("out.pdf")));
        QVERIFY(out.Layout(&document, &sheet, &printer));
        QCOMPARE(out.GetPageCount(), 5);
        printer.setFromTo(from, to);
        out.PaintDocument(&printer);
        QCOMPARE(printer.docName(), QStringLiteral("Journal"));
        QCOMPARE(PdfPageCount(dir.filePath(QStringLiteral("out.pdf"))), pages);
    }

    // The preview and the printer lay a table too wide for a readable shrink out in column
    // groups as the PDF output does: account and description head every group, the periods
    // follow in order, one group after the other, and the printer prints every page laid out.
    // 88 amounts of at least 5 characters are far more than an A4 page holds at 6 pt: at
    // most (595.28 − 56.69) / 0.75 = 718 points a group, some 114 of them account and
    // description, and 88 × 27 = 2376 points of amounts need 4 groups or more. Each group
    // of a 10-point header and 12 rows of 12 points is at most 154 points high, a line of at
    // most 12 between groups: 5 groups take 830 points at full size, but they are shrunk to
    // at most 538.6 / (114 + 88 / 5 × 27 = 589) = 0.91, that is 755 of the page's
    // 841.89 − 56.69 = 785 points: one page holds every group.
    void tooWideTablePagesThroughColumnGroups()
    {
        QTemporaryDir dir;
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral(
            "@page { margin: 10mm } table { max-width: 100% } td { padding: 1pt } "
            "thead { font-size: 80% } tbody td.Amount { line-break-inside: avoid } "
            "thead td { line-break-inside: avoid }"));
        DocumentNode document;
        AddPeriodTable(document, 88, 12);
        ReportQtOut out(QStringLiteral("Periods"), 595.28, 841.89);
        QPrinter printer(QPrinter::HighResolution);
        const QString path = dir.filePath(QStringLiteral("periods.pdf"));
        MakePdfPrinter(printer, path);
        QVERIFY(out.Layout(&document, &sheet, &printer));
        QCOMPARE(out.GetPageCount(), 1);
        QVERIFY(PageTexts(out.GetView(), 1).count(QStringLiteral("Account")) >= 4);
        int next = 1;
        for (int n = 1; n <= out.GetPageCount(); ++n) {
            const QStringList texts = PageTexts(out.GetView(), n);
            QVERIFY(texts.contains(QStringLiteral("Account")));
            QVERIFY(texts.contains(QStringLiteral("Description")));
            QVERIFY(texts.contains(QStringLiteral("A1011")));
            bool any = false;
            for (const QString &text : texts) {
                if (!text.startsWith(QLatin1Char('P')))
                    continue;
                QCOMPARE(text, QStringLiteral("P%1").arg(next));
                ++next;
                any = true;
            }
            QVERIFY(any);
        }
        QCOMPARE(next, 89);
        out.PaintDocument(&printer);
        QCOMPARE(PdfPageCount(path), out.GetPageCount());
    }

    void widePagesPrintLandscape()
    {
        QTemporaryDir dir;
        CssStyleSheet sheet;
        DocumentNode document;
        AddBlocks(document, 1);
        for (const auto &size : {qMakePair(842.0, 595.0), qMakePair(595.0, 842.0)}) {
            ReportQtOut out(QString(), size.first, size.second);
            QPrinter printer(QPrinter::HighResolution);
            MakePdfPrinter(printer, dir.filePath(QStringLiteral("o.pdf")));
            QVERIFY(out.Layout(&document, &sheet, &printer));
            out.PaintDocument(&printer);
            const bool landscape = size.first > size.second;
            QCOMPARE(printer.pageLayout().orientation(),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
            QCOMPARE(PdfPageCount(dir.filePath(QStringLiteral("o.pdf"))), 1);
        }
    }

    void writeLaysOutWithoutAPrinter()
    {
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks);
        DocumentNode document;
        AddBlocks(document, 2);
        ReportQtOut out(QStringLiteral("t"), 200, 100);
        QVERIFY(out.Write(&document, &sheet));
        QCOMPARE(out.GetPageCount(), 2);
        QVERIFY(!out.HasError());
        // the printer it measured on is gone
        QVERIFY(!out.GetDevice()->GetPaintDevice());
    }

    void progressNeverMovesBack()
    {
        qint64 now = 0;
        WaitTool tool([&now] { return now; });
        ReportQtOut out(QString(), 200, 100);
        {
            WaitToolReportOut watcher(&out);
            QVERIFY(tool.IsRunning());
            QCOMPARE(tool.GetEntries().last().maxCount, 1000);
            QCOMPARE(tool.GetEntries().last().text, QStringLiteral("Layouting"));
            QList<int> seen;
            for (long value : {10L, 5L, 20L}) {
                emit out.LayoutProgressChanged(value);
                seen << tool.GetEntries().last().actualCount;
            }
            QCOMPARE(seen, QList<int>({10, 10, 20}));
            watcher.SetStatus(QStringLiteral("Page 2"));
            QCOMPARE(tool.GetEntries().last().text, QStringLiteral("Page 2"));
        }
        QVERIFY(!tool.IsRunning());
    }

    void cancelFromTheProgressServiceStopsTheLayout()
    {
        qint64 now = 0;
        WaitTool tool([&now] { return now; });
        QTemporaryDir dir;
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks);
        DocumentNode document;
        AddBlocks(document, 20);
        ReportQtOut out(QString(), 200, 100);
        WaitToolReportOut watcher(&out);
        // the user cancels once three pages are built
        connect(&out, &IReportOut::LayoutProgressChanged, &tool, [&] {
            if (out.GetView() && out.GetView()->GetPageCount() >= 3 && !tool.IsCanceled())
                tool.Cancel();
        });
        QPrinter printer(QPrinter::HighResolution);
        MakePdfPrinter(printer, dir.filePath(QStringLiteral("c.pdf")));
        QVERIFY(!out.Layout(&document, &sheet, &printer));
        const int built = out.GetPageCount();
        QVERIFY2(built >= 3 && built < 20, qPrintable(QString::number(built)));
        out.PaintDocument(&printer);
        QCOMPARE(PdfPageCount(dir.filePath(QStringLiteral("c.pdf"))), built);
    }

    // Page by page: page 1 is told before the layout of any later page begins, then every
    // page in order, the page count known at the end.
    void pageOneIsReadyBeforeTheRestIsLaidOut()
    {
        QTemporaryDir dir;
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks);
        DocumentNode document;
        AddBlocks(document, 12); // 12 blocks of 100 on pages 100 high: 12 pages
        ReportQtOut out(QString(), 200, 100);
        QList<int> ready;
        int pagesAtFirst = -1;
        bool finishedAtFirst = true;
        int finished = 0;
        connect(&out, &ReportQtOut::PageReady, this, [&](int n) {
            ready << n;
            if (n == 1) {
                pagesAtFirst = out.GetView()->GetPageCount();
                finishedAtFirst = out.GetView()->IsFinished();
            }
        });
        connect(&out, &ReportQtOut::LayoutFinished, this, [&] { ++finished; });
        QPrinter printer(QPrinter::HighResolution);
        MakePdfPrinter(printer, dir.filePath(QStringLiteral("p.pdf")));
        out.StartLayout(&document, &sheet, &printer);
        QVERIFY(out.IsLayoutRunning());
        QVERIFY(ready.isEmpty());
        // Nothing of the time budget left: one page a call.
        QVERIFY(out.LayoutPages(0));
        QCOMPARE(ready, QList<int>({1}));
        QCOMPARE(pagesAtFirst, 1);
        QVERIFY(!finishedAtFirst);
        QCOMPARE(finished, 0);
        int calls = 1;
        while (out.LayoutPages(0))
            ++calls;
        ++calls;
        QCOMPARE(calls, 12);
        QCOMPARE(finished, 1);
        QVERIFY(!out.IsLayoutRunning());
        QVERIFY(!out.WasCancelled());
        QList<int> all;
        for (int n = 1; n <= 12; ++n)
            all << n;
        QCOMPARE(ready, all);
        QCOMPARE(out.GetPageCount(), 12);
        QCOMPARE(out.GetView()->GetRootView()->GetField(QStringLiteral("total-pages")),
                 QStringLiteral("12"));
        QVERIFY(!out.LayoutPages(1000));
        QCOMPARE(finished, 1);
    }

    // A cancel while a page is being laid out ends the run with the pages that were whole,
    // each as a run to the end lays it out; the page it cut short is neither told nor kept.
    void cancelKeepsOnlyWholePages()
    {
        QTemporaryDir dir;
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("@page { margin: 0 }"));
        DocumentNode document;
        AddRows(document, 400);
        QPrinter printer(QPrinter::HighResolution);
        MakePdfPrinter(printer, dir.filePath(QStringLiteral("c.pdf")));

        ReportQtOut whole(QString(), 200, 300);
        QVERIFY(whole.Layout(&document, &sheet, &printer));
        const int pages = whole.GetPageCount();
        QVERIFY2(pages >= 6, qPrintable(QString::number(pages)));

        ReportQtOut out(QString(), 200, 300);
        QList<int> ready;
        bool cancelled = false;
        connect(&out, &ReportQtOut::PageReady, this, [&](int n) { ready << n; });
        // The cancel comes while page 4 is laid out (its rows step the progress on).
        connect(&out, &IReportOut::LayoutProgressChanged, this, [&] {
            if (!cancelled && ready.size() == 3) {
                cancelled = true;
                out.CancelTask();
            }
        });
        out.StartLayout(&document, &sheet, &printer);
        while (out.LayoutPages(1000)) {
        }
        QVERIFY(cancelled);
        QVERIFY(out.WasCancelled());
        QCOMPARE(ready, QList<int>({1, 2, 3}));
        QCOMPARE(out.GetPageCount(), 3);
        QCOMPARE(out.GetView()->GetRootView()->GetField(QStringLiteral("total-pages")),
                 QStringLiteral("3"));
        for (int n = 1; n <= 3; ++n) {
            const QStringList texts = PageTexts(out.GetView(), n);
            QVERIFY(!texts.isEmpty());
            QCOMPARE(texts, PageTexts(whole.GetView(), n));
        }
        // Painting what is left prints three pages.
        out.PaintDocument(&printer);
        QCOMPARE(PdfPageCount(dir.filePath(QStringLiteral("c.pdf"))), 3);
    }

    void printerMarginIsTheWidestUnreachableSide()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        MakePdfPrinter(printer, dir.filePath(QStringLiteral("m.pdf")));
        printer.setPageMargins(QMarginsF(12, 18, 12, 20), QPageLayout::Point);
        QCOMPARE(PrinterMargin(&printer), QMarginsF(20, 20, 20, 20));
        QCOMPARE(PrinterMargin(nullptr), QMarginsF(0, 0, 0, 0));
    }

    void pageSizeFromPrinter()
    {
        // A4 paper is 595 × 842 points; the longer side is the width in landscape
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        MakePdfPrinter(printer, dir.filePath(QStringLiteral("s.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        const CssPageSize landscape = PageSizeFromPrinter(&printer, CssPageSize::Landscape);
        QVERIFY(landscape.IsLandscape());
        QCOMPARE(qRound(landscape.GetSize().first), 842);
        QCOMPARE(qRound(landscape.GetOrientedSize().first), 842);
        QCOMPARE(qRound(landscape.GetOrientedSize().second), 595);
        const CssPageSize portrait = PageSizeFromPrinter(&printer, 0);
        QVERIFY(portrait.IsPortrait());
        QCOMPARE(qRound(portrait.GetOrientedSize().first), 595);
        const CssPageSize none = PageSizeFromPrinter(nullptr, CssPageSize::Landscape);
        QCOMPARE(none.GetKind(), int(CssPageSize::KindA4));
    }
};

QTEST_MAIN(ReportQtOutTest)
#include "tst_reportqtout.moc"
