// The content box of a view: margin, border and padding taken from its style once and kept
// while nothing they depend on changes; again when the style, the box flags or the parent's
// size (for sides in percent) change. Geometry worked out by hand.
#include "kivtest.h"

#include "blockview.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "sectionnode.h"
#include "textview.h"

#include <memory>

using namespace Report;

namespace {

const QString kSheet = QStringLiteral(
    "div.fixed { margin: 2pt; border: 1pt solid black; padding: 3pt } "
    "div.nolines { margin: 2pt; border-width: 1pt; padding: 3pt } "
    "div.em { font-size: 10pt; padding: 0.5em } "
    "div.pct { padding-left: 10% } "
    "div.fixed:marked { padding: 7pt } ");

struct Box
{
    explicit Box(const QString &classes)
    {
        sheet.ParseText(kSheet);
        root = std::make_unique<BlockView>(&document, &sheet, nullptr);
        root->SetSize(QSizeF(200, 100));
        node = new SectionNode(classes);
        document.AddChild(node);
        view = dynamic_cast<BoxView *>(root->CreateChildView(node, root.get()));
        root->AddChildView(view);
    }

    CssStyleSheet sheet;
    DocumentNode document;
    std::unique_ptr<BlockView> root;
    SectionNode *node = nullptr;
    BoxView *view = nullptr;
};

// Views of two kinds given one style, as a cell and the text in it may be.
template <typename View> class StyledView final : public View
{
public:
    StyledView(BaseNode *node, CssStyle *style) : View(node, nullptr, nullptr), m_style(style) {}
    CssStyle *GetStyle() override { return m_style; }

private:
    CssStyle *m_style;
};

} // namespace

class BoxSidesTest : public QObject
{
    Q_OBJECT

private slots:
    void contentBoxOfItsStyle_data()
    {
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QRectF>("content");
        QTest::addColumn<QSizeF>("outer");
        // Box 100 x 50. Each side 2 + 1 + 3 = 6: 6, 6, 100 - 12 = 88, 50 - 12 = 38; the
        // outer size of a content of 10 x 10 is 22 x 22.
        QTest::addRow("margin, border, padding")
            << QStringLiteral("fixed") << QRectF(6, 6, 88, 38) << QSizeF(22, 22);
        // Borders without a line style take no room: 2 + 3 = 5 a side.
        QTest::addRow("border without line")
            << QStringLiteral("nolines") << QRectF(5, 5, 90, 40) << QSizeF(20, 20);
        // 0.5em of 10pt = 5 a side.
        QTest::addRow("em") << QStringLiteral("em") << QRectF(5, 5, 90, 40) << QSizeF(20, 20);
        // 10% of the parent's content width 200 = 20 on the left only.
        QTest::addRow("percent")
            << QStringLiteral("pct") << QRectF(20, 0, 80, 50) << QSizeF(30, 10);
    }

