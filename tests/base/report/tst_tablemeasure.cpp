// Measuring a long table's body cells from their texts' widths, without views, gives the
// columns and rows that laying every cell out gives: seeded tables of texts of one and of
// several words, empty texts and cells without text, bold and large type, text boxes with
// padding and borders, cells that never break, cells cut by hidden overflow, cells of a set
// width, padding in percent and in em, column spans and hidden columns, laid out on a device
// of real font metrics and compared view by view: column widths, every row's height, every
// cell's place and size, every text line, the layout messages and the progress steps; the
// same when the body is measured on several threads, a few rows at a time.
#include "kivtest.h"

#include "abstractview.h"
#include "columnlayout.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "layoutcontext.h"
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

#include <cstring>
#include <memory>

using namespace Report;

namespace {

const QSizeF kA5(419.53, 595.28);

const QString kSheet = QStringLiteral(
    "@page { margin: 10mm } body { font-size: 9pt } td { padding: 1pt } "
    "td.pad { padding: 2pt 6pt 1pt 4pt } td.big { font-size: 13pt } "
    "td.cut { overflow: hidden } td.wide { width: 60pt } td.pct { padding-left: 4% } "
    "td.right { text-align: right } td.centre { text-align: center } "
    "span.b { font-weight: bold } span.i { font-style: italic } "
    "span.box { padding: 1pt 3pt; border-left: 1.5pt solid black } "
    "span.em { padding-right: 0.5em } span.whole { line-break-inside: avoid } "
    "col.hid { display: none } col.flex { flexible-width: always } "
    "tr.small { font-size: 7pt } ");

const QStringList kTexts = {
    QString(),
    QStringLiteral("1'234.50"),
    QStringLiteral("-17.05"),
    QStringLiteral("Rent"),
    QStringLiteral("Office rent for March"),
    QStringLiteral("A long description of a transaction that wraps in a narrow column"),
    QStringLiteral("x"),
    QStringLiteral("Cod.010"),
    QStringLiteral("path/to/a/file name.pdf"),
    QStringLiteral("two  spaces"),
    QStringLiteral(" leading and trailing "),
    QStringLiteral("Unbreakablewordthatislongerthananycolumn"),
    QStringLiteral("Überweisung à Zürich"),
};
const QStringList kCellClasses = {QString(),
                                  QString(),
                                  QStringLiteral("pad"),
                                  QStringLiteral("big"),
                                  QStringLiteral("cut"),
                                  QStringLiteral("wide"),
                                  QStringLiteral("pct"),
                                  QStringLiteral("right"),
                                  QStringLiteral("centre")};
const QStringList kTextClasses = {QString(),
                                  QString(),
                                  QStringLiteral("b"),
                                  QStringLiteral("i"),
                                  QStringLiteral("box"),
                                  QStringLiteral("em"),
                                  QStringLiteral("whole")};

// A table of that seed: 2 to 7 columns (some hidden or flexible), 30 to 150 rows.
std::unique_ptr<DocumentNode> SeededTable(quint32 seed)
{
    QRandomGenerator random(seed);
    auto pick = [&random](const QStringList &list) {
        return list.at(int(random.bounded(quint32(list.size()))));
    };
    auto document = std::make_unique<DocumentNode>(QStringLiteral("Measure"));
    auto *table = new TableNode;
    const int columns = 2 + int(random.bounded(6u));
    for (int c = 0; c < columns; ++c) {
        const quint32 kind = random.bounded(6u);
        table->AddColumnNode(new TableColumnNode(kind == 0   ? QStringLiteral("hid")
                                                 : kind == 1 ? QStringLiteral("flex")
                                                             : QString()));
    }
    const int rows = 30 + int(random.bounded(121u));
    for (int r = 0; r < rows; ++r) {
        auto *row = new TableRowNode(random.bounded(4u) == 0 ? QStringLiteral("small") : QString());
        for (int c = 0; c < columns;) {
            const quint16 span = (c + 1 < columns && random.bounded(8u) == 0) ? 2 : 1;
            TableCellNode *cell = nullptr;
            if (random.bounded(7u) == 0) {
                cell = row->AddEmptyCell();
                cell->SetColSpan(span);
            } else {
                cell = row->AddCell(QString(), QString(), span);
                TextNode *text = cell->SetText(pick(kTexts));
                const QString textClass = pick(kTextClasses);
                if (!textClass.isEmpty())
                    text->AddClass(textClass);
            }
            const QString cellClass = pick(kCellClasses);
            if (!cellClass.isEmpty())
                cell->AddClass(cellClass);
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

void Describe(AbstractView *view, QStringList &lines, int depth)
{
    const QRectF box(view->GetPosition(), view->GetLayoutSize());
    QString line = QStringLiteral("%1%2 %3 %4 %5 %6")
                       .arg(QString(depth, QLatin1Char(' ')), view->GetTag())
                       .arg(box.x(), 0, 'g', 17)
                       .arg(box.y(), 0, 'g', 17)
                       .arg(box.width(), 0, 'g', 17)
                       .arg(box.height(), 0, 'g', 17);
    if (auto *text = dynamic_cast<TextView *>(view))
        line += QStringLiteral(" [%1 %2 %3]")
                    .arg(text->GetStart())
                    .arg(text->GetCount())
                    .arg(text->IsTruncated());
    lines << line;
    for (AbstractView *child : view->GetChildren())
        Describe(child, lines, depth + 1);
}

struct Layout
{
    QStringList lines;
    // Per table of the document, per column: the bits of its minimum, preferred and laid
    // out widths as its record keeps them.
    QList<QList<quint32>> records;
    qint64 plainTextsBounded = 0;
    int pages = 0;
    int messages = 0;
    int steps = 0;
    qint64 plainCells = 0;
    qint64 plainTexts = 0;
    qint64 cellsInChunks = 0;
};

// Every page laid out, then each page's tables described: column widths, rows, cells, texts.
// The body measured on that many threads, that many rows at a time.
// Texts that cannot widen their column are left unmeasured unless bounding is off.
Layout LayOut(DocumentNode *document, bool plainCells, int threads = 1, int rowsPerBatch = 0,
              bool bounding = true, int dpi = 72)
{
    const bool before = TableView::IsPlainCellMeasuring();
    TableView::SetPlainCellMeasuring(plainCells);
    TableView::SetPlainTextBounding(bounding);
    TableView::SetMeasuringThreads(threads, rowsPerBatch);
    const qint64 measuredBefore = TableView::PlainCellsMeasured();
    const qint64 textsBefore = TableView::PlainTextsMeasured();
    const qint64 chunksBefore = TableView::PlainCellsMeasuredInChunks();
    const qint64 boundedBefore = TableView::PlainTextsBounded();
    CssStyleSheet sheet;
    sheet.ParseText(kSheet);
    QImage image(100, 100, QImage::Format_ARGB32);
    // 2835 dots a metre: 72 dpi
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    QtDevice device(&image);
    LayoutContext context;
    DocView view(document, &sheet);
    view.Layout(&device, &context, kA5, 0);
    Layout result;
    result.pages = view.GetPageCount();
    result.messages = context.GetMessages().size();
    result.steps = context.GetStepPos();
    result.plainCells = TableView::PlainCellsMeasured() - measuredBefore;
    result.plainTexts = TableView::PlainTextsMeasured() - textsBefore;
    result.cellsInChunks = TableView::PlainCellsMeasuredInChunks() - chunksBefore;
    result.plainTextsBounded = TableView::PlainTextsBounded() - boundedBefore;
    for (BaseNode *child : document->GetChildren()) {
        auto *table = dynamic_cast<TableNode *>(child);
        if (!table)
            continue;
        const ColumnLayout *record = context.GetColumnLayout(table->GetUniqueId(), 0);
        std::vector<float> minimum;
        std::vector<float> preferred;
        record->ReadRaised(record->GetColumnCount(), minimum, preferred);
        QList<quint32> bits;
        auto bitsOf = [](float value) {
            quint32 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            return bits;
        };
        for (int c = 0; c < record->GetColumnCount(); ++c)
            bits << bitsOf(minimum[size_t(c)]) << bitsOf(preferred[size_t(c)])
                 << bitsOf(record->GetWidth(c));
        result.records << bits;
    }
    for (int n = 1; n <= result.pages; ++n) {
        QList<TableView *> tables;
        CollectTables(view.GetPage(n), tables);
        for (TableView *table : tables) {
            QString widths = QStringLiteral("page %1 columns").arg(n);
            for (int c = 0; c < table->GetColumnCount(); ++c)
                widths += QStringLiteral(" %1").arg(double(table->GetColumnWidth(c)), 0, 'g', 9);
            result.lines << widths;
            if (BlockView *body = table->GetBodyView())
                Describe(body, result.lines, 0);
        }
    }
    view.ClearPages();
    TableView::SetPlainCellMeasuring(before);
    TableView::SetMeasuringThreads(1);
    TableView::SetPlainTextBounding(true);
    return result;
}

} // namespace

class TableMeasureTest : public QObject
{
    Q_OBJECT

private slots:
    // On 2 and 4 threads, 7 rows a batch: shapes and row styles met for the first time in a
    // batch, cells after them in the same row, spans between single columns, hidden rows of
    // none; the first batch alone is measured on the layout's thread.
    void sameAsLayingEveryCellOut_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("threads");
        for (int threads : {1, 2, 4}) {
            for (quint32 seed = 1; seed <= 16; ++seed)
                QTest::addRow("seed %u, %d threads", seed, threads) << seed << threads;
        }
    }

    void sameAsLayingEveryCellOut()
    {
        QFETCH(quint32, seed);
        QFETCH(int, threads);
        std::unique_ptr<DocumentNode> document = SeededTable(seed);
        const Layout plain = LayOut(document.get(), true, threads, 7);
        const Layout full = LayOut(document.get(), false);
        QVERIFY(full.pages >= 1);
        QCOMPARE(full.plainCells, qint64(0));
        // 30 rows of 2 cells at the least, of which some are of shapes that may be measured
        // so (a cell of no class with a text of no class is, once one like it was laid out).
        QVERIFY2(plain.plainCells > 0, "no cell was measured from its text alone");
        QCOMPARE(plain.pages, full.pages);
        QCOMPARE(plain.messages, full.messages);
        QCOMPARE(plain.steps, full.steps);
        QCOMPARE(plain.lines.size(), full.lines.size());
        for (int i = 0; i < full.lines.size(); ++i)
            QCOMPARE(plain.lines.at(i), full.lines.at(i));
    }

    // A long table repeats the same few texts (dates, accounts, codes): each text's width is
    // asked of the device once, not once a row, and the table comes out as laying every cell
    // out gives.
    void repeatedTextsMeasuredOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addRow("200 rows") << 200;
        QTest::addRow("1000 rows") << 1000;
    }

    void repeatedTextsMeasuredOnce()
    {
        QFETCH(int, rows);
        const QStringList words = {QStringLiteral("2026-01-31"), QStringLiteral("1020"),
                                   QStringLiteral("Rent"), QStringLiteral("-17.05"),
                                   QStringLiteral("V81")};
        auto document = std::make_unique<DocumentNode>(QStringLiteral("Repeated"));
        auto *table = new TableNode;
        table->AddColumnNode(new TableColumnNode(QString()));
        table->AddColumnNode(new TableColumnNode(QString()));
        for (int r = 0; r < rows; ++r) {
            auto *row = new TableRowNode(QString());
            row->AddCell(QString(), QString(), 1)->SetText(words.at(r % 5));
            row->AddCell(QString(), QString(), 1)->SetText(words.at((r / 5) % 5));
            table->AddChild(row);
        }
        document->AddChild(table);
        const Layout plain = LayOut(document.get(), true);
        const Layout full = LayOut(document.get(), false);
        // Every cell but the first of its shape (one shape: no classes) is measured from its
        // text: 2 * rows - 1 cells.
        QCOMPARE(plain.plainCells, qint64(2 * rows - 1));
        // Five words of one word each, one shape: five widths at the most, one of which the
        // first cell's learning asks for. Without keeping them it is one a cell.
        QVERIFY2(plain.plainTexts <= 5, qPrintable(QString::number(plain.plainTexts)));
        QCOMPARE(plain.pages, full.pages);
        QCOMPARE(plain.lines, full.lines);
    }

    // The cells of a long body are measured in chunks that every thread takes, not on the
    // layout's thread alone: a column of all different amounts beside one of five repeated
    // words, on 4 threads, 100 rows a batch, gives the table of one thread. Every text the
    // one thread measures is measured in the chunks too when none is left out for being too
    // narrow to matter; leaving those out, fewer are, and the table is the same.
    void bodyCellsMeasuredInSharedChunks_data()
    {
        QTest::addColumn<bool>("bounding");
        QTest::addRow("every text measured") << false;
        QTest::addRow("narrow texts left out") << true;
    }

    void bodyCellsMeasuredInSharedChunks()
    {
        QFETCH(bool, bounding);
        const QStringList words = {QStringLiteral("2026-01-31"), QStringLiteral("1020"),
                                   QStringLiteral("Rent"), QStringLiteral("-17.05"),
                                   QStringLiteral("V81")};
        auto document = std::make_unique<DocumentNode>(QStringLiteral("Amounts"));
        auto *table = new TableNode;
        table->AddColumnNode(new TableColumnNode(QString()));
        table->AddColumnNode(new TableColumnNode(QString()));
        for (int r = 0; r < 2000; ++r) {
            auto *row = new TableRowNode(QString());
            row->AddCell(QString(), QString(), 1)
                ->SetText(QStringLiteral("%1.%2").arg(1000 + 7 * r).arg(r % 100, 2, 10,
                                                                          QLatin1Char('0')));
            row->AddCell(QString(), QString(), 1)->SetText(words.at(r % 5));
            table->AddChild(row);
        }
        document->AddChild(table);
        const Layout four = LayOut(document.get(), true, 4, 100, bounding);
        const Layout one = LayOut(document.get(), true, 1);
        QCOMPARE(one.cellsInChunks, qint64(0));
        // The first 32 rows are measured on the layout's thread and teach it the shape of
        // the cells and the style of the rows; the other 1,968 rows of 2 cells go in chunks:
        // 1,968 * 2 = 3,936.
        QCOMPARE(four.cellsInChunks, qint64(3936));
        QCOMPARE(four.plainCells, one.plainCells);
        if (bounding)
            QVERIFY(four.plainTexts < one.plainTexts);
        else
            QCOMPARE(four.plainTexts, one.plainTexts);
        QCOMPARE(four.pages, one.pages);
        QCOMPARE(four.steps, one.steps);
        QCOMPARE(four.lines, one.lines);
    }

    // A long table's texts that a bound shows cannot widen their column are not measured,
    // and nothing moves: a generated table of dates, document numbers, descriptions of one to
    // many words, long words, amounts of every length and sign, bold totals and spans, laid
    // out on 2 threads at a printer's resolution and a screen's, a few batches or one, gives
    // every column's minimum, preferred and laid out width to the bit, and every page, row,
    // cell and text line, as measuring every text does; and most of its texts go unmeasured.
    void narrowTextsLeftUnmeasured_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("rowsPerBatch");
        QTest::addRow("1200 dpi, batches of 500") << 1200 << 500;
        // Rows after the first 32 in one batch: only the chunks' own widths to pass.
        QTest::addRow("1200 dpi, one long batch") << 1200 << 2900;
        QTest::addRow("96 dpi, batches of 700") << 96 << 700;
    }

