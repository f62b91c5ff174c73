// The CSS box (margins, borders, padding, resolved lengths, box flags, background and
// border painting) and the image view laid out and painted on the fake device.
#include "kivtest.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "fakedevice.h"
#include "imagenode.h"
#include "imageview.h"
#include "layoutcontext.h"
#include "sectionnode.h"

#include <QTemporaryDir>

#include <memory>

using namespace Report;

namespace {

// A document (root view, font size 10 from the built-in body rule) with one section
// (parent view) holding one image node (child view).
struct Fixture
{
    explicit Fixture(const QString &css, const QString &path = QString())
    {
        sheet.ParseText(css);
        section = new SectionNode;
        document.AddChild(section);
        image = new ImageNode(path);
        section->AddChild(image);
        root = std::make_unique<ImageView>(&document, &sheet, nullptr);
        parent = std::make_unique<ImageView>(section, &sheet, root.get());
        child = std::make_unique<ImageView>(image, &sheet, parent.get());
    }

    CssStyleSheet sheet;
    DocumentNode document;
    SectionNode *section;
    ImageNode *image;
    std::unique_ptr<ImageView> root;
    std::unique_ptr<ImageView> parent;
    std::unique_ptr<ImageView> child;
};

QString WritePng(const QTemporaryDir &dir, int width, int height)
{
    const QString path = dir.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    return picture.save(path) ? path : QString();
}

} // namespace

class ImageViewTest : public QObject
{
    Q_OBJECT

private slots:
    void marginsWiderThanTheBoxAreDropped()
    {
        Fixture f(QStringLiteral("img { margin: 5 200 0 200; padding: 1 }"));
        f.child->SetSize(QSizeF(300, 100));
        // 200 + 200 > 300: both side margins count 0; top 5, bottom 0
        QCOMPARE(f.child->GetBorderRect(), QRectF(0, 5, 300, 95));
        // content: sides 200 + 1 each still exceed 300 and drop; top 5 + 1, bottom 0 + 1
        QCOMPARE(f.child->GetContentRect(), QRectF(0, 6, 300, 93));
        // the outer size drops nothing: 201 + 10 + 201, 6 + 10 + 1
        QCOMPARE(f.child->GetOuterSize(QSizeF(10, 10)), QSizeF(412, 17));
    }

    void lengthsResolveAlongTheirAxis()
    {
        // font size 10 (built-in body rule); parent 200 × 100 without box: content 200 wide
        Fixture f(QStringLiteral("div { height: 50pt } img { padding: 10% 1em 0.5em 10% }"));
        f.parent->SetSize(QSizeF(200, 100));
        QCOMPARE(f.child->GetPaddingLeft(), 20.0f);   // 10% of 200
        QCOMPARE(f.child->GetPaddingRight(), 10.0f);  // 1em × 10
        QCOMPARE(f.child->GetPaddingTop(), 5.0f);     // 10% of the parent's 50pt height
        QCOMPARE(f.child->GetPaddingBottom(), 5.0f);  // 0.5em × 10

        Fixture g(QStringLiteral("img { padding: 10% 1em }"));
        g.parent->SetSize(QSizeF(200, 100));
        QCOMPARE(g.child->GetPaddingTop(), 20.0f);  // no absolute height: 10% of width 200
        // Without a parent a width-axis em and a height-axis percentage stay as written.
        ImageView lone(g.image, &g.sheet, nullptr);
        QCOMPARE(lone.GetPaddingRight(), 1.0f);
        QCOMPARE(lone.GetPaddingLeft(), 1.0f);
        QCOMPARE(lone.GetPaddingTop(), 0.1f);
    }

    void bordersWithoutALineTakeNoRoom()
    {
        // every side has the built-in "medium" width; only the solid left one counts
        Fixture f(QStringLiteral("img { border-left: solid 2pt red; border-top-width: 9pt }"));
        f.child->SetSize(QSizeF(100, 50));
        QCOMPARE(f.child->GetBorderLeftWidth(), 2.0f);
        QCOMPARE(f.child->GetBorderTopWidth(), 0.0f);
        QCOMPARE(f.child->GetContentRect(), QRectF(2, 0, 98, 50));
    }

    void boxFlags()
    {
        Fixture f(QStringLiteral("img { margin: 3; padding: 4; border: solid 1pt black;"
                                 " background-color: red }"));
        f.child->SetSize(QSizeF(100, 100));
        f.child->SetBoxFlags(BoxView::NoMargins | BoxView::NoPadding);
        QCOMPARE(f.child->GetMarginLeft(), 0.0f);
        QCOMPARE(f.child->GetPaddingTop(), 0.0f);
        QCOMPARE(f.child->GetContentRect(), QRectF(1, 1, 98, 98));
        f.child->SetBoxFlags(BoxView::NoBorders | BoxView::NoBackground);
        QCOMPARE(f.child->GetBorderLeftWidth(), 0.0f);
        FakeDevice device;
        f.child->PaintBox(&device);
        QVERIFY(device.calls.isEmpty());
    }

