// Table layout on the fake device: column counts, shared and fixed widths, how extra width
// is handed out, scaling, and how the body rows are cut into pages. A 10-point font
// advances 5 points per character and a line is 10 high; cells have no padding here, so a
// one-line cell of n characters measures 5n × 10, and without borders the gap is 0.
#include "kivtest.h"

#include "columnlayout.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "layoutcontext.h"
#include "pageview.h"
#include "tablecellnode.h"
#include "tablecolumnnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tableview.h"
#include "textnode.h"
#include "virtualnode.h"
#include "virtualnodeview.h"

#include <memory>
#include <vector>

using namespace Report;

namespace {

// Cancels the run once the third page exists.
class PageCancellingContext final : public LayoutContext
{
public:
    explicit PageCancellingContext(const DocView *view) : m_view(view) {}
    void IncrLayoutStep(int incr) override
    {
        LayoutContext::IncrLayoutStep(incr);
        if (m_view->GetPageCount() >= 3)
            CancelLayouting();
    }

private:
    const DocView *m_view;
};

const QString kBase = QStringLiteral("td { padding: 0 } ");

TableRowNode *AddRow(TableNode *table, const QStringList &cells, const QString &classes = QString())
{
    auto *row = new TableRowNode(classes);
    for (const QString &text : cells)
        row->AddCell(text);
    table->AddChild(row);
    return row;
}

TableNode *BodyTable(int rows, const QString &classes = QString())
{
    auto *table = new TableNode(classes);
    for (int i = 0; i < rows; ++i)
        AddRow(table, {QStringLiteral("r%1").arg(i)});
    return table;
}

// Lays tables out straight under a body view 500 wide, the way the measuring pass and
// then a page do (two layouts), all in one layout run.
class Fixture
{
public:
    explicit Fixture(const QString &css)
    {
        sheet.ParseText(kBase + css);
        root.SetSize(QSizeF(500, 1000));
    }

    TableView *Add(TableNode *node)
    {
        nodes.emplace_back(node);
        views.emplace_back(root.CreateChildView(node, &root));
        return static_cast<TableView *>(views.back().get());
    }

    void Lay(TableView *table, double width)
    {
        int out = 0;
        delete table->Layout(&device, &context, QSizeF(width, 1000), out, 0);
    }

    TableView *LayTwice(TableNode *node, double width)
    {
        TableView *table = Add(node);
        Lay(table, width);
        Lay(table, width);
        return table;
    }

    std::vector<std::unique_ptr<TableNode>> nodes;
    CssStyleSheet sheet;
    VirtualNodeView root{QStringLiteral("body"), &sheet, nullptr};
    FakeDevice device;
    LayoutContext context;
    std::vector<std::unique_ptr<AbstractView>> views;
};

QVector<double> Widths(const TableView *table)
{
    QVector<double> widths;
    for (int i = 0; i < table->GetColumnCount(); ++i)
        widths << table->GetColumnWidth(i);
    return widths;
}

void FindTables(AbstractView *view, QList<TableView *> &found)
{
    if (auto *table = dynamic_cast<TableView *>(view)) {
        found << table;
        return;
    }
    for (AbstractView *child : view->GetChildren())
        FindTables(child, found);
}

TableView *TableOnPage(const DocView &view, int n)
{
    QList<TableView *> found;
    FindTables(view.GetPage(n), found);
    return found.isEmpty() ? nullptr : found.first();
}

// The first cell's text of each body row on each page.
QList<QStringList> RowsByPage(const DocView &view)
{
    QList<QStringList> pages;
    for (int n = 1; n <= view.GetPageCount(); ++n) {
        QStringList rows;
        if (TableView *table = TableOnPage(view, n)) {
            for (AbstractView *row : table->GetBodyView()->GetChildren())
                rows << row->GetNode()->GetChildren().first()->GetChildren().first()->GetText();
        }
        pages << rows;
    }
    return pages;
}

QStringList Names(int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QStringLiteral("r%1").arg(i);
    return names;
}

} // namespace