    void narrowTextsLeftUnmeasured()
    {
        QFETCH(int, dpi);
        QFETCH(int, rowsPerBatch);
        QRandomGenerator random(4242);
        const QStringList words = {
            QStringLiteral("Rent"),     QStringLiteral("office"),    QStringLiteral("VAT"),
            QStringLiteral("invoice"),  QStringLiteral("Waffle"),    QStringLiteral("AVTo"),
            QStringLiteral("supplies"), QStringLiteral("no."),       QStringLiteral("Transfer"),
            QStringLiteral("(refund)"), QStringLiteral("Quarterly"), QStringLiteral("fee,")};
        auto document = std::make_unique<DocumentNode>(QStringLiteral("Bounded"));
        auto *table = new TableNode;
        for (int c = 0; c < 6; ++c)
            table->AddColumnNode(new TableColumnNode(QString()));
        constexpr int kRows = 3000;
        for (int r = 0; r < kRows; ++r) {
            auto *row = new TableRowNode(r % 50 == 49 ? QStringLiteral("small") : QString());
            // A date, a document number of 1 to 6 digits.
            row->AddCell(QString(), QString(), 1)
                ->SetText(QStringLiteral("2026-%1-%2")
                              .arg(1 + r % 12, 2, 10, QLatin1Char('0'))
                              .arg(1 + r % 28, 2, 10, QLatin1Char('0')));
            row->AddCell(QString(), QStringLiteral("right"), 1)
                ->SetText(QString::number(random.bounded(1000000u) >> random.bounded(18u)));
            // A description of 1 to 9 words, now and then one long word; now and then it
            // spans the description and the account.
            QString description;
            const int count = 1 + int(random.bounded(9u));
            for (int w = 0; w < count; ++w) {
                if (w)
                    description += QLatin1Char(' ');
                description += random.bounded(40u) == 0
                                   ? QStringLiteral("Unbreakablelongreferenceword%1").arg(r)
                                   : words.at(int(random.bounded(quint32(words.size()))));
            }
            const bool span = random.bounded(30u) == 0;
            TableCellNode *cell = row->AddCell(QString(), QString(), span ? 2 : 1);
            TextNode *text = cell->SetText(description);
            if (random.bounded(10u) == 0)
                text->AddClass(QStringLiteral("b"));
            if (!span)
                row->AddCell(QString(), QString(), 1)
                    ->SetText(QStringLiteral("%1").arg(1000 + random.bounded(9000u)));
            // Amounts from cents to millions, a fifth below zero, some bold.
            for (int a = 0; a < 2; ++a) {
                const qint64 cents = qint64(random.bounded(100000u)) << random.bounded(12u);
                const bool negative = random.bounded(5u) == 0;
                TableCellNode *amount = row->AddCell(QString(), QStringLiteral("right"), 1);
                TextNode *figure =
                    amount->SetText(QStringLiteral("%1%2.%3")
                                        .arg(negative ? QStringLiteral("-") : QString())
                                        .arg(cents / 100)
                                        .arg(cents % 100, 2, 10, QLatin1Char('0')));
                if (random.bounded(20u) == 0)
                    figure->AddClass(QStringLiteral("b"));
            }
            table->AddChild(row);
        }
        document->AddChild(table);
        const Layout bounded = LayOut(document.get(), true, 2, rowsPerBatch, true, dpi);
        const Layout measured = LayOut(document.get(), true, 2, rowsPerBatch, false, dpi);
        QCOMPARE(measured.plainTextsBounded, qint64(0));
        QVERIFY(bounded.pages > 10);
        QCOMPARE(bounded.pages, measured.pages);
        QCOMPARE(bounded.records.size(), 1);
        QCOMPARE(bounded.records, measured.records);
        QCOMPARE(bounded.steps, measured.steps);
        QCOMPARE(bounded.messages, measured.messages);
        QCOMPARE(bounded.lines.size(), measured.lines.size());
        for (int i = 0; i < measured.lines.size(); ++i)
            QCOMPARE(bounded.lines.at(i), measured.lines.at(i));
        // The texts measured or left out by their bound (texts met before in their shape
        // are neither): the 3,000 rows have 5 to 7 each (a description of several words is
        // measured for its longest word and whole), 15,000 at the least, fewer the dates and
        // numbers met before; at least two thirds go unmeasured.
        const qint64 texts = bounded.plainTexts + bounded.plainTextsBounded;
        QVERIFY2(texts > 12000, qPrintable(QString::number(texts)));
        QVERIFY2(bounded.plainTextsBounded * 3 > texts * 2,
                 qPrintable(QStringLiteral("%1 of %2 texts unmeasured")
                                .arg(bounded.plainTextsBounded)
                                .arg(texts)));
        qInfo("%lld of %lld texts unmeasured; %lld measured with every text",
              bounded.plainTextsBounded, texts, measured.plainTexts);
    }