    void contentBoxOfItsStyle()
    {
        QFETCH(QString, classes);
        QFETCH(QRectF, content);
        QFETCH(QSizeF, outer);
        Box box(classes);
        QVERIFY(box.view);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(box.view->ContentRect(QSizeF(100, 50)), content);
            QCOMPARE(box.view->GetOuterSize(QSizeF(10, 10)), outer);
        }
    }

    // A view asked for its box many times resolves its sides from the style once.
    void sidesResolvedOnce()
    {
        Box box(QStringLiteral("fixed"));
        const qint64 before = BoxView::SidesResolved();
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(box.view->ContentRect(QSizeF(100, 50)), QRectF(6, 6, 88, 38));
            QCOMPARE(box.view->GetOuterSize(QSizeF(10, 10)), QSizeF(22, 22));
        }
        QCOMPARE(BoxView::SidesResolved() - before, qint64(1));
    }

    // Views of one style made one after the other, as the cells of the rows of every page:
    // the sides are resolved from the style for the first alone, and every view gets them
    // (6 a side, as above). Sides in percent follow each view's parent: 10% of 200 = 20,
    // then 10% of 300 = 30 for views under a wider parent.
    void viewsOfOneStyleShareItsSides()
    {
        Box box(QStringLiteral("fixed"));
        QCOMPARE(box.view->ContentRect(QSizeF(100, 50)), QRectF(6, 6, 88, 38));
        const qint64 before = BoxView::SidesResolved();
        for (int i = 0; i < 100; ++i) {
            std::unique_ptr<AbstractView> view(box.root->CreateChildView(box.node, box.root.get()));
            auto *sibling = dynamic_cast<BoxView *>(view.get());
            QVERIFY(sibling);
            QCOMPARE(sibling->ContentRect(QSizeF(100, 50)), QRectF(6, 6, 88, 38));
            QCOMPARE(sibling->GetOuterSize(QSizeF(10, 10)), QSizeF(22, 22));
            // Without margins: 1 + 3 = 4 a side, once too.
            sibling->SetBoxFlags(BoxView::NoMargins);
            QCOMPARE(sibling->ContentRect(QSizeF(100, 50)), QRectF(4, 4, 92, 42));
        }
        QCOMPARE(BoxView::SidesResolved() - before, qint64(1));

        Box pct(QStringLiteral("pct"));
        for (const double width : {200.0, 300.0}) {
            pct.root->SetSize(QSizeF(width, 100));
            std::unique_ptr<AbstractView> view(pct.root->CreateChildView(pct.node, pct.root.get()));
            auto *sibling = dynamic_cast<BoxView *>(view.get());
            QVERIFY(sibling);
            const double left = width / 10;
            QCOMPARE(sibling->ContentRect(QSizeF(100, 50)), QRectF(left, 0, 100 - left, 50));
        }
    }

    // A block and a text of one style, made in turn as the cells and their texts of every
    // row: each kind resolves the sides once (2 in all), not at each new view (200), though
    // the two kinds are kept apart. Sides 2 + 1 + 3 = 6 each, as above.
    void twoKindsOfOneStyleKeepTheirSides()
    {
        CssStyle style;
        style.SetProperty(CssStyle::PropMargin, QStringLiteral("2pt"));
        style.SetProperty(CssStyle::PropBorder, QStringLiteral("1pt solid black"));
        style.SetProperty(CssStyle::PropPadding, QStringLiteral("3pt"));
        SectionNode node;
        const qint64 before = BoxView::SidesResolved();
        for (int i = 0; i < 100; ++i) {
            StyledView<BlockView> block(&node, &style);
            QCOMPARE(block.ContentRect(QSizeF(100, 50)), QRectF(6, 6, 88, 38));
            StyledView<TextView> text(&node, &style);
            QCOMPARE(text.ContentRect(QSizeF(100, 50)), QRectF(6, 6, 88, 38));
        }
        QCOMPARE(BoxView::SidesResolved() - before, qint64(2));
    }

    // What the sides depend on, changed, gives the sides of the change.
    void sidesFollowWhatTheyDependOn()
    {
        Box box(QStringLiteral("fixed"));
        QCOMPARE(box.view->ContentRect(QSizeF(100, 50)), QRectF(6, 6, 88, 38));
        // Without margins: 1 + 3 = 4 a side.
        box.view->SetBoxFlags(BoxView::NoMargins);
        QCOMPARE(box.view->ContentRect(QSizeF(100, 50)), QRectF(4, 4, 92, 42));
        box.view->SetBoxFlags(0);
        QCOMPARE(box.view->ContentRect(QSizeF(100, 50)), QRectF(6, 6, 88, 38));
        // A class of the view's own, another style: 2 + 1 + 7 = 10 a side.
        box.view->AddClass(QStringLiteral("marked"));
        QCOMPARE(box.view->ContentRect(QSizeF(100, 50)), QRectF(10, 10, 80, 30));

        // Percent: 10% of 200, then of 300.
        Box pct(QStringLiteral("pct"));
        QCOMPARE(pct.view->ContentRect(QSizeF(100, 50)), QRectF(20, 0, 80, 50));
        pct.root->SetSize(QSizeF(300, 100));
        QCOMPARE(pct.view->ContentRect(QSizeF(100, 50)), QRectF(30, 0, 70, 50));
    }
};

QTEST_MAIN(BoxSidesTest)
#include "tst_boxsides.moc"