class TableViewTest : public QObject
{
    Q_OBJECT

private slots:
    void columnCountIsTheLargerOfNodesAndSpans()
    {
        Fixture f{QString()};
        auto *node = new TableNode;
        for (int i = 0; i < 3; ++i)
            node->AddColumn();
        auto *row = new TableRowNode;
        row->AddCell(QStringLiteral("a"), QString(), 1);
        row->AddCell(QStringLiteral("b"), QString(), 2);
        row->AddCell(QStringLiteral("c"), QString(), 1);
        node->AddChild(row);
        TableView *table = f.LayTwice(node, 500);
        // spans 1 + 2 + 1 = 4 against 3 column nodes
        QCOMPARE(table->GetColumnCount(), 4);
        QCOMPARE(table->GetColumnView(0)->GetNode(), node->GetColumn(0));
        QCOMPARE(table->GetColumnView(3)->GetTag(), QStringLiteral("col"));
        QVERIFY(table->GetColumnView(3)->GetNode() != nullptr);
    }

    void columnLayoutRecord()
    {
        // target 100: a fixed 30, a column of minimum 10 and preferred 40, a free one of
        // minimum 20 and preferred 20. Negative values are ignored.
        ColumnLayout record(100);
        record.SetFixedWidth(0, 30);
        record.SetFixedWidth(1, -5);
        record.SetPercentage(1, -0.5f);
        record.RaiseMinimum(1, 10);
        record.RaisePreferred(1, 40);
        record.RaiseMinimum(2, 20);
        record.RaisePreferred(2, 20);
        // widths 30, 10, 20 = 60; 40 short: column 1 is below its preferred and takes up
        // to 40; then nothing may pass its preferred: 30 + 40 + 20 = 90
        QCOMPARE(record.GetColumn(1).fixedWidth, -1.0f);
        QCOMPARE(record.GetColumn(1).percentage, -1.0f);
        QCOMPARE(record.GetWidth(1), 40.0f);
        QCOMPARE(record.GetTotalWidth(), 90.0f);
        // a copy is distributed on its own: filled to 120 without the cap, the free
        // columns 1 and 2 (60 together) share the 30 in proportion: 40 + 20, 20 + 10
        ColumnLayout copy(record);
        copy.FillToWidth(120, false);
        QCOMPARE(copy.GetWidth(1), 60.0f);
        QCOMPARE(copy.GetWidth(2), 30.0f);
        QCOMPARE(record.GetWidth(1), 40.0f);
        // a span of columns 1 and 2 needing 100: from their minimums 10 + 20 the 70 missing
        // go first to column 1, the one below its preferred: 80 and 20
        record.RaiseSpanMinimum(1, 2, 100);
        QCOMPARE(record.GetWidth(1), 80.0f);
        QCOMPARE(record.GetWidth(2), 20.0f);

        // the context keeps one record per key for the run; an existing one keeps its target
        LayoutContext context;
        ColumnLayout *shared = context.GetColumnLayout(QStringLiteral("k"), 300);
        QCOMPARE(context.GetColumnLayout(QStringLiteral("k"), 50), shared);
        QCOMPARE(shared->GetTarget(), 300.0f);
        QVERIFY(context.GetColumnLayout(QStringLiteral("other"), 50) != shared);
    }

    // Growing a column up to its preferred width never takes it below what it has: a flexible
    // column whose "min-width" (50) exceeds what its text prefers (5) keeps its minimum, and a
    // flexible column no cell measured (no preferred width) takes the room it is given.
    void growingToPreferredWidthsNeverNarrowsAColumn()
    {
        Fixture f(QStringLiteral("col.f { min-width: 50pt; flexible-width: always } "
                                 "col.g { width: 20pt }"));
        auto *node = new TableNode;
        node->AddColumn(QStringLiteral("f"));
        node->AddColumn(QStringLiteral("g"));
        AddRow(node, {QStringLiteral("x"), QStringLiteral("y")});
        TableView *table = f.LayTwice(node, 500);
        QCOMPARE(Widths(table), QVector<double>({50, 20}));

        ColumnLayout record(100);
        record.SetFlexible(0, true);
        record.RaiseMinimum(0, 10);
        QCOMPARE(record.GetColumn(0).preferred, -1.0f);
        QCOMPARE(record.GetWidth(0), 100.0f);
    }

