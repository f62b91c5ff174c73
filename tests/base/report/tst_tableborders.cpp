// The border grid of a table and its painting on the fake device: which border wins a
// stretch of grid line, hidden borders, row and cell backgrounds, and the grid of each page
// of a table cut over pages. Cells are one line of a 10-point font (5 points a character,
// 10 high) without padding.
#include "kivtest.h"

#include "cssborderside.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "layoutcontext.h"
#include "pageview.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tableview.h"
#include "textnode.h"
#include "virtualnodeview.h"

#include <algorithm>
#include <memory>

using namespace Report;

namespace {

// Put before the CSS of a test, so that a cell is just as large as its text and the test's own
// rules come after this one.
const QString kBase = QStringLiteral("td { padding: 0 } ");

// One table laid out directly under a body view, without a document or pages. The order of the
// members matters: they are destroyed from last to first, so the view goes before the context,
// device, root view, style sheet and node it was built from.
struct Laid
{
    // Takes ownership of the table. The sheet is filled before the table's view is created, and
    // the constructor returns with the layout done, so a test can read the grid or paint at once.
    explicit Laid(const QString &css, TableNode *table) : node(table)
    {
        sheet.ParseText(kBase + css);
        root.SetSize(QSizeF(500, 1000));
        // The cast is unchecked: it relies on the node being a TableNode, for which the root
        // creates a TableView.
        view.reset(static_cast<TableView *>(root.CreateChildView(node.get(), &root)));
        // The tests see the result of the second pass, so anything the first one left behind, such
        // as segments added to the grid twice, would upset the counts they compare.
        for (int i = 0; i < 2; ++i) {
            int out = 0;
            // The returned object belongs to the caller and is not needed here; deleting a null
            // result does nothing.
            delete view->Layout(&device, &context, QSizeF(500, 1000), out, 0);
        }
    }

    std::unique_ptr<TableNode> node;
    CssStyleSheet sheet;
    VirtualNodeView root{QStringLiteral("body"), &sheet, nullptr};
    FakeDevice device;
    LayoutContext context;
    std::unique_ptr<TableView> view;
};

// Builds a table of one body row. The class list may be shorter than the cell list: value() gives
// an empty string past its end, so those cells have no class. The caller owns the table, and the
// tests hand it to Laid.
TableNode *OneRow(const QStringList &cells, const QStringList &classes = QStringList())
{
    auto *table = new TableNode;
    auto *row = new TableRowNode;
    for (int i = 0; i < cells.size(); ++i)
        row->AddCell(cells.at(i), classes.value(i));
    table->AddChild(row);
    return table;
}

// The segments whose two ends have the same y, from top to bottom, so that a test can address the
// lines of a table by index.
QList<TableView::GridSegment> Horizontal(const TableView *table)
{
    QList<TableView::GridSegment> found;
    for (const TableView::GridSegment &s : table->GetBorderGrid()) {
        if (s.from.y() == s.to.y())
            found << s;
    }
    // Stable, so segments at the same height keep the order they have in the grid.
    std::stable_sort(found.begin(), found.end(),
                     [](const TableView::GridSegment &a, const TableView::GridSegment &b) {
                         return a.from.y() < b.from.y();
                     });
    return found;
}

// Searches depth first and tests a view before its children, so of nested tables the outer one is
// found. Null when the tree holds no table.
TableView *FindTable(AbstractView *view)
{
    if (auto *table = dynamic_cast<TableView *>(view))
        return table;
    for (AbstractView *child : view->GetChildren()) {
        if (TableView *found = FindTable(child))
            return found;
    }
    return nullptr;
}

} // namespace

// Positions are read from the border grid; fills and the order of painting come from the calls the
// fake device recorded. Lines lie in the middle of their gap: the first at half a gap, the next
// one a column width or row height plus a gap further on. With a gap of 1 and rows 10 high that is
// 0.5, 11.5, 22.5.
class TableBordersTest : public QObject
{
    Q_OBJECT

private slots:
    void tableBorderBeatsThinDoubleCellBorder()
    {
        // 2pt solid: 3 + 2000 = 2003; 0.5pt double: 4 + 500 = 504. The gap is the table's
        // 2 (body cells do not count when the table is prepared). One column 5 wide ("x"):
        // lines at x = 2/2 = 1 and 1 + 5 + 2 = 8, y = 1 and 1 + 10 + 2 = 13.
        Laid laid(QStringLiteral("table { border: 2pt solid black } "
                                 "td { border: 0.5pt double red }"),
                  OneRow({QStringLiteral("x")}));
        // The grid holds only winners, so the losing priority is checked on a side built by hand.
        CssBorderSide thin;
        thin.style = QStringLiteral("double");
        thin.width = 0.5f;
        QCOMPARE(thin.Priority(), 504);
        QCOMPARE(laid.view->GetGap(), 2.0f);
        const QVector<TableView::GridSegment> &grid = laid.view->GetBorderGrid();
        // A single cell has four edges, one segment for each: two horizontal and two vertical.
        QCOMPARE(grid.size(), 4);
        for (const TableView::GridSegment &s : grid) {
            QCOMPARE(s.side.style, QStringLiteral("solid"));
            QCOMPARE(s.side.Priority(), 2003);
        }
        const QList<TableView::GridSegment> h = Horizontal(laid.view.get());
        QCOMPARE(h.at(0).from, QPointF(1, 1));
        QCOMPARE(h.at(0).to, QPointF(8, 1));
        QCOMPARE(h.at(1).from, QPointF(1, 13));
        // Half a gap lies outside the outer lines: 8 + 1 = 9 wide and 13 + 1 = 14 high.
        QCOMPARE(laid.view->GetSize(), QSizeF(5 + 2 * 2, 10 + 2 * 2));
    }

