// Pages kept as recordings of their painting: a replay makes the very calls that painting
// the views makes ("page x of y" included, its total drawn once known), the printer output
// that keeps recordings lets the views of every written page go, and its pages paint the
// same pixels as those of an output that keeps every view.
//
// Geometry of the fake device, by hand: pages 200 x 300 points without margins, text of 10
// points (a line 10 high), cells without padding, so a row is 10 high; with a one-line
// footer a page holds 290 / 10 = 29 rows.
#include "kivtest.h"

#include "abstractview.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "fieldnode.h"
#include "layoutcontext.h"
#include "pagerecorder.h"
#include "paragraphnode.h"
#include "qtdevice.h"
#include "reportqtout.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "textnode.h"
#include "virtualnodeview.h"

#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace Report;

namespace {

const QString kRecordSheet = QStringLiteral("@page { margin: 0 } body { font-size: 10pt } "
                                            "td { padding: 0 } table { margin: 0 } "
                                            "p { margin: 0 } tr.shaded { background-color: #ddd } "
                                            "td { border-bottom: 0.5pt solid black }");

// One table of that many rows of four cells ("r<row>c<column>"), every third row shaded, and
// a footer "<page>/<pages>".
std::unique_ptr<DocumentNode> RecordedTable(int rows)
{
    auto document = std::make_unique<DocumentNode>(QStringLiteral("Recorded"));
    auto *table = new TableNode;
    for (int r = 0; r < rows; ++r) {
        auto *row = new TableRowNode(r % 3 == 0 ? QStringLiteral("shaded") : QString());
        for (int c = 0; c < 4; ++c)
            row->AddCell(QStringLiteral("r%1c%2").arg(r + 1).arg(c + 1));
        table->AddChild(row);
    }
    document->AddChild(table);
    auto *line = new ParagraphNode;
    line->AddChild(new FieldNode(QStringLiteral("page-nr")));
    line->AddChild(new TextNode(QStringLiteral("/")));
    line->AddChild(new FieldNode(QStringLiteral("total-pages")));
    document->AddToFooter(line);
    return document;
}

// The first page of a table of 40 rows, laid out on the given device and recorded; false when
// no page was laid out.
bool RecordFirstPageOfForty(FakeDevice &device, PageRecorder &recorder, QByteArray &page)
{
    std::unique_ptr<DocumentNode> document = RecordedTable(40);
    CssStyleSheet sheet;
    sheet.ParseText(kRecordSheet);
    LayoutContext context;
    DocView view(document.get(), &sheet);
    view.StartLayout(&device, &context, QSizeF(200, 300), 0);
    if (!view.LayoutNextPage())
        return false;
    recorder.BeginPage();
    view.PaintPage(&recorder, 1);
    page = recorder.EndPage();
    return true;
}

QString Describe(const DeviceCall &call)
{
    QStringList matrix;
    for (float value : call.matrix)
        matrix << QString::number(double(value));
    return QStringLiteral("%1 '%2' %3 w%4 s%5 (%6,%7)-(%8,%9) [%10,%11 %12x%13] {%14}")
        .arg(call.op, call.text, call.color.name(QColor::HexArgb))
        .arg(double(call.width))
        .arg(call.style)
        .arg(call.from.x())
        .arg(call.from.y())
        .arg(call.to.x())
        .arg(call.to.y())
        .arg(call.rect.x())
        .arg(call.rect.y())
        .arg(call.rect.width())
        .arg(call.rect.height())
        .arg(matrix.join(QLatin1Char(',')));
}

} // namespace

class PageRecorderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    // Every page recorded right after its layout, its views let go, then replayed once the
    // document is laid out to its end: call for call what painting the kept views makes,
    // the total of "page x of y" too (700 rows / 29 = 24.1: 25 pages).
    void replayMakesTheCallsOfThePaintedViews()
    {
        std::unique_ptr<DocumentNode> document = RecordedTable(700);
        CssStyleSheet sheet;
        sheet.ParseText(kRecordSheet);

        FakeDevice kept;
        QList<DeviceCall> painted;
        int keptPages = 0;
        {
            LayoutContext context;
            DocView view(document.get(), &sheet);
            view.Layout(&kept, &context, QSizeF(200, 300), 0);
            keptPages = view.GetPageCount();
            for (int n = 1; n <= keptPages; ++n)
                view.PaintPage(&kept, n);
            painted = kept.calls;
        }
        QCOMPARE(keptPages, 25);

        FakeDevice layoutDevice;
        PageRecorder recorder(&layoutDevice);
        std::vector<QByteArray> pages;
        QString total;
        {
            LayoutContext context;
            DocView view(document.get(), &sheet);
            view.StartLayout(&layoutDevice, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                const int n = view.GetPageCount();
                recorder.BeginPage();
                view.PaintPage(&recorder, n);
                pages.push_back(recorder.EndPage());
                view.ReleasePage(n);
            }
            QVERIFY(view.IsLaidOut());
            total = view.GetRootView()->GetField(QStringLiteral("total-pages"));
        }
        QCOMPARE(int(pages.size()), 25);
        QCOMPARE(total, QStringLiteral("25"));
        // Recording draws nothing on the device it measures with.
        QVERIFY(layoutDevice.calls.isEmpty());

        const auto value = [&total](const QString &field) {
            return field == QLatin1String("total-pages") ? total : QString();
        };
        for (const QByteArray &page : pages)
            recorder.Replay(page, &layoutDevice, value);
        const QList<DeviceCall> &replayed = layoutDevice.calls;
        QCOMPARE(replayed.size(), painted.size());
        int totals = 0;
        for (int i = 0; i < painted.size(); ++i) {
            const QString a = Describe(painted.at(i)), b = Describe(replayed.at(i));
            QVERIFY2(a == b, qPrintable(QStringLiteral("call %1: %2 against %3").arg(i).arg(a, b)));
            if (painted.at(i).op == QLatin1String("DrawText") &&
                painted.at(i).text == QLatin1String("25"))
                ++totals;
        }
        // "25" is the footer's total on each of the 25 pages and the number of the last one
        // (no cell text is "25"): 25 + 1 = 26.
        QCOMPARE(totals, 26);
    }

    // Before the total is known a replay leaves it out, and nothing else.
    void unknownTotalIsLeftOut()
    {
        FakeDevice device;
        PageRecorder recorder(&device);
        QByteArray page;
        QVERIFY(RecordFirstPageOfForty(device, recorder, page));
        recorder.Replay(page, &device, [](const QString &) { return QString(); });
        QStringList texts;
        for (const DeviceCall &call : device.calls) {
            if (call.op == QLatin1String("DrawText"))
                texts << call.text;
        }
        // 29 rows of 4 cells, then the footer "1" and "/" without its total.
        QCOMPARE(texts.size(), 29 * 4 + 2);
        QCOMPARE(texts.at(29 * 4 - 1), QStringLiteral("r29c4"));
        QCOMPARE(texts.mid(29 * 4), QStringList({QStringLiteral("1"), QStringLiteral("/")}));
    }

    // A recorded page keeps its compressed bytes and no more: compressing it must not leave
    // the room of the uncompressed page behind (page after page, a long preview's memory
    // grew by that room, some tens of kB a page).
    void recordedPageHoldsItsCompressedBytesOnly()
    {
        FakeDevice device;
        PageRecorder recorder(&device);
        QByteArray page;
        QVERIFY(RecordFirstPageOfForty(device, recorder, page));
        // 29 rows of 4 texts: far more calls than the compressed bytes, so that the room of
        // the uncompressed page would show.
        QVERIFY(page.size() > 0);
        QCOMPARE(page.capacity(), page.size());
    }

    // The printer output that keeps recordings holds the views of about one page whatever
    // the length: 5,000 rows as 500. One page of the fake geometry is 29 rows of a row view,
    // 4 cells and 4 texts (261 views) and a footer of a handful: the bound is four pages.
    void recordingOutputHoldsAboutOnePage_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("500 rows") << 500;
        QTest::newRow("5000 rows") << 5000;
    }
    void recordingOutputHoldsAboutOnePage()
    {
        QFETCH(int, rows);
        QTemporaryDir dir;
        std::unique_ptr<DocumentNode> document = RecordedTable(rows);
        CssStyleSheet sheet;
        sheet.ParseText(kRecordSheet);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("r.pdf")));
        const int before = AbstractView::LiveCount();
        int peak = 0;
        {
            ReportQtOut out(QString(), 200, 300);
            out.SetRecordPages(true);
            connect(&out, &ReportQtOut::PageReady, this,
                    [&peak, before] { peak = std::max(peak, AbstractView::LiveCount() - before); });
            out.StartLayout(document.get(), &sheet, &printer);
            while (out.LayoutPages(1000)) {
            }
            QVERIFY(!out.WasCancelled());
            const int pages = out.GetPageCount();
            // A row is at least 10 points high: at most 300 / 10 = 30 rows a page.
            QVERIFY2(pages * 30 >= rows, qPrintable(QString::number(pages)));
            QCOMPARE(out.GetRecordedPageCount(), pages);
            QVERIFY(out.GetRecordedBytes() > 0);
            // Only the views of the last page or two may still be held.
            int live = 0;
            for (int n = 1; n <= pages; ++n)
                live += out.GetView()->GetPage(n) ? 1 : 0;
            QVERIFY2(live <= 2, qPrintable(QString::number(live)));
        }
        QVERIFY2(peak <= 4 * 270, qPrintable(QStringLiteral("%1 views alive").arg(peak)));
        QCOMPARE(AbstractView::LiveCount(), before);
    }

    // The pages of a recording output paint the pixels of an output that keeps every view:
    // the first, one in the middle and the last, whose footer has the total.
    void recordedPagesPaintTheSamePixels()
    {
        QTemporaryDir dir;
        std::unique_ptr<DocumentNode> document = RecordedTable(300);
        CssStyleSheet sheet;
        sheet.ParseText(kRecordSheet);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("p.pdf")));

        ReportQtOut whole(QString(), 200, 300);
        QVERIFY(whole.Layout(document.get(), &sheet, &printer));
        ReportQtOut recorded(QString(), 200, 300);
        recorded.SetRecordPages(true);
        recorded.StartLayout(document.get(), &sheet, &printer);
        while (recorded.LayoutPages(1000)) {
        }
        const int pages = whole.GetPageCount();
        QVERIFY(pages >= 3);
        QCOMPARE(recorded.GetPageCount(), pages);
        QCOMPARE(recorded.GetRecordedPageCount(), pages);
        QCOMPARE(whole.GetRecordedPageCount(), 0);
        for (int n : {1, pages / 2, pages}) {
            QCOMPARE(recorded.GetPageSize(n), whole.GetPageSize(n));
            QImage a(200 * 2, 300 * 2, QImage::Format_RGB32);
            QImage b(a.size(), a.format());
            for (QImage *image : {&a, &b}) {
                image->fill(Qt::white);
                // 144 dpi: 2 pixels a point.
                image->setDotsPerMeterX(qRound(144 / 0.0254));
                image->setDotsPerMeterY(qRound(144 / 0.0254));
            }
            // Painted as the preview paints, with the metrics the layout had.
            QtDevice onA, onB;
            onA.SetPdfMetrics(whole.GetDevice()->HasPdfMetrics());
            onB.SetPdfMetrics(recorded.GetDevice()->HasPdfMetrics());
            onA.Begin(&a);
            whole.PaintPage(&onA, n);
            onA.End();
            onB.Begin(&b);
            recorded.PaintPage(&onB, n);
            onB.End();
            QVERIFY2(a == b, qPrintable(QStringLiteral("page %1").arg(n)));
        }
    }
};

QTEST_MAIN(PageRecorderTest)
#include "tst_pagerecorder.moc"