    void layoutSymSharesWidthsBetweenTables()
    {
        // Table 1 needs 20 ("AAAA") and 5 ("B"), table 2 needs 5 ("C") and 30 ("DDDDDD"):
        // sharing the key, both get max(20, 5) = 20 and max(5, 30) = 30.
        Fixture f(QStringLiteral("table.s { layout-sym: shared }"));
        auto *first = new TableNode(QStringLiteral("s"));
        AddRow(first, {QStringLiteral("AAAA"), QStringLiteral("B")});
        auto *second = new TableNode(QStringLiteral("s"));
        AddRow(second, {QStringLiteral("C"), QStringLiteral("DDDDDD")});
        TableView *a = f.Add(first);
        TableView *b = f.Add(second);
        f.Lay(a, 500);
        f.Lay(b, 500);
        f.Lay(a, 500);
        f.Lay(b, 500);
        QCOMPARE(Widths(a), QVector<double>({20, 30}));
        QCOMPARE(Widths(b), QVector<double>({20, 30}));
        QCOMPARE(a->GetSize().width(), 50.0);

        // Without the key each keeps its own: 20 and 5.
        Fixture g{QString()};
        auto *alone = new TableNode;
        AddRow(alone, {QStringLiteral("AAAA"), QStringLiteral("B")});
        auto *other = new TableNode;
        AddRow(other, {QStringLiteral("C"), QStringLiteral("DDDDDD")});
        TableView *c = g.LayTwice(alone, 500);
        g.LayTwice(other, 500);
        QCOMPARE(Widths(c), QVector<double>({20, 5}));
    }

    void widthSymColumnsAreEqual()
    {
        // columns 0 and 2 share a width-sym: both take the wider need, 30 ("CCCCCC")
        Fixture f(QStringLiteral("col.w { width-sym: a }"));
        auto *node = new TableNode;
        node->AddColumn(QStringLiteral("w"));
        node->AddColumn();
        node->AddColumn(QStringLiteral("w"));
        AddRow(node, {QStringLiteral("AA"), QStringLiteral("B"), QStringLiteral("CCCCCC")});
        TableView *table = f.LayTwice(node, 500);
        QCOMPARE(Widths(table), QVector<double>({30, 5, 30}));
    }

    void fixedColumnsKeepTheirWidths()
    {
        // 20 characters want 100 points; the fixed widths win and the table is 50 + 80
        Fixture f(QStringLiteral("col.a { width: 50 } col.b { width: 80 }"));
        auto *node = new TableNode;
        node->AddColumn(QStringLiteral("a"));
        node->AddColumn(QStringLiteral("b"));
        AddRow(node, {QString(20, QLatin1Char('x')), QStringLiteral("y")});
        TableView *table = f.LayTwice(node, 500);
        QCOMPARE(Widths(table), QVector<double>({50, 80}));
        QCOMPARE(table->GetSize().width(), 130.0);
    }

    void tableWithoutWidthTakesOnlyWhatItPrefers()
    {
        // "one two three": minimum 25 (five characters), preferred 65 (13); "x": 5.
        Fixture f{QString()};
        auto *wide = new TableNode;
        AddRow(wide, {QStringLiteral("one two three"), QStringLiteral("x")});
        TableView *table = f.LayTwice(wide, 500);
        QCOMPARE(Widths(table), QVector<double>({65, 5}));
        QCOMPARE(table->GetSize().width(), 70.0);

        // In 40 the first column grows from its minimum 25 to 40 − 5 = 35.
        auto *narrow = new TableNode;
        AddRow(narrow, {QStringLiteral("one two three"), QStringLiteral("x")});
        TableView *small = f.LayTwice(narrow, 40);
        QCOMPARE(Widths(small), QVector<double>({35, 5}));
    }