    void paintBox()
    {
        Fixture transparent(QStringLiteral("img { background-color: transparent }"));
        transparent.child->SetSize(QSizeF(50, 50));
        FakeDevice device;
        QVERIFY(!transparent.child->PaintBox(&device));
        QVERIFY(device.calls.isEmpty());

        // margins 10: border rectangle (10, 10, 80, 30)
        Fixture f(QStringLiteral("img { margin: 10; background-color: #ff0000;"
                                 " border-left: 1pt solid black; overflow: hidden }"));
        f.child->SetSize(QSizeF(100, 50));
        QVERIFY(f.child->PaintBox(&device));
        QCOMPARE(device.calls.size(), 2);
        QCOMPARE(device.calls[0].op, QStringLiteral("FillRect"));
        QCOMPARE(device.calls[0].rect, QRectF(10, 10, 80, 30));
        QCOMPARE(device.calls[0].color, QColor(255, 0, 0));
        // the left side runs down from (10, 10) to (10, 40); mode 1 shifts it by w/2 = 0.5
        // times sy = -1 (the line goes down): x = 10 - 0.5
        QCOMPARE(device.calls[1].op, QStringLiteral("DrawLine"));
        QCOMPARE(device.calls[1].from, QPointF(9.5, 10));
        QCOMPARE(device.calls[1].to, QPointF(9.5, 40));
        QCOMPARE(device.calls[1].width, 1.0f);
    }

    void imageSizes_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSizeF>("available");
        QTest::addColumn<QSizeF>("size");
        // k = min(100 / 400, 400 / 200) = 0.25
        QTest::newRow("shrinks in proportion") << "" << QSize(400, 200) << QSizeF(100, 400)
                                               << QSizeF(100, 50);
        QTest::newRow("natural") << "" << QSize(40, 20) << QSizeF(100, 400) << QSizeF(40, 20);
        // 50 × 2.8346457 = 141.73, height as the pixels
        QTest::newRow("width 50mm") << "img { width: 50mm; height: auto }" << QSize(40, 20)
                                    << QSizeF(500, 500) << QSizeF(141.732, 20);
        // padding 5 makes the natural size 50 × 30
        QTest::newRow("box counts") << "img { padding: 5 }" << QSize(40, 20) << QSizeF(500, 500)
                                    << QSizeF(50, 30);
    }

    void imageSizes()
    {
        QFETCH(QString, css);
        QFETCH(QSize, pixels);
        QFETCH(QSizeF, available);
        QFETCH(QSizeF, size);
        QTemporaryDir dir;
        const QString path = WritePng(dir, pixels.width(), pixels.height());
        QVERIFY(!path.isEmpty());
        Fixture f(css, path);
        f.parent->SetSize(QSizeF(500, 500));
        FakeDevice device;
        LayoutContext context;
        context.SetLayoutMaxSteps(4);
        int out = 0;
        QCOMPARE(f.child->Layout(&device, &context, available, out, 0), nullptr);
        QVERIFY2(qAbs(f.child->GetSize().width() - size.width()) < 0.01 &&
                     qAbs(f.child->GetSize().height() - size.height()) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(f.child->GetSize().width())
                                .arg(f.child->GetSize().height())));
        QCOMPARE(context.GetStepPos(), 1);
        QCOMPARE(out, 0);
    }

    void emptyPathAndMissingFile()
    {
        FakeDevice device;
        int out = 0;
        Fixture empty{QString()};
        empty.child->Layout(&device, nullptr, QSizeF(100, 100), out, 0);
        QCOMPARE(empty.child->GetSize(), QSizeF(0, 0));
        empty.child->Paint(&device);
        QStringList ops;
        for (const DeviceCall &call : device.calls)
            ops << call.op;
        QCOMPARE(ops, QStringList({"Save", "Transform", "Restore"}));

        // A file that cannot be read lays out at the placeholder size 18 × 20 and paints
        // the frame and cross in the content box (5, 5, 18, 20) inside padding 5, after the
        // transform to the view's position (30, 40).
        device.calls.clear();
        Fixture missing(QStringLiteral("img { padding: 5 }"),
                        QStringLiteral("/nonexistent/kivano/logo.png"));
        missing.child->Layout(&device, nullptr, QSizeF(100, 100), out, 0);
        QCOMPARE(missing.child->GetSize(), QSizeF(28, 30));
        missing.child->SetPosition(QPointF(30, 40));
        missing.child->Paint(&device);
        QCOMPARE(device.calls.size(), 9);  // save, transform, 6 lines, restore
        QCOMPARE(device.calls[1].matrix, QVector<float>({1, 0, 0, 1, 30, 40}));
        QCOMPARE(device.calls[2].from, QPointF(5, 5));
        QCOMPARE(device.calls[3].from, QPointF(23, 5));
        QCOMPARE(device.calls[6].from, QPointF(8, 8));  // the cross, inset by 3
        QCOMPARE(device.calls[6].to, QPointF(20, 22));
    }

    void paintStretchesTheImageToTheContentBox()
    {
        QTemporaryDir dir;
        Fixture f(QStringLiteral("img { margin: 2 }"), WritePng(dir, 10, 10));
        FakeDevice device;
        int out = 0;
        f.child->Layout(&device, nullptr, QSizeF(100, 100), out, 0);
        f.child->SetScale(0.5f);
        f.child->SetPosition(QPointF(1, 1));
        f.child->Paint(&device);
        QCOMPARE(device.calls[1].matrix, QVector<float>({0.5f, 0, 0, 0.5f, 1, 1}));
        QCOMPARE(device.calls[2].op, QStringLiteral("DrawImage"));
        QCOMPARE(device.calls[2].rect, QRectF(2, 2, 10, 10));
        // baselines: the top of the content box, and its top plus the height, scaled
        QCOMPARE(f.child->GetFirstBaseline(&device), 1.0);   // 0.5 × 2
        QCOMPARE(f.child->GetLastBaseline(&device), 8.0);    // 0.5 × (2 + 14)
    }
};

QTEST_GUILESS_MAIN(ImageViewTest)
#include "tst_imageview.moc"
