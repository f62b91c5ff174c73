// Pagination on the fake device: page numbers with start number and prefix, restarts by
// "counter-reset", "@page" rules chosen by "page-classes", header and footer, cancelling
// a run and pages outside the range.
#include "kivtest.h"

#include "cssstylesheet.h"
#include "docview.h"
#include "documentnode.h"
#include "fakedevice.h"
#include "fieldnode.h"
#include "layoutcontext.h"
#include "pageview.h"
#include "paragraphnode.h"
#include "sectionnode.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "textnode.h"

using namespace Report;

namespace {

// Counts the steps the views report and cancels at the given one.
class CancellingContext final : public LayoutContext
{
public:
    explicit CancellingContext(int cancelAt) : m_cancelAt(cancelAt) {}
    void IncrLayoutStep(int incr) override
    {
        LayoutContext::IncrLayoutStep(incr);
        if (++m_steps == m_cancelAt)
            CancelLayouting();
    }

private:
    int m_cancelAt;
    int m_steps = 0;
};

// Blocks 100 high on a paper 200 × 100 ("@page" has no margins): one block per page.
void AddBlocks(DocumentNode &document, int count)
{
    for (int i = 0; i < count; ++i)
        document.AddChild(new SectionNode(QStringLiteral("h")));
}

const QString kBlocks = QStringLiteral("div.h { height: 100 } ");
const QSizeF kPaper(200, 100);

} // namespace

class DocViewTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyDocumentHasOnePage()
    {
        CssStyleSheet sheet;
        DocumentNode document;
        DocView view(&document, &sheet);
        view.SetStartNumber(3);
        view.SetNumberPrefix(QStringLiteral("p."));
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, kPaper, 0);
        QVERIFY(view.IsLaidOut());
        QCOMPARE(view.GetPageCount(), 1);
        QCOMPARE(view.GetPage(1)->GetField(QStringLiteral("page-nr")), QStringLiteral("p.3"));
        QCOMPARE(view.GetPage(1)->GetField(QStringLiteral("total-pages")), QStringLiteral("3"));
        QCOMPARE(view.GetPageSize(1), kPaper);
        QVERIFY(view.GetPage(1)->GetPseudoClasses().contains(QStringLiteral("first-view")));
    }

    void numbering_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("total");
        QTest::newRow("start 5, prefix") << "" << QStringList({"A-5", "A-6", "A-7"}) << "7";
        QTest::newRow("restart on page 3") << "div.restart { counter-reset: page }"
                                           << QStringList({"A-5", "A-6", "A-5"}) << "5";
    }

    void numbering()
    {
        QFETCH(QString, css);
        QFETCH(QStringList, numbers);
        QFETCH(QString, total);
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks + css);
        DocumentNode document;
        AddBlocks(document, 3);
        document.GetChildren().at(2)->AddClass(QStringLiteral("restart"));
        DocView view(&document, &sheet);
        view.SetStartNumber(5);
        view.SetNumberPrefix(QStringLiteral("A-"));
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, kPaper, 0);
        QVERIFY(view.IsLaidOut());
        QStringList printed;
        for (int n = 1; n <= view.GetPageCount(); ++n)
            printed << view.GetPage(n)->GetField(QStringLiteral("page-nr"));
        QCOMPARE(printed, numbers);
        QCOMPARE(view.GetPage(1)->GetField(QStringLiteral("total-pages")), total);
        QVERIFY(view.GetPage(2)->GetPseudoClasses().contains(QStringLiteral("following-view")));
    }

    void pageRulesFollowPageClasses()
    {
        // The third block asks for landscape pages: the remaining content of pages 2 and 3
        // carries it, page 1 does not. "@page.landscape" puts margins of 10 on them.
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks + QStringLiteral("div.wide { page-classes: landscape }"
                                                 " @page.landscape { margin: 10 }"));
        DocumentNode document;
        AddBlocks(document, 3);
        document.GetChildren().at(2)->AddClass(QStringLiteral("wide"));
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, QSizeF(200, 100), 0);
        QCOMPARE(view.GetPage(1)->GetClassList(), QStringList());
        QCOMPARE(view.GetPage(1)->GetContentSize(), QSizeF(200, 100));
        QCOMPARE(view.GetPage(2)->GetClassList(), QStringList({"landscape"}));
        QCOMPARE(view.GetPage(2)->GetContentSize(), QSizeF(180, 80));
    }

    void headerAndFooterPaintAroundTheBody()
    {
        // header and footer each one line of 10 points; the page body is 100 − 20 high
        CssStyleSheet sheet;
        DocumentNode document;
        document.AddToHeader(new TextNode(QStringLiteral("head")));
        auto *footer = new ParagraphNode;
        footer->AddText(QStringLiteral("page "));
        footer->AddChild(new FieldNode(QStringLiteral("page-nr")));
        footer->AddText(QStringLiteral(" of "));
        footer->AddChild(new FieldNode(QStringLiteral("total-pages")));
        document.AddToFooter(footer);
        document.AddParagraph(QStringLiteral("body"));
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, kPaper, 0);
        QCOMPARE(view.GetPageCount(), 1);
        view.PaintPage(&device, 1);
        QStringList texts;
        for (const DeviceCall &call : device.calls) {
            if (call.op == QLatin1String("DrawText"))
                texts << call.text;
        }
        QCOMPARE(texts, QStringList({"head", "body", "page ", "1", " of ", "1"}));
        // the footer is moved down by 100 - 10 - 10 = 80 after the header's 10
        QVector<float> down;
        for (const DeviceCall &call : device.calls) {
            if (call.op == QLatin1String("Transform") && call.matrix[4] == 0 &&
                call.matrix[5] != 0)
                down << call.matrix[5];
        }
        QVERIFY(down.contains(10.0f));
        QVERIFY(down.contains(80.0f));
    }

    void cancelledRunKeepsThePagesBuilt()
    {
        // 4 blocks: the measuring pass reports 7 steps (header, footer, 4 blocks, body);
        // page 1 reports header 8, footer 9, block 10; page 2 header 11, footer 12 and
        // block 13, where the run is cancelled.
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks);
        DocumentNode document;
        AddBlocks(document, 4);
        DocView view(&document, &sheet);
        FakeDevice device;
        CancellingContext context(13);
        view.Layout(&device, &context, kPaper, 0);
        QVERIFY(!view.IsLaidOut());
        QCOMPARE(view.GetPageCount(), 2);
        QCOMPARE(view.GetPage(2)->GetField(QStringLiteral("total-pages")), QStringLiteral("2"));
        device.calls.clear();
        view.PaintPage(&device, 2);
        QVERIFY(!device.calls.isEmpty());
    }

    void eachCutIsReportedOnce()
    {
        // A text cut on the first page (the page measured once before it is laid out) and
        // one on the second: two messages, one per text, with the texts' data indexes.
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks + QStringLiteral("div.narrow { width: 20 } span.cut { overflow: hidden }"));
        DocumentNode document;
        for (int index : {1, 2}) {
            auto *narrow = new SectionNode(QStringLiteral("narrow"));
            document.AddChild(narrow);
            narrow->AddText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), QStringLiteral("cut"))
                ->SetDataIndex(index);
            if (index == 1)
                document.AddChild(new SectionNode(QStringLiteral("h")));
        }
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, kPaper, 0);
        QVERIFY(view.IsLaidOut());
        QList<int> indexes;
        for (const LayoutMessage &message : context.GetMessages()) {
            QCOMPARE(message.code, int(LayoutMessage::TextCut));
            indexes << message.dataIndex;
        }
        QCOMPARE(indexes, (QList<int>{1, 2}));
    }

    void cutInARowOfFixedHeightIsReported()
    {
        // A cell of a row with its own height is laid out by the measuring pass and kept as
        // it is by the real one: its cut text is still reported, once, by its data index.
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("tr { height: 30 } td { width: 20 } "
                                       "span.cut { overflow: hidden }"));
        DocumentNode document;
        auto *table = new TableNode();
        document.AddChild(table);
        auto *row = new TableRowNode();
        table->AddChild(row);
        for (int index : {4, 5}) {
            auto *cell = new TableCellNode();
            row->AddChild(cell);
            cell->SetDataIndex(index);
            cell->AddText(index == 4 ? QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                                     : QStringLiteral("ab"),
                          QStringLiteral("cut"));
        }
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, kPaper, 0);
        QVERIFY(view.IsLaidOut());
        QList<int> indexes;
        for (const LayoutMessage &message : context.GetMessages())
            indexes << message.dataIndex;
        QCOMPARE(indexes, QList<int>{4});
    }

    void textThatFitsIsNotReportedCut()
    {
        // Cells are laid out by trials before the page is: what a trial cut is no cut of the
        // page when the text fits its cell in the end.
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("tr { height: 30 } td { width: 50 } span.cut { overflow: hidden }"));
        DocumentNode document;
        auto *table = new TableNode();
        document.AddChild(table);
        auto *row = new TableRowNode();
        table->AddChild(row);
        auto *cell = new TableCellNode();
        row->AddChild(cell);
        cell->SetDataIndex(9);
        cell->AddText(QStringLiteral("abc"), QStringLiteral("cut"));
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, kPaper, 0);
        QVERIFY(view.IsLaidOut());
        QVERIFY(context.GetMessages().isEmpty());
    }

    void contentTallerThanAnyPageStillEnds()
    {
        // The first view of every page is placed whatever its height, so each page makes
        // progress: a 300-point block on 100-point pages takes a page of its own.
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks + QStringLiteral("div.tall { height: 300 }"));
        DocumentNode document;
        document.AddChild(new SectionNode(QStringLiteral("h")));
        document.AddChild(new SectionNode(QStringLiteral("tall")));
        document.AddChild(new SectionNode(QStringLiteral("h")));
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, kPaper, 0);
        QVERIFY(view.IsLaidOut());
        QCOMPARE(view.GetPageCount(), 3);
        QCOMPARE(view.GetPage(2)->GetChildren().size(), 1);
        QCOMPARE(view.GetPage(2)->GetChildren().first()->GetSize().height(), 300.0);
    }

    void watermarkTurnsAlongTheDiagonal()
    {
        // Paper 200 × 100: D = sqrt(200² + 100²) = 223.607, c = 0.894427, s = 0.447214.
        // The watermark block takes the page width: 200 × 10 (one line of text).
        // Turned box: bw = s·10 + c·200 = 183.357, bh = c·10 + s·200 = 98.387;
        // k = min(200 / 183.357, 100 / 98.387) = 1.016394.
        CssStyleSheet sheet;
        DocumentNode document;
        auto *watermark = new SectionNode(QStringLiteral("watermark"));
        watermark->AddText(QStringLiteral("DRAFT"));
        document.SetWatermark(watermark);
        DocView view(&document, &sheet);
        FakeDevice device;
        view.Layout(&device, nullptr, kPaper, 0);
        view.PaintPage(&device, 1);
        QCOMPARE(device.calls[0].op, QStringLiteral("Save"));
        const QVector<QVector<float>> expected = {
            {1, 0, 0, 1, 100, 50},
            {0.894427f, -0.447214f, 0.447214f, 0.894427f, 0, 0},
            {1, 0, 0, 1, -101.6394f, -5.08197f},
            {1.016394f, 0, 0, 1.016394f, 0, 0},
        };
        for (int i = 0; i < expected.size(); ++i) {
            const DeviceCall &call = device.calls.at(i + 1);
            QCOMPARE(call.op, QStringLiteral("Transform"));
            for (int j = 0; j < 6; ++j)
                QVERIFY2(qAbs(call.matrix[j] - expected[i][j]) < 1e-3,
                         qPrintable(QStringLiteral("%1 %2: %3").arg(i).arg(j).arg(call.matrix[j])));
        }
        bool drawn = false;
        for (const DeviceCall &call : device.calls)
            drawn = drawn || call.text == QLatin1String("DRAFT");
        QVERIFY(drawn);
    }

    void pagesOutsideTheRange()
    {
        CssStyleSheet sheet;
        DocumentNode document;
        DocView view(&document, &sheet);
        FakeDevice device;
        view.Layout(&device, nullptr, kPaper, 0);
        for (int n : {0, -1, 2}) {
            QVERIFY(!view.IsValidPage(n));
            QCOMPARE(view.GetPageSize(n), QSizeF(0, 0));
            view.PaintPage(&device, n);
        }
        QVERIFY(device.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(DocViewTest)
#include "tst_docview.moc"
