// A page sizes and places the views of a body cell of a shape it has measured (one run of
// text, or none) without laying the cell out, to the bit as laying it out does: seeded tables
// of many texts, fonts, alignments, paddings, borders, column widths and row styles (some
// changing only the colour), compared view by view with laying every cell out; and a page
// lays none of those cells out the general way, only the cells whose style asks for more.
#include "kivtest.h"

#include "abstractview.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "layoutcontext.h"
#include "pdfdevice.h"
#include "pdferror.h"
#include "qtdevice.h"
#include "tablecellnode.h"
#include "tablecolumnnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tableview.h"
#include "textnode.h"
#include "textview.h"

#include <QImage>
#include <QRandomGenerator>

#include <memory>

using namespace Report;

namespace {

const QSizeF kA4(595.28, 841.89);

const QString kSheet =
    QStringLiteral("@page { margin: 12mm } body { font-size: 8.5pt } td { padding: 0.7pt 2pt } "
                   "table { border: 0.5pt solid black } td.grid { border: 0.75pt solid black } "
                   "td.pad { padding: 2.3pt 6pt 1.1pt 4pt } td.big { font-size: 12.5pt } "
                   "td.right { text-align: right } td.centre { text-align: center } "
                   "td.cut { overflow: hidden } td.wide { width: 55pt } "
                   "td.serif { font-family: serif } td.em { padding-left: 0.6em } "
                   "span.b { font-weight: bold } span.i { font-style: italic } "
                   "span.box { padding: 0.5pt 2.5pt 1.5pt; border-bottom: 1.25pt solid black } "
                   "span.whole { line-break-inside: avoid } span.mono { font-family: monospace } "
                   "tr.tint { color: #336699 } tr.tint2 { background-color: #eeeeee; color: red } "
                   "tr.small { font-size: 6.5pt } tr.even td { padding-top: 1.4pt } "
                   "col.narrow { max-width: 10pt } ");

const QStringList kTexts = {
    QString(),
    QStringLiteral("31.12.2026"),
    QStringLiteral("-1'234'567.89"),
    QStringLiteral("0.05"),
    QStringLiteral("Bank"),
    QStringLiteral("Fees for the account of March"),
    QStringLiteral("Wi"),
    QStringLiteral("A/B-C.d,e"),
    QStringLiteral("  spaced  out "),
    QStringLiteral("Zahlungseingang Kunde Müller & Söhne"),
    QStringLiteral("Überzeitvergütungsrückstellungsauflösung"),
    QStringLiteral("1"),
};
const QStringList kCellClasses = {
    QString(),
    QString(),
    QStringLiteral("grid"),
    QStringLiteral("pad"),
    QStringLiteral("big"),
    QStringLiteral("right"),
    QStringLiteral("centre"),
    QStringLiteral("right pad"),
    QStringLiteral("centre grid"),
    QStringLiteral("serif"),
    QStringLiteral("em"),
    QStringLiteral("cut"),
    QStringLiteral("wide"),
};
const QStringList kTextClasses = {QString(),
                                  QString(),
                                  QStringLiteral("b"),
                                  QStringLiteral("i"),
                                  QStringLiteral("box"),
                                  QStringLiteral("whole"),
                                  QStringLiteral("mono"),
                                  QStringLiteral("b box")};
const QStringList kRowClasses = {QString(),
                                 QString(),
                                 QStringLiteral("tint"),
                                 QStringLiteral("tint2"),
                                 QStringLiteral("small"),
                                 QStringLiteral("even"),
                                 QStringLiteral("even tint")};

void AddClasses(BaseNode *node, const QString &classes)
{
    for (const QString &word : classes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        node->AddClass(word);
}

// A table of that seed: 2 to 8 columns, 60 to 400 rows (several pages).
std::unique_ptr<DocumentNode> SeededTable(quint32 seed)
{
    QRandomGenerator random(seed);
    auto pick = [&random](const QStringList &list) {
        return list.at(int(random.bounded(quint32(list.size()))));
    };
    auto document = std::make_unique<DocumentNode>(QStringLiteral("Placing"));
    auto *table = new TableNode;
    const int columns = 2 + int(random.bounded(7u));
    for (int c = 0; c < columns; ++c)
        table->AddColumnNode(new TableColumnNode(QString()));
    const int rows = 60 + int(random.bounded(341u));
    for (int r = 0; r < rows; ++r) {
        auto *row = new TableRowNode(QString());
        AddClasses(row, pick(kRowClasses));
        for (int c = 0; c < columns;) {
            const quint16 span = (c + 1 < columns && random.bounded(10u) == 0) ? 2 : 1;
            TableCellNode *cell = nullptr;
            if (random.bounded(9u) == 0) {
                cell = row->AddEmptyCell();
                cell->SetColSpan(span);
            } else {
                cell = row->AddCell(QString(), QString(), span);
                TextNode *text = cell->SetText(pick(kTexts));
                AddClasses(text, pick(kTextClasses));
            }
            AddClasses(cell, pick(kCellClasses));
            c += span;
        }
        table->AddChild(row);
    }
    document->AddChild(table);
    return document;
}

void CollectTables(AbstractView *view, QList<TableView *> &tables)
{
    if (!view)
        return;
    if (auto *table = dynamic_cast<TableView *>(view)) {
        tables.append(table);
        return;
    }
    for (AbstractView *child : view->GetChildren())
        CollectTables(child, tables);
}

QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

// Place, layout size, the widths the layout noted (which depend on the passes a cell was laid
// out in, so only when asked), and for a text its line and baseline.
void Describe(AbstractView *view, IBaseDevice *device, bool widths, QStringList &lines, int depth)
{
    QString line =
        QStringLiteral("%1%2 %3 %4 %5 %6")
            .arg(QString(depth, QLatin1Char(' ')), view->GetTag(), Number(view->GetPosition().x()),
                 Number(view->GetPosition().y()), Number(view->GetLayoutSize().width()),
                 Number(view->GetLayoutSize().height()));
    if (widths)
        line += QStringLiteral(" min %1 pref %2")
                    .arg(Number(double(view->GetMinimumWidth())),
                         Number(double(view->GetPreferredWidth())));
    if (auto *text = dynamic_cast<TextView *>(view))
        line += QStringLiteral(" [%1 %2 %3] baseline %4")
                    .arg(text->GetStart())
                    .arg(text->GetCount())
                    .arg(text->IsTruncated())
                    .arg(Number(text->GetFirstBaseline(device)));
    lines << line;
    for (AbstractView *child : view->GetChildren())
        Describe(child, device, widths, lines, depth + 1);
}

struct Result
{
    QStringList lines;
    int pages = 0;
    int messages = 0;
    int steps = 0;
    qint64 placed = 0;
    qint64 laidOutOnPages = 0;
    qint64 relaid = 0;
    qint64 kept = 0;
    qint64 stylesAsked = 0;
    qint64 shapesSearched = 0;
    qint64 sizesKept = 0;
};

// A libharu document and a PDF device measuring on its first page, freed in that order.
struct PdfMeasuring
{
    struct Owner
    {
        HPDF_Doc handle;
        ~Owner() { HPDF_Free(handle); }
    };
    PdfErrorState errors;
    Owner owner{HPDF_New(PdfErrorHandler, &errors)};
    PdfDevice device{owner.handle, 0, &errors};
    PdfMeasuring() { device.NewPage(kA4.width(), kA4.height()); }
};

// Measured from shapes or not; cells of a known shape placed or laid out on their pages.
// On the PDF device, whose widths are rarely those of a float, or on a screen device.
Result LayOut(DocumentNode *document, bool plainCells, bool placing, bool widths, bool pdf = false)
{
    const bool before = TableView::IsPlainCellMeasuring();
    TableView::SetPlainCellMeasuring(plainCells);
    TableView::SetPlainCellPlacing(placing);
    TableView::SetMeasuringThreads(1);
    const qint64 placedBefore = TableView::PlainCellsPlaced();
    const qint64 laidOutBefore = TableView::BodyCellsLaidOutOnPages();
    const qint64 relaidBefore = TableView::CellsRelaidInRows();
    const qint64 keptBefore = TableView::CellsKeptOnTheirLineInRows();
    const qint64 askedBefore = TableView::PlacingStylesAsked();
    const qint64 searchedBefore = TableView::PlainShapesSearched();
    const qint64 sizesBefore = TableView::PlacedTextSizesKept();
    CssStyleSheet sheet;
    sheet.ParseText(kSheet);
    QImage image(100, 100, QImage::Format_ARGB32);
    image.setDotsPerMeterX(2835); // 72 dpi
    image.setDotsPerMeterY(2835);
    QtDevice screen(&image);
    std::unique_ptr<PdfMeasuring> measuring(pdf ? new PdfMeasuring : nullptr);
    IBaseDevice &device = pdf ? static_cast<IBaseDevice &>(measuring->device) : screen;
    LayoutContext context;
    DocView view(document, &sheet);
    view.Layout(&device, &context, kA4, 0);
    Result result;
    result.pages = view.GetPageCount();
    result.messages = context.GetMessages().size();
    result.steps = context.GetStepPos();
    result.placed = TableView::PlainCellsPlaced() - placedBefore;
    result.laidOutOnPages = TableView::BodyCellsLaidOutOnPages() - laidOutBefore;
    result.relaid = TableView::CellsRelaidInRows() - relaidBefore;
    result.kept = TableView::CellsKeptOnTheirLineInRows() - keptBefore;
    result.stylesAsked = TableView::PlacingStylesAsked() - askedBefore;
    result.shapesSearched = TableView::PlainShapesSearched() - searchedBefore;
    result.sizesKept = TableView::PlacedTextSizesKept() - sizesBefore;
    for (int n = 1; n <= result.pages; ++n) {
        QList<TableView *> tables;
        CollectTables(view.GetPage(n), tables);
        for (TableView *table : tables) {
            QString columns = QStringLiteral("page %1 columns").arg(n);
            for (int c = 0; c < table->GetColumnCount(); ++c)
                columns += QLatin1Char(' ') + Number(double(table->GetColumnWidth(c)));
            result.lines << columns;
            if (BlockView *body = table->GetBodyView())
                Describe(body, &device, widths, result.lines, 0);
        }
    }
    view.ClearPages();
    TableView::SetPlainCellMeasuring(before);
    TableView::SetPlainCellPlacing(true);
    return result;
}

// A table of rows of the same few plain cells: a date, a right-aligned amount in a padded
// cell, a bold code in a bordered text, an empty text and a cell without text; every tenth
// row of a style that changes only the colour, every seventh with a cut cell at the end.
std::unique_ptr<DocumentNode> KnownShapes(int rows, int &cutCells)
{
    auto document = std::make_unique<DocumentNode>(QStringLiteral("Known"));
    auto *table = new TableNode;
    for (int c = 0; c < 6; ++c)
        table->AddColumnNode(new TableColumnNode(QString()));
    cutCells = 0;
    for (int r = 0; r < rows; ++r) {
        auto *row = new TableRowNode(QString());
        if (r % 10 == 9)
            row->AddClass(QStringLiteral("tint"));
        row->AddCell(QString(), QString(), 1)
            ->SetText(QStringLiteral("%1.01.2026").arg(1 + r % 28, 2, 10, QLatin1Char('0')));
        TableCellNode *amount = row->AddCell(QString(), QString(), 1);
        amount->SetText(QStringLiteral("%1.%2").arg(17 * r).arg(r % 100, 2, 10, QLatin1Char('0')));
        AddClasses(amount, QStringLiteral("right pad"));
        row->AddCell(QString(), QString(), 1)
            ->SetText(QStringLiteral("K%1").arg(r % 40))
            ->AddClass(QStringLiteral("box"));
        row->AddCell(QString(), QString(), 1)->SetText(QString());
        row->AddEmptyCell();
        TableCellNode *last = row->AddCell(QString(), QString(), 1);
        last->SetText(QStringLiteral("Payment of the invoice %1").arg(r));
        if (r % 7 == 0) {
            last->AddClass(QStringLiteral("cut"));
            ++cutCells;
        }
        table->AddChild(row);
    }
    document->AddChild(table);
    return document;
}

// Rows of a word that cannot break in a column narrower than the word (it overflows), a
// word of hyphens that breaks in such a column, a right-aligned number and a text that fits.
std::unique_ptr<DocumentNode> NarrowColumns(int rows)
{
    auto document = std::make_unique<DocumentNode>(QStringLiteral("Narrow"));
    auto *table = new TableNode;
    for (int c = 0; c < 4; ++c) {
        auto *column = new TableColumnNode(QString());
        if (c < 2)
            column->AddClass(QStringLiteral("narrow"));
        table->AddColumnNode(column);
    }
    for (int r = 0; r < rows; ++r) {
        auto *row = new TableRowNode(QString());
        row->AddCell(QString(), QString(), 1)->SetText(QStringLiteral("Unbreakable%1").arg(r));
        row->AddCell(QString(), QString(), 1)->SetText(QStringLiteral("AB-CD-EF-%1").arg(r));
        TableCellNode *amount = row->AddCell(QString(), QString(), 1);
        amount->SetText(QStringLiteral("%1.50").arg(r * 7));
        amount->AddClass(QStringLiteral("right"));
        row->AddCell(QString(), QString(), 1)->SetText(QStringLiteral("Fits"));
        table->AddChild(row);
    }
    document->AddChild(table);
    return document;
}

} // namespace

class PlainCellPlacingTest : public QObject
{
    Q_OBJECT

private slots:
    void placedAsLaidOut_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 24; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    // Against the same cells laid out on their pages from their shapes (the widths noted
    // too), and against every cell measured and laid out the general way (places, sizes,
    // lines and baselines).
    void placedAsLaidOut()
    {
        QFETCH(quint32, seed);
        std::unique_ptr<DocumentNode> document = SeededTable(seed);
        const Result placed = LayOut(document.get(), true, true, true);
        const Result laidOut = LayOut(document.get(), true, false, true);
        QCOMPARE(laidOut.placed, qint64(0));
        // 60 rows of 2 cells at the least; cells of no class with a text of no class are of
        // a shape that is placed once one like it was measured.
        QVERIFY2(placed.placed > 0, "no cell was placed from its shape");
        QCOMPARE(placed.pages, laidOut.pages);
        QCOMPARE(placed.messages, laidOut.messages);
        QCOMPARE(placed.steps, laidOut.steps);
        QCOMPARE(placed.lines.size(), laidOut.lines.size());
        for (int i = 0; i < laidOut.lines.size(); ++i)
            QCOMPARE(placed.lines.at(i), laidOut.lines.at(i));

        const Result placedAlone = LayOut(document.get(), true, true, false);
        const Result full = LayOut(document.get(), false, false, false);
        QVERIFY(full.pages >= 1);
        QCOMPARE(full.placed, qint64(0));
        QCOMPARE(placedAlone.pages, full.pages);
        QCOMPARE(placedAlone.messages, full.messages);
        QCOMPARE(placedAlone.steps, full.steps);
        QCOMPARE(placedAlone.lines.size(), full.lines.size());
        for (int i = 0; i < full.lines.size(); ++i)
            QCOMPARE(placedAlone.lines.at(i), full.lines.at(i));
    }