    void extraWidthGoesByGroup_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("available");
        QTest::addColumn<QVector<double>>("widths");
        // "aaaa bbbb cccc": minimum 20, preferred 70; "xxxxxx" 30. In 50 the first column
        // stays at 20 (below its preferred); "width: 300" gives it all 250 extra: 270, 30.
        QTest::newRow("below preferred first") << "table { width: 300 }"
                                               << "aaaa bbbb cccc"
                                               << "xxxxxx" << 50.0 << QVector<double>({270, 30});
        // Both at their preferred (20, 30): the flexible column takes the 250: 20, 280.
        QTest::newRow("then flexible") << "table { width: 300 } col.b { flexible-width: always }"
                                       << "aaaa"
                                       << "bbbbbb" << 500.0 << QVector<double>({20, 280});
        // No flexible column: both grow in proportion, 20 : 30 of 300 = 120, 180.
        QTest::newRow("then free columns") << "table { width: 300 }"
                                           << "aaaa"
                                           << "bbbbbb" << 500.0 << QVector<double>({120, 180});
        // Only fixed (20) and percentage (10% of 300 = 30) columns: all in proportion.
        QTest::newRow("else all") << "table { width: 300 } col.a { width: 20 } col.b { width: 10% }"
                                  << "aaaa"
                                  << "bbbbbb" << 500.0 << QVector<double>({120, 180});
    }

    void extraWidthGoesByGroup()
    {
        QFETCH(QString, css);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, available);
        QFETCH(QVector<double>, widths);
        Fixture f(css);
        auto *node = new TableNode;
        node->AddColumn(QStringLiteral("a"));
        node->AddColumn(QStringLiteral("b"));
        AddRow(node, {first, second});
        TableView *table = f.LayTwice(node, available);
        QCOMPARE(Widths(table), widths);
        QCOMPARE(table->GetScale(), 1.0f);
    }

    void tableWiderThanItsWidthIsScaled()
    {
        // two fixed columns of 100 in "width: 100": scale 100 / 200 = 0.5
        Fixture f(QStringLiteral("table { width: 100 } col { width: 100 }"));
        auto *node = new TableNode;
        node->AddColumn();
        node->AddColumn();
        AddRow(node, {QStringLiteral("a"), QStringLiteral("b")});
        TableView *table = f.LayTwice(node, 500);
        QCOMPARE(table->GetScale(), 0.5f);
        QCOMPARE(table->GetSize().width(), 100.0);
        table->Paint(&f.device);
        bool scaled = false;
        for (const DeviceCall &call : f.device.calls) {
            if (call.op == QLatin1String("Transform") && call.matrix[0] == 0.5f &&
                call.matrix[3] == 0.5f)
                scaled = true;
        }
        QVERIFY(scaled);
    }

    void cellsSitInTheirColumns()
    {
        // columns 20 ("AAAA") and 30 ("BBBBBB"), no gap: the second cell starts at x 20;
        // "text-align: right" on a 5-wide cell in the 30 column puts it at 20 + 25 = 45
        Fixture f(QStringLiteral("td.r { text-align: right }"));
        auto *node = new TableNode;
        AddRow(node, {QStringLiteral("AAAA"), QStringLiteral("BBBBBB")});
        auto *row = new TableRowNode;
        row->AddCell(QStringLiteral("c"));
        row->AddCell(QStringLiteral("d"), QStringLiteral("r"));
        node->AddChild(row);
        TableView *table = f.LayTwice(node, 500);
        const QList<AbstractView *> &rows = table->GetBodyView()->GetChildren();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->GetChildren().at(1)->GetPosition(), QPointF(20, 0));
        QCOMPARE(rows.at(1)->GetChildren().at(1)->GetPosition(), QPointF(45, 0));
        QCOMPARE(rows.at(1)->GetLayoutSize().height(), 10.0);
        QCOMPARE(table->GetSize(), QSizeF(50, 20));
    }

    // With borders the gap is 2: column areas start at 2 and 2 + 20 + 2 = 24. Rows are painted
    // half a gap (1) right of and below the table's content corner, so a cell's x in its row
    // is its column's left edge less 1, and a cell of its column's full width ends where the
    // next grid line (2 wide, centred on 23 and 55) begins.
    void cellsSitBetweenTheGridLines_data()
    {
        QTest::addColumn<QString>("align");
        QTest::addColumn<double>("x");
        QTest::newRow("left") << QStringLiteral("left") << 23.0;
        QTest::newRow("right") << QStringLiteral("right") << 23.0 + 30 - 5;
        QTest::newRow("center") << QStringLiteral("center") << 23.0 + (30 - 5) / 2.0;
    }

    void cellsSitBetweenTheGridLines()
    {
        QFETCH(QString, align);
        QFETCH(double, x);
        Fixture f(QStringLiteral("table { border: 2pt solid black } td.a { text-align: %1 }")
                      .arg(align));
        auto *node = new TableNode;
        AddRow(node, {QStringLiteral("AAAA"), QStringLiteral("BBBBBB")});
        auto *row = new TableRowNode;
        row->AddCell(QStringLiteral("c"));
        row->AddCell(QStringLiteral("d"), QStringLiteral("a"));
        node->AddChild(row);
        TableView *table = f.LayTwice(node, 500);
        QCOMPARE(table->GetGap(), 2.0f);
        const QList<AbstractView *> &rows = table->GetBodyView()->GetChildren();
        QCOMPARE(rows.size(), 2);
        const AbstractView *wide = rows.at(0)->GetChildren().at(1);
        QCOMPARE(wide->GetPosition(), QPointF(23, 1));
        QCOMPARE(1 + wide->GetPosition().x(), 24.0);                          // after line 1
        QCOMPARE(1 + wide->GetPosition().x() + wide->GetSize().width(), 54.0); // before line 2
        QCOMPARE(rows.at(0)->GetChildren().at(0)->GetPosition(), QPointF(1, 1));
        QCOMPARE(rows.at(1)->GetChildren().at(1)->GetPosition(), QPointF(x, 1));
    }

    // A row of its own height keeps that height: its padding lies inside it, and a cell aligned
    // to the top starts below the top padding (and half a gap below the grid line).
    void rowOfFixedHeightKeepsItsHeight()
    {
        Fixture f(QStringLiteral("table { border: 2pt solid black } "
                                 "tr.h { height: 30pt; padding-top: 4pt; padding-bottom: 2pt } "
                                 "td.t { vertical-align: top }"));
        auto *node = new TableNode;
        auto *row = new TableRowNode(QStringLiteral("h"));
        row->AddCell(QStringLiteral("x"), QStringLiteral("t"));
        node->AddChild(row);
        TableView *table = f.LayTwice(node, 500);
        const QList<AbstractView *> &rows = table->GetBodyView()->GetChildren();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0)->GetLayoutSize().height(), 30.0);
        QCOMPARE(rows.at(0)->GetChildren().at(0)->GetPosition(), QPointF(1, 1 + 4));
        // gap, row, gap
        QCOMPARE(table->GetSize().height(), 2 + 30 + 2.0);
    }

    // A table's bookmark and link mark its own place: they are registered where its position
    // is given, in its parent's coordinates, not after the move to that position.
    void anchorsOfATableMarkItsPlace()
    {
        Fixture f{QString()};
        auto *node = new TableNode;
        AddRow(node, {QStringLiteral("AAAA")});
        node->SetBookmark(QStringLiteral("t"));
        node->SetUrlLink(QStringLiteral("https://example.org/"));
        TableView *table = f.LayTwice(node, 500);
        table->SetPosition(QPointF(7, 9));
        table->Paint(&f.device);
        // The device's matrix replayed: each Transform applies before the current one.
        QTransform current;
        QList<QTransform> saved;
        int anchors = 0;
        for (const DeviceCall &call : f.device.calls) {
            if (call.op == QLatin1String("Save")) {
                saved << current;
            } else if (call.op == QLatin1String("Restore")) {
                current = saved.takeLast();
            } else if (call.op == QLatin1String("Transform")) {
                const QVector<float> &m = call.matrix;
                current = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * current;
            } else if (call.op == QLatin1String("AddBookmark")) {
                QCOMPARE(call.text, QStringLiteral("t"));
                QCOMPARE(current.map(call.from), QPointF(7, 9));
                ++anchors;
            } else if (call.op == QLatin1String("AddUrlLink")) {
                QCOMPARE(current.mapRect(call.rect).topLeft(), QPointF(7, 9));
                ++anchors;
            }
        }
        QCOMPARE(anchors, 2);
    }

    void bodyIsCutIntoPages_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("classOfRow");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("rowsPerPage");
        // 10 rows of 10 on pages 50 high: five per page
        QTest::newRow("plain") << ""
                               << "" << 0 << QList<int>({5, 5});
        // "page-break-before: always" on r2 starts page 2 there; on r0 nothing changes
        QTest::newRow("break before") << "tr.b { page-break-before: always }"
                                      << "b" << 2 << QList<int>({2, 5, 3});
        QTest::newRow("break before first row") << "tr.b { page-break-before: always }"
                                                << "b" << 0 << QList<int>({5, 5});
        QTest::newRow("break after") << "tr.b { page-break-after: always }"
                                     << "b" << 1 << QList<int>({2, 5, 3});
        // r4 avoids a break after it: the chain r4, r5 starts 4 rows after r0, so it moves
        QTest::newRow("chain moves") << "tr.b { page-break-after: avoid }"
                                     << "b" << 4 << QList<int>({4, 5, 1});
        // "avoid" between r3 and r4: the chain r3..r5 would leave 3 rows, so it is cut
        QTest::newRow("chain too early") << "tr.b { page-break-after: avoid }"
                                         << "b" << 3 << QList<int>({5, 5});
        QTest::newRow("no break inside") << "table { page-break-inside: avoid }"
                                         << "" << 0 << QList<int>({10});
    }

    void bodyIsCutIntoPages()
    {
        QFETCH(QString, css);
        QFETCH(QString, classOfRow);
        QFETCH(int, row);
        QFETCH(QList<int>, rowsPerPage);
        CssStyleSheet sheet;
        sheet.ParseText(kBase + css);
        DocumentNode document;
        TableNode *table = BodyTable(10);
        document.AddChild(table);
        table->GetChildren().at(row)->AddClass(classOfRow);
        if (QTest::currentDataTag() == QByteArray("chain too early"))
            table->GetChildren().at(4)->AddClass(QStringLiteral("b"));
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, QSizeF(200, 50), 0);
        QVERIFY(view.IsLaidOut());
        QList<int> counts;
        QStringList all;
        for (const QStringList &rows : RowsByPage(view)) {
            counts << rows.size();
            all << rows;
        }
        QCOMPARE(counts, rowsPerPage);
        QCOMPARE(all, Names(0, 9)); // every row once, in order
    }

    void orphansPlaceTheFirstRowsOfAPage_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<int>("firstPage");
        // A header row 30 high leaves 20 of 50: two body rows fit; "orphans: 3" places
        // a third (30 + 30 = 60 > 50) and breaks before the fourth.
        QTest::newRow("without orphans") << "" << 2;
        QTest::newRow("orphans 3") << "table { orphans: 3 }" << 3;
    }

    void orphansPlaceTheFirstRowsOfAPage()
    {
        QFETCH(QString, css);
        QFETCH(int, firstPage);
        CssStyleSheet sheet;
        sheet.ParseText(kBase + css + QStringLiteral(" tr.h { height: 30 }"));
        DocumentNode document;
        TableNode *table = BodyTable(10);
        auto *header = new TableRowNode(QStringLiteral("h"));
        header->AddCell(QStringLiteral("head"));
        table->AddHeaderRow(header);
        document.AddChild(table);
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, QSizeF(200, 50), 0);
        const QList<QStringList> pages = RowsByPage(view);
        QCOMPARE(pages.first(), Names(0, firstPage - 1));
    }

    void captionHeaderAndFooterRepeat()
    {
        // caption 10, thead 10, tfoot 10 leave 20 of 50: two body rows per page, 5 pages
        CssStyleSheet sheet;
        sheet.ParseText(kBase);
        DocumentNode document;
        TableNode *table = BodyTable(10);
        table->SetCaption(new TextNode(QStringLiteral("Caption")));
        auto *header = new TableRowNode;
        header->AddCell(QStringLiteral("head"));
        table->AddHeaderRow(header);
        auto *footer = new TableRowNode;
        footer->AddCell(QStringLiteral("foot"));
        table->GetFooter()->AddChild(footer);
        document.AddChild(table);
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, QSizeF(200, 50), 0);
        QCOMPARE(view.GetPageCount(), 5);
        const QString following = QStringLiteral("following-view");
        for (int n = 1; n <= 5; ++n) {
            TableView *page = TableOnPage(view, n);
            QVERIFY(page);
            QCOMPARE(page->GetBodyView()->GetChildren().size(), 2);
            QCOMPARE(page->GetHeaderView()->GetChildren().size(), 1);
            QCOMPARE(page->GetFooterView()->GetChildren().size(), 1);
            QVERIFY(page->GetCaptionView());
            QCOMPARE(page->GetSize().height(), 50.0);
            const bool later = n > 1;
            QCOMPARE(page->GetPseudoClasses().contains(following), later);
            QCOMPARE(page->GetCaptionView()->GetPseudoClasses().contains(following), later);
            QCOMPARE(page->GetHeaderView()->GetPseudoClasses().contains(following), later);
            QCOMPARE(page->GetFooterView()->GetPseudoClasses().contains(following), later);
        }
        // the header row of page 3 is painted there
        device.calls.clear();
        view.PaintPage(&device, 3);
        QStringList texts;
        for (const DeviceCall &call : device.calls) {
            if (call.op == QLatin1String("DrawText"))
                texts << call.text;
        }
        QCOMPARE(texts, QStringList({"Caption", "head", "r4", "r5", "foot"}));
    }

    void pageClassesOfRowsReachThePage()
    {
        // r5 asks for landscape pages: page 2, which holds it, carries the class; page 1
        // never takes classes from its content
        CssStyleSheet sheet;
        sheet.ParseText(kBase + QStringLiteral("tr.wide { page-classes: landscape }"));
        DocumentNode document;
        TableNode *table = BodyTable(10);
        table->GetChildren().at(5)->AddClass(QStringLiteral("wide"));
        document.AddChild(table);
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, QSizeF(200, 50), 0);
        QCOMPARE(view.GetPageCount(), 2);
        QVERIFY(view.GetPage(2)->GetClassList().contains(QStringLiteral("landscape")));
        QVERIFY(!view.GetPage(1)->GetClassList().contains(QStringLiteral("landscape")));
    }

    void rowTallerThanAPageStillEnds()
    {
        // r1 is 300 high on pages 100 high: it takes page 2 on its own, overflowing it
        // with one note; the run ends after three pages.
        CssStyleSheet sheet;
        sheet.ParseText(kBase + QStringLiteral("tr.tall { height: 300 }"));
        DocumentNode document;
        TableNode *table = BodyTable(3);
        table->GetChildren().at(1)->AddClass(QStringLiteral("tall"));
        document.AddChild(table);
        DocView view(&document, &sheet);
        FakeDevice device;
        LayoutContext context;
        view.Layout(&device, &context, QSizeF(200, 100), 0);
        QVERIFY(view.IsLaidOut());
        QCOMPARE(RowsByPage(view), QList<QStringList>({{"r0"}, {"r1"}, {"r2"}}));
        QCOMPARE(TableOnPage(view, 2)->GetSize().height(), 300.0);
        int notes = 0;
        for (const LayoutMessage &message : context.GetMessages())
            notes += message.code == LayoutMessage::ContentDropped ? 1 : 0;
        QCOMPARE(notes, 1);
    }

    void cancelledTableLeavesPaintablePages()
    {
        CssStyleSheet sheet;
        sheet.ParseText(kBase);
        DocumentNode document;
        document.AddChild(BodyTable(40));
        DocView view(&document, &sheet);
        FakeDevice device;
        PageCancellingContext context(&view);
        view.Layout(&device, &context, QSizeF(200, 50), 0);
        QVERIFY(!view.IsLaidOut());
        QVERIFY(view.GetPageCount() >= 3 && view.GetPageCount() < 8);
        for (int n = 1; n <= view.GetPageCount(); ++n)
            view.PaintPage(&device, n);
        QVERIFY(!device.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TableViewTest)
#include "tst_tableview.moc"
