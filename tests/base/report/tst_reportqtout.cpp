// The printer output on PDF-format printers writing to temporary files (no printer, no
// dialog): page ranges, orientation, progress through the progress service, cancelling,
// and the printer helpers for paper size and margins.
#include "kivtest.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "printerpage.h"
#include "qtdevice.h"
#include "reportqtout.h"
#include "sectionnode.h"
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