    // On the PDF device most cells a row lays out again keep their line (their width is no
    // float's): those placed without the pass against every cell laid out.
    void placedAsLaidOutOnPdf_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 31; seed <= 36; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    void placedAsLaidOutOnPdf()
    {
        QFETCH(quint32, seed);
        std::unique_ptr<DocumentNode> document = SeededTable(seed);
        const Result placed = LayOut(document.get(), true, true, true, true);
        const Result laidOut = LayOut(document.get(), true, false, true, true);
        QVERIFY2(placed.kept > 0, "no cell kept its line in a row");
        QCOMPARE(laidOut.kept, qint64(0));
        QCOMPARE(placed.pages, laidOut.pages);
        QCOMPARE(placed.messages, laidOut.messages);
        QCOMPARE(placed.steps, laidOut.steps);
        QCOMPARE(placed.lines.size(), laidOut.lines.size());
        for (int i = 0; i < laidOut.lines.size(); ++i)
            QCOMPARE(placed.lines.at(i), laidOut.lines.at(i));
        const Result full = LayOut(document.get(), false, false, false, true);
        const Result placedAlone = LayOut(document.get(), true, true, false, true);
        QCOMPARE(placedAlone.pages, full.pages);
        QCOMPARE(placedAlone.steps, full.steps);
        QCOMPARE(placedAlone.lines, full.lines);
    }

