// Colours of styles as painting reads them: the same colours as CssColor gives for the
// style's text, read once per style while it stays unchanged, and a table painted page
// after page reading no colour text per row or cell.
#include "kivtest.h"

#include "csscolor.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "layoutcontext.h"
#include "stylecolor.h"
#include "tablenode.h"
#include "tablerownode.h"

using namespace Report;

class StyleColorTest : public QObject
{
    Q_OBJECT

private slots:
    void colourOfTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("set");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("color");
        QTest::newRow("name") << QStringLiteral("red") << true << true << QColor(255, 0, 0);
        QTest::newRow("#rrggbb") << QStringLiteral("#0080ff") << true << true
                                 << QColor(0, 128, 255);
        QTest::newRow("#rgb") << QStringLiteral("#0f0") << true << true << QColor(0, 255, 0);
        // Transparent black, which paints nothing.
        QTest::newRow("transparent") << QStringLiteral("transparent") << true << true
                                     << QColor(0, 0, 0, 0);
        QTest::newRow("unknown name") << QStringLiteral("inherit") << true << false << QColor();
        QTest::newRow("unset") << QString() << false << false << QColor(0, 0, 0, 0);
    }
    void colourOfTheText()
    {
        QFETCH(QString, text);
        QFETCH(bool, set);
        QFETCH(bool, valid);
        QFETCH(QColor, color);
        for (int property : {int(CssStyle::PropColor), int(CssStyle::PropBackgroundColor)}) {
            CssStyle style;
            if (set)
                style.SetProperty(property, text);
            for (int i = 0; i < 2; ++i) {
                const StyleColor &read = ColorOfStyle(style, property);
                QCOMPARE(read.valid, valid);
                QCOMPARE(read.color, color);
                // As the style's text reads.
                const CssColor parsed(style.GetProperty(property));
                QCOMPARE(read.valid, parsed.Valid());
                QCOMPARE(read.color, parsed.GetColor());
            }
        }
    }

    // A style changed after its colour was read gives the new colour; the two properties
    // of one style are kept apart.
    void changedStyleReadAgain()
    {
        CssStyle style;
        style.SetProperty(CssStyle::PropColor, QStringLiteral("red"));
        style.SetProperty(CssStyle::PropBackgroundColor, QStringLiteral("yellow"));
        QCOMPARE(ColorOfStyle(style, CssStyle::PropColor).color, QColor(255, 0, 0));
        QCOMPARE(ColorOfStyle(style, CssStyle::PropBackgroundColor).color, QColor(255, 255, 0));
        style.SetProperty(CssStyle::PropColor, QStringLiteral("blue"));
        QCOMPARE(ColorOfStyle(style, CssStyle::PropColor).color, QColor(0, 0, 255));
        QCOMPARE(ColorOfStyle(style, CssStyle::PropBackgroundColor).color, QColor(255, 255, 0));
        CssStyle copy(style);
        copy.SetProperty(CssStyle::PropBackgroundColor, QStringLiteral("white"));
        QCOMPARE(ColorOfStyle(copy, CssStyle::PropBackgroundColor).color, QColor(255, 255, 255));
        QCOMPARE(ColorOfStyle(style, CssStyle::PropBackgroundColor).color, QColor(255, 255, 0));
    }

    // 300 rows of 3 cells on pages of 10 rows (row height 10 on pages 100 high): the texts
    // keep their colour and the striped rows their background, and painting reads the
    // colour texts of the few styles, not those of every row and cell: fewer than 30
    // readings for the 30 pages, where a reading per text alone would be 900.
    void tablePaintedWithoutReadingColoursPerCell()
    {
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral(
            "td { padding: 0; color: #800000; height: 10 } tr.odd { background-color: yellow }"
            " tr { height: 10 } @page { margin: 0 }"));
        DocumentNode document;
        auto *table = new TableNode;
        for (int r = 0; r < 300; ++r) {
            auto *row = new TableRowNode(r % 2 ? QStringLiteral("odd") : QString());
            for (int c = 0; c < 3; ++c)
                row->AddCell(QStringLiteral("r%1c%2").arg(r).arg(c));
            table->AddChild(row);
        }
        document.AddChild(table);
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, QSizeF(300, 100), 0);
        QCOMPARE(view.GetPageCount(), 30);
        const qint64 before = CssColor::ReadOnThisThread();
        device.calls.clear();
        for (int n = 1; n <= view.GetPageCount(); ++n)
            view.PaintPage(&device, n);
        const qint64 read = CssColor::ReadOnThisThread() - before;
        int texts = 0, stripes = 0;
        for (const DeviceCall &call : device.calls) {
            if (call.op == QLatin1String("DrawText")) {
                ++texts;
                QCOMPARE(call.color, QColor(128, 0, 0));
            } else if (call.op == QLatin1String("FillRect") && call.color == QColor(Qt::yellow)) {
                ++stripes;
            }
        }
        QCOMPARE(texts, 900);
        // Every odd row fills its background once: 150.
        QCOMPARE(stripes, 150);
        QVERIFY2(read < 30, qPrintable(QString::number(read)));
    }
};

QTEST_GUILESS_MAIN(StyleColorTest)
#include "tst_stylecolor.moc"