    // Descriptions that start with a word whose letters kern closer ("Transaction 1" to
    // "Transaction 3000": "Tr" does in the report fonts) bound to their width, the word taken
    // whole: of the 3,000 descriptions only those that may still widen the column are
    // measured, a few per chunk of 64 rows as the number gains a digit (1 to 4 digits), and
    // the widths are those of measuring every text.
    void descriptionsOfKernedWordsLeftUnmeasured()
    {
        auto document = std::make_unique<DocumentNode>(QStringLiteral("Descriptions"));
        auto *table = new TableNode;
        table->AddColumnNode(new TableColumnNode(QString()));
        table->AddColumnNode(new TableColumnNode(QString()));
        constexpr int kRows = 3000;
        for (int r = 1; r <= kRows; ++r) {
            auto *row = new TableRowNode(QString());
            row->AddCell(QString(), QString(), 1)->SetText(QStringLiteral("Transaction %1").arg(r));
            row->AddCell(QString(), QString(), 1)->SetText(QStringLiteral("V%1").arg(r % 4 + 1));
            table->AddChild(row);
        }
        document->AddChild(table);
        const Layout bounded = LayOut(document.get(), true, 2, 500, true, 1200);
        const Layout measured = LayOut(document.get(), true, 2, 500, false, 1200);
        QCOMPARE(bounded.records, measured.records);
        QCOMPARE(bounded.pages, measured.pages);
        QCOMPARE(bounded.lines, measured.lines);
        // Measuring every text: the 2,968 descriptions after the first 32 rows, each for
        // its longest word ("Transaction", met before) and whole: 2,968 whole texts at least.
        QVERIFY2(measured.plainTexts >= 2968, qPrintable(QString::number(measured.plainTexts)));
        // 47 chunks (2,968 rows / 64, rounded up), each measuring the text that passes the
        // widths before it, about one a chunk (the digits of a number are of one width):
        // 100 at the most. Without taking the word whole every description is measured.
        QVERIFY2(bounded.plainTexts <= 100, qPrintable(QString::number(bounded.plainTexts)));
        QVERIFY2(bounded.plainTextsBounded >= 2868,
                 qPrintable(QString::number(bounded.plainTextsBounded)));
    }
};

QTEST_MAIN(TableMeasureTest)
#include "tst_tablemeasure.moc"