    void strongerOrFirstCandidateWins_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("color");
        // Both borders are 1pt wide, so the style alone decides.
        QTest::newRow("solid beats dashed")
            << "table { border-top: 1pt dashed blue } td { border-top: 1pt solid green }"
            << "solid"
            << "#008000";
        // Style and width are equal, so the order in which the candidates are taken decides, and
        // only the colour tells which one won.
        QTest::newRow("table taken before cell")
            << "table { border-top: 1pt solid blue } td { border-top: 1pt solid green }"
            << "solid"
            << "#0000ff";
        QTest::newRow("row taken before cell")
            << "tr { border-top: 1pt dotted red } td { border-top: 1pt dotted green }"
            << "dotted"
            << "#ff0000";
    }

    // The rules set top borders only, so the one row yields a single horizontal line, the stretch
    // both candidates compete for.
    void strongerOrFirstCandidateWins()
    {
        QFETCH(QString, css);
        QFETCH(QString, style);
        QFETCH(QString, color);
        Laid laid(css, OneRow({QStringLiteral("x")}));
        const QList<TableView::GridSegment> h = Horizontal(laid.view.get());
        // Has to come before first(), which must not be called on an empty list; a failed QCOMPARE
        // leaves the function.
        QCOMPARE(h.size(), 1);
        QCOMPARE(h.first().side.style, style);
        QCOMPARE(h.first().side.color.name(), color);
    }

    // A hidden side wins over the table's solid border although it sets no width of its own, but
    // only along its own cell: the neighbour keeps its top line.
    void hiddenCellTopSuppressesTheLine()
    {
        // gap 1: column 0 ("x") spans x 0.5 .. 6.5, column 1 ("y") 6.5 .. 12.5
        Laid laid(
            QStringLiteral("table { border: 1pt solid black } "
                           "td.h { border-top-style: hidden }"),
            OneRow({QStringLiteral("x"), QStringLiteral("y")}, {QStringLiteral("h"), QString()}));
        QList<TableView::GridSegment> top;
        for (const TableView::GridSegment &s : Horizontal(laid.view.get())) {
            // Selects the top line; the bottom one is at 0.5 + 10 + 1 = 11.5. Halves are exact in
            // binary, so comparing with == works.
            if (s.from.y() == 0.5)
                top << s;
        }
        QCOMPARE(top.size(), 1);
        // A line that also ran over the hidden cell would start at 0.5.
        QCOMPARE(top.first().from, QPointF(6.5, 0.5));
        QCOMPARE(top.first().to, QPointF(12.5, 0.5));
    }

    void rowAndCellBackgrounds()
    {
        // columns 10 and 10, no gap: rows fill (0, 0, 20, 10); the red cell fills its
        // column (0, 0, 10, 10) over the tbody's yellow; the second row is blue.
        auto *table =
            OneRow({QStringLiteral("aa"), QStringLiteral("bb")}, {QStringLiteral("c"), QString()});
        auto *second = new TableRowNode(QStringLiteral("r"));
        second->AddCell(QStringLiteral("cc"));
        second->AddCell(QStringLiteral("dd"));
        table->AddChild(second);
        Laid laid(QStringLiteral("tbody { background-color: yellow } "
                                 "tr.r { background-color: blue } "
                                 "td.c { background-color: red }"),
                  table);
        laid.view->Paint(&laid.device);
        // Kept in the order of the calls, so the comparison below also checks that the cell is
        // filled after its row; the other way round, yellow would cover the red.
        QList<QPair<QString, QRectF>> fills;
        for (const DeviceCall &call : laid.device.calls) {
            if (call.op == QLatin1String("FillRect"))
                fills << qMakePair(call.color.name(), call.rect);
        }
        // The rectangles are relative to the row being painted, so the second row starts at y = 0
        // as well. Its blue replaces the tbody's yellow: there is no second yellow fill.
        const QList<QPair<QString, QRectF>> expected = {
            {QStringLiteral("#ffff00"), QRectF(0, 0, 20, 10)},
            {QStringLiteral("#ff0000"), QRectF(0, 0, 10, 10)},
            {QStringLiteral("#0000ff"), QRectF(0, 0, 20, 10)},
        };
        QCOMPARE(fills, expected);
    }

    void tableBackgroundStaysBelowTheCaption()
    {
        // caption 10 high, two rows of 10, column "aa" 10 wide, no gap: the table's box
        // and its content are 10 × 20 below the caption, painted after moving down 10
        auto *table = OneRow({QStringLiteral("aa")});
        auto *second = new TableRowNode;
        second->AddCell(QStringLiteral("bb"));
        table->AddChild(second);
        table->SetCaption(new TextNode(QStringLiteral("Cap")));
        Laid laid(QStringLiteral("table { background-color: yellow }"), table);
        // the table is as wide as its columns, whatever the caption (3 × 5 = 15) needs
        QCOMPARE(laid.view->GetSize(), QSizeF(10, 30));
        laid.view->Paint(&laid.device);
        QList<QRectF> fills;
        // Set only by a move of 10 down (matrix[5] is the vertical shift) that comes before the
        // first fill. A later one, such as a move to the second row, does not count.
        bool movedDown = false;
        for (const DeviceCall &call : laid.device.calls) {
            if (call.op == QLatin1String("FillRect"))
                fills << call.rect;
            else if (call.op == QLatin1String("Transform") && fills.isEmpty() &&
                     call.matrix[5] == 10.0f)
                movedDown = true;
        }
        QVERIFY(movedDown);
        QCOMPARE(fills, QList<QRectF>({QRectF(0, 0, 10, 20), QRectF(0, 0, 10, 20)}));
    }

    void gridIsPaintedOverTheCells()
    {
        Laid laid(QStringLiteral("table { border: 1pt solid black }"),
                  OneRow({QStringLiteral("x")}));
        laid.view->Paint(&laid.device);
        // -1 stands for "not seen". Comparing the last text with the first line covers the whole
        // sequence: no text may follow any line.
        int lastText = -1, firstLine = -1;
        for (int i = 0; i < laid.device.calls.size(); ++i) {
            const QString &op = laid.device.calls.at(i).op;
            if (op == QLatin1String("DrawText"))
                lastText = i;
            else if (op == QLatin1String("DrawLine") && firstLine < 0)
                firstLine = i;
        }
        // Without this check a painting with lines but no text would pass, as any index is greater
        // than -1.
        QVERIFY(lastText >= 0);
        QVERIFY(firstLine > lastText);
    }

    void eachPageDrawsItsOwnRows()
    {
        // gap 1 (the table's border); rows 10 + 1: from y = 1, four rows reach 45 of 50,
        // so pages hold 4, 4 and 2 rows. Page 2: lines at 0.5, 11.5, 22.5, 33.5, 44.5,
        // the inner ones the rows' 0.5 dashed bottoms, the last the table's solid bottom.
        CssStyleSheet sheet;
        sheet.ParseText(kBase + QStringLiteral("table { border: 1pt solid black } "
                                               "tr { border-bottom: 0.5pt dashed black }"));
        DocumentNode document;
        auto *table = new TableNode;
        for (int i = 0; i < 10; ++i) {
            auto *row = new TableRowNode;
            row->AddCell(QStringLiteral("r%1").arg(i));
            table->AddChild(row);
        }
        document.AddChild(table);
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        // A fifth row would reach 1 + 5 × 11 = 56, beyond the page height of 50.
        view.Layout(&device, &context, QSizeF(200, 50), 0);
        QCOMPARE(view.GetPageCount(), 3);

        // Pages are counted from 1. The middle page is the telling one: its rows neither begin nor
        // end the table, yet its grid is closed above and below by the table's solid border.
        const QList<TableView::GridSegment> second = Horizontal(FindTable(view.GetPage(2)));
        QCOMPARE(second.size(), 5);
        const double ys[] = {0.5, 11.5, 22.5, 33.5, 44.5};
        const char *styles[] = {"solid", "dashed", "dashed", "dashed", "solid"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(second.at(i).from.y(), ys[i]);
            QCOMPARE(second.at(i).side.style, QString::fromLatin1(styles[i]));
        }
        // Five horizontal lines, and for each of the four rows a left and a right stretch: 13
        // segments.
        QCOMPARE(FindTable(view.GetPage(2))->GetBorderGrid().size(), 5 + 2 * 4);

        const QList<TableView::GridSegment> third = Horizontal(FindTable(view.GetPage(3)));
        QCOMPARE(third.size(), 3);
        QCOMPARE(third.last().from.y(), 22.5);
        // The width tells the table's 1pt border from the 0.5pt bottom of the last row, which
        // competes for the same line.
        QCOMPARE(third.last().side.width, 1.0f);
    }
};

// Runs without a GUI application, which is enough here because the text sizes come from the fake
// device.
QTEST_GUILESS_MAIN(TableBordersTest)
#include "tst_tableborders.moc"