    // Pages lay out the general way only the cells of a style that asks for more (the cut
    // ones), whatever the table's length; the others are placed from their shapes.
    void knownShapesNotLaidOutOnPages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addRow("300 rows") << 300;
        QTest::addRow("3000 rows") << 3000;
    }

    void knownShapesNotLaidOutOnPages()
    {
        QFETCH(int, rows);
        int cut = 0;
        std::unique_ptr<DocumentNode> document = KnownShapes(rows, cut);
        // Every seventh row from row 0: ceil(300 / 7) = 43, ceil(3000 / 7) = 429.
        QCOMPARE(cut, rows == 300 ? 43 : 429);
        const Result placed = LayOut(document.get(), true, true, true);
        // 6 cells a row, the cut ones aside: 300 * 6 - 43 = 1757, 3000 * 6 - 429 = 17571.
        QCOMPARE(placed.placed, qint64(rows * 6 - cut));
        QCOMPARE(placed.laidOutOnPages, qint64(cut));
        const Result laidOut = LayOut(document.get(), true, false, true);
        QCOMPARE(laidOut.placed, qint64(0));
        QCOMPARE(placed.pages, laidOut.pages);
        QCOMPARE(placed.steps, laidOut.steps);
        QCOMPARE(placed.lines, laidOut.lines);
    }

    // A row lays a cell out again at its column's width when the cell is wider than the
    // column or prefers more than its size. A cell whose one text keeps its whole line there
    // is placed as that layout would place it, without the pass; a text that breaks is laid
    // out. Whatever the rows, on one page.
    void cellsKeepingTheirLineNotLaidOutInRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addRow("6 rows") << 6;
        QTest::addRow("16 rows") << 16;
    }

    void cellsKeepingTheirLineNotLaidOutInRows()
    {
        QFETCH(int, rows);
        std::unique_ptr<DocumentNode> document = NarrowColumns(rows);
        const Result placed = LayOut(document.get(), true, true, true);
        const Result laidOut = LayOut(document.get(), true, false, true);
        // 16 rows of at most five lines of 8.5pt text (the hyphens' cell: "AB-", "CD-",
        // "EF-", "<n>"), 16 * 5 * 8.5 = 680pt with the paddings, stay within the 773pt of an
        // A4 page less its 12mm margins.
        QCOMPARE(placed.pages, 1);
        // The two narrow columns (10pt) are narrower than their texts: both cells of every
        // row are laid out again. "Unbreakable<n>" keeps its line, overflowing; "AB-CD-EF-<n>"
        // breaks after its hyphens. The other two columns are as wide as their widest text.
        QCOMPARE(placed.kept, qint64(rows));
        QCOMPARE(placed.relaid, qint64(rows));
        QCOMPARE(laidOut.kept, qint64(0));
        QCOMPARE(laidOut.relaid, qint64(2 * rows));
        QCOMPARE(placed.steps, laidOut.steps);
        QCOMPARE(placed.messages, laidOut.messages);
        QCOMPARE(placed.lines, laidOut.lines);
    }

    // Rows of another style than the ones the shapes were learnt in (every tenth row here)
    // take what the styles last met in each column say of placing, instead of asking them
    // again for every cell, and the shapes of the cells last met there: the styles asked and
    // the shapes searched do not grow with the rows.
    void placingStylesAskedOncePerColumn()
    {
        int cut = 0;
        std::unique_ptr<DocumentNode> shortTable = KnownShapes(300, cut);
        std::unique_ptr<DocumentNode> longTable = KnownShapes(3000, cut);
        const Result few = LayOut(shortTable.get(), true, true, false);
        const Result many = LayOut(longTable.get(), true, true, false);
        // The pages' rows are not those the shapes were learnt under: each of the two row
        // styles (plain, "tint") meets 6 cell styles (date, amount, code, empty text, no
        // text, payment) and 5 text styles (all but the cell without text), 2 * 11 = 22 to
        // ask once, where asking per cell would take 300 * 11 = 3,300 and 33,000.
        QVERIFY2(few.stylesAsked <= 22, qPrintable(QString::number(few.stylesAsked)));
        QCOMPARE(many.stylesAsked, few.stylesAsked);
        // So does each column find the shape of its cells among those of the cells met before
        // in it: 6 columns, each meeting a cell of each row style, and the last one's cut
        // cells (another shape) in both: at most 6 * 2 + 2 = 14 searches.
        QVERIFY2(few.shapesSearched <= 14, qPrintable(QString::number(few.shapesSearched)));
        QCOMPARE(many.shapesSearched, few.shapesSearched);
        // The dates (28 texts) and codes (40 texts) of 3,000 rows: the device measures each
        // text once per column, a few more where two texts share a place, and the other
        // 2 * 3000 - 28 - 40 = 5,932 take the size met before.
        QVERIFY2(many.sizesKept >= 5800, qPrintable(QString::number(many.sizesKept)));
        QVERIFY2(many.sizesKept <= 5932, qPrintable(QString::number(many.sizesKept)));
    }
};

QTEST_MAIN(PlainCellPlacingTest)
#include "tst_plaincellplacing.moc"
